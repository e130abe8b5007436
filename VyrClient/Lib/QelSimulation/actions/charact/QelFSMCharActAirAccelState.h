// The character state State_AirAccel: accelerated air dash.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActStateBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelFSMCharActAirAccelState : public CQelFSMCharActStateBase
{
    QEL_DECLARE_FREELIST_BLOCK(CQelFSMCharActAirAccelState, 50)
public:
    CQelFSMCharActAirAccelState();
    CQelFSMStateBase* CreateStateFactory() override { return new CQelFSMCharActAirAccelState; }
};
