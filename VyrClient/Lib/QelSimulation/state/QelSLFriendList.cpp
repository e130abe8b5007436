// CQelSLFriendList: its life with the avatar's contents.
#include "VyrClient/Lib/QelSimulation/state/QelSLFriendList.h"

void CQelSLFriendList::HandleEvents(RWS::CMsg&) {}

int CQelSLFriendList::Create()
{
    return 1;
}

void CQelSLFriendList::Destroy() {}
