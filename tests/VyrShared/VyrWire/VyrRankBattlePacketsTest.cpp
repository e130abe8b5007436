/*
 * Pins the byte layout of the ranked-battle packets by comparing written bodies with tables of
 * offset, width and little-endian value. Several of these bodies end in a block of raw bytes,
 * which the tests fill with one shared three-byte pattern; the check's last argument is then the
 * length of the fixed part before it. The final test goes the other way and copies raw bytes over
 * arena records, to pin their size and field order.
 */
#include "VyrShared/VyrWire/packets/VyrRankBattlePackets.h"

#include "VyrShared/VyrWire/VyrGameOpcodes.h"
#include "tests/VyrShared/VyrWire/WireLayoutCheck.h"

#include <array>
#include <cstring>

using wire_test::CheckLayout;

namespace rankbattlewire {

// Three bytes are not a whole number of six-byte arena entries, so the tests that use this treat
// the variable tail as plain bytes. Its distinct values show where the tail starts and where it
// ends.
constexpr std::array<std::uint8_t, 3> kTail = {0xE1, 0xE2, 0xE3};

TEST(VyrRankBattlePackets, TheBoardAndJoiningMatchTheirTables)
{
    sGU_RANKBATTLE_INFO_RES info;
    info.wResultCode = 500;
    info.byBattleMode = 2;
    info.dwRemainTime = 0x01020304;
    info.byArenaCount = 7;
    info.asArenaInfo.Set(kTail);
    // The arena count of 7 does not match the three tail bytes: the count is written as given, and
    // the body's length follows the tail, 10 + 3 = 13.
    CheckLayout(info, 13,
                {{0, 2, GU_RANKBATTLE_INFO_RES},
                 {2, 2, 500},
                 {4, 1, 2},
                 {5, 4, 0x01020304},
                 {9, 1, 7},
                 {10, 1, 0xE1},
                 {12, 1, 0xE3}},
                10);

    sGU_RANKBATTLE_JOIN_RES join;
    join.wResultCode = 501;
    join.hObject = 0x11111111;
    join.dwArena = 0x22222222;
    join.dwValue = 0x33333333;
    join.byArenaCount = 1;
    join.asArenaInfo.Set(kTail);
    // Three four-byte fields follow the result, so the count is at 16 and the tail starts at 17.
    CheckLayout(join, 20,
                {{0, 2, GU_RANKBATTLE_JOIN_RES},
                 {2, 2, 501},
                 {4, 4, 0x11111111},
                 {8, 4, 0x22222222},
                 {12, 4, 0x33333333},
                 {16, 1, 1},
                 {17, 1, 0xE1}},
                17);

    sGU_RANKBATTLE_JOIN_NFY joinNfy;
    joinNfy.dwArena = 0x44444444;
    CheckLayout(joinNfy, 6, {{0, 2, GU_RANKBATTLE_JOIN_NFY}, {2, 4, 0x44444444}});

    sGU_RANKBATTLE_LEAVE_RES leave;
    leave.wResultCode = 501;
    CheckLayout(leave, 4, {{0, 2, GU_RANKBATTLE_LEAVE_RES}, {2, 2, 501}});
    CheckLayout(sGU_RANKBATTLE_LEAVE_NFY{}, 2, {{0, 2, GU_RANKBATTLE_LEAVE_NFY}});

    sGU_RANKBATTLE_MATCH_START_NFY start;
    // A negative code checks that the field is signed but still takes two bytes: -3 is written as
    // 0xFFFD.
    start.wResultCode = -3;
    CheckLayout(start, 4, {{0, 2, GU_RANKBATTLE_MATCH_START_NFY}, {2, 2, 0xFFFD}});
}

TEST(VyrRankBattlePackets, TheTeamInformationHoldsItsOffsetsThenItsBlock)
{
    sGU_RANKBATTLE_BATTLE_TEAM_INFO_NFY team;
    team.wFirstValue = 0x0102;
    team.wSecondValue = 0x0304;
    team.byMemberCount = 5;
    team.wMemberInfo = 0x0506;
    team.wOwnTeamName = 0x0708;
    team.wEnemyTeamName = 0x090A;
    team.wBlockSize = 0x0B0C;
    team.sData.Set(kTail);
    // The single-byte member count shifts the later two-byte fields to odd offsets. Nothing here
    // sets the field at 13, so it is expected as 0; the block follows its size at 17.
    CheckLayout(team, 20,
                {{0, 2, GU_RANKBATTLE_BATTLE_TEAM_INFO_NFY},
                 {2, 2, 0x0102},
                 {4, 2, 0x0304},
                 {6, 1, 5},
                 {7, 2, 0x0506},
                 {9, 2, 0x0708},
                 {11, 2, 0x090A},
                 {13, 2, 0},
                 {15, 2, 0x0B0C},
                 {17, 1, 0xE1},
                 {19, 1, 0xE3}},
                17);
}

TEST(VyrRankBattlePackets, TheBattleNoticesMatchTheirTables)
{
    sGU_RANKBATTLE_BATTLE_STATE_UPDATE_NFY state;
    state.byBattleState = 3;
    state.byStage = 4;
    CheckLayout(state, 4, {{0, 2, GU_RANKBATTLE_BATTLE_STATE_UPDATE_NFY}, {2, 1, 3}, {3, 1, 4}});

    sGU_RANKBATTLE_BATTLE_PLAYER_STATE_NFY player;
    player.hPc = 0x55667788;
    player.byPCState = 2;
    CheckLayout(player, 7, {{0, 2, GU_RANKBATTLE_BATTLE_PLAYER_STATE_NFY}, {2, 4, 0x55667788}, {6, 1, 2}});

    sGU_RANKBATTLE_BATTLE_KILLSCORE_UPDATE_NFY kills;
    kills.byOwnKillScore = 9;
    kills.byEnemyKillScore = 8;
    CheckLayout(kills, 4, {{0, 2, GU_RANKBATTLE_BATTLE_KILLSCORE_UPDATE_NFY}, {2, 1, 9}, {3, 1, 8}});

    sGU_RANKBATTLE_BATTLE_STAGE_FINISH_NFY stage;
    stage.byStageResult = 1;
    stage.sStageScore.Set(kTail);
    CheckLayout(stage, 6, {{0, 2, GU_RANKBATTLE_BATTLE_STAGE_FINISH_NFY}, {2, 1, 1}, {3, 1, 0xE1}, {5, 1, 0xE3}}, 3);

    sGU_RANKBATTLE_BATTLE_MATCH_FINISH_NFY match;
    match.sMatchResult.Set(kTail);
    // This packet has no fixed field besides its opcode, so the raw result starts at 2.
    CheckLayout(match, 5, {{0, 2, GU_RANKBATTLE_BATTLE_MATCH_FINISH_NFY}, {2, 1, 0xE1}, {4, 1, 0xE3}}, 2);

    sGU_RANKBATTLE_BATTLE_END_NFY end;
    end.byWinner = 2;
    CheckLayout(end, 3, {{0, 2, GU_RANKBATTLE_BATTLE_END_NFY}, {2, 1, 2}});

    sGU_RANKBATTLE_TOTAL_SCORE_UPDATE_NFY total;
    total.byBattleMode = 1;
    total.sTotalScore.Set(kTail);
    CheckLayout(total, 6, {{0, 2, GU_RANKBATTLE_TOTAL_SCORE_UPDATE_NFY}, {2, 1, 1}, {3, 1, 0xE1}, {5, 1, 0xE3}}, 3);
}

TEST(VyrRankBattlePackets, TheRequestsAndTheScoreRecordMatchTheirTables)
{
    sUG_RANKBATTLE_INFO_REQ info;
    info.byBattleMode = 1;
    CheckLayout(info, 3, {{0, 2, 4117}, {2, 1, 1}});

    sUG_RANKBATTLE_JOIN_REQ join;
    join.hBoardObject = 0x01020304;
    join.rankBattleTblidx = 81;
    CheckLayout(join, 10, {{0, 2, 4118}, {2, 4, 0x01020304}, {6, 4, 81}});

    sUG_RANKBATTLE_LEAVE_REQ leave;
    leave.rankBattleTblidx = 82;
    CheckLayout(leave, 6, {{0, 2, 4119}, {2, 4, 82}});

    sGU_CHAR_RANKBATTLE_SCORE score;
    // The values run from 1 to 24, so the 1 at offset 2 and the 24 at offset 25 prove that the
    // 24-byte block is written whole, without padding after the opcode.
    for (std::size_t i = 0; i < score.sScoreInfo.bytes.size(); ++i)
        score.sScoreInfo.bytes[i] = static_cast<std::uint8_t>(i + 1);
    CheckLayout(score, 26, {{0, 2, 5046}, {2, 1, 1}, {25, 1, 24}});
}

// The board reads its arenas straight from the reply's rest: a padded record
// would put every arena after the first at the wrong bytes.
TEST(VyrRankBattlePackets, ArenaEntriesLieBackToBackInTheirSixBytes)
{
    const std::array<std::uint8_t, 12> rest = {0x04, 0x03, 0x02, 0x01, 0x06, 0x05, 0x0A, 0x00, 0x00, 0x00, 0xFF, 0xFF};
    std::array<sRANKBATTLE_ARENA_INFO, 2> arenas{};
    // Twelve bytes for two arenas means six each: a four-byte index and a two-byte count. Padding
    // to eight would break the build here, before the copy could read past the source bytes.
    static_assert(sizeof arenas == rest.size());
    std::memcpy(arenas.data(), rest.data(), rest.size());
    // The unary plus turns the field into a plain value. EXPECT_EQ takes its arguments by
    // reference, which does not suit a field that may be misaligned: the second arena's index lies
    // at byte 6.
    EXPECT_EQ(+arenas[0].rankBattleTblidx, 0x01020304u);
    EXPECT_EQ(+arenas[0].wRegisterCount, 0x0506u);
    // The second arena starts at byte 6, where 0A 00 00 00 reads as 10. With padded eight-byte
    // records it would start at byte 8 and give another number.
    EXPECT_EQ(+arenas[1].rankBattleTblidx, 10u);
    EXPECT_EQ(+arenas[1].wRegisterCount, 0xFFFFu);
}

} // namespace rankbattlewire
