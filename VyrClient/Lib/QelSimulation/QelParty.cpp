// CQelParty: its life with the avatar's contents.
#include "VyrClient/Lib/QelSimulation/QelParty.h"

void CQelParty::HandleEvents(RWS::CMsg&) {}

int CQelParty::Create()
{
    return 1;
}

void CQelParty::Destroy() {}

void CQelParty::Update(float) {}
