// The servers' acts on the demo's assault road.
#include "tools/netpeer/DemoRoadPeer.h"
#include "tools/netpeer/DemoWorld.h"

namespace vyr::netpeer {

void DemoRoadPeer::ScrambleBattleStarts()
{
    Push(ScrambleState(6, static_cast<std::int64_t>(std::time(nullptr)) + kDemoScrambleBattle), Chat);
    Push(ScramblePoints({.members = {12, 18}, .seals = {2, 1}, .points = {150, 420}, .charge = {250, 700}}), Chat);
}

// The scramble for the road's dojo, on the chat server: alone, the avatar first joins its guild, the defender.
std::vector<Bytes> DemoRoadPeer::ScrambleGetsReady()
{
    if (m_road == DemoRoad::Scramble)
        PushAll(GuildRecords(AvatarLevel()), Chat);
    PushAll(ScrambleReady(static_cast<std::int64_t>(std::time(nullptr)) + 60), Chat);
    return {};
}

// A world of the dojo's rule type is the scramble's while the scramble is under way.
std::vector<Bytes> DemoRoadPeer::ScrambleJoined()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bScrambleArriving = true;
    return {DemoWorldInfo(m_jumpedAt, kScrambleRule)};
}

std::vector<Bytes> DemoRoadPeer::ScrambleEnds()
{
    Push(ScrambleState(7, 0), Chat);
    Push(ScrambleState(0, 0), Chat);
    return {};
}

// The prize comes from the gamble machine ahead of the avatar, whose menu the client then offers again.
std::vector<Bytes> DemoRoadPeer::GambleWon()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return {GambleMachineAhead(m_jumpedAt, m_jumpedFacing),
            ItemCreate({.handle = kDemoGamblePrize, .tblidx = kPotion, .place = kMainBag, .pos = kDemoGamblePrizePos},
                       false),
            ShopGambleBuyRes(kVyrResultOk, kDemoGambleMachine, kDemoGamblePrize)};
}

std::vector<Bytes> DemoRoadPeer::ScrambleLeft()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return {ObjectDestroy(kDemoGambleMachine), DemoWorldInfo(m_jumpedAt),
            ItemDelete(kDemoGamblePrize, kMainBag, kDemoGamblePrizePos)};
}

} // namespace vyr::netpeer
