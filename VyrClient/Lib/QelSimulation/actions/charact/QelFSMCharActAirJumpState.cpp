/*
 * Runs an air-move behaviour through the base update, paced by a frame-skip helper that Enter
 * gives the actor before any update asks it for a due frame.
 */
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActAirJumpState.h"

#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorCharAirMove.h"

QEL_DEFINE_FREELIST(CQelFSMCharActAirJumpState)

CQelFSMCharActAirJumpState::CQelFSMCharActAirJumpState()
{
    SetStateId(CHARACT_STATE_AIRJUMP);
    SetStateName("State_AirJump");
    SetFlags(0x0000447e);
}

void CQelFSMCharActAirJumpState::Enter()
{
    CQelFSMCharActStateBase::Enter();
    m_FrameSkip.Take(m_pActor);
    AddBehavior(new CQelBehaviorCharAirMove);
}

void CQelFSMCharActAirJumpState::Update(float elapsed)
{
    float time = 0.0f;
    // On a due frame the base gets the time the helper wrote, not this frame's elapsed.
    if (!m_FrameSkip.Due(elapsed, time))
        return;
    CQelFSMCharActStateBase::Update(time);
}
