// The character state State_RideOnOff: getting on or off a vehicle.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActStateBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelFSMCharRideOnOff : public CQelFSMCharActStateBase
{
    QEL_DECLARE_FREELIST_BLOCK(CQelFSMCharRideOnOff, 10)
public:
    CQelFSMCharRideOnOff();
    CQelFSMStateBase* CreateStateFactory() override { return new CQelFSMCharRideOnOff; }
};
