#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActFaintingState.h"

QEL_DEFINE_FREELIST(CQelFSMCharActFaintingState)

CQelFSMCharActFaintingState::CQelFSMCharActFaintingState()
{
    SetStateId(40);
    SetStateName("State_Fainting");
    SetFlags(0x07003fff);
}
