#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActDashState.h"

QEL_DEFINE_FREELIST(CQelFSMCharActDashState)

CQelFSMCharActDashState::CQelFSMCharActDashState()
{
    SetStateId(7);
    SetStateName("State_Dash");
    SetFlags(0x040004ff);
}
