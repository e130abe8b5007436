#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharRideOnOff.h"

QEL_DEFINE_FREELIST(CQelFSMCharRideOnOff)

CQelFSMCharRideOnOff::CQelFSMCharRideOnOff()
{
    SetStateId(55);
    SetStateName("State_RideOnOff");
    SetFlags(0x07007fff);
}
