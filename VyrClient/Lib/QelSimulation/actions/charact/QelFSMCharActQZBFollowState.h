// The character state State_QZBFollow: closing in on a combo's target.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActStateBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

#include <cstdint>

// Keeps no data of its own: target, range and combo slot are read from the actor's behaviour data,
// and only entry and message handling differ from the base state.
class CQelFSMCharActQZBFollowState : public CQelFSMCharActStateBase
{
    QEL_DECLARE_FREELIST_BLOCK(CQelFSMCharActQZBFollowState, 10)
public:
    CQelFSMCharActQZBFollowState();
    CQelFSMStateBase* CreateStateFactory() override { return new CQelFSMCharActQZBFollowState; }
    void Enter() override;
    int HandleEvents(RWS::CMsg& msg) override;
};
