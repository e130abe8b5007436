// The character state State_Die: dead.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActStateBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelFSMCharActDieState : public CQelFSMCharActStateBase
{
    QEL_DECLARE_FREELIST_BLOCK(CQelFSMCharActDieState, 10)
public:
    CQelFSMCharActDieState();
    CQelFSMStateBase* CreateStateFactory() override { return new CQelFSMCharActDieState; }
};
