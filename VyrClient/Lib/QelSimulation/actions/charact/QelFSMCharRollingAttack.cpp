/*
 * Takes its whole behavior from the spinning attack, changing only id, name and pool.
 */
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharRollingAttack.h"

QEL_DEFINE_FREELIST(CQelFSMCharRollingAttack)

CQelFSMCharRollingAttack::CQelFSMCharRollingAttack()
{
    SetStateId(59);
    SetStateName("State_Rolling_Attack");
    SetFlags(0x070077fe);
}
