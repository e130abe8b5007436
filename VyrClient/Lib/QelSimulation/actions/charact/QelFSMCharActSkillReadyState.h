// The character state State_SkillReady: preparing a skill.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActStateBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelFSMCharActSkillReadyState : public CQelFSMCharActStateBase
{
    QEL_DECLARE_FREELIST_BLOCK(CQelFSMCharActSkillReadyState, 10)
public:
    CQelFSMCharActSkillReadyState();
    CQelFSMStateBase* CreateStateFactory() override { return new CQelFSMCharActSkillReadyState; }
};
