// The servers' acts on the demo's tournament_knockout road.
#include "tools/netpeer/DemoRoadPeer.h"
#include "tools/netpeer/DemoWorld.h"

namespace vyr::netpeer {

void DemoRoadPeer::TourneyFightStarts()
{
    std::vector<Bytes> arrival;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        arrival = DemoTourneyMajorFight(kDemoAvatar, m_jumpedAt, m_jumpedFacing);
    }
    for (Bytes& step : arrival)
        Push(std::move(step), Game);
}

void DemoRoadPeer::TourneyFightFinishes()
{
    for (Bytes& step : DemoTourneyMajorFinish())
        Push(std::move(step), Game);
}

void DemoRoadPeer::EndTourneyFight()
{
    std::array<float, 3> at{};
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        at = m_jumpedAt;
    }
    Push(AvatarWorldInfo(kDemoWorld, 0, 0, {{.id = kDemoDojo, .level = kDemoDojoLevel}}, at), Game);
    Push(ObjectDestroy(kDemoTourneyFoe), Game);
}

} // namespace vyr::netpeer
