// A character turning smoothly to a new heading; a further turn retargets it.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActStateBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelFSMCharActSmoothHeadingState : public CQelFSMCharActStateBase
{
    QEL_DECLARE_FREELIST_BLOCK(CQelFSMCharActSmoothHeadingState, 10)
public:
    CQelFSMCharActSmoothHeadingState();
    CQelFSMStateBase* CreateStateFactory() override { return new CQelFSMCharActSmoothHeadingState; }
    void Enter() override;
    int HandleEvents(RWS::CMsg& msg) override;
};
