#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActSleepState.h"

QEL_DEFINE_FREELIST(CQelFSMCharActSleepState)

CQelFSMCharActSleepState::CQelFSMCharActSleepState()
{
    SetStateId(26);
    SetStateName("State_Sleep");
    SetFlags(0x060005ff);
}
