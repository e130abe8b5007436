// CQelPrivateShop: its life with the avatar's contents.
#include "VyrClient/Lib/QelSimulation/state/QelPrivateShop.h"

void CQelPrivateShop::HandleEvents(RWS::CMsg&) {}

int CQelPrivateShop::Create()
{
    return 1;
}

void CQelPrivateShop::Destroy() {}
