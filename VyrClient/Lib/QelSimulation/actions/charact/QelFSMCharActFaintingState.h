// The character state State_Fainting: fainting.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActStateBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelFSMCharActFaintingState : public CQelFSMCharActStateBase
{
    QEL_DECLARE_FREELIST_BLOCK(CQelFSMCharActFaintingState, 10)
public:
    CQelFSMCharActFaintingState();
    CQelFSMStateBase* CreateStateFactory() override { return new CQelFSMCharActFaintingState; }
};
