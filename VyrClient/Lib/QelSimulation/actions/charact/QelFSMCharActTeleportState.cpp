/*
 * Puts an alpha blend of 0 on the actor for as long as the state lasts and clears its agent's
 * events on the way in; for class 1 with state detail 5 it also raises the teleport event. The
 * effect pointer links Enter to Exit, which removes the blend.
 */
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActTeleportState.h"

#include "VyrClient/Lib/QelSimulation/actions/QelFSMAgent.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBeCharData.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Battle.h"

QEL_DEFINE_FREELIST(CQelFSMCharActTeleportState)

namespace tel_detail {
constexpr std::uint8_t kPortalTeleport = 5;
constexpr float kForever = 10000.0f;
} // namespace tel_detail

CQelFSMCharActTeleportState::CQelFSMCharActTeleportState()
{
    SetStateId(42);
    SetStateName("State_Teleport");
    SetFlags(0x07007fff);
}

void CQelFSMCharActTeleportState::Enter()
{
    // The duration of 10000 only has to outlast the state, as Exit ends the blend through the
    // pointer kept here.
    if (CQelSobProxy* proxy = m_pActor->GetSobProxy())
        m_pAlphaEffect = proxy->AddVisualSystemEffectAlphaBlend(0.0f, tel_detail::kForever, 1, 0);
    if (CQelFSMAgent* agent = GetFSMAgent())
        agent->RemoveAllEvents();
    if (m_pActor->GetClassID() == 1 &&
        m_pActor->GetBehaviorData()->sCtrlStuff.uExtra.byStateDetail == tel_detail::kPortalTeleport)
        CQelSLEventGenerator::TSTeleport();
    CQelFSMCharActStateBase::Enter();
}

void CQelFSMCharActTeleportState::Exit()
{
    // Null when Enter found no proxy, and there is then nothing to take off.
    if (m_pAlphaEffect)
        if (CQelSobProxy* proxy = m_pActor->GetSobProxy())
            proxy->RemoveVisualSystemEffectAlpha(m_pAlphaEffect);
    m_pAlphaEffect = nullptr;
    CQelFSMCharActStateBase::Exit();
}
