// The character state State_FightingPose: battle stance.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActStateBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelFSMCharActFightingPoseState : public CQelFSMCharActStateBase
{
    QEL_DECLARE_FREELIST_BLOCK(CQelFSMCharActFightingPoseState, 50)
public:
    CQelFSMCharActFightingPoseState();
    CQelFSMStateBase* CreateStateFactory() override { return new CQelFSMCharActFightingPoseState; }
};
