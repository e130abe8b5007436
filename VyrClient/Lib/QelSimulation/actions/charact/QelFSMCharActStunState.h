// The character state State_Stun: held still by a stun of its kind (stun,
// freeze, the idle pose, stone or candy) until the server stands it up.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActStateBase.h"
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActStatusEffect.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelFSMCharActStunState : public CQelFSMCharActStateBase
{
    QEL_DECLARE_FREELIST_BLOCK(CQelFSMCharActStunState, 10)
public:
    enum : std::uint8_t { STUN = 0, FREEZE = 1, IDLE_STUN = 2, STONE = 3, CANDY = 4 };

    CQelFSMCharActStunState();
    CQelFSMStateBase* CreateStateFactory() override { return new CQelFSMCharActStunState; }
    void Enter() override;
    void Update(float elapsed) override;
    void Exit() override;
    int HandleEvents(RWS::CMsg& msg) override;

private:
    std::uint8_t m_byStunKind = 255;
    float m_fAnimSpeed = 1.0f;
    std::int32_t m_bCandyStarted = 0;
    CQelFSMCharActStatusEffect m_Effect;
};
