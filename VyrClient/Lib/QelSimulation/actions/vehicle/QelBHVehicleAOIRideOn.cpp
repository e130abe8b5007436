/*
 * Finishes within Begin, whose 0 tells the manager to end the step without ever calling Update.
 */
#include "VyrClient/Lib/QelSimulation/actions/vehicle/QelBHVehicleAOIRideOn.h"

#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobVehicle.h"

int CQelBHVehicleAOIRideOn::Begin()
{
    m_bDone = 1;
    CQelSobVehicle* vehicle = GetVehicle();
    if (!vehicle)
        return 0;
    vehicle->EnableVisible(1);
    vehicle->AttachDriver(1);
    RwV3d seat = GroundUnder(*vehicle);
    // The ride height is divided by 100 before it is added, so a value of 150 lifts the vehicle
    // 1.5 above the ground.
    seat.y += vehicle->GetRideOnHeight() / 100.0f;
    vehicle->SetPosition(&seat);
    return 0;
}
