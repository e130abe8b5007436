// A character appearing in the world; when its appearance is over the
// avatar tells the server it is ready.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActStateBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelFSMCharActSpawnState : public CQelFSMCharActStateBase
{
    QEL_DECLARE_FREELIST_BLOCK(CQelFSMCharActSpawnState, 50)
public:
    CQelFSMCharActSpawnState();
    CQelFSMStateBase* CreateStateFactory() override { return new CQelFSMCharActSpawnState; }
    void Enter() override;
    void Exit() override;
};
