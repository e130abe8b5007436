#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActDirectionState.h"

QEL_DEFINE_FREELIST(CQelFSMCharActDirectionState)

CQelFSMCharActDirectionState::CQelFSMCharActDirectionState()
{
    SetStateId(44);
    SetStateName("State_Direction");
    SetFlags(0x07007fff);
}
