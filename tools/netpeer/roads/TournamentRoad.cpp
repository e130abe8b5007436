// The servers' acts on the demo's tournament road.
#include "tools/netpeer/DemoRoadPeer.h"
#include "tools/netpeer/DemoWorld.h"

namespace vyr::netpeer {

void DemoRoadPeer::TourneyWatchStarts()
{
    std::vector<Bytes> arrival;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        arrival = DemoTourneyMajorArrival(m_jumpedAt, m_jumpedFacing);
    }
    for (Bytes& step : arrival)
        Push(std::move(step), Game);
}

void DemoRoadPeer::EndTourneyWatch()
{
    std::array<float, 3> at{};
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        at = m_jumpedAt;
    }
    Push(AvatarWorldInfo(kDemoWorld, 0, 0, {{.id = kDemoDojo, .level = kDemoDojoLevel}}, at), Game);
    Push(ObjectDestroy(kDemoTourneyBlue), Game);
    Push(ObjectDestroy(kDemoTourneyRed), Game);
}

void DemoRoadPeer::TourneyRoundEnds()
{
    // At rest the tournament keeps no entry; announced again, it then opens its entries.
    for (const std::uint8_t state : {5, 6, 8})
        Push(TolvarUpdateStateNfy(state), Game);
}

std::vector<Bytes> DemoRoadPeer::TournamentOpens()
{
    return {TolvarStateInfoNfy()};
}

std::vector<Bytes> DemoRoadPeer::TournamentEnds()
{
    return {TolvarUpdateStateNfy(0)};
}

std::vector<Bytes> DemoRoadPeer::MajorArenaEntered()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return {
        AvatarWorldInfo(kDemoWorld, kTourneyMajorRule, 0, {{.id = kDemoDojo, .level = kDemoDojoLevel}}, m_jumpedAt)};
}

DemoRoadPeer::Answers DemoRoadPeer::TournamentEntryAnswers(std::uint16_t, const Bytes& body)
{
    // The tournament takes the avatar's entry; its last 32 start at once.
    if (Plays(DemoRoad::Tournament))
        if (Exactly<sUG_TOLVAR_JOIN_INDIVIDUAL_REQ>(body))
            return Replies{TolvarJoinIndividualRes(), TolvarUpdateMatchStateNfy(0, 4)};
    // Asked again as its competition moves on, the entry still waits: an individual one, none decided.
    if (Exactly<sUG_TOLVAR_JOIN_STATE_REQ>(body))
        return Replies{TolvarJoinStateRes(0, 0, 0)};
    return std::nullopt;
}

} // namespace vyr::netpeer
