#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActSitDownState.h"

QEL_DEFINE_FREELIST(CQelFSMCharActSitDownState)

CQelFSMCharActSitDownState::CQelFSMCharActSitDownState()
{
    SetStateId(12);
    SetStateName("State_SitDown");
    SetFlags(0x010000a8);
}
