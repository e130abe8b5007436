// The character state State_Fainting: the collapse when the server says the
// actor's life is gone; it lies dead when the animation ends.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActStateBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelFSMCharActFaintingState : public CQelFSMCharActStateBase
{
    QEL_DECLARE_FREELIST_BLOCK(CQelFSMCharActFaintingState, 10)
public:
    CQelFSMCharActFaintingState();
    CQelFSMStateBase* CreateStateFactory() override { return new CQelFSMCharActFaintingState; }
    void Enter() override;
    void Update(float) override {}
    void Exit() override;
    int HandleEvents(RWS::CMsg& msg) override;
};
