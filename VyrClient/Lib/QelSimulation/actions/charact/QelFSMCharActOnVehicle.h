// The character state State_OnVehicle: riding a vehicle.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActStateBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelFSMCharActOnVehicle : public CQelFSMCharActStateBase
{
    QEL_DECLARE_FREELIST_BLOCK(CQelFSMCharActOnVehicle, 10)
public:
    CQelFSMCharActOnVehicle();
    CQelFSMStateBase* CreateStateFactory() override { return new CQelFSMCharActOnVehicle; }
};
