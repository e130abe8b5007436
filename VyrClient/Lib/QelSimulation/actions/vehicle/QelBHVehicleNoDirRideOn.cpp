/*
 * Plays the capsule burst on the ground under the vehicle, waits out a countdown, then puts
 * vehicle and driver on the seat point and joins them. Begin works out both points, so it has to
 * run before Update uses them. Update returns 1 while it counts down and 0 from then on.
 */
#include "VyrClient/Lib/QelSimulation/actions/vehicle/QelBHVehicleNoDirRideOn.h"

#include "VyrClient/Lib/QelSimulation/actions/vehicle/QelVehicleHelper.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLPacketGenerator.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobVehicle.h"

int CQelBHVehicleNoDirRideOn::Begin()
{
    CQelSobVehicle* vehicle = GetVehicle();
    if (!vehicle)
        return 0;
    m_vGround = GroundUnder(*vehicle);
    m_vSeat = m_vGround;
    // Ride-on height is in hundredths of a world unit: 150 puts the seat 1.5 above the ground.
    m_vSeat.y += vehicle->GetRideOnHeight() / 100.0f;
    if (CQelSobActor* driver = GetDriver(); driver && driver->GetSobProxy())
        driver->GetSobProxy()->CreatePLEffect("GME_CAPSULE_SPAWN_01", &m_vGround, 0);
    return 1;
}

int CQelBHVehicleNoDirRideOn::Update(float elapsed)
{
    if (m_bDone)
        return 0;
    m_fCountdown -= elapsed;
    if (m_fCountdown >= 0.0f)
        return 1;
    // Set before the lookups, so a missing vehicle or driver ends the show rather than being tried
    // again on the next call.
    m_bDone = 1;
    CQelSobVehicle* vehicle = GetVehicle();
    CQelSobActor* driver = GetDriver();
    if (!vehicle || !driver)
        return 0;
    vehicle->SetPosition(&m_vSeat);
    vehicle->EnableVisible(1);
    driver->SetPosition(&m_vSeat);
    vehicle->AttachDriver(1);
    CQelVehicleHelper helper;
    helper.AttachPlayer(m_hDriverSerialId, m_hVehicleSerialId);
    helper.Vehicle_Anim_Idle(0);
    helper.DetachPlayer();
    vehicle->UpdateAttachDriverAndVehicle(0.0f);
    if (driver->GetClassID() == 1)
        if (CQelSLPacketGenerator* generator = API_GetSLPacketGenerator())
            generator->SendVehicleDirectPlayCancelNfy();
    return 0;
}
