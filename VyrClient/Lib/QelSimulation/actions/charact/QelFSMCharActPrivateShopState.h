// The character state State_PrivateShop: running a private shop.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActStateBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelFSMCharActPrivateShopState : public CQelFSMCharActStateBase
{
    QEL_DECLARE_FREELIST_BLOCK(CQelFSMCharActPrivateShopState, 10)
public:
    CQelFSMCharActPrivateShopState();
    CQelFSMStateBase* CreateStateFactory() override { return new CQelFSMCharActPrivateShopState; }
};
