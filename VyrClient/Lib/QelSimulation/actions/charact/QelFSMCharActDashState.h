// The character state State_Dash: dash.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActStateBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelFSMCharActDashState : public CQelFSMCharActStateBase
{
    QEL_DECLARE_FREELIST_BLOCK(CQelFSMCharActDashState, 50)
public:
    CQelFSMCharActDashState();
    CQelFSMStateBase* CreateStateFactory() override { return new CQelFSMCharActDashState; }
};
