// The character state State_Leaving: leaving the world.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActStateBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelFSMCharActLeavingState : public CQelFSMCharActStateBase
{
    QEL_DECLARE_FREELIST_BLOCK(CQelFSMCharActLeavingState, 10)
public:
    CQelFSMCharActLeavingState();
    CQelFSMStateBase* CreateStateFactory() override { return new CQelFSMCharActLeavingState; }
};
