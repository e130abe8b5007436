/*
 * Sets only the id, name and flags; with an empty Update, nothing advances per frame.
 */
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActLeavingState.h"

QEL_DEFINE_FREELIST(CQelFSMCharActLeavingState)

CQelFSMCharActLeavingState::CQelFSMCharActLeavingState()
{
    SetStateId(46);
    SetStateName("State_Leaving");
    SetFlags(0x07007fff);
}
