// The game server's rank battle replies and notices: the arena board,
// joining and leaving, the match's start and cancellation, and the battle's
// teams, states, scores and end. The arena, result and score records pass
// on to the rank battle unread.
// Raises simulation messages only.
#include "VyrClient/Client/Main/protocol/core/VyrPacketHandler.h"
#include "VyrClient/Client/Main/protocol/core/VyrReplyResult.h"

#include "VyrClient/Client/Main/protocol/core/VyrPacketRead.h"
#include "VyrClient/Client/Main/protocol/core/VyrResultAlarm.h"
#include "VyrClient/Client/Main/protocol/core/VyrWireText.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Content.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrShared/VyrWire/VyrGameOpcodes.h"
#include "VyrShared/VyrWire/packets/VyrRankBattlePackets.h"
#include "VyrShared/VyrWire/records/VyrPacketHeadRecords.h"

#include <algorithm>
#include <span>
#include <string>

namespace vyrrankbattle_detail {

constexpr std::size_t kMemberEntryBytes = 6; // u32 handle, u8 team, u8 state
// Bytes in front of the arena records in the info reply and the join reply. ArenasPresent takes
// them off the packet length, so a field added or removed ahead of the records must change these
// numbers too.
constexpr int kInfoHeadBytes = 10, kJoinHeadBytes = 17;

// An arena count names no more records than the bytes after the head hold.
std::uint8_t ArenasPresent(std::uint16_t opcode, std::uint8_t claimed, int length, int head)
{
    // The comparison has to come before the subtraction. A packet of 8 bytes against a head of 10
    // would give -2, and the cast to size_t would turn that into an enormous room. The division
    // rounds down, so a record cut short at the end is not counted.
    const std::size_t room =
        length > head ? static_cast<std::size_t>(length - head) / sizeof(sRANKBATTLE_ARENA_INFO) : 0;
    return static_cast<std::uint8_t>(Vyr_CountPresent(opcode, length, claimed, room));
}

} // namespace vyrrankbattle_detail

namespace rb = vyrrankbattle_detail;

// The rank battle's replies show a result without text of its own as
// nothing, not under the reply's name.
void PacketHandler_GSRBInfoRes(void* data, int length)
{
    // The result is tested on the raw bytes before the packet is read, so a refusal ends here and
    // raises no board event.
    if (Vyr_ReplyFailed(data, GU_RANKBATTLE_INFO_RES, ""))
        return;
    sGU_RANKBATTLE_INFO_RES p;
    if (Vyr_ReadPacket(p, data, length))
        CQelSLEventGenerator::RBBoardInfo(
            p.byBattleMode, p.dwRemainTime,
            rb::ArenasPresent(GU_RANKBATTLE_INFO_RES, p.byArenaCount, length, rb::kInfoHeadBytes),
            p.asArenaInfo.bytes.data());
}

void PacketHandler_GSRBJoinRes(void* data, int length)
{
    // Unlike the info reply, a refused join also raises an event, so the simulation learns that
    // the join did not happen.
    if (Vyr_ReplyFailed(data, GU_RANKBATTLE_JOIN_RES, "")) {
        CQelSLEventGenerator::RBJoinFail();
        return;
    }
    sGU_RANKBATTLE_JOIN_RES p;
    if (Vyr_ReadPacket(p, data, length))
        CQelSLEventGenerator::RBJoin(
            true, p.hObject, p.dwArena, p.dwValue,
            rb::ArenasPresent(GU_RANKBATTLE_JOIN_RES, p.byArenaCount, length, rb::kJoinHeadBytes),
            p.asArenaInfo.bytes.data());
}

void PacketHandler_GSRBJoinNfy(const sGU_RANKBATTLE_JOIN_NFY& p)
{
    // The reply above passes true with a handle and an arena list; this notice knows only the
    // arena. It passes false, 0xFFFFFFFF for the handle, and a count of 0 to go with the null
    // list.
    CQelSLEventGenerator::RBJoin(false, 0xFFFFFFFF, p.dwArena, 0, 0, nullptr);
}

void PacketHandler_GSRBLeaveRes(const CVyrResultReply<GU_RANKBATTLE_LEAVE_RES>& p)
{
    if (p.wResultCode != kVyrResultOk) {
        Vyr_ShowResult(p.wResultCode, "");
        return;
    }
    CQelSLEventGenerator::RBLeave();
}

void PacketHandler_GSRBLeaveNfy(const sGU_RANKBATTLE_LEAVE_NFY&)
{
    // The same event as an accepted leave reply, so its receivers cannot tell from it which packet
    // ended the membership.
    CQelSLEventGenerator::RBLeave();
}

void PacketHandler_GSRBMatchStartNfy(const sGU_RANKBATTLE_MATCH_START_NFY& p)
{
    // There is no return after the message: RBStart is raised for a failed start as well and
    // carries the code, so its receivers must check it. Only the shown text uses the code cast to
    // 16 bits.
    if (p.wResultCode != kVyrResultOk)
        Vyr_ShowResult(static_cast<std::uint16_t>(p.wResultCode), "");
    CQelSLEventGenerator::RBStart(p.wResultCode);
}

