// The character state State_QZBSandbag: being the target of a QZB combo.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActStateBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelFSMCharActQZBSandbagState : public CQelFSMCharActStateBase
{
    QEL_DECLARE_FREELIST_BLOCK(CQelFSMCharActQZBSandbagState, 10)
public:
    CQelFSMCharActQZBSandbagState();
    CQelFSMStateBase* CreateStateFactory() override { return new CQelFSMCharActQZBSandbagState; }
};
