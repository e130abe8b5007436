#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActChargingState.h"

QEL_DEFINE_FREELIST(CQelFSMCharActChargingState)

CQelFSMCharActChargingState::CQelFSMCharActChargingState()
{
    SetStateId(10);
    SetStateName("State_Charging");
    SetFlags(0x040004ff);
}
