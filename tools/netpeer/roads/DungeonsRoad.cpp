// The servers' acts on the demo's dungeons road.
#include "tools/netpeer/DemoRoadPeer.h"
#include "tools/netpeer/DemoWorld.h"

namespace vyr::netpeer {

// Successive jump acts bring the dungeon's keeper, take the avatar through the dungeon and out,
// then stage a duel, while DungeonsAnswers replies to the client's requests. Acts that need the
// last jump's place or facing read it under m_mutex.
std::vector<Bytes> DemoRoadPeer::DungeonKeeperArrives()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return {DungeonKeeperAhead(m_jumpedAt, m_jumpedFacing)};
}

std::vector<Bytes> DemoRoadPeer::EnterDungeon()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return DungeonEntered(m_jumpedAt, {{.id = kDemoDojo, .level = kDemoDojoLevel}});
}

std::vector<Bytes> DemoRoadPeer::ClearDungeonStage()
{
    return DungeonStageCleared();
}

std::vector<Bytes> DemoRoadPeer::OfferDungeonReward()
{
    return DungeonRewardOffered();
}

std::vector<Bytes> DemoRoadPeer::LeaveDungeon()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // The dojo's id and level are the same pair EnterDungeon passes, so a change to one belongs in
    // both.
    return DungeonLeft(m_jumpedAt, {{.id = kDemoDojo, .level = kDemoDojoLevel}});
}

std::vector<Bytes> DemoRoadPeer::ChallengeToDuel()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return DuelChallenge(m_jumpedAt, m_jumpedFacing);
}

std::vector<Bytes> DemoRoadPeer::EndDuel()
{
    return DuelEnds();
}

DemoRoadPeer::Answers DemoRoadPeer::DungeonsAnswers(std::uint16_t, const Bytes& body)
{
    if (Plays(DemoRoad::Dungeons)) {
        const std::array<float, 3> centre = LastJump().at;
        // An empty list falls through to nullopt, which keeps "no answer from this road" apart
        // from an answer.
        if (std::vector<Bytes> dungeons = AnswerDungeons(body, kVyrResultOk, centre); !dungeons.empty())
            return dungeons;
    }
    return std::nullopt;
}

} // namespace vyr::netpeer
