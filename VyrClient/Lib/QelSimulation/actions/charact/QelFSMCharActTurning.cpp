#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActTurning.h"

QEL_DEFINE_FREELIST(CQelFSMCharActTurning)

CQelFSMCharActTurning::CQelFSMCharActTurning()
{
    SetStateId(51);
    SetStateName("State_Turning");
    SetFlags(0x07007fff);
}
