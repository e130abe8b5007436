#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActHurtState.h"

QEL_DEFINE_FREELIST(CQelFSMCharActHurtState)

CQelFSMCharActHurtState::CQelFSMCharActHurtState()
{
    SetStateId(22);
    SetStateName("State_Hurt");
    SetFlags(0x02000028);
}
