#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActAirAccelState.h"

QEL_DEFINE_FREELIST(CQelFSMCharActAirAccelState)

CQelFSMCharActAirAccelState::CQelFSMCharActAirAccelState()
{
    SetStateId(58);
    SetStateName("State_AirAccel");
    SetFlags(0x0400047e);
}
