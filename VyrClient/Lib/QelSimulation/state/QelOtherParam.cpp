// CQelOtherParam: its life with the avatar's contents.
#include "VyrClient/Lib/QelSimulation/state/QelOtherParam.h"

void CQelOtherParam::HandleEvents(RWS::CMsg&) {}

int CQelOtherParam::Create()
{
    return 1;
}

void CQelOtherParam::Destroy() {}
