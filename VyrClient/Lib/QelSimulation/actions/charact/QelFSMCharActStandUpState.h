// The character state State_StandUp: standing up.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActStateBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelFSMCharActStandUpState : public CQelFSMCharActStateBase
{
    QEL_DECLARE_FREELIST_BLOCK(CQelFSMCharActStandUpState, 10)
public:
    CQelFSMCharActStandUpState();
    CQelFSMStateBase* CreateStateFactory() override { return new CQelFSMCharActStandUpState; }
};
