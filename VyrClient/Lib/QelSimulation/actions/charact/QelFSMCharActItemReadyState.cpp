/*
 * Starts the idle animation on entry and leaves the rest to HandleEvents, because this state's
 * Update is empty and does no work per frame.
 */
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActItemReadyState.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"

QEL_DEFINE_FREELIST(CQelFSMCharActItemReadyState)

CQelFSMCharActItemReadyState::CQelFSMCharActItemReadyState()
{
    SetStateId(CHARACT_STATE_ITEMREADY);
    SetStateName("State_ItemReady");
    SetFlags(0x06001030);
}

void CQelFSMCharActItemReadyState::Enter()
{
    CQelFSMCharActStateBase::Enter();
    // An actor without a proxy gets no animation here but still enters the state and waits in the
    // same way.
    if (CQelSobProxy* proxy = m_pActor->GetSobProxy())
        proxy->SetBaseAnimation(Logic_GetIdleAnimationID(m_pActor), 1, 0.0f);
}

// A cancel, the action itself or a refusal ends the wait; the agent chooses what follows.
int CQelFSMCharActItemReadyState::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id == g_EventSobItemCancel || msg.Id == g_EventSobItemUseAction || msg.Id == g_EventSobItemUseResFailed) {
        // Finish marks the state as done before the transition result goes back; no next state id
        // is set here.
        Finish();
        return FSM_RESULT_TRANSITION;
    }
    return CQelFSMCharActStateBase::HandleEvents(msg);
}
