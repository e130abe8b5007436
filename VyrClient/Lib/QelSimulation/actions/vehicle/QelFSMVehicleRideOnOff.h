// The vehicle's mount and dismount: it runs the show of getting on, or hands
// the server's state back to its driver, then idles.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/vehicle/QelFSMVehicleActStateBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelFSMVehicleRideOnOff : public CQelFSMVehicleActStateBase
{
    QEL_DECLARE_FREELIST_BLOCK(CQelFSMVehicleRideOnOff, 50)
public:
    CQelFSMVehicleRideOnOff();
    CQelFSMStateBase* CreateStateFactory() override { return new CQelFSMVehicleRideOnOff; }
    void Enter() override;
    void Exit() override;
    void Update(float elapsed) override;
    int HandleEvents(RWS::CMsg& msg) override;

private:
    std::uint32_t m_hDriverSerialId = 0xFFFFFFFF;
};
