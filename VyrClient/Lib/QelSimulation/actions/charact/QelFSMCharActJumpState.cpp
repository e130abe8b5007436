#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActJumpState.h"

QEL_DEFINE_FREELIST(CQelFSMCharActJumpState)

CQelFSMCharActJumpState::CQelFSMCharActJumpState()
{
    SetStateId(8);
    SetStateName("State_Jump");
    SetFlags(0x0000447f);
}
