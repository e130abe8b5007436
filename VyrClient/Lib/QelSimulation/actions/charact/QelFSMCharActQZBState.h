// The character state State_QZB: performing a QZB combo.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActStateBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelFSMCharActQZBState : public CQelFSMCharActStateBase
{
    QEL_DECLARE_FREELIST_BLOCK(CQelFSMCharActQZBState, 10)
public:
    CQelFSMCharActQZBState();
    CQelFSMStateBase* CreateStateFactory() override { return new CQelFSMCharActQZBState; }
};
