#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActMoveSwimming.h"

QEL_DEFINE_FREELIST(CQelFSMCharActMoveSwimming)

CQelFSMCharActMoveSwimming::CQelFSMCharActMoveSwimming()
{
    SetStateId(5);
    SetStateName("State_Swimming");
    SetFlags(0x00001c7e);
}
