// The character machine's prototypes.
#include "VyrClient/Lib/QelSimulation/actions/QelFSMCharAct.h"

QEL_DEFINE_FREELIST(CQelFSMCharAct)

int CQelFSMCharAct::Create()
{
    return CQelFSMBase::Create();
}
