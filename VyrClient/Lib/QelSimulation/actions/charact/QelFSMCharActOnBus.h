// The character state State_OnBus: riding a bus.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActStateBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelFSMCharActOnBus : public CQelFSMCharActStateBase
{
    QEL_DECLARE_FREELIST_BLOCK(CQelFSMCharActOnBus, 10)
public:
    CQelFSMCharActOnBus();
    CQelFSMStateBase* CreateStateFactory() override { return new CQelFSMCharActOnBus; }
};
