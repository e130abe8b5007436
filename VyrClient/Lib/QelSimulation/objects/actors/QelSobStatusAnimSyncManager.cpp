// The status-animation sync manager.
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobStatusAnimSyncManager.h"

#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobLookup.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobStatusAnimSync.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobStatusAnimSyncContainer.h"

#include <algorithm>

// Holds back life-point changes for registered targets and passes them to one container per
// target. A target must be registered with AddAnimSyncTarget before units or reports for it are
// accepted. Its container is made by the first unit or report, and is erased once it reports
// itself finished after a pop or an update. The switch below is checked by the calls that
// register, queue and pop, but not by Update, so containers that are already open still run out
// while it is off.
std::int32_t g_bActiveAnimSync = 1;

CQelSobStatusAnimSyncManager::CQelSobStatusAnimSyncManager() = default;

CQelSobStatusAnimSyncManager::~CQelSobStatusAnimSyncManager() = default;

void CQelSobStatusAnimSyncManager::AddAnimSyncTarget(std::uint32_t target)
{
    // The list holds no duplicates, since a target that is already registered is left as it is.
    if (!g_bActiveAnimSync || IsExistTarget(target))
        return;
    m_listTarget.push_back(target);
}

void CQelSobStatusAnimSyncManager::RemoveAnimSyncTarget(std::uint32_t target)
{
    if (!g_bActiveAnimSync)
        return;
    for (auto it = m_listTarget.begin(); it != m_listTarget.end();) {
        if (*it != target) {
            ++it;
            continue;
        }
        // Changes still waiting for this target are discarded with the container, not applied.
        RemoveLPAnimSyncContainer(target);
        it = m_listTarget.erase(it);
    }
}

bool CQelSobStatusAnimSyncManager::IsExistTarget(std::uint32_t target) const
{
    return std::find(m_listTarget.begin(), m_listTarget.end(), target) != m_listTarget.end();
}

CQelSobStatusAnimSyncContainer* CQelSobStatusAnimSyncManager::FindContainer(std::uint32_t target) const
{
    auto it = m_mapContainer.find(target);
    return it == m_mapContainer.end() ? nullptr : it->second.get();
}

CQelSobStatusAnimSyncContainer& CQelSobStatusAnimSyncManager::FindOrAddContainer(std::uint32_t target)
{
    // The lookup inserts an empty pointer for a new target. It is filled at once, because
    // FindContainer's callers and Update rely on entries that are not null.
    auto& container = m_mapContainer[target];
    if (!container)
        container = std::make_unique<CQelSobStatusAnimSyncContainer>(target);
    return *container;
}

std::uint32_t CQelSobStatusAnimSyncManager::AddLPAnimSyncUnit(std::uint32_t target, std::uint32_t syncId, int value)
{
    // kNoUnit tells the caller that the change was not taken over; real handles never have this
    // value, because the container's counter skips it.
    if (!g_bActiveAnimSync || !IsExistTarget(target))
        return kNoUnit;
    return FindOrAddContainer(target).AddAnimSyncUnit(syncId, value);
}

void CQelSobStatusAnimSyncManager::PopLPAnimSyncUnit(std::uint32_t target, std::uint32_t syncId)
{
    if (!g_bActiveAnimSync || !IsExistTarget(target))
        return;
    CQelSobStatusAnimSyncContainer* container = FindContainer(target);
    if (!container)
        return;
    container->PopAnimSyncUnit(syncId);
    // The container may be gone after this erase, so the pointer must not be used beyond this
    // point.
    if (container->IsFinish())
        m_mapContainer.erase(target);
}

void CQelSobStatusAnimSyncManager::SetLPAnimSyncUnitLifeTime(std::uint32_t target, std::uint32_t syncId, float lifeTime)
{
    if (!g_bActiveAnimSync || !IsExistTarget(target))
        return;
    CQelSobStatusAnimSyncContainer* container = FindContainer(target);
    // Sets the life time of an existing synchronisation only, so the call has to come after the
    // attack's first unit or report.
    if (CQelSobStatusAnimSync* sync = container ? container->FindAnimSync(syncId) : nullptr)
        sync->SetLifeTime(lifeTime);
}

void CQelSobStatusAnimSyncManager::SetFinialServerSyncUnit(std::uint32_t target, std::uint32_t syncId, int lp,
                                                           int maxLp)
{
    // Registration is tested before the switch, so a report for an unregistered target is ignored
    // here in either state.
    if (!IsExistTarget(target))
        return;
    if (!g_bActiveAnimSync) {
        // The switch went off while the target was registered: the report
        // would otherwise be lost, so it is shown at once.
        // Departure [sync-report-shown-when-off]: the life points are applied, where the switched-off
        // manager would do nothing and the handler, having passed them on, would not set them either.
        if (CQelSob* sob = Sob_Find(target))
            Logic_SetLp(sob, static_cast<unsigned int>(lp), static_cast<unsigned int>(maxLp));
        return;
    }
    FindOrAddContainer(target).SetFinialServerSyncUnit(syncId, lp, maxLp);
}

void CQelSobStatusAnimSyncManager::RemoveLPAnimSyncContainer(std::uint32_t target)
{
    m_mapContainer.erase(target);
}

void CQelSobStatusAnimSyncManager::Update(float elapsed)
{
    for (auto it = m_mapContainer.begin(); it != m_mapContainer.end();) {
        it->second->Update(elapsed);
        // Erasing a map entry returns the next one, which keeps the walk valid while finished
        // containers are removed.
        it = it->second->IsFinish() ? m_mapContainer.erase(it) : std::next(it);
    }
}
