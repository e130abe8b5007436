// CQelRankBattle: its life with the avatar's contents.
#include "VyrClient/Lib/QelSimulation/QelRankBattle.h"

void CQelRankBattle::HandleEvents(RWS::CMsg&) {}

int CQelRankBattle::Create()
{
    return 1;
}

void CQelRankBattle::Destroy() {}
