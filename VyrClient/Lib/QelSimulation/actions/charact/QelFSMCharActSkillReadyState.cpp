#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActSkillReadyState.h"

QEL_DEFINE_FREELIST(CQelFSMCharActSkillReadyState)

CQelFSMCharActSkillReadyState::CQelFSMCharActSkillReadyState()
{
    SetStateId(30);
    SetStateName("State_SkillReady");
    SetFlags(0x16001030);
}
