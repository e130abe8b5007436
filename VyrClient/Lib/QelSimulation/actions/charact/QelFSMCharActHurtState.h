// The character state State_Hurt: the flinch of a hit, over when its
// animation ends.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActStateBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelFSMCharActHurtState : public CQelFSMCharActStateBase
{
    QEL_DECLARE_FREELIST_BLOCK(CQelFSMCharActHurtState, 50)
public:
    CQelFSMCharActHurtState();
    CQelFSMStateBase* CreateStateFactory() override { return new CQelFSMCharActHurtState; }
    void Enter() override;
};
