// The character state State_Spin_Attack: spinning attack aspect.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActStateBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelFSMCharSpinAttack : public CQelFSMCharActStateBase
{
    QEL_DECLARE_FREELIST_BLOCK(CQelFSMCharSpinAttack, 10)
public:
    CQelFSMCharSpinAttack();
    CQelFSMStateBase* CreateStateFactory() override { return new CQelFSMCharSpinAttack; }
};
