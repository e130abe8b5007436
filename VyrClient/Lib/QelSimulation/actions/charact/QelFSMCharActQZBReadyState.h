// The character state State_QZBReady: preparing a QZB combo.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActStateBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelFSMCharActQZBReadyState : public CQelFSMCharActStateBase
{
    QEL_DECLARE_FREELIST_BLOCK(CQelFSMCharActQZBReadyState, 10)
public:
    CQelFSMCharActQZBReadyState();
    CQelFSMStateBase* CreateStateFactory() override { return new CQelFSMCharActQZBReadyState; }
};
