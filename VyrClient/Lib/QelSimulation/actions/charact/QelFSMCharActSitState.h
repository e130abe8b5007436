// A seated character, until an order stands it up or moves it.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActStateBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelFSMCharActSitState : public CQelFSMCharActStateBase
{
    QEL_DECLARE_FREELIST_BLOCK(CQelFSMCharActSitState, 50)
public:
    CQelFSMCharActSitState();
    CQelFSMStateBase* CreateStateFactory() override { return new CQelFSMCharActSitState; }
    void Enter() override;
    void Update(float elapsed) override;
    int HandleEvents(RWS::CMsg& msg) override;
};
