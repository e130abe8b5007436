// The character state State_Charging: charging.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActStateBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelFSMCharActChargingState : public CQelFSMCharActStateBase
{
    QEL_DECLARE_FREELIST_BLOCK(CQelFSMCharActChargingState, 50)
public:
    CQelFSMCharActChargingState();
    CQelFSMStateBase* CreateStateFactory() override { return new CQelFSMCharActChargingState; }
};
