// The character state State_Despawn: disappearing.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActStateBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelFSMCharActDespawnState : public CQelFSMCharActStateBase
{
    QEL_DECLARE_FREELIST_BLOCK(CQelFSMCharActDespawnState, 10)
public:
    CQelFSMCharActDespawnState();
    CQelFSMStateBase* CreateStateFactory() override { return new CQelFSMCharActDespawnState; }
};
