// The character state State_KeepingEffect: keeping a skill's lasting effect.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActStateBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelFSMCharKeepingEffect : public CQelFSMCharActStateBase
{
    QEL_DECLARE_FREELIST_BLOCK(CQelFSMCharKeepingEffect, 10)
public:
    CQelFSMCharKeepingEffect();
    CQelFSMStateBase* CreateStateFactory() override { return new CQelFSMCharKeepingEffect; }
};
