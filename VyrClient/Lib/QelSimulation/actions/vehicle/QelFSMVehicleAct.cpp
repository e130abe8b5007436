/*
 * Fills the vehicle state machine by running the base set-up and then registering one object for
 * each of its six states.
 */
#include "VyrClient/Lib/QelSimulation/actions/vehicle/QelFSMVehicleAct.h"

#include "VyrClient/Lib/QelSimulation/actions/vehicle/QelFSMVehicleActFallingState.h"
#include "VyrClient/Lib/QelSimulation/actions/vehicle/QelFSMVehicleActIdleState.h"
#include "VyrClient/Lib/QelSimulation/actions/vehicle/QelFSMVehicleAdjustMoveState.h"
#include "VyrClient/Lib/QelSimulation/actions/vehicle/QelFSMVehicleFollowState.h"
#include "VyrClient/Lib/QelSimulation/actions/vehicle/QelFSMVehicleMoveState.h"
#include "VyrClient/Lib/QelSimulation/actions/vehicle/QelFSMVehicleRideOnOff.h"

QEL_DEFINE_FREELIST(CQelFSMVehicleAct)

int CQelFSMVehicleAct::Create()
{
    CQelFSMBase::Create();
    // States ask for one another by id, as Move does for Falling and a server stop does for
    // AdjustMove, so a state that can be asked for has to be registered here.
    Register(new CQelFSMVehicleRideOnOff);
    Register(new CQelFSMVehicleActIdleState);
    Register(new CQelFSMVehicleMoveState);
    Register(new CQelFSMVehicleFollowState);
    Register(new CQelFSMVehicleAdjustMoveState);
    Register(new CQelFSMVehicleActFallingState);
    return 1;
}
