// CQelGuild: its life with the avatar's contents.
#include "VyrClient/Lib/QelSimulation/QelGuild.h"

void CQelGuild::HandleEvents(RWS::CMsg&) {}

int CQelGuild::Create()
{
    return 1;
}

void CQelGuild::Destroy() {}
