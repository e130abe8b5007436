// The character state State_QZBFollow: closing in for a QZB combo skill.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActStateBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelFSMCharActQZBFollowState : public CQelFSMCharActStateBase
{
    QEL_DECLARE_FREELIST_BLOCK(CQelFSMCharActQZBFollowState, 10)
public:
    CQelFSMCharActQZBFollowState();
    CQelFSMStateBase* CreateStateFactory() override { return new CQelFSMCharActQZBFollowState; }
};
