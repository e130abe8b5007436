#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharTransformSequela.h"

QEL_DEFINE_FREELIST(CQelFSMCharTransformSequela)

CQelFSMCharTransformSequela::CQelFSMCharTransformSequela()
{
    SetStateId(CHARACT_STATE_SEQUELA);
    SetStateName("State_Sequela");
    SetFlags(0x070077ff);
}
