// CQelMailSystem: its life with the avatar's contents.
#include "VyrClient/Lib/QelSimulation/state/QelSLMailSystem.h"

void CQelMailSystem::HandleEvents(RWS::CMsg&) {}

int CQelMailSystem::Create()
{
    return 1;
}

void CQelMailSystem::Destroy() {}
