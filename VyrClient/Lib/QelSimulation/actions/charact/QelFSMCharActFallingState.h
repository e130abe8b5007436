// The character state State_Falling: a fall after a move ran off the ground.
// Keys steer the fall and are kept to move on after the landing; the avatar's
// own move in progress goes on after it.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActStateBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelFSMCharActFallingState : public CQelFSMCharActStateBase
{
    QEL_DECLARE_FREELIST_BLOCK(CQelFSMCharActFallingState, 50)
public:
    CQelFSMCharActFallingState();
    CQelFSMStateBase* CreateStateFactory() override { return new CQelFSMCharActFallingState; }
    void Enter() override;
    int HandleEvents(RWS::CMsg& msg) override;
};
