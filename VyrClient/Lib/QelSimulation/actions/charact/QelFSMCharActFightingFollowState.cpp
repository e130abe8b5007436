#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActFightingFollowState.h"

QEL_DEFINE_FREELIST(CQelFSMCharActFightingFollowState)

CQelFSMCharActFightingFollowState::CQelFSMCharActFightingFollowState()
{
    SetStateId(18);
    SetStateName("State_FightingFollow");
    SetFlags(0x06000024);
}
