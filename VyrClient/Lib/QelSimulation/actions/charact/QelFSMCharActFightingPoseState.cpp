#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActFightingPoseState.h"

QEL_DEFINE_FREELIST(CQelFSMCharActFightingPoseState)

CQelFSMCharActFightingPoseState::CQelFSMCharActFightingPoseState()
{
    SetStateId(19);
    SetStateName("State_FightingPose");
    SetFlags(0x02001020);
}
