// The character state State_Follow: following a target.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActStateBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelFSMCharActFollowState : public CQelFSMCharActStateBase
{
    QEL_DECLARE_FREELIST_BLOCK(CQelFSMCharActFollowState, 50)
public:
    CQelFSMCharActFollowState();
    CQelFSMStateBase* CreateStateFactory() override { return new CQelFSMCharActFollowState; }
};
