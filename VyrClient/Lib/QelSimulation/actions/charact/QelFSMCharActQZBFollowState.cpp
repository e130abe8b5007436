#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActQZBFollowState.h"

QEL_DEFINE_FREELIST(CQelFSMCharActQZBFollowState)

CQelFSMCharActQZBFollowState::CQelFSMCharActQZBFollowState()
{
    SetStateId(34);
    SetStateName("State_QZBFollow");
    SetFlags(0x06000024);
}
