#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActSitState.h"

QEL_DEFINE_FREELIST(CQelFSMCharActSitState)

CQelFSMCharActSitState::CQelFSMCharActSitState()
{
    SetStateId(13);
    SetStateName("State_Sit");
    SetFlags(0x010000a8);
}
