// The character state State_SkillFocus: focusing before a skill.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActStateBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelFSMCharActSkillFocusState : public CQelFSMCharActStateBase
{
    QEL_DECLARE_FREELIST_BLOCK(CQelFSMCharActSkillFocusState, 10)
public:
    CQelFSMCharActSkillFocusState();
    CQelFSMStateBase* CreateStateFactory() override { return new CQelFSMCharActSkillFocusState; }
};
