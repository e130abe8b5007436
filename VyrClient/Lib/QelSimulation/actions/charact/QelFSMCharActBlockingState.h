// The character state State_Blocking: guarding.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActStateBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelFSMCharActBlockingState : public CQelFSMCharActStateBase
{
    QEL_DECLARE_FREELIST_BLOCK(CQelFSMCharActBlockingState, 50)
public:
    CQelFSMCharActBlockingState();
    CQelFSMStateBase* CreateStateFactory() override { return new CQelFSMCharActBlockingState; }
};
