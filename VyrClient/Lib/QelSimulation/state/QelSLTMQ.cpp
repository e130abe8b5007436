// CQelVUR: its life with the avatar's contents.
#include "VyrClient/Lib/QelSimulation/state/QelSLTMQ.h"

void CQelVUR::HandleEvents(RWS::CMsg&) {}

int CQelVUR::Create()
{
    return 1;
}

void CQelVUR::Destroy() {}

void CQelVUR::Update(float) {}
