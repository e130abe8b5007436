#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActStunState.h"

QEL_DEFINE_FREELIST(CQelFSMCharActStunState)

CQelFSMCharActStunState::CQelFSMCharActStunState()
{
    SetStateId(25);
    SetStateName("State_Stun");
    SetFlags(0x060005ff);
}
