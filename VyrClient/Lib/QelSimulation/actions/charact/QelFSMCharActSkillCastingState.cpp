#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActSkillCastingState.h"

QEL_DEFINE_FREELIST(CQelFSMCharActSkillCastingState)

CQelFSMCharActSkillCastingState::CQelFSMCharActSkillCastingState()
{
    SetStateId(31);
    SetStateName("State_SkillCasting");
    SetFlags(0x16001034);
}
