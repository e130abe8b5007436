// The character state State_KnockDown: knocked down.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActStateBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelFSMCharActKnockDownState : public CQelFSMCharActStateBase
{
    QEL_DECLARE_FREELIST_BLOCK(CQelFSMCharActKnockDownState, 10)
public:
    CQelFSMCharActKnockDownState();
    CQelFSMStateBase* CreateStateFactory() override { return new CQelFSMCharActKnockDownState; }
};
