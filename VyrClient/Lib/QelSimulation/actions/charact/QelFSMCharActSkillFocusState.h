// The character state State_SkillFocus: the pose of the server's focusing
// state, with the RP bonus effect on, until the server orders another state.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActStateBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

#include <cstdint>

class CQelFSMCharActSkillFocusState : public CQelFSMCharActStateBase
{
    QEL_DECLARE_FREELIST_BLOCK(CQelFSMCharActSkillFocusState, 10)
public:
    CQelFSMCharActSkillFocusState();
    CQelFSMStateBase* CreateStateFactory() override { return new CQelFSMCharActSkillFocusState; }
    void Enter() override;
    void Update(float) override {}
};
