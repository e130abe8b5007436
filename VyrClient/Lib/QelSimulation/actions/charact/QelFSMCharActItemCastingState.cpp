#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActItemCastingState.h"

QEL_DEFINE_FREELIST(CQelFSMCharActItemCastingState)

CQelFSMCharActItemCastingState::CQelFSMCharActItemCastingState()
{
    SetStateId(39);
    SetStateName("State_ItemCasting");
    SetFlags(0x06001034);
}
