// The character state State_SkillFollow: closing in to skill range.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActStateBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelFSMCharActSkillFollowState : public CQelFSMCharActStateBase
{
    QEL_DECLARE_FREELIST_BLOCK(CQelFSMCharActSkillFollowState, 10)
public:
    CQelFSMCharActSkillFollowState();
    CQelFSMStateBase* CreateStateFactory() override { return new CQelFSMCharActSkillFollowState; }
};
