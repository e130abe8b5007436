// The character state State_FightingShrink: the short pause after a blow
// while the target is still worth fighting.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActStateBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelFSMCharActFightingShrinkState : public CQelFSMCharActStateBase
{
    QEL_DECLARE_FREELIST_BLOCK(CQelFSMCharActFightingShrinkState, 50)
public:
    CQelFSMCharActFightingShrinkState();
    CQelFSMStateBase* CreateStateFactory() override { return new CQelFSMCharActFightingShrinkState; }
    void Enter() override;
    void Update(float elapsed) override;
    int HandleEvents(RWS::CMsg& msg) override;

private:
    float m_fTime = 0.0f;
};
