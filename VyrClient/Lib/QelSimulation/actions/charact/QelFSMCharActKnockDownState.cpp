#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActKnockDownState.h"

QEL_DEFINE_FREELIST(CQelFSMCharActKnockDownState)

CQelFSMCharActKnockDownState::CQelFSMCharActKnockDownState()
{
    SetStateId(23);
    SetStateName("State_KnockDown");
    SetFlags(0x050005f9);
}
