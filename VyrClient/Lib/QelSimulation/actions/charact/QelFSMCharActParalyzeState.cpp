#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActParalyzeState.h"

QEL_DEFINE_FREELIST(CQelFSMCharActParalyzeState)

CQelFSMCharActParalyzeState::CQelFSMCharActParalyzeState()
{
    SetStateId(27);
    SetStateName("State_Paralyze");
    SetFlags(0x060005ef);
}
