// The character state State_Rolling_Attack: rolling attack aspect.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActStateBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelFSMCharRollingAttack : public CQelFSMCharActStateBase
{
    QEL_DECLARE_FREELIST_BLOCK(CQelFSMCharRollingAttack, 10)
public:
    CQelFSMCharRollingAttack();
    CQelFSMStateBase* CreateStateFactory() override { return new CQelFSMCharRollingAttack; }
};
