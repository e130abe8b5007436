#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActSmoothHeadingState.h"

QEL_DEFINE_FREELIST(CQelFSMCharActSmoothHeadingState)

CQelFSMCharActSmoothHeadingState::CQelFSMCharActSmoothHeadingState()
{
    SetStateId(15);
    SetStateName("State_SmoothHeading");
    SetFlags(0x00001020);
}
