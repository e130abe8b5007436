// A seated character standing up; the agent chooses what follows.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActStateBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

// Enter starts the animation and HandleEvents waits for its end. The two belong together, because
// with an empty Update no timer finishes the state if that message stays away.
class CQelFSMCharActStandUpState : public CQelFSMCharActStateBase
{
    QEL_DECLARE_FREELIST_BLOCK(CQelFSMCharActStandUpState, 10)
public:
    CQelFSMCharActStandUpState();
    CQelFSMStateBase* CreateStateFactory() override { return new CQelFSMCharActStandUpState; }
    void Enter() override;
    void Update(float elapsed) override;
    int HandleEvents(RWS::CMsg& msg) override;
};
