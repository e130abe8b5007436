#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActAdjustMoveState.h"

QEL_DEFINE_FREELIST(CQelFSMCharActAdjustMoveState)

CQelFSMCharActAdjustMoveState::CQelFSMCharActAdjustMoveState()
{
    SetStateId(6);
    SetStateName("State_AdjustMove");
    SetFlags(0x00000004);
}
