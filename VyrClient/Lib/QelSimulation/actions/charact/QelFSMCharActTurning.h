// The character state State_Turning: turning round (the direction is reversed).
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActStateBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelFSMCharActTurning : public CQelFSMCharActStateBase
{
    QEL_DECLARE_FREELIST_BLOCK(CQelFSMCharActTurning, 10)
public:
    CQelFSMCharActTurning();
    CQelFSMStateBase* CreateStateFactory() override { return new CQelFSMCharActTurning; }
};
