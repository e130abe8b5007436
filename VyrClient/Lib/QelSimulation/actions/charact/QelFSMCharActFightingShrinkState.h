// The character state State_FightingShrink: short wait after an attack while the target is still worth fighting.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActStateBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelFSMCharActFightingShrinkState : public CQelFSMCharActStateBase
{
    QEL_DECLARE_FREELIST_BLOCK(CQelFSMCharActFightingShrinkState, 50)
public:
    CQelFSMCharActFightingShrinkState();
    CQelFSMStateBase* CreateStateFactory() override { return new CQelFSMCharActFightingShrinkState; }
};
