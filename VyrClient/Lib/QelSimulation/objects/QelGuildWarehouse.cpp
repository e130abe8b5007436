// CQelGuildWarehouse: its life with the avatar's contents.
#include "VyrClient/Lib/QelSimulation/objects/QelGuildWarehouse.h"

void CQelGuildWarehouse::HandleEvents(RWS::CMsg&) {}

int CQelGuildWarehouse::Create()
{
    return 1;
}

void CQelGuildWarehouse::Destroy() {}
