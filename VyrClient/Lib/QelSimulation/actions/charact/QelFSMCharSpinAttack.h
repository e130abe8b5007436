// The character state State_Spin_Attack: the spinning attack aspect, steered
// like a walk; the state tells the server each move itself.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActStateBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelBehaviorCharGroundMove;

class CQelFSMCharSpinAttack : public CQelFSMCharActStateBase
{
    QEL_DECLARE_FREELIST_BLOCK(CQelFSMCharSpinAttack, 10)
public:
    static constexpr unsigned int kTransIdle = 4500; // TRANS_IDLE

    CQelFSMCharSpinAttack();
    CQelFSMStateBase* CreateStateFactory() override { return new CQelFSMCharSpinAttack; }
    void Enter() override;
    void Exit() override;
    void Update(float elapsed) override;
    int HandleEvents(RWS::CMsg& msg) override;

protected:
    CQelBehaviorCharGroundMove* m_pMove = nullptr;
};
