#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActSkillFollowState.h"

QEL_DEFINE_FREELIST(CQelFSMCharActSkillFollowState)

CQelFSMCharActSkillFollowState::CQelFSMCharActSkillFollowState()
{
    SetStateId(28);
    SetStateName("State_SkillFollow");
    SetFlags(0x02000024);
}
