// The riding poses and vehicle animations of each step, and the stunt lock.
#include "VyrClient/Lib/QelSimulation/actions/vehicle/QelVehicleHelper.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobCharProxy.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobVehicle.h"
#include "presentation/core/QelPLEvent.h"
#include "shared/tables/VehicleTable.h"

#include <algorithm>

CQelVehicleHelper::CQelVehicleHelper() = default;

CQelVehicleHelper::~CQelVehicleHelper()
{
    // In a destructor a virtual call stops at this class, so an override of DetachPlayer in a
    // derived helper is not run from here.
    DetachPlayer();
}

void CQelVehicleHelper::AttachPlayer(std::uint32_t driverSerial, std::uint32_t vehicleSerial)
{
    auto* driver = dynamic_cast<CQelSobActor*>(CQelSobManager::Find(driverSerial));
    auto* vehicle = dynamic_cast<CQelSobVehicle*>(CQelSobManager::Find(vehicleSerial));
    const bool rider = driver && (driver->GetClassID() == 1 || driver->GetClassID() == 2);
    if (!rider || !vehicle) {
        // A failed attach also drops the pair held before, so the helper never goes on animating a
        // former driver or vehicle.
        DetachPlayer();
        return;
    }
    m_hDriverSerialId = driverSerial;
    m_hVehicleSerialId = vehicleSerial;
    // The table row is borrowed from the vehicle and not freed here; it stays set until the next
    // attach or detach.
    m_pVehicleTbl = vehicle->GetVehicleTbl();
}

void CQelVehicleHelper::DetachPlayer()
{
    m_hDriverSerialId = m_hVehicleSerialId = 0xFFFFFFFF;
    m_pVehicleTbl = nullptr;
}

CQelSobActor* CQelVehicleHelper::GetDriver() const
{
    return dynamic_cast<CQelSobActor*>(CQelSobManager::Find(m_hDriverSerialId));
}

CQelSobVehicle* CQelVehicleHelper::GetVehicle() const
{
    return dynamic_cast<CQelSobVehicle*>(CQelSobManager::Find(m_hVehicleSerialId));
}

void CQelVehicleHelper::Step(unsigned int step, unsigned int vehicleAnim, int loop, int blend)
{
    CQelSobActor* driver = GetDriver();
    // Driver and vehicle are held back together: without a driver at the wheel, or during a stunt,
    // neither gets the new animation.
    if (!driver || !Logic_IsVehicleDriver(driver) || m_iStuntLock)
        return;
    // The pose is the row's base plus the step: SRP type 2 stopping (step 3) plays 5100 + 3 =
    // 5103. With no table or an unlisted type the driver keeps its pose, yet the vehicle still
    // animates below.
    const auto row = std::find_if(kRidingPose.begin(), kRidingPose.end(), [this](const auto& r) {
        return m_pVehicleTbl && r.first == m_pVehicleTbl->bySRP_Type;
    });
    if (row != kRidingPose.end())
        if (auto* proxy = dynamic_cast<CQelSobCharProxy*>(driver->GetSobProxy())) {
            // The blend is switched off just before the one animation it is meant for.
            if (!blend)
                proxy->SetAnimBlendNoneOneTime();
            proxy->SetBaseAnimation(row->second + step, 1, 0.0f);
        }
    // The vehicle's proxy has no one-time blend of its own: its idle blends as usual.
    if (CQelSobVehicle* vehicle = GetVehicle())
        if (CQelSobProxy* proxy = vehicle->GetSobProxy())
            proxy->SetBaseAnimation(vehicleAnim, loop, 0.0f);
}

void CQelVehicleHelper::Vehicle_Anim_Idle(int blend)
{
    Step(0, VEHICLE_IDLE, 1, blend);
}

void CQelVehicleHelper::Vehicle_Anim_Run()
{
    Step(1, VEHICLE_RUN, 1);
}

void CQelVehicleHelper::Vehicle_Anim_Start()
{
    Step(2, VEHICLE_START, 0);
}

void CQelVehicleHelper::Vehicle_Anim_Stop()
{
    Step(3, VEHICLE_STOP, 0);
}

void CQelVehicleHelper::Vehicle_Anim_Jump()
{
    Step(4, VEHICLE_JUMP, 0);
}

void CQelVehicleHelper::Vehicle_Anim_TurnLeft()
{
    Step(5, VEHICLE_TURN_LEFT, 0);
}

void CQelVehicleHelper::Vehicle_Anim_TurnRight()
{
    Step(6, VEHICLE_TURN_RIGHT, 0);
}

void CQelVehicleHelper::Vehicle_Anim_Landing()
{
    Step(7, VEHICLE_LANDING, 0);
}

void CQelVehicleHelper::UpdateEvent(RWS::CMsg& msg)
{
    if (msg.Id == g_EventSobVehicleStunt) {
        // The jump has to be played before the lock is set, because Step returns early while the
        // lock holds.
        Vehicle_Anim_Jump();
        m_iStuntLock = 1;
    } else if (msg.Id == g_EventAnimEnd && msg.pData &&
               static_cast<const SQelEventAnimEnd*>(msg.pData)->uiAnimKey == VEHICLE_JUMP) {
        // Vehicle keys and driver poses do not overlap: the vehicle's jump is 5, the driver's is
        // 5004 or 5104, so the end of the driver's pose cannot release the lock.
        m_iStuntLock = 0;
    }
}
