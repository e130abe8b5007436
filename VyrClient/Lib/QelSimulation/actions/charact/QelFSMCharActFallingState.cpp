#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActFallingState.h"

QEL_DEFINE_FREELIST(CQelFSMCharActFallingState)

CQelFSMCharActFallingState::CQelFSMCharActFallingState()
{
    SetStateId(9);
    SetStateName("State_Falling");
    SetFlags(0x000004ff);
}
