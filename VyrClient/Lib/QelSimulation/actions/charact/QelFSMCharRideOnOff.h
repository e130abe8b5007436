// The character state State_RideOnOff: in the frame a player's vehicle
// aspect begins it makes the vehicle and hands the mount over to the
// vehicle's own machine; when the aspect ends it removes the vehicle and
// shows the driver again.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActStateBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelFSMCharRideOnOff : public CQelFSMCharActStateBase
{
    QEL_DECLARE_FREELIST_BLOCK(CQelFSMCharRideOnOff, 10)
public:
    CQelFSMCharRideOnOff();
    CQelFSMStateBase* CreateStateFactory() override { return new CQelFSMCharRideOnOff; }
    void Enter() override;
    void Exit() override {}
    void Update(float) override {}

private:
    void RideOff();
    void RideOn();
};
