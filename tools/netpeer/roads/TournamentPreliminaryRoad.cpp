// The servers' acts on the demo's tournament_preliminary road.
#include "tools/netpeer/DemoRoadPeer.h"
#include "tools/netpeer/DemoWorld.h"

namespace vyr::netpeer {

void DemoRoadPeer::TourneyDice()
{
    PushAll(DemoTourneyDice());
}

void DemoRoadPeer::TourneyWinner()
{
    PushAll(DemoTourneyWinner());
}

void DemoRoadPeer::EndTourneyMatch()
{
    std::array<float, 3> at{};
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        at = m_road == DemoRoad::Every ? m_beforeArenaAt : m_jumpedAt;
        m_jumpedAt = at;
    }
    Push(DemoWorldInfo(at), Game);
    Push(ObjectDestroy(kDemoTourneyRival), Game);
}

// A world of the preliminary's rule type is its arena.
std::vector<Bytes> DemoRoadPeer::TournamentMatchStarts()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bTourneyArriving = true;
    return {DemoWorldInfo(ArenaAt(), kTourneyMinorRule)};
}

} // namespace vyr::netpeer
