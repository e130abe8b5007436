// The character state State_AirJump: jump in the air.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActStateBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelFSMCharActAirJumpState : public CQelFSMCharActStateBase
{
    QEL_DECLARE_FREELIST_BLOCK(CQelFSMCharActAirJumpState, 50)
public:
    CQelFSMCharActAirJumpState();
    CQelFSMStateBase* CreateStateFactory() override { return new CQelFSMCharActAirJumpState; }
};
