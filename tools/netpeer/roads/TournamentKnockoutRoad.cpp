// The servers' acts on the demo's tournament_knockout road.
#include "tools/netpeer/DemoRoadPeer.h"
#include "tools/netpeer/DemoWorld.h"

namespace vyr::netpeer {

// Plays the major fight around the avatar's last jump: the start is placed there, and the end
// sends the demo world at that same spot before destroying the foe.
void DemoRoadPeer::TourneyFightStarts()
{
    const Jump jump = LastJump();
    PushAll(DemoTourneyMajorFight(kDemoAvatar, jump.at, jump.facing));
}

void DemoRoadPeer::TourneyFightFinishes()
{
    PushAll(DemoTourneyMajorFinish());
}

void DemoRoadPeer::EndTourneyFight()
{
    const std::array<float, 3> at = LastJump().at;
    Push(DemoWorldInfo(at), Game);
    Push(ObjectDestroy(kDemoTourneyFoe), Game);
}

} // namespace vyr::netpeer
