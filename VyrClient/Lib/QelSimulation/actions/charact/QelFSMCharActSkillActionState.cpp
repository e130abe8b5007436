#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActSkillActionState.h"

QEL_DEFINE_FREELIST(CQelFSMCharActSkillActionState)

CQelFSMCharActSkillActionState::CQelFSMCharActSkillActionState()
{
    SetStateId(32);
    SetStateName("State_SkillAction");
    SetFlags(0x160000fd);
}
