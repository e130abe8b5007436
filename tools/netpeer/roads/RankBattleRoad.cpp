// The servers' acts on the demo's rank_battle road.
#include "tools/netpeer/DemoRoadPeer.h"
#include "tools/netpeer/DemoWorld.h"

namespace vyr::netpeer {

void DemoRoadPeer::StartRankMatchStage()
{
    if (m_bRankMatchIntro.exchange(false))
        PushAll(RankMatchStage());
}

void DemoRoadPeer::EndRankMatch()
{
    std::array<float, 3> at{};
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        at = m_road == DemoRoad::Every ? m_beforeArenaAt : m_jumpedAt;
        m_jumpedAt = at;
    }
    for (Bytes& end : RankMatchEnds(DemoWorldInfo(at)))
        Push(std::move(end), Game);
}

// The arena's match: the application for the guilds' arena, a party battle, stands and the match starts in
// the arena the avatar stands in.
std::vector<Bytes> DemoRoadPeer::RankMatchApplied()
{
    return {RankBattleJoinNfy(kDemoArenaGuilds)};
}

std::vector<Bytes> DemoRoadPeer::StartRankMatch()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bRankMatchArriving = true;
    return RankMatchStarts(DemoWorldInfo(ArenaAt(), kRankBattleRule));
}

std::vector<Bytes> DemoRoadPeer::FinishRankMatch()
{
    return RankMatchFinishes();
}

} // namespace vyr::netpeer
