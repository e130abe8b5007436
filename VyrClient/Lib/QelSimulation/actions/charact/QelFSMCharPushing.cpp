#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharPushing.h"

QEL_DEFINE_FREELIST(CQelFSMCharPushing)

CQelFSMCharPushing::CQelFSMCharPushing()
{
    SetStateId(54);
    SetStateName("State_Pushing");
    SetFlags(0x07007fff);
}
