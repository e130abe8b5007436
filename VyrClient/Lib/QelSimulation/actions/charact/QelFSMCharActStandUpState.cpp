#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActStandUpState.h"

QEL_DEFINE_FREELIST(CQelFSMCharActStandUpState)

CQelFSMCharActStandUpState::CQelFSMCharActStandUpState()
{
    SetStateId(14);
    SetStateName("State_StandUp");
    SetFlags(0x020000a8);
}
