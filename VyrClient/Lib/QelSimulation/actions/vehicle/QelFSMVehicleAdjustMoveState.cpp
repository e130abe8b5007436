/*
 * Runs a vehicle's closing glide as a single behaviour, added on entry and left to end the move by
 * its own rules.
 */
#include "VyrClient/Lib/QelSimulation/actions/vehicle/QelFSMVehicleAdjustMoveState.h"

#include "VyrClient/Lib/QelSimulation/actions/vehicle/QelBehaviorVehicleAdjustMove.h"

QEL_DEFINE_FREELIST(CQelFSMVehicleAdjustMoveState)

CQelFSMVehicleAdjustMoveState::CQelFSMVehicleAdjustMoveState()
{
    SetStateId(CHARACT_STATE_ADJUSTMOVE);
    SetStateName("State_AdjustMove");
    SetFlags(0x4);
}

void CQelFSMVehicleAdjustMoveState::Enter()
{
    AddBehavior(new CQelBehaviorVehicleAdjustMove);
}

void CQelFSMVehicleAdjustMoveState::Exit() {}

void CQelFSMVehicleAdjustMoveState::Update(float elapsed)
{
    // Calls the general state base directly, passing over the vehicle and character bases between.
    CQelFSMStateBase::Update(elapsed);
}
