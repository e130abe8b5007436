#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActItemReadyState.h"

QEL_DEFINE_FREELIST(CQelFSMCharActItemReadyState)

CQelFSMCharActItemReadyState::CQelFSMCharActItemReadyState()
{
    SetStateId(38);
    SetStateName("State_ItemReady");
    SetFlags(0x06001030);
}
