#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActOnVehicle.h"

QEL_DEFINE_FREELIST(CQelFSMCharActOnVehicle)

CQelFSMCharActOnVehicle::CQelFSMCharActOnVehicle()
{
    SetStateId(50);
    SetStateName("State_OnVehicle");
    SetFlags(0x07007fff);
}
