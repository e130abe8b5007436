// The character state State_Fighting: attacking.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActStateBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelFSMCharActFightingState : public CQelFSMCharActStateBase
{
    QEL_DECLARE_FREELIST_BLOCK(CQelFSMCharActFightingState, 50)
public:
    CQelFSMCharActFightingState();
    CQelFSMStateBase* CreateStateFactory() override { return new CQelFSMCharActFightingState; }
};
