#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActDespawnState.h"

QEL_DEFINE_FREELIST(CQelFSMCharActDespawnState)

CQelFSMCharActDespawnState::CQelFSMCharActDespawnState()
{
    SetStateId(45);
    SetStateName("State_Despawn");
    SetFlags(0x07007fff);
}
