// The character state State_SkillFollow: walking or swimming to a skill's
// target until it is within the skill's range.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActStateBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

#include <cstdint>

class CQelFSMCharActSkillFollowState : public CQelFSMCharActStateBase
{
    QEL_DECLARE_FREELIST_BLOCK(CQelFSMCharActSkillFollowState, 10)
public:
    CQelFSMCharActSkillFollowState();
    CQelFSMStateBase* CreateStateFactory() override { return new CQelFSMCharActSkillFollowState; }
    void Enter() override;
    void Update(float elapsed) override;
    int HandleEvents(RWS::CMsg& msg) override;

private:
    // 0 while a ground move runs, 1 while a swimming move runs.
    std::uint8_t m_byMoveForm = 0;
};
