// CQelSLQuiboMix: its life with the avatar's contents.
#include "VyrClient/Lib/QelSimulation/state/QelSLQuiboMix.h"

void CQelSLQuiboMix::HandleEvents(RWS::CMsg&) {}

int CQelSLQuiboMix::Create()
{
    return 1;
}

void CQelSLQuiboMix::Destroy() {}
