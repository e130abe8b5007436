// The character state State_SkillCasting: casting a skill.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActStateBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelFSMCharActSkillCastingState : public CQelFSMCharActStateBase
{
    QEL_DECLARE_FREELIST_BLOCK(CQelFSMCharActSkillCastingState, 10)
public:
    CQelFSMCharActSkillCastingState();
    CQelFSMStateBase* CreateStateFactory() override { return new CQelFSMCharActSkillCastingState; }
};
