#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActFightingShrinkState.h"

QEL_DEFINE_FREELIST(CQelFSMCharActFightingShrinkState)

CQelFSMCharActFightingShrinkState::CQelFSMCharActFightingShrinkState()
{
    SetStateId(21);
    SetStateName("State_FightingShrink");
    SetFlags(0x06001020);
}
