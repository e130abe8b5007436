// The character state State_AdjustMove: the short way to where the server
// says the actor stopped; nothing to do when it already stands there.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActStateBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelFSMCharActAdjustMoveState : public CQelFSMCharActStateBase
{
    QEL_DECLARE_FREELIST_BLOCK(CQelFSMCharActAdjustMoveState, 50)
public:
    CQelFSMCharActAdjustMoveState();
    CQelFSMStateBase* CreateStateFactory() override { return new CQelFSMCharActAdjustMoveState; }
    void Enter() override;
};
