// The character state State_Sleep: asleep.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActStateBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelFSMCharActSleepState : public CQelFSMCharActStateBase
{
    QEL_DECLARE_FREELIST_BLOCK(CQelFSMCharActSleepState, 10)
public:
    CQelFSMCharActSleepState();
    CQelFSMStateBase* CreateStateFactory() override { return new CQelFSMCharActSleepState; }
};
