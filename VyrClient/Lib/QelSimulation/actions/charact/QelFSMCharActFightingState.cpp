#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActFightingState.h"

QEL_DEFINE_FREELIST(CQelFSMCharActFightingState)

CQelFSMCharActFightingState::CQelFSMCharActFightingState()
{
    SetStateId(20);
    SetStateName("State_Fighting");
    SetFlags(0x0600016c);
}
