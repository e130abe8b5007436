/*
 * Checks the written bytes of the tolvar state, join, leave, team, area and prize winner packets.
 * Plain packets go to CheckLayout with their size and rows; those with a list or an open tail also
 * pass the length of their fixed part. Names are checked by their first and last letters and the
 * zero after them. One team reply is cut short and read again, to see that only whole members are
 * kept.
 */
#include "VyrShared/VyrWire/packets/VyrTolvarPackets.h"

#include "VyrShared/VyrWire/VyrGameOpcodes.h"
#include "tests/VyrShared/VyrWire/WireLayoutCheck.h"

#include <array>
#include <bit>

using wire_test::CheckLayout;
using wire_test::Written;

namespace tolvarwire {

// The caller names the size to suit the member being filled, such as 40 for a team member and 68
// for an area. Bytes past 0xFF wrap to 0.
template <std::size_t N>
WireBytes<N> Record(std::uint8_t first)
{
    WireBytes<N> record;
    for (std::size_t i = 0; i < N; ++i)
        record.bytes[i] = static_cast<std::uint8_t>(first + i);
    return record;
}

// For tails that are as long as the bytes put into them; with three different bytes, checking the
// first and last shows a shift or a loss.
constexpr std::array<std::uint8_t, 3> kTail = {0xE1, 0xE2, 0xE3};

TEST(VyrTolvarPackets, TheStateUpdatesMatchTheirTables)
{
    sGU_TOLVAR_UPDATE_STATE_NFY state;
    state.sStateInfo.byState = 4;
    state.sStateInfo.abyReserved = Record<4>(0x51);
    // A negative countdown checks that the sign survives in all four bytes: -60 is expected as
    // 0xFFFFFFC4. The reserved bytes before it, 51 to 54 in hex, are read as the one word
    // 0x54535251.
    state.sStateInfo.nCountDown = -60;
    state.sStateInfo.wStateTag = 0x0A0B;
    CheckLayout(state, 13,
                {{0, 2, GU_TOLVAR_UPDATE_STATE_NFY},
                 {2, 1, 4},
                 {3, 4, 0x54535251},
                 {7, 4, static_cast<std::uint32_t>(-60)},
                 {11, 2, 0x0A0B}});

    // The match type takes offset 2 and pushes the state to 3. Nothing follows the countdown here,
    // so the body ends at 12.
    sGU_TOLVAR_UPDATE_MATCH_STATE_NFY match;
    match.byMatchType = 1;
    match.sMatchStateInfo.byMatchState = 6;
    match.sMatchStateInfo.abyReserved = Record<4>(0x61);
    match.sMatchStateInfo.nCountDown = 0x01020304;
    CheckLayout(
        match, 12,
        {{0, 2, GU_TOLVAR_UPDATE_MATCH_STATE_NFY}, {2, 1, 1}, {3, 1, 6}, {4, 4, 0x64636261}, {8, 4, 0x01020304}});
}

TEST(VyrTolvarPackets, RepliesWithTheirResultAloneMatchTheirTables)
{
    // Each reply is passed as a temporary and the lambda fills its own copy, so the four types
    // need no variables of their own.
    auto result = [](auto p, std::uint64_t opcode) {
        p.wResultCode = 501;
        CheckLayout(p, 4, {{0, 2, opcode}, {2, 2, 501}});
    };
    result(sGU_TOLVAR_LEAVE_INDIVIDUAL_RES{}, GU_TOLVAR_LEAVE_INDIVIDUAL_RES);
    result(sGU_TOLVAR_LEAVE_TEAM_RES{}, GU_TOLVAR_LEAVE_TEAM_RES);
    result(sGU_TOLVAR_LEAVE_TEAM_MEMBER_RES{}, GU_TOLVAR_LEAVE_TEAM_MEMBER_RES);
    result(sGU_TOLVAR_TREVIK_TELEPORT_RES{}, GU_TOLVAR_TREVIK_TELEPORT_RES);

    sGU_TOLVAR_JOIN_INDIVIDUAL_RES join;
    join.wResultCode = 500;
    join.wValue = 0x0102;
    join.byFlag = 1;
    CheckLayout(join, 7, {{0, 2, GU_TOLVAR_JOIN_INDIVIDUAL_RES}, {2, 2, 500}, {4, 2, 0x0102}, {6, 1, 1}});

    // Both join state packets carry three single bytes, but only this one puts a result code
    // before them: they start at 4 here and at 2 in the notice below.
    sGU_TOLVAR_JOIN_STATE_RES stateRes;
    stateRes.wResultCode = 502;
    stateRes.byValue1 = 7;
    stateRes.byValue2 = 8;
    stateRes.byValue3 = 9;
    CheckLayout(stateRes, 7, {{0, 2, GU_TOLVAR_JOIN_STATE_RES}, {2, 2, 502}, {4, 1, 7}, {5, 1, 8}, {6, 1, 9}});

    sGU_TOLVAR_JOIN_STATE_NFY stateNfy;
    stateNfy.byValue1 = 3;
    stateNfy.byValue2 = 2;
    stateNfy.byValue3 = 1;
    CheckLayout(stateNfy, 5, {{0, 2, GU_TOLVAR_JOIN_STATE_NFY}, {2, 1, 3}, {3, 1, 2}, {4, 1, 1}});

    sGU_TOLVAR_PROGRESS_MESSAGE_NFY progress;
    progress.byMessage = 12;
    CheckLayout(progress, 3, {{0, 2, GU_TOLVAR_PROGRESS_MESSAGE_NFY}, {2, 1, 12}});

    sGU_TOLVAR_SOCIAL_ACTION_NFY social;
    social.hSubject = 0x44332211;
    social.wAnimId = 0x6655;
    CheckLayout(social, 8, {{0, 2, GU_TOLVAR_SOCIAL_ACTION_NFY}, {2, 4, 0x44332211}, {6, 2, 0x6655}});

    sGU_TOLVAR_LEAVE_TEAM_MEMBER_NFY left;
    // The name takes a fixed 34 bytes, room for 17 two-byte units. The three letters use 2 to 7,
    // and the unit at 8 must be zero.
    left.awchMemberName.Set(u"Leo");
    CheckLayout(left, 36, {{0, 2, GU_TOLVAR_LEAVE_TEAM_MEMBER_NFY}, {2, 2, 'L'}, {6, 2, 'o'}, {8, 2, 0}});
}

TEST(VyrTolvarPackets, TeamRepliesCarryTheirNameThenTheirMembersPoints)
{
    sGU_TOLVAR_JOIN_TEAM_INFO_RES info;
    info.wResultCode = 500;
    // A member is 40 bytes, so the first ends at 44 with 0x10 + 39 = 0x37 and the second begins at
    // 45.
    info.asMember.Add(Record<40>(0x10));
    info.asMember.Add(Record<40>(0x40));
    CheckLayout(
        info, 5 + 2 * 40,
        {{0, 2, GU_TOLVAR_JOIN_TEAM_INFO_RES}, {2, 2, 500}, {4, 1, 2}, {5, 1, 0x10}, {44, 1, 0x37}, {45, 1, 0x40}}, 5);

    sGU_TOLVAR_JOIN_TEAM_RES team;
    team.wResultCode = 501;
    team.teamId = 0x0C0D0E0F;
    team.fPoint = 2.5f;
    team.wValue = 0x1234;
    // The name field keeps its 42 bytes, 14 to 55, however short the name: six letters end at 25,
    // zero follows at 26, and the member count stays at 56.
    team.awchTeamName.Set(u"Tigres");
    team.asMember.Add(Record<40>(0x20));
    CheckLayout(team, 57 + 40,
                {{0, 2, GU_TOLVAR_JOIN_TEAM_RES},
                 {2, 2, 501},
                 {4, 4, 0x0C0D0E0F},
                 {8, 4, std::bit_cast<std::uint32_t>(2.5f)},
                 {12, 2, 0x1234},
                 {14, 2, 'T'},
                 {24, 2, 's'},
                 {26, 2, 0},
                 {56, 1, 1},
                 {57, 1, 0x20},
                 {96, 1, 0x20 + 39}},
                57);

    // Without the result code and the team id, everything lies six bytes earlier than in the reply
    // above: the point at 2, the name at 8, the count at 50 and the members at 51.
    sGU_TOLVAR_JOIN_TEAM_NFY nfy;
    nfy.fPoint = -1.0f;
    nfy.wValue = 0x5678;
    nfy.awchTeamName.Set(u"Osos");
    nfy.asMember.Add(Record<40>(0x30));
    CheckLayout(nfy, 51 + 40,
                {{0, 2, GU_TOLVAR_JOIN_TEAM_NFY},
                 {2, 4, std::bit_cast<std::uint32_t>(-1.0f)},
                 {6, 2, 0x5678},
                 {8, 2, 'O'},
                 {14, 2, 's'},
                 {16, 2, 0},
                 {50, 1, 1},
                 {51, 1, 0x30}},
                51);

    // Nine members claimed, one whole and one cut short: one is read.
    team.asMember.Add(Record<40>(0x50));
    std::vector<std::uint8_t> bytes = Written(team);
    bytes[56] = 9;
    // Two members take 80 bytes after the count; dropping the last byte leaves 79, which is one
    // whole member and 39 bytes of the next.
    bytes.pop_back();
    sGU_TOLVAR_JOIN_TEAM_RES cut;
    CQelBodyReader reader(bytes);
    ASSERT_TRUE(cut.Read(reader));
    // ASSERT_EQ stops the test on a wrong size, because the next check indexes the first member.
    ASSERT_EQ(cut.asMember.size(), 1u);
    EXPECT_EQ(cut.asMember[0].bytes[0], 0x20);
}

TEST(VyrTolvarPackets, AreasJoinInformationAndPrizeWinnersMatchTheirTables)
{
    sGU_TOLVAR_TREVIK_INFO_RES areas;
    areas.wResultCode = 500;
    // An area is 68 bytes, so the first runs from 5 to 72, ending in 0x01 + 67 = 0x44, and the
    // second starts at 73.
    areas.asArea.Add(Record<68>(0x01));
    areas.asArea.Add(Record<68>(0x80));
    CheckLayout(areas, 5 + 2 * 68,
                {{0, 2, GU_TOLVAR_TREVIK_INFO_RES}, {2, 2, 500}, {4, 1, 2}, {5, 1, 0x01}, {72, 1, 0x44}, {73, 1, 0x80}},
                5);

    sGU_TOLVAR_JOIN_INFO_RES join;
    join.wResultCode = 503;
    join.byJoinState = 1;
    // No count stands before this tail: it starts at 5 and runs to the end of the body, here three
    // bytes further.
    join.sRegisterInfo.Set(kTail);
    CheckLayout(join, 8, {{0, 2, GU_TOLVAR_JOIN_INFO_RES}, {2, 2, 503}, {4, 1, 1}, {5, 1, 0xE1}, {7, 1, 0xE3}}, 5);

    // Both prize winner replies have the same members, with two words after the result code, so
    // their tail starts at 8 and the body is 8 + 3 = 11 bytes.
    auto winners = [](auto p, std::uint64_t opcode) {
        p.wResultCode = 500;
        p.wValue1 = 0x0102;
        p.wValue2 = 0x0304;
        p.sNameData.Set(kTail);
        CheckLayout(p, 11, {{0, 2, opcode}, {2, 2, 500}, {4, 2, 0x0102}, {6, 2, 0x0304}, {8, 1, 0xE1}, {10, 1, 0xE3}},
                    8);
    };
    winners(sGU_TOLVAR_PRIZEWINNER_NAME_RES{}, GU_TOLVAR_PRIZEWINNER_NAME_RES);
    winners(sGU_TOLVAR_PRIZEWINNER_TEAM_NAME_RES{}, GU_TOLVAR_PRIZEWINNER_TEAM_NAME_RES);
}

} // namespace tolvarwire
