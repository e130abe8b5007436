// The character state State_Swimming: moving in water; out of the water the
// move goes on on foot. No dash is made in water.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActStateBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelFSMCharActMoveSwimming : public CQelFSMCharActStateBase
{
    QEL_DECLARE_FREELIST_BLOCK(CQelFSMCharActMoveSwimming, 50)
public:
    CQelFSMCharActMoveSwimming();
    CQelFSMStateBase* CreateStateFactory() override { return new CQelFSMCharActMoveSwimming; }
    void Enter() override;
    void Update(float elapsed) override;
    int HandleEvents(RWS::CMsg& msg) override;
};
