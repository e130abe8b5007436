// The character state State_Jump: jump.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActStateBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelFSMCharActJumpState : public CQelFSMCharActStateBase
{
    QEL_DECLARE_FREELIST_BLOCK(CQelFSMCharActJumpState, 50)
public:
    CQelFSMCharActJumpState();
    CQelFSMStateBase* CreateStateFactory() override { return new CQelFSMCharActJumpState; }
};
