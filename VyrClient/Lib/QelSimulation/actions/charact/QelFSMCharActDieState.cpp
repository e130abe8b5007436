#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActDieState.h"

QEL_DEFINE_FREELIST(CQelFSMCharActDieState)

CQelFSMCharActDieState::CQelFSMCharActDieState()
{
    SetStateId(41);
    SetStateName("State_Die");
    SetFlags(0x07007fff);
}
