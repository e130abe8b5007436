// The character state State_Rolling_Attack: the rolling attack aspect, which
// the player steers and the state reports exactly as the spinning one.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharSpinAttack.h"

class CQelFSMCharRollingAttack : public CQelFSMCharSpinAttack
{
    QEL_DECLARE_FREELIST_BLOCK(CQelFSMCharRollingAttack, 10)
public:
    CQelFSMCharRollingAttack();
    CQelFSMStateBase* CreateStateFactory() override { return new CQelFSMCharRollingAttack; }
};
