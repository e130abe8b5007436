#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActQZBState.h"

QEL_DEFINE_FREELIST(CQelFSMCharActQZBState)

CQelFSMCharActQZBState::CQelFSMCharActQZBState()
{
    SetStateId(36);
    SetStateName("State_QZB");
    SetFlags(0x020000fd);
}
