// The character state State_Turning: a turn on the spot, after which the
// actor faces the opposite way and stands.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActStateBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelFSMCharActTurning : public CQelFSMCharActStateBase
{
    QEL_DECLARE_FREELIST_BLOCK(CQelFSMCharActTurning, 10)
public:
    static constexpr unsigned int kTurnAnim = 20; // TURN_LEFT

    CQelFSMCharActTurning();
    CQelFSMStateBase* CreateStateFactory() override { return new CQelFSMCharActTurning; }
    void Enter() override;
    void Exit() override;
    void Update(float) override {}
    int HandleEvents(RWS::CMsg& msg) override;

private:
    void TurnRound();
};
