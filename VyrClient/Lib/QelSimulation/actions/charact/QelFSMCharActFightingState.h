// The character state State_Fighting: one attack the server reported, played by
// the normal attack behaviour; a knock-down or sliding hit breaks it off.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActStateBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelFSMCharActFightingState : public CQelFSMCharActStateBase
{
    QEL_DECLARE_FREELIST_BLOCK(CQelFSMCharActFightingState, 50)
public:
    CQelFSMCharActFightingState();
    CQelFSMStateBase* CreateStateFactory() override { return new CQelFSMCharActFightingState; }
    void Enter() override;
    void Exit() override;
    int HandleEvents(RWS::CMsg& msg) override;
};
