#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActBlockingState.h"

QEL_DEFINE_FREELIST(CQelFSMCharActBlockingState)

CQelFSMCharActBlockingState::CQelFSMCharActBlockingState()
{
    SetStateId(11);
    SetStateName("State_Blocking");
    SetFlags(0x040004ff);
}
