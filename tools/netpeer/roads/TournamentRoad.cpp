// The servers' acts on the demo's tournament road.
#include "tools/netpeer/DemoRoadPeer.h"
#include "tools/netpeer/DemoWorld.h"

namespace vyr::netpeer {

void DemoRoadPeer::TourneyWatchStarts()
{
    const Jump jump = LastJump();
    PushAll(DemoTourneyMajorArrival(jump.at, jump.facing));
}

void DemoRoadPeer::EndTourneyWatch()
{
    const std::array<float, 3> at = LastJump().at;
    Push(DemoWorldInfo(at), Game);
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
    return {DemoWorldInfo(m_jumpedAt, kTourneyMajorRule)};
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
