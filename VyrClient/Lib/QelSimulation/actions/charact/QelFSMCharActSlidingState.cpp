#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActSlidingState.h"

QEL_DEFINE_FREELIST(CQelFSMCharActSlidingState)

CQelFSMCharActSlidingState::CQelFSMCharActSlidingState()
{
    SetStateId(24);
    SetStateName("State_Sliding");
    SetFlags(0x060005fd);
}
