// CQelSLBlackList: its life with the avatar's contents.
#include "VyrClient/Lib/QelSimulation/state/QelSLBlackList.h"

void CQelSLBlackList::HandleEvents(RWS::CMsg&) {}

int CQelSLBlackList::Create()
{
    return 1;
}

void CQelSLBlackList::Destroy()
{
    ClearMember();
}
