// After a transformation: the avatar stands as in Idle under its own id.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActIdleState.h"

class CQelFSMCharTransformSequela : public CQelFSMCharActIdleState
{
    QEL_DECLARE_FREELIST_BLOCK(CQelFSMCharTransformSequela, 10)
public:
    CQelFSMCharTransformSequela();
    CQelFSMStateBase* CreateStateFactory() override { return new CQelFSMCharTransformSequela; }
};
