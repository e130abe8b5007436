#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActQZBReadyState.h"

QEL_DEFINE_FREELIST(CQelFSMCharActQZBReadyState)

CQelFSMCharActQZBReadyState::CQelFSMCharActQZBReadyState()
{
    SetStateId(35);
    SetStateName("State_QZBReady");
    SetFlags(0x060000fd);
}
