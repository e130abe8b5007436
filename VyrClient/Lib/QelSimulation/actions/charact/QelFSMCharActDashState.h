// The character state State_Dash: a dash on the ground. Orders that come during it wait until it ends;
// while it winds down a new dash may start.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActStateBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelBehaviorCharGroundMove;

class CQelFSMCharActDashState : public CQelFSMCharActStateBase
{
    QEL_DECLARE_FREELIST_BLOCK(CQelFSMCharActDashState, 50)
public:
    CQelFSMCharActDashState();
    CQelFSMStateBase* CreateStateFactory() override { return new CQelFSMCharActDashState; }
    void Enter() override;
    void Exit() override;
    void Update(float elapsed) override;
    int HandleEvents(RWS::CMsg& msg) override;

private:
    // Owned by the state's behaviour list.
    CQelBehaviorCharGroundMove* m_pDashMove = nullptr;
    bool m_bDashMade = false;
};
