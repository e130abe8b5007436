// The servers' acts on the demo's rank road.
#include "tools/netpeer/DemoRoadPeer.h"
#include "tools/netpeer/DemoWorld.h"

namespace vyr::netpeer {

// Before the arena board, which the rank battle road's avatar applies at; afterwards back where it entered
// the world, facing north, where the roads after it in the whole demo start on their own.
std::vector<Bytes> DemoRoadPeer::ArenaBoardVisit()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_movedTo = kBesideTheArenaBoard;
    return {CharTeleportRes(kVyrResultOk, kBesideTheArenaBoard, {0, 0, 1}, false, kDemoWorld)};
}

std::vector<Bytes> DemoRoadPeer::ArenaBoardLeft()
{
    constexpr std::array<float, 3> kEntry{0, 0, 0}, kNorth{0, 0, 1};
    std::lock_guard<std::mutex> lock(m_mutex);
    m_movedTo = kEntry;
    m_jumpedAt = kEntry;
    m_jumpedFacing = kNorth;
    return {CharTeleportRes(kVyrResultOk, kEntry, kNorth, false, kDemoWorld)};
}

DemoRoadPeer::Answers DemoRoadPeer::ArenaBoardAnswers(std::uint16_t, const Bytes& body)
{
    // The arena board lists the demo's arenas; an application at the board for one of them is taken, and
    // a withdrawal is granted.
    if (Plays(DemoRoad::RankBattle)) {
        if (const auto info = Exactly<sUG_RANKBATTLE_INFO_REQ>(body))
            return Replies{RankBattleInfoRes(info->byBattleMode, m_rankArenaApplied)};
        if (const auto join = Exactly<sUG_RANKBATTLE_JOIN_REQ>(body)) {
            m_rankArenaApplied = join->rankBattleTblidx;
            return Replies{RankBattleJoinRes(join->hBoardObject, join->rankBattleTblidx)};
        }
        if (Exactly<sUG_RANKBATTLE_LEAVE_REQ>(body)) {
            m_rankArenaApplied = 0xFFFFFFFF;
            return Replies{RankBattleLeaveRes()};
        }
    }
    return std::nullopt;
}

} // namespace vyr::netpeer
