// The servers' acts on the demo's tournament_final road.
#include "tools/netpeer/DemoRoadPeer.h"
#include "tools/netpeer/DemoWorld.h"

namespace vyr::netpeer {

void DemoRoadPeer::TourneyFinalStarts()
{
    const Jump jump = LastJump();
    PushAll(DemoFinalArrival(kDemoAvatar, jump.at, jump.facing));
}

void DemoRoadPeer::TourneyFinalStage()
{
    PushAll(DemoFinalStage());
}

void DemoRoadPeer::TourneyFinalAwarding()
{
    PushAll(DemoFinalAwarding());
}

void DemoRoadPeer::EndTourneyFinal()
{
    const std::array<float, 3> at = LastJump().at;
    Push(FinalMatchStateUpdateNfy(10, true, 0), Game);
    Push(DemoWorldInfo(at), Game);
    Push(ObjectDestroy(kDemoFinalFoe), Game);
    // The tournament the preliminary opened goes on through its knock-out and its final, whose results
    // open its bracket; after the final it is over again for the roads after it in the whole demo.
    if (m_road == DemoRoad::Every)
        Push(TolvarUpdateStateNfy(0), Game);
}

std::vector<Bytes> DemoRoadPeer::TournamentFinalFought()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return {DemoWorldInfo(m_jumpedAt, kTourneyFinalRule)};
}

} // namespace vyr::netpeer
