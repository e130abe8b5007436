// The character state State_Falling: falling.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActStateBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelFSMCharActFallingState : public CQelFSMCharActStateBase
{
    QEL_DECLARE_FREELIST_BLOCK(CQelFSMCharActFallingState, 50)
public:
    CQelFSMCharActFallingState();
    CQelFSMStateBase* CreateStateFactory() override { return new CQelFSMCharActFallingState; }
};
