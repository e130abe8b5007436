#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActTeleportState.h"

QEL_DEFINE_FREELIST(CQelFSMCharActTeleportState)

CQelFSMCharActTeleportState::CQelFSMCharActTeleportState()
{
    SetStateId(42);
    SetStateName("State_Teleport");
    SetFlags(0x07007fff);
}
