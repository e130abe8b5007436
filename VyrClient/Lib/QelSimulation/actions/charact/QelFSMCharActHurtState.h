// The character state State_Hurt: hurt reaction.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActStateBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelFSMCharActHurtState : public CQelFSMCharActStateBase
{
    QEL_DECLARE_FREELIST_BLOCK(CQelFSMCharActHurtState, 50)
public:
    CQelFSMCharActHurtState();
    CQelFSMStateBase* CreateStateFactory() override { return new CQelFSMCharActHurtState; }
};