void PacketHandler_GSRBMatchCanceledNfy(const sGU_RANKBATTLE_MATCH_CANCELED_NFY&)
{
    CQelSLEventGenerator::RBCancled();
    CQelSLEventGenerator::SysMsg(0xFFFFFFFF, "DST_RANKBATTLE_CANCELED", 0);
}

void PacketHandler_GSRBBattleStateUpdateNfy(const sGU_RANKBATTLE_BATTLE_STATE_UPDATE_NFY& p)
{
    CQelSLEventGenerator::RBBattleStateUpdate(p.byBattleState, p.byStage);
}

void PacketHandler_GSRBBattleTeamInfoNfy(const sGU_RANKBATTLE_BATTLE_TEAM_INFO_NFY& p)
{
    // The block's stated size is cut to the bytes that arrived, because calling first() with more
    // than the span holds is undefined. The three fields below are then looked up inside this cut
    // block only.
    const std::span<const std::uint8_t> block = p.sData.View().first(std::min<std::size_t>(p.wBlockSize, p.sData.size));
    const auto members = Vyr_ReadVarField(block, p.wMemberInfo);
    const auto ownName = Vyr_ReadVarField(block, p.wOwnTeamName);
    const auto enemyName = Vyr_ReadVarField(block, p.wEnemyTeamName);
    // A member count beyond the list's records names none that are not there.
    std::uint8_t count = p.byMemberCount;
    // With a list of 20 bytes, 20 / 6 gives 3 whole entries: a claimed 5 becomes 3, a claimed 2
    // stays 2. Without a list the count is 0, matching the null pointer passed below. The cast
    // loses nothing, as the quotient is taken only when it is smaller than the claimed byte.
    if (!members || count > members->size() / rb::kMemberEntryBytes)
        count = members ? static_cast<std::uint8_t>(members->size() / rb::kMemberEntryBytes) : 0;
    const std::wstring own = ownName ? Vyr_FromWireText(*ownName) : std::wstring();
    const std::wstring enemy = enemyName ? Vyr_FromWireText(*enemyName) : std::wstring();
    // Length in bytes without the terminator; with a wchar_t of 2 bytes, a name of 5 characters
    // gives 10.
    const auto bytes = [](const std::wstring& name) {
        return static_cast<std::uint32_t>(name.size() * sizeof(wchar_t));
    };
    // The name pointers belong to strings local to this handler and die when it returns. A missing
    // name arrives as an empty string of length 0, not as null.
    CQelSLEventGenerator::RBBattleTeamInfo(p.wFirstValue, p.wSecondValue, count, members ? members->data() : nullptr,
                                           own.c_str(), enemy.c_str(), bytes(own), bytes(enemy));
}

void PacketHandler_GSRBBattlePlayerStateNfy(const sGU_RANKBATTLE_BATTLE_PLAYER_STATE_NFY& p)
{
    CQelSLEventGenerator::RBBattlePlayerState(p.hPc, p.byPCState);
}

void PacketHandler_GSRBBattleKillScoreUpdateNfy(const sGU_RANKBATTLE_BATTLE_KILLSCORE_UPDATE_NFY& p)
{
    CQelSLEventGenerator::RBBattleKillScoreUpdate(p.byOwnKillScore, p.byEnemyKillScore);
}

void PacketHandler_GSRBBattleStageFinishNfy(const sGU_RANKBATTLE_BATTLE_STAGE_FINISH_NFY& p)
{
    CQelSLEventGenerator::RBBattleStageFinish(p.byStageResult, p.sStageScore.bytes.data());
}

void PacketHandler_GSRBBattleMatchFinishNfy(const sGU_RANKBATTLE_BATTLE_MATCH_FINISH_NFY& p)
{
    CQelSLEventGenerator::RBBattleMatchFinish(p.sMatchResult.bytes.data());
}

void PacketHandler_GSRBBattleEndNfy(const sGU_RANKBATTLE_BATTLE_END_NFY& p)
{
    CQelSLEventGenerator::RBBattleEnd(p.byWinner);
}

void PAcketHandler_GSRBForcedEndNfy(const sGU_RANKBATTLE_BATTLE_FORCED_LEAVE_NFY&)
{
    CQelSLEventGenerator::RBForcedEnd();
}

void PacketHandler_GSRBTotalScoreUpdateNfy(const sGU_RANKBATTLE_TOTAL_SCORE_UPDATE_NFY& p)
{
    CQelSLEventGenerator::RBTotalScoreUpdate(p.byBattleMode, p.sTotalScore.bytes.data());
}

void PacketHandler_GUCharRankBattleScore(const sGU_CHAR_RANKBATTLE_SCORE& p)
{
    // The score goes straight into the global object instead of out as a message, and is dropped
    // if that object does not exist. The span's fixed extent ties the record to
    // kRankBattleScoreBytes.
    if (CQelSLGlobal* global = CQelSLGlobal::GetInstance())
        global->SetRankBattleScore(
            std::span<const std::uint8_t, CQelSLGlobal::kRankBattleScoreBytes>(p.sScoreInfo.bytes));
}
