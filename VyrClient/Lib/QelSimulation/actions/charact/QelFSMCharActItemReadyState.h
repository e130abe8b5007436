// The character state State_ItemReady: preparing an item use.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActStateBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelFSMCharActItemReadyState : public CQelFSMCharActStateBase
{
    QEL_DECLARE_FREELIST_BLOCK(CQelFSMCharActItemReadyState, 10)
public:
    CQelFSMCharActItemReadyState();
    CQelFSMStateBase* CreateStateFactory() override { return new CQelFSMCharActItemReadyState; }
};
