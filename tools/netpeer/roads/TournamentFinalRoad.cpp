// The servers' acts on the demo's tournament_final road.
#include "tools/netpeer/DemoRoadPeer.h"
#include "tools/netpeer/DemoWorld.h"

namespace vyr::netpeer {

void DemoRoadPeer::TourneyFinalStarts()
{
    std::vector<Bytes> arrival;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        arrival = DemoFinalArrival(kDemoAvatar, m_jumpedAt, m_jumpedFacing);
    }
    for (Bytes& step : arrival)
        Push(std::move(step), Game);
}

void DemoRoadPeer::TourneyFinalStage()
{
    for (Bytes& step : DemoFinalStage())
        Push(std::move(step), Game);
}

void DemoRoadPeer::TourneyFinalAwarding()
{
    for (Bytes& step : DemoFinalAwarding())
        Push(std::move(step), Game);
}

void DemoRoadPeer::EndTourneyFinal()
{
    std::array<float, 3> at{};
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        at = m_jumpedAt;
    }
    Push(FinalMatchStateUpdateNfy(10, true, 0), Game);
    Push(AvatarWorldInfo(kDemoWorld, 0, 0, {{.id = kDemoDojo, .level = kDemoDojoLevel}}, at), Game);
    Push(ObjectDestroy(kDemoFinalFoe), Game);
    // The tournament the preliminary opened goes on through its knock-out and its final, whose results
    // open its bracket; after the final it is over again for the roads after it in the whole demo.
    if (m_road == DemoRoad::Every)
        Push(TolvarUpdateStateNfy(0), Game);
}

std::vector<Bytes> DemoRoadPeer::TournamentFinalFought()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return {
        AvatarWorldInfo(kDemoWorld, kTourneyFinalRule, 0, {{.id = kDemoDojo, .level = kDemoDojoLevel}}, m_jumpedAt)};
}

} // namespace vyr::netpeer
