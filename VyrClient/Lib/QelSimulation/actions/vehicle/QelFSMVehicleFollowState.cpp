/*
 * Runs a vehicle's follow as a single behaviour, added on entry and stepped through the general
 * state base.
 */
#include "VyrClient/Lib/QelSimulation/actions/vehicle/QelFSMVehicleFollowState.h"

#include "VyrClient/Lib/QelSimulation/actions/vehicle/QelBehaviorVehicleFollowMove.h"

QEL_DEFINE_FREELIST(CQelFSMVehicleFollowState)

CQelFSMVehicleFollowState::CQelFSMVehicleFollowState()
{
    SetStateId(CHARACT_STATE_FOLLOW);
    SetStateName("State_Follow");
    SetFlags(0x4);
}

void CQelFSMVehicleFollowState::Enter()
{
    // A new behaviour is made on each entry, so a follow does not resume an earlier one.
    AddBehavior(new CQelBehaviorVehicleFollowMove);
}

void CQelFSMVehicleFollowState::Update(float elapsed)
{
    CQelFSMStateBase::Update(elapsed);
}
