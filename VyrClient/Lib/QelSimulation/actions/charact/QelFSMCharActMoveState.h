// The character state State_Move: moving by direction or to a destination.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActStateBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelFSMCharActMoveState : public CQelFSMCharActStateBase
{
    QEL_DECLARE_FREELIST_BLOCK(CQelFSMCharActMoveState, 50)
public:
    CQelFSMCharActMoveState();
    CQelFSMStateBase* CreateStateFactory() override { return new CQelFSMCharActMoveState; }
};
