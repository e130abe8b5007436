// The synchronisations of one target.
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobStatusAnimSyncContainer.h"

#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobStatusAnimSync.h"

// Groups one target's held-back changes by attack, creating a synchronisation on the first unit or
// final report that names its id. Pops and time both run through the list and remove what has
// finished. The container itself finishes when a pop or an update leaves the list empty, and its
// owner is then expected to drop it.
QEL_DEFINE_FREELIST(CQelSobStatusAnimSyncContainer)

std::uint32_t CQelSobStatusAnimSyncContainer::hUnit = 0;

namespace {
constexpr std::uint32_t kNoHandle = 0xFFFFFFFF;

std::uint32_t NextUnitHandle()
{
    // Past the top the count starts again at 1: 0 and the failure value are never handed out.
    std::uint32_t& handle = CQelSobStatusAnimSyncContainer::hUnit;
    // Stepping on from 0xFFFFFFFE gives the reserved value, so the handle becomes 1 instead.
    if (++handle == kNoHandle || handle == 0)
        handle = 1;
    return handle;
}
} // namespace

CQelSobStatusAnimSyncContainer::CQelSobStatusAnimSyncContainer(std::uint32_t target) : m_hTargetSerialId(target) {}

CQelSobStatusAnimSyncContainer::~CQelSobStatusAnimSyncContainer() = default;

CQelSobStatusAnimSync* CQelSobStatusAnimSyncContainer::FindAnimSync(std::uint32_t syncId) const
{
    for (const SyncPtr& sync : m_listAnimSync)
        if (sync->GetSyncId() == syncId)
            return sync.get();
    return nullptr;
}

CQelSobStatusAnimSync& CQelSobStatusAnimSyncContainer::FindOrAddAnimSync(std::uint32_t syncId)
{
    if (CQelSobStatusAnimSync* sync = FindAnimSync(syncId))
        return *sync;
    // This is the only place that adds to the list, and it runs after a failed search, so each id
    // appears at most once.
    m_listAnimSync.push_back(std::make_unique<CQelSobStatusAnimSync>(m_hTargetSerialId, syncId));
    return *m_listAnimSync.back();
}

std::uint32_t CQelSobStatusAnimSyncContainer::AddAnimSyncUnit(std::uint32_t syncId, int value)
{
    CQelSobStatusAnimSync& sync = FindOrAddAnimSync(syncId);
    const std::uint32_t handle = NextUnitHandle();
    sync.AddUnit(handle, value);
    return handle;
}

void CQelSobStatusAnimSyncContainer::PopAnimSyncUnit(std::uint32_t syncId)
{
    // Counted before the loop, because erasing would change the answer midway: if two
    // synchronisations finish in one pass, neither counts as the only one.
    const bool alone = m_listAnimSync.size() == 1;
    for (auto it = m_listAnimSync.begin(); it != m_listAnimSync.end();) {
        if ((*it)->GetSyncId() != syncId) {
            ++it;
            continue;
        }
        (*it)->PopAnimSyncUnit();
        it = (*it)->IsFinish() ? RemoveFinished(it, alone) : std::next(it);
    }
    if (m_listAnimSync.empty())
        m_bFinish = 1;
}

void CQelSobStatusAnimSyncContainer::SetFinialServerSyncUnit(std::uint32_t syncId, int lp, int maxLp)
{
    // A report that arrives before the attack's hits opens the attack's own
    // synchronisation, so the hits queued later join it.
    FindOrAddAnimSync(syncId).SetFinialServerSyncUnit(lp, maxLp);
}

void CQelSobStatusAnimSyncContainer::Update(float elapsed)
{
    const bool alone = m_listAnimSync.size() == 1;
    for (auto it = m_listAnimSync.begin(); it != m_listAnimSync.end();) {
        (*it)->Update(elapsed);
        // A synchronisation that holds a report but no units finishes here on its first update,
        // and its report is applied if it was alone.
        it = (*it)->IsFinish() ? RemoveFinished(it, alone) : std::next(it);
    }
    if (m_listAnimSync.empty())
        m_bFinish = 1;
}

CQelSobStatusAnimSyncContainer::ListSync::iterator CQelSobStatusAnimSyncContainer::RemoveFinished(ListSync::iterator it,
                                                                                                  bool wasAlone)
{
    // The report must be applied before the erase, which destroys the synchronisation together
    // with its final unit.
    if (wasAlone)
        (*it)->ApplyFinalServerSyncUnit();
    return m_listAnimSync.erase(it);
}
