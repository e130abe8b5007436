// The vehicle's dismount: the capsule effect, and the vehicle's server
// state handed back to the driver, whose own state then removes the vehicle.
#pragma once
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBehaviorBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelBahaviorVehicleRideOff : public CQelBehaviorBase
{
    QEL_DECLARE_FREELIST_BLOCK(CQelBahaviorVehicleRideOff, 1)
public:
    CQelBehaviorBase* CreateBehaviorFactory() override { return new CQelBahaviorVehicleRideOff; }
    void DestroyBehaviorFactory(CQelBehaviorBase* behavior) override { delete behavior; }
    void SetData(std::uint32_t driverSerial) { m_hDriverSerialId = driverSerial; }
    void Enter() override;

private:
    std::uint32_t m_hDriverSerialId = 0xFFFFFFFF;
};
