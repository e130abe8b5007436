#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActOnBus.h"

QEL_DEFINE_FREELIST(CQelFSMCharActOnBus)

CQelFSMCharActOnBus::CQelFSMCharActOnBus()
{
    SetStateId(49);
    SetStateName("State_OnBus");
    SetFlags(0x07007fff);
}
