// The character performance controller.
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobCharPerfController.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSob.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"
#include "core/QelTimer.h"

#include <algorithm>
#include <vector>

// Together with the interval below this gives a resting band: from 4.5 to 5.5 frames per second
// the target count stays as it is, which keeps it from swinging around one threshold.
float CQelSobCharPerfController::s_fStandFrame = 5.0f;
float CQelSobCharPerfController::s_fRemainIntervalFrame = 0.5f;
float CQelSobCharPerfController::s_fIncRenderCharPerSec = 10.0f;
float CQelSobCharPerfController::s_fDecRenderCharPerSec = 10.0f;
float CQelSobCharPerfController::s_fMinRenderChar = 20.0f;

namespace {
constexpr std::uint32_t kPlayerClass = 2;
constexpr float kVisibilityPeriod = 0.3f;
} // namespace

CQelSobCharPerfController::CQelSobCharPerfController() : m_fRenderChar(s_fMinRenderChar) {}

CQelSobCharPerfController::~CQelSobCharPerfController() = default;

void CQelSobCharPerfController::SobCreate(CQelSob* sob)
{
    // Only objects of class 2 are tracked. A second create for the same object leaves the existing
    // entry, and the effect pointer in it, untouched.
    if (sob && sob->GetClassID() == kPlayerClass)
        m_mapChar.emplace(sob, SCharEntry{sob, nullptr});
}

void CQelSobCharPerfController::SobDelete(CQelSob* sob)
{
    auto it = m_mapChar.find(sob);
    if (it == m_mapChar.end())
        return;
    // The fade is taken off while the entry still remembers it; once erased, nothing here could
    // find the effect again. The object must therefore still be valid when this is called.
    Show(it->second);
    m_mapChar.erase(it);
}

bool CQelSobCharPerfController::IsFaded(CQelSob* sob) const
{
    auto it = m_mapChar.find(sob);
    return it != m_mapChar.end() && it->second.pFadeEffect != nullptr;
}

void CQelSobCharPerfController::Update(float elapsed)
{
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    if (!global || !global->GetSobAvatar())
        return;
    const float fps = CQelTimer::GetFps();
    // The rates are per second, so the change does not depend on the frame length: at 10 per
    // second a frame of 0.2 s moves the target by 2.
    if (fps > s_fStandFrame + s_fRemainIntervalFrame)
        m_fRenderChar += s_fIncRenderCharPerSec * elapsed;
    else if (fps < s_fStandFrame - s_fRemainIntervalFrame)
        m_fRenderChar -= s_fDecRenderCharPerSec * elapsed;
    if (m_fRenderChar < s_fMinRenderChar)
        m_fRenderChar = s_fMinRenderChar;
    else if (m_fRenderChar > static_cast<float>(m_mapChar.size()))
        m_fRenderChar = static_cast<float>(m_mapChar.size());
    UpdateVisibility(elapsed);
}

void CQelSobCharPerfController::UpdateVisibility(float elapsed)
{
    m_fCountdown -= elapsed;
    if (m_fCountdown > 0.0f)
        return;
    // The countdown starts at zero, so the first call sorts at once. Later passes wait a full
    // period from the last one, without carrying over any overshoot.
    m_fCountdown = kVisibilityPeriod;
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    CQelSobAvatar* avatar = global ? global->GetSobAvatar() : nullptr;
    if (!avatar)
        return;
    const RwV3d at = avatar->GetPosition();
    struct Near {
        float distance;
        SCharEntry* entry;
    };
    std::vector<Near> order;
    order.reserve(m_mapChar.size());
    for (auto& [sob, entry] : m_mapChar) {
        const RwV3d pos = sob->GetPosition();
        const float dx = at.x - pos.x;
        const float dz = at.z - pos.z;
        // Squared ground distance, height left out: offsets of 3 and 4 give 25. The order is the
        // same as with the root. The entry pointers hold because the map is not changed during the
        // pass.
        order.push_back(Near{dx * dx + dz * dz, &entry});
    }
    // Players at equal distance keep the map's order, so they do not trade places between passes
    // and flicker.
    std::stable_sort(order.begin(), order.end(), [](const Near& a, const Near& b) { return a.distance < b.distance; });
    // The fraction is dropped: a target of 20.9 shows 20 players. A count at or above the list's
    // length fades nobody.
    const auto shown = static_cast<std::size_t>(m_fRenderChar);
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (i < shown)
            Show(*order[i].entry);
        else
            FadeOut(*order[i].entry);
    }
}

void CQelSobCharPerfController::Show(SCharEntry& entry)
{
    if (!entry.pFadeEffect)
        return;
    if (CQelSobProxy* proxy = entry.pSobObj->GetSobProxy())
        proxy->RemoveVisualSystemEffectAlpha(entry.pFadeEffect);
    // Cleared even without a proxy, because a null pointer is what marks the entry as shown.
    entry.pFadeEffect = nullptr;
}

void CQelSobCharPerfController::FadeOut(SCharEntry& entry)
{
    if (entry.pFadeEffect)
        return;
    // Looping at weight 0: hidden until shown again; the decoration stays.
    if (CQelSobProxy* proxy = entry.pSobObj->GetSobProxy())
        entry.pFadeEffect = proxy->AddVisualSystemEffectAlphaBlend(0.0f, 0.0f, 1, 1);
}
