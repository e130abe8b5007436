#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharSpinAttack.h"

QEL_DEFINE_FREELIST(CQelFSMCharSpinAttack)

CQelFSMCharSpinAttack::CQelFSMCharSpinAttack()
{
    SetStateId(53);
    SetStateName("State_Spin_Attack");
    SetFlags(0x070077fe);
}
