// The character state State_SitDown: lowering to the ground to sit.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActStateBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelFSMCharActSitDownState : public CQelFSMCharActStateBase
{
    QEL_DECLARE_FREELIST_BLOCK(CQelFSMCharActSitDownState, 10)
public:
    CQelFSMCharActSitDownState();
    CQelFSMStateBase* CreateStateFactory() override { return new CQelFSMCharActSitDownState; }
};
