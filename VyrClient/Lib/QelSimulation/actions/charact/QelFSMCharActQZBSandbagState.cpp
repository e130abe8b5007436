#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActQZBSandbagState.h"

QEL_DEFINE_FREELIST(CQelFSMCharActQZBSandbagState)

CQelFSMCharActQZBSandbagState::CQelFSMCharActQZBSandbagState()
{
    SetStateId(37);
    SetStateName("State_QZBSandbag");
    SetFlags(0x060000fd);
}
