// The character state State_Sliding: pushed back sliding along the ground;
// moves wait until the slide is over, fainting comes after it.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActStateBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelFSMCharActSlidingState : public CQelFSMCharActStateBase
{
    QEL_DECLARE_FREELIST_BLOCK(CQelFSMCharActSlidingState, 10)
public:
    CQelFSMCharActSlidingState();
    CQelFSMStateBase* CreateStateFactory() override { return new CQelFSMCharActSlidingState; }
    void Enter() override;
    int HandleEvents(RWS::CMsg& msg) override;
};
