// The character state State_Sit: seated.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActStateBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelFSMCharActSitState : public CQelFSMCharActStateBase
{
    QEL_DECLARE_FREELIST_BLOCK(CQelFSMCharActSitState, 50)
public:
    CQelFSMCharActSitState();
    CQelFSMStateBase* CreateStateFactory() override { return new CQelFSMCharActSitState; }
};
