/*
 * Gives the mount steps their shared lookups, from serials to live objects, and a ground height
 * for placing the vehicle.
 */
#include "VyrClient/Lib/QelSimulation/actions/vehicle/QelBHVehicleEntity.h"

#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobVehicle.h"

CQelSobActor* CQelBHVehicleEntity::GetDriver() const
{
    // The result is null when the object found is not an actor, so callers check it before each
    // use.
    return dynamic_cast<CQelSobActor*>(CQelSobManager::Find(m_hDriverSerialId));
}

CQelSobVehicle* CQelBHVehicleEntity::GetVehicle() const
{
    return dynamic_cast<CQelSobVehicle*>(CQelSobManager::Find(m_hVehicleSerialId));
}

RwV3d CQelBHVehicleEntity::GroundUnder(CQelSobVehicle& vehicle)
{
    RwV3d at = vehicle.GetPosition();
    // The lookup starts 1 higher: a vehicle at 5.0 is tested from 6.0, and ground at 5.3 is
    // returned as 5.3. If it fails, the vehicle's own height is used.
    at.y += 1.0f;
    float height = vehicle.GetPosition().y;
    if (Logic_GetWorldHeight(&at, height, nullptr))
        at.y = height;
    else
        at.y = vehicle.GetPosition().y;
    return at;
}
