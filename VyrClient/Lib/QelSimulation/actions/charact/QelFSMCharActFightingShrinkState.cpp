/*
 * Keeps the actor waiting on the ground and asks every 0.2 seconds whether the fight is over.
 * While it goes on, the timer starts again from zero; once it is over, the actor takes the battle
 * stance. A sit or stand input cuts the wait short and leads to Idle.
 */
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActFightingShrinkState.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLInputEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"

QEL_DEFINE_FREELIST(CQelFSMCharActFightingShrinkState)

CQelFSMCharActFightingShrinkState::CQelFSMCharActFightingShrinkState()
{
    SetStateId(21);
    SetStateName("State_FightingShrink");
    SetFlags(0x06001020);
}

void CQelFSMCharActFightingShrinkState::Enter()
{
    CQelFSMCharActStateBase::Enter();
    m_fTime = 0.0f;
    StandOnGround();
}

void CQelFSMCharActFightingShrinkState::Update(float elapsed)
{
    if (IsFinish())
        return;
    m_fTime += elapsed;
    if (m_fTime < 0.2f)
        return;
    // 19 is the id CQelFSMCharActFightingPoseState gives itself, so the two must change together.
    if (FightOver())
        ChangeTo(19);
    else
        m_fTime = 0.0f;
}

int CQelFSMCharActFightingShrinkState::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id == g_EventActionMapSitAndStand) {
        ChangeTo(CHARACT_STATE_IDLE);
        return FSM_RESULT_BLOCK;
    }
    return CQelFSMCharActStateBase::HandleEvents(msg);
}
