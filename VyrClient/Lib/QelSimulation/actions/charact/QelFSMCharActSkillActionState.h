// The character state State_SkillAction: performing a skill.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActStateBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelFSMCharActSkillActionState : public CQelFSMCharActStateBase
{
    QEL_DECLARE_FREELIST_BLOCK(CQelFSMCharActSkillActionState, 10)
public:
    CQelFSMCharActSkillActionState();
    CQelFSMStateBase* CreateStateFactory() override { return new CQelFSMCharActSkillActionState; }
};
