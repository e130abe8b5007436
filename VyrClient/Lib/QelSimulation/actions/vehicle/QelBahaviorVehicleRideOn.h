// The vehicle's mount show, run by its RideOnOff state: the driver throws
// the capsule, the vehicle appears and the driver is seated, or, for a
// driver that appeared already riding, everything at once.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/vehicle/QelBHVehicleEntityMng.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBehaviorBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelBahaviorVehicleRideOn : public CQelBehaviorBase, public CQelBHVehicleEntityMng
{
    QEL_DECLARE_FREELIST_BLOCK(CQelBahaviorVehicleRideOn, 1)
public:
    CQelBehaviorBase* CreateBehaviorFactory() override { return new CQelBahaviorVehicleRideOn; }
    void DestroyBehaviorFactory(CQelBehaviorBase* behavior) override { delete behavior; }
    void SetData(std::uint32_t driverSerial) { m_hDriverSerialId = driverSerial; }
    void Enter() override;
    void Update(float elapsed) override;
    void Exit() override;
    int HandleEvents(RWS::CMsg& msg) override;

private:
    std::uint32_t m_hDriverSerialId = 0xFFFFFFFF;
};
