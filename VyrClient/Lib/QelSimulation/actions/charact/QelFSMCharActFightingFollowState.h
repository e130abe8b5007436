// The character state State_FightingFollow: closing in on an attack target.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActStateBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelFSMCharActFightingFollowState : public CQelFSMCharActStateBase
{
    QEL_DECLARE_FREELIST_BLOCK(CQelFSMCharActFightingFollowState, 50)
public:
    CQelFSMCharActFightingFollowState();
    CQelFSMStateBase* CreateStateFactory() override { return new CQelFSMCharActFightingFollowState; }
};
