// A character lowering itself to sit; seated once its animation ends.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActStateBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelFSMCharActSitDownState : public CQelFSMCharActStateBase
{
    QEL_DECLARE_FREELIST_BLOCK(CQelFSMCharActSitDownState, 10)
public:
    CQelFSMCharActSitDownState();
    CQelFSMStateBase* CreateStateFactory() override { return new CQelFSMCharActSitDownState; }
    void Enter() override;
    void Update(float elapsed) override;
    int HandleEvents(RWS::CMsg& msg) override;
};
