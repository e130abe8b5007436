#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActSkillFocusState.h"

QEL_DEFINE_FREELIST(CQelFSMCharActSkillFocusState)

CQelFSMCharActSkillFocusState::CQelFSMCharActSkillFocusState()
{
    SetStateId(29);
    SetStateName("State_SkillFocus");
    SetFlags(0x16000034);
}
