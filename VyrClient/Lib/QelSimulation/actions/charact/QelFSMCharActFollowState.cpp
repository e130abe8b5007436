#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActFollowState.h"

QEL_DEFINE_FREELIST(CQelFSMCharActFollowState)

CQelFSMCharActFollowState::CQelFSMCharActFollowState()
{
    SetStateId(17);
    SetStateName("State_Follow");
    SetFlags(0x06000024);
}
