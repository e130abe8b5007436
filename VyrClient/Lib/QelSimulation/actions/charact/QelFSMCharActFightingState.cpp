#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActFightingState.h"

#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorCharNormalAttack.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Battle.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"

QEL_DEFINE_FREELIST(CQelFSMCharActFightingState)

CQelFSMCharActFightingState::CQelFSMCharActFightingState()
{
    SetStateId(CHARACT_STATE_FIGHTING);
    SetStateName("State_Fighting");
    SetFlags(0x0600016c);
}

void CQelFSMCharActFightingState::Enter()
{
    CQelFSMCharActStateBase::Enter();
    AddBehavior(new CQelBehaviorCharNormalAttack);
    CQelSLEventGenerator::SobAutoAttackMode(m_pActor->GetSerialID(), 1);
}

void CQelFSMCharActFightingState::Exit()
{
    CQelSLEventGenerator::SobAutoAttackMode(m_pActor->GetSerialID(), 0);
    CQelFSMCharActStateBase::Exit();
}

// Sitting waits for the blow to end. A knock-down or sliding hit breaks the
// attack off as the base handling has it, its record translated first.
int CQelFSMCharActFightingState::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id == g_EventActionMapSitAndStand)
        return FSM_RESULT_QUEUE;
    return CQelFSMCharActStateBase::HandleEvents(msg);
}
