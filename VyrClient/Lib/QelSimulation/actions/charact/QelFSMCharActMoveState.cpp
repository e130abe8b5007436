#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActMoveState.h"

QEL_DEFINE_FREELIST(CQelFSMCharActMoveState)

CQelFSMCharActMoveState::CQelFSMCharActMoveState()
{
    SetStateId(4);
    SetStateName("State_Move");
    SetFlags(0x02000024);
}
