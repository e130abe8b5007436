// The character state State_Stun: stunned.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActStateBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelFSMCharActStunState : public CQelFSMCharActStateBase
{
    QEL_DECLARE_FREELIST_BLOCK(CQelFSMCharActStunState, 10)
public:
    CQelFSMCharActStunState();
    CQelFSMStateBase* CreateStateFactory() override { return new CQelFSMCharActStunState; }
};
