/*
 * Runs a fall by giving the actor a CQelBehaviorCharFalling and sorting its messages meanwhile.
 * They pass through a fixed chain: move holding, heading changes, the server's float direction,
 * and the base class last. The first step that takes a message ends the chain.
 */
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActFallingState.h"

#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorCharFalling.h"
#include "VyrClient/Lib/QelSimulation/actions/QelFSMAgent.h"
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActEventProc.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLInputEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBeCharData.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSob.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"

QEL_DEFINE_FREELIST(CQelFSMCharActFallingState)

CQelFSMCharActFallingState::CQelFSMCharActFallingState()
{
    SetStateId(CHARACT_STATE_FALLING);
    SetStateName("State_Falling");
    SetFlags(0x000004ff);
}

void CQelFSMCharActFallingState::Enter()
{
    CQelFSMCharActStateBase::Enter();
    // Both conditions must hold: an actor not controlled by this client, or one in air mode,
    // starts falling with nothing requeued.
    if ((m_pActor->GetFlags() & SLFLAG_CLIENT_CONTROLLED) && !m_pActor->IsAirMode())
        RequeueMoveAfterFall();
    AddBehavior(new CQelBehaviorCharFalling);
}

int CQelFSMCharActFallingState::HandleEvents(RWS::CMsg& msg)
{
    // Kept first because any answer but FSM_RESULT_PASS is final, so a held move does not also
    // reach the base class.
    if (const int held = HoldMovesWhileFalling(msg); held != FSM_RESULT_PASS)
        return held;
    if (msg.Id == g_EventInputChangeHeading)
        return TurnInTheAir(msg);
    if (msg.Id == g_EventSobDirectionFloat) {
        FSMEvent_CharActSobDirectionFloat(m_pActor, static_cast<const SQelEventSobDirectionFloat*>(msg.pData));
        return FSM_RESULT_BLOCK;
    }
    return CQelFSMCharActStateBase::HandleEvents(msg);
}
