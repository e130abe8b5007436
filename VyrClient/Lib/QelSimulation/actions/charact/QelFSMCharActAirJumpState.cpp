#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActAirJumpState.h"

QEL_DEFINE_FREELIST(CQelFSMCharActAirJumpState)

CQelFSMCharActAirJumpState::CQelFSMCharActAirJumpState()
{
    SetStateId(57);
    SetStateName("State_AirJump");
    SetFlags(0x0000447e);
}
