// The character state State_SkillReady: the skill request is out; the state
// waits for the server's cast, action or cancel. A target too far or too
// close is followed again half a second after the cancel.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActStateBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

#include <cstdint>

class CQelFSMCharActSkillReadyState : public CQelFSMCharActStateBase
{
    QEL_DECLARE_FREELIST_BLOCK(CQelFSMCharActSkillReadyState, 10)
public:
    CQelFSMCharActSkillReadyState();
    CQelFSMStateBase* CreateStateFactory() override { return new CQelFSMCharActSkillReadyState; }
    void Enter() override;
    void Update(float elapsed) override;
    int HandleEvents(RWS::CMsg& msg) override;

private:
    std::int32_t m_bWaitRefollow = 0;
    float m_fWaitTime = 0.0f;
};
