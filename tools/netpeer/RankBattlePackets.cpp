/*
 * Builds the ladder page, the arena board's replies and the packets of a scripted rank match.
 * Single writers fill one layout each, and the RankMatch functions string them into the acts of a
 * match, from its start to the return to the open world. Names and records of varying length are
 * packed by PutLadder and AddLadderEntry into a block, where fixed fields point to them by offset.
 * No match state is kept between calls: the ladder and the arenas come from constants and
 * arguments, so the order of the acts is the caller's to keep.
 */
#include "tools/netpeer/RankBattlePackets.h"

#include "VyrShared/VyrWire/packets/VyrChatContentPackets.h"
#include "VyrShared/VyrWire/packets/VyrRankBattlePackets.h"
#include "VyrShared/VyrWire/VyrResultCode.h"
#include "tools/netpeer/PacketBytes.h"
#include "tools/netpeer/WorldEntryPackets.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <array>
#include <vector>

namespace vyr::netpeer {

namespace rankbattlepackets_detail {

// The result used by the ladder page alone; the game server's replies below carry kVyrResultOk.
constexpr std::uint16_t kLadderChatOk = 300;
constexpr int kLadderPageRows = 10;
// Name offset 2, level 1, class 1, guild offset 2, points 4, wins 2 and compare rank 4. It must
// match what RankBattleRankListRes writes per player, because the room is reserved from it
// beforehand.
constexpr std::size_t kLadderRecordBytes = 16;

// Writes the lowest byte first: 0x1500 in 4 bytes becomes 00 15 00 00.
void PutLadder(std::vector<std::uint8_t>& to, std::uint64_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        to.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// An entry of the block: its length (one byte below 128, else two) and its bytes.
std::uint16_t AddLadderEntry(std::vector<std::uint8_t>& data, const std::vector<std::uint8_t>& bytes)
{
    // The offset returned is that of the length prefix, not of the first content byte, and counts
    // from the start of data.
    const auto at = static_cast<std::uint16_t>(data.size());
    if (bytes.size() < 128) {
        data.push_back(static_cast<std::uint8_t>(bytes.size()));
    } else {
        // The low seven bits go first with the top bit set, then the rest: a length of 160 gives
        // 128 + 32 = 160 and then 1.
        data.push_back(static_cast<std::uint8_t>(128 + bytes.size() % 128));
        data.push_back(static_cast<std::uint8_t>(bytes.size() / 128));
    }
    data.insert(data.end(), bytes.begin(), bytes.end());
    return at;
}

// Two bytes per UTF-16 unit and no terminator, so "Kael" takes 8 bytes and the entry's length
// counts bytes, not letters.
std::vector<std::uint8_t> LadderUnits(const std::u16string& text)
{
    std::vector<std::uint8_t> bytes;
    for (const char16_t unit : text)
        PutLadder(bytes, unit, 2);
    return bytes;
}

} // namespace rankbattlepackets_detail

namespace rbp = rankbattlepackets_detail;
using rbp::AddLadderEntry;
using rbp::kLadderChatOk;
using rbp::kLadderPageRows;
using rbp::kLadderRecordBytes;
using rbp::LadderUnits;
using rbp::PutLadder;

// Computes a player from the rank alone, so the same rank gives the same player on every page
// request. Rank must be 1 or more; 21 would wrap round to the first name.
DemoLadderEntry DemoLadder(int rank)
{
    static const std::array<const char16_t*, kDemoLadderPlayers> kNames = {
        u"Kael", u"Bea",   u"Orin", u"Ria",  u"Tomas", u"Ines",  u"Tarek", u"Lia",  u"Marco", u"Sora",
        u"Nube", u"Pablo", u"Vera", u"Hugo", u"Alba",  u"Dario", u"Luz",   u"Iker", u"Noa",   u"Ciro"};
    static const std::array<const char16_t*, 3> kGuilds = {u"Lobos", u"Halcones", u""};
    const auto i = static_cast<std::size_t>((rank - 1) % kDemoLadderPlayers);
    DemoLadderEntry entry;
    entry.name = kNames[i];
    entry.guild = kGuilds[i % kGuilds.size()];
    // Falls from 40 for rank 1 to 21 for rank 20, while the points fall from 2000 to 575.
    entry.level = static_cast<std::uint8_t>(40 - i);
    entry.charClass = static_cast<std::uint8_t>(i % 3);
    entry.points = 2000 - 75 * static_cast<std::int32_t>(i);
    entry.straightWins = static_cast<std::uint16_t>(i % 4);
    // Some climbed since the compare day, some fell, one is new.
    entry.compareRank = i == 3 ? 0xFFFFFFFF : static_cast<std::uint32_t>(rank + (i % 3 == 0 ? 2 : -1));
    return entry;
}

Bytes RankBattleRankListRes(std::uint32_t page, std::uint8_t compareDay, const std::u16string& avatar,
                            std::uint8_t avatarLevel)
{
    sTU_RANKBATTLE_RANK_LIST_RES p;
    p.wResultCode = kLadderChatOk;
    p.dwPage = page;
    p.byCompareDay = compareDay;
    // Pages count from 0: page 1 starts at rank 11 and holds 10 players, while page 2 would start
    // at 21, past the ladder, and holds none.
    const int first = static_cast<int>(page) * kLadderPageRows + 1;
    const int count = first > kDemoLadderPlayers ? 0 : std::min(kLadderPageRows, kDemoLadderPlayers - first + 1);
    // The records' entry first, its name offsets filled once the texts follow it.
    std::vector<std::uint8_t> data;
    const std::size_t recordsLength = kLadderRecordBytes * static_cast<std::size_t>(count);
    // The prefix size must follow AddLadderEntry's limit: ten records make 160 bytes and need two
    // prefix bytes, an empty page needs one.
    const std::size_t recordsAt = recordsLength < 128 ? 1 : 2;
    // Reserving the room first makes the offsets of the texts final as they are added; on a full
    // page the first name lies at 2 + 160 = 162.
    data.resize(recordsAt + recordsLength);
    std::vector<std::uint8_t> records;
    for (int m = 0; m < count; ++m) {
        DemoLadderEntry entry = DemoLadder(first + m);
        if (!avatar.empty() && entry.name == avatar)
            entry.level = avatarLevel;
        const std::uint16_t name = AddLadderEntry(data, LadderUnits(entry.name));
        const std::uint16_t guild = AddLadderEntry(data, LadderUnits(entry.guild));
        PutLadder(records, name, 2);
        records.push_back(entry.level);
        records.push_back(entry.charClass);
        PutLadder(records, guild, 2);
        PutLadder(records, static_cast<std::uint32_t>(entry.points), 4);
        PutLadder(records, entry.straightWins, 2);
        PutLadder(records, entry.compareRank, 4);
    }
    std::vector<std::uint8_t> head;
    // Gives the prefix and the records in exactly the reserved size, so the copy fills the gap
    // without touching the names behind it.
    AddLadderEntry(head, records);
    std::copy(head.begin(), head.end(), data.begin());
    std::vector<std::uint8_t> block;
    // Two zero bytes and the data's size go ahead of the data. The name offsets count from the
    // data, after these four bytes, and the records are its entry at 0.
    PutLadder(block, 0, 2);
    PutLadder(block, data.size(), 2);
    block.insert(block.end(), data.begin(), data.end());
    p.byInfoCount = static_cast<std::uint8_t>(count);
    p.wRankInfo = 0;
    p.sData.Set(block);
    return Wire(p);
}

namespace rankbattlepackets_detail {

// The arenas of a kind with their applicants, one more in the arena the avatar applied for.
std::vector<std::uint8_t> DemoArenas(std::uint8_t battleMode, std::uint32_t applied)
{
    std::vector<std::uint8_t> arenas;
    // Six bytes per arena, which is why the callers divide by 6 to get the count. With arena 80
    // applied for, its 7 applicants go out as 8; an id matching no arena adds nobody.
    const auto arena = [&arenas, applied](std::uint32_t id, std::uint16_t applicants) {
        PutLadder(arenas, id, 4);
        PutLadder(arenas, static_cast<std::uint16_t>(applicants + (id == applied ? 1 : 0)), 2);
    };
    if (battleMode == 0) {
        arena(kDemoArena, 7);
        arena(kDemoArenaCrag, 3);
    } else {
        arena(kDemoArenaGuilds, 5);
    }
    return arenas;
}

} // namespace rankbattlepackets_detail

Bytes RankBattleInfoRes(std::uint8_t battleMode, std::uint32_t applied)
{
    sGU_RANKBATTLE_INFO_RES p;
    p.wResultCode = kVyrResultOk;
    p.byBattleMode = battleMode;
    p.dwRemainTime = 60;
    const std::vector<std::uint8_t> arenas = rbp::DemoArenas(battleMode, applied);
    p.byArenaCount = static_cast<std::uint8_t>(arenas.size() / 6);
    p.asArenaInfo.Set(arenas);
    return Wire(p);
}

Bytes RankBattleJoinRes(std::uint32_t board, std::uint32_t arena)
{
    sGU_RANKBATTLE_JOIN_RES p;
    p.wResultCode = kVyrResultOk;
    p.hObject = board;
    p.dwArena = arena;
    p.dwValue = 60; // seconds to the next match
    // The reply has only the arena to go by, so the kind is worked out from it: the guilds' arena
    // means 1, any other 0.
    const std::vector<std::uint8_t> arenas = rbp::DemoArenas(arena == kDemoArenaGuilds ? 1 : 0, arena);
    p.byArenaCount = static_cast<std::uint8_t>(arenas.size() / 6);
    p.asArenaInfo.Set(arenas);
    return Wire(p);
}

Bytes RankBattleJoinNfy(std::uint32_t arena)
{
    sGU_RANKBATTLE_JOIN_NFY p;
    p.dwArena = arena;
    return Wire(p);
}

Bytes RankBattleLeaveRes()
{
    sGU_RANKBATTLE_LEAVE_RES p;
    p.wResultCode = kVyrResultOk;
    return Wire(p);
}

Bytes RankBattleMatchStartNfy(std::int16_t result)
{
    sGU_RANKBATTLE_MATCH_START_NFY p;
    p.wResultCode = result;
    return Wire(p);
}

Bytes RankBattleTeamInfoNfy(std::uint32_t avatar, std::uint32_t rival)
{
    constexpr std::uint8_t kFighting = 2;
    std::vector<std::uint8_t> members;
    // Each member takes six bytes: handle, team and state.
    for (const auto& [handle, team] : {std::pair{avatar, 1}, std::pair{kDemoRankAlly, 1}, std::pair{rival, 2}}) {
        PutLadder(members, handle, 4);
        members.push_back(static_cast<std::uint8_t>(team));
        members.push_back(kFighting);
    }
    std::vector<std::uint8_t> data;
    sGU_RANKBATTLE_BATTLE_TEAM_INFO_NFY p;
    // The fields keep the offsets AddLadderEntry returns: members at 0, the own name at 1 + 18 =
    // 19, the enemy's at 19 + 1 + 12 = 32. The size has its own field here, so the block has no
    // leading bytes.
    p.wMemberInfo = AddLadderEntry(data, members);
    p.wOwnTeamName = AddLadderEntry(data, LadderUnits(u"Azules"));
    p.wEnemyTeamName = AddLadderEntry(data, LadderUnits(u"Rojos"));
    p.byMemberCount = 3;
    p.wBlockSize = static_cast<std::uint16_t>(data.size());
    p.sData.Set(data);
    return Wire(p);
}

Bytes RankBattleStateUpdateNfy(std::uint8_t state, std::uint8_t stage)
{
    sGU_RANKBATTLE_BATTLE_STATE_UPDATE_NFY p;
    p.byBattleState = state;
    p.byStage = stage;
    return Wire(p);
}

Bytes RankBattleStageFinishNfy(std::uint8_t result, std::uint8_t team1Score, std::uint8_t team2Score)
{
    sGU_RANKBATTLE_BATTLE_STAGE_FINISH_NFY p;
    p.byStageResult = result;
    p.sStageScore.Set(std::vector<std::uint8_t>{team1Score, team2Score});
    return Wire(p);
}

Bytes RankBattleMatchFinishNfy(std::uint8_t winner, std::uint8_t team1Value, std::uint8_t team2Value, float bonus,
                               std::int32_t score)
{
    std::vector<std::uint8_t> record{winner, 0, team1Value, team2Value};
    std::uint32_t bonusBits = 0;
    // Copies the float's bits; a cast would turn 12.5 into 12, while the bits go out as
    // 0x41480000.
    std::memcpy(&bonusBits, &bonus, sizeof bonusBits);
    PutLadder(record, bonusBits, 4);
    PutLadder(record, static_cast<std::uint32_t>(score), 4);
    sGU_RANKBATTLE_BATTLE_MATCH_FINISH_NFY p;
    p.sMatchResult.Set(record);
    return Wire(p);
}

Bytes RankBattleEndNfy(std::uint8_t winner)
{
    sGU_RANKBATTLE_BATTLE_END_NFY p;
    p.byWinner = winner;
    return Wire(p);
}

Bytes RankBattleLeaveNfy()
{
    return Wire(sGU_RANKBATTLE_LEAVE_NFY{});
}

std::vector<Bytes> RankMatchStarts(Bytes arenaWorld)
{
    return {RankBattleMatchStartNfy(static_cast<std::int16_t>(kVyrResultOk)), std::move(arenaWorld)};
}

std::vector<Bytes> RankMatchIntro(std::uint32_t avatar, const std::array<float, 3>& at,
                                  const std::array<float, 3>& facing)
{
    // Only the horizontal part of the facing counts. With none, the direction falls back to +z,
    // which also avoids dividing by zero.
    const float length = std::sqrt(facing[0] * facing[0] + facing[2] * facing[2]);
    const float fx = length > 0 ? facing[0] / length : 0, fz = length > 0 ? facing[2] / length : 1;
    // Ahead of the avatar, facing it.
    constexpr float kForward = 6.0f;
    ObjectPlacement rival{.handle = kDemoRankRival, .direction = {-fx, 0, -fz}};
    // From the origin facing +z, the rival stands at z = 6 looking back along -z, and the teammate
    // at x = -2.5 looking along +z.
    rival.position[0] = at[0] + fx * kForward;
    rival.position[1] = at[1];
    rival.position[2] = at[2] + fz * kForward;
    // Beside the avatar, on its right, facing the way it does.
    constexpr float kAside = 2.5f;
    ObjectPlacement ally{.handle = kDemoRankAlly, .direction = {fx, 0, fz}};
    ally.position[0] = at[0] - fz * kAside;
    ally.position[1] = at[1];
    ally.position[2] = at[2] + fx * kAside;
    // Both players are created before the team notice that refers to them by handle.
    return {PlayerCreate(rival, 1, kDemoRankRivalName, 6.0f), PlayerCreate(ally, 1, kDemoRankAllyName, 6.0f),
            RankBattleTeamInfoNfy(avatar, kDemoRankRival), RankBattleStateUpdateNfy(2, 0)};
}

std::vector<Bytes> RankMatchStage()
{
    return {RankBattleStateUpdateNfy(3, 0), RankBattleStateUpdateNfy(4, 0), RankBattleStateUpdateNfy(5, 0)};
}

std::vector<Bytes> RankMatchFinishes()
{
    return {RankBattleStageFinishNfy(1, 1, 0), RankBattleMatchFinishNfy(1, 3, 1, 12.5f, 25)};
}

Bytes RankBattleTotalScoreUpdateNfy(std::uint32_t won, std::uint32_t drawn, std::uint32_t lost, float points)
{
    sGU_RANKBATTLE_TOTAL_SCORE_UPDATE_NFY p;
    // Bytes 0 to 7 stay zero; the counts fill 8 to 19 and the points 20 to 23.
    std::vector<std::uint8_t> record(24, 0);
    const std::uint32_t counts[3] = {won, drawn, lost};
    std::memcpy(record.data() + 8, counts, sizeof counts);
    std::memcpy(record.data() + 20, &points, sizeof points);
    p.sTotalScore.Set(record);
    return Wire(p);
}

std::vector<Bytes> RankMatchEnds(Bytes openWorld)
{
    // Takes away by handle the two players RankMatchIntro created, so a later match can create
    // them again under the same handles.
    return {RankBattleEndNfy(1),
            std::move(openWorld),
            ObjectDestroy(kDemoRankRival),
            ObjectDestroy(kDemoRankAlly),
            RankBattleLeaveNfy(),
            RankBattleTotalScoreUpdateNfy(kDemoRankWon, kDemoRankDrawn, kDemoRankLost, kDemoRankPoints)};
}

} // namespace vyr::netpeer
