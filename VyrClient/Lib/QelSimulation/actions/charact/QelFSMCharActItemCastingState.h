// The character state State_ItemCasting: casting an item.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActStateBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelFSMCharActItemCastingState : public CQelFSMCharActStateBase
{
    QEL_DECLARE_FREELIST_BLOCK(CQelFSMCharActItemCastingState, 10)
public:
    CQelFSMCharActItemCastingState();
    CQelFSMStateBase* CreateStateFactory() override { return new CQelFSMCharActItemCastingState; }
};
