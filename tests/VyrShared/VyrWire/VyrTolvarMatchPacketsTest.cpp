/*
 * Checks the bytes written for minor, major and final match notices. Where kinds share a layout, a
 * generic lambda fills the packet and the kind's opcode is passed in; the minor kind's differing
 * layouts are spelled out in a separate test. Record() supplies small counting blocks and kBlock a
 * tail of variable length. The list test also alters written bytes and reads them back, to see how
 * many records are taken when the count and the limits disagree.
 */
#include "VyrShared/VyrWire/packets/VyrTolvarMatchPackets.h"

#include "VyrShared/VyrWire/VyrGameOpcodes.h"
#include "tests/VyrShared/VyrWire/WireLayoutCheck.h"

#include <array>

using wire_test::CheckLayout;
using wire_test::Written;

namespace matchwire {

// N can't be deduced from the argument, so callers name it to suit the member being filled.
// Record<3>(0x10) holds the bytes 10 11 12 in hex; past 0xFF the count starts again at 0.
template <std::size_t N>
WireBytes<N> Record(std::uint8_t first)
{
    WireBytes<N> record;
    for (std::size_t i = 0; i < N; ++i)
        record.bytes[i] = static_cast<std::uint8_t>(first + i);
    return record;
}

// A block's head (two bytes, a size of 2) and its two bytes.
constexpr std::array<std::uint8_t, 6> kBlock = {0xB1, 0xB2, 2, 0, 0xD1, 0xD2};

// The three kinds share these layouts, each under its own opcode.
TEST(VyrTolvarMatchPackets, TheSharedNoticesMatchTheirTablesForEachKind)
{
    // One body serves all three kinds as long as their members have the same names; a member
    // missing from one kind stops the build. Apart from the opcode, the expected rows are
    // identical.
    auto state = [](auto p, std::uint64_t opcode) {
        p.byMatchState = 6;
        p.byFlag = 1;
        p.byStage = 2;
        p.dwTime = 0x01020304;
        CheckLayout(p, 9, {{0, 2, opcode}, {2, 1, 6}, {3, 1, 1}, {4, 1, 2}, {5, 4, 0x01020304}});
    };
    state(sGU_MATCH_MINORMATCH_STATE_UPDATE_NFY{}, GU_MATCH_MINORMATCH_STATE_UPDATE_NFY);
    state(sGU_MATCH_MAJORMATCH_STATE_UPDATE_NFY{}, GU_MATCH_MAJORMATCH_STATE_UPDATE_NFY);
    state(sGU_MATCH_FINALMATCH_STATE_UPDATE_NFY{}, GU_MATCH_FINALMATCH_STATE_UPDATE_NFY);

    auto player = [](auto p, std::uint64_t opcode) {
        p.hPc = 0xA1A2A3A4;
        p.byPcState = 3;
        CheckLayout(p, 7, {{0, 2, opcode}, {2, 4, 0xA1A2A3A4}, {6, 1, 3}});
    };
    player(sGU_MATCH_MINORMATCH_PLAYER_STATE_NFY{}, GU_MATCH_MINORMATCH_PLAYER_STATE_NFY);
    player(sGU_MATCH_MAJORMATCH_PLAYER_STATE_NFY{}, GU_MATCH_MAJORMATCH_PLAYER_STATE_NFY);
    player(sGU_MATCH_FINALMATCH_PLAYER_STATE_NFY{}, GU_MATCH_FINALMATCH_PLAYER_STATE_NFY);

    // Used for the major and final kinds only. The minor kind's score notice has another layout
    // and is checked in the next test.
    auto score = [](auto p, std::uint64_t opcode) {
        p.sScore = Record<2>(0x31);
        CheckLayout(p, 4, {{0, 2, opcode}, {2, 1, 0x31}, {3, 1, 0x32}});
    };
    score(sGU_MATCH_MAJORMATCH_UPDATE_SCORE_NFY{}, GU_MATCH_MAJORMATCH_UPDATE_SCORE_NFY);
    score(sGU_MATCH_FINALMATCH_UPDATE_SCORE_NFY{}, GU_MATCH_FINALMATCH_UPDATE_SCORE_NFY);

    // The winner starts at the odd offset 3, the two score bytes follow at 5 and 6, and the flag
    // lands on 7.
    auto stage = [](auto p, std::uint64_t opcode) {
        p.byStageResult = 2;
        p.wStageWinner = 0x0809;
        p.sScore = Record<2>(0x41);
        p.byFlag = 1;
        CheckLayout(p, 8, {{0, 2, opcode}, {2, 1, 2}, {3, 2, 0x0809}, {5, 1, 0x41}, {6, 1, 0x42}, {7, 1, 1}});
    };
    stage(sGU_MATCH_MAJORMATCH_STAGE_FINISH_NFY{}, GU_MATCH_MAJORMATCH_STAGE_FINISH_NFY);
    stage(sGU_MATCH_FINALMATCH_STAGE_FINISH_NFY{}, GU_MATCH_FINALMATCH_STAGE_FINISH_NFY);

    auto match = [](auto p, std::uint64_t opcode) {
        p.byMatchResult = 1;
        p.wMatchWinner = 0x0A0B;
        p.sScore = Record<2>(0x51);
        CheckLayout(p, 7, {{0, 2, opcode}, {2, 1, 1}, {3, 2, 0x0A0B}, {5, 1, 0x51}, {6, 1, 0x52}});
    };
    match(sGU_MATCH_MAJORMATCH_MATCH_FINISH_NFY{}, GU_MATCH_MAJORMATCH_MATCH_FINISH_NFY);
    match(sGU_MATCH_FINALMATCH_MATCH_FINISH_NFY{}, GU_MATCH_FINALMATCH_MATCH_FINISH_NFY);

    auto teams = [](auto p, std::uint64_t opcode) {
        p.byMatchDepth = 4;
        p.byMatchIndex = 5;
        p.byTeamCount = 2;
        p.wTeamInfoIndex = 0x0102;
        // The block goes in as it stands, head included, with no length before it: 7 fixed bytes
        // and 6 of block make 13. The block's own size word is at 9, and its last data byte, 0xD2,
        // is at 12.
        p.sData.Set(kBlock);
        CheckLayout(
            p, 13,
            {{0, 2, opcode}, {2, 1, 4}, {3, 1, 5}, {4, 1, 2}, {5, 2, 0x0102}, {7, 1, 0xB1}, {9, 2, 2}, {12, 1, 0xD2}},
            7);
    };
    teams(sGU_MATCH_MAJORMATCH_TEAM_INFO_NFY{}, GU_MATCH_MAJORMATCH_TEAM_INFO_NFY);
    teams(sGU_MATCH_FINALMATCH_TEAM_INFO_NFY{}, GU_MATCH_FINALMATCH_TEAM_INFO_NFY);
}

TEST(VyrTolvarMatchPackets, TheMinorMatchsOwnNoticesMatchTheirTables)
{
    // There is no byMatchDepth here, so the values after the opcode sit one byte earlier than in
    // the shared team layout: the block starts at 6 and the body ends at 12.
    sGU_MATCH_MINORMATCH_TEAM_INFO_NFY teams;
    teams.byMatchIndex = 1;
    teams.byTeamCount = 2;
    teams.wTeamInfoIndex = 0x0304;
    teams.sData.Set(kBlock);
    CheckLayout(teams, 12,
                {{0, 2, GU_MATCH_MINORMATCH_TEAM_INFO_NFY},
                 {2, 1, 1},
                 {3, 1, 2},
                 {4, 2, 0x0304},
                 {6, 1, 0xB1},
                 {8, 2, 2},
                 {10, 1, 0xD1}},
                6);

    sGU_MATCH_MINORMATCH_UPDATE_SCORE_NFY update;
    update.wTeam = 0x0405;
    update.byScore = 9;
    update.dwValue1 = 0x11121314;
    update.dwValue2 = 0x21222324;
    CheckLayout(update, 13,
                {{0, 2, GU_MATCH_MINORMATCH_UPDATE_SCORE_NFY},
                 {2, 2, 0x0405},
                 {4, 1, 9},
                 {5, 4, 0x11121314},
                 {9, 4, 0x21222324}});

    // No score follows the winner in this kind, so the body ends at 5 where the shared stage
    // layout goes on to 8.
    sGU_MATCH_MINORMATCH_STAGE_FINISH_NFY stage;
    stage.byStageResult = 1;
    stage.wStageWinner = 0x0607;
    CheckLayout(stage, 5, {{0, 2, GU_MATCH_MINORMATCH_STAGE_FINISH_NFY}, {2, 1, 1}, {3, 2, 0x0607}});

    sGU_MATCH_MINORMATCH_MATCH_FINISH_NFY match;
    match.byMatchResult = 2;
    match.wMatchWinner = 0x0809;
    match.byValue = 3;
    CheckLayout(match, 6, {{0, 2, GU_MATCH_MINORMATCH_MATCH_FINISH_NFY}, {2, 1, 2}, {3, 2, 0x0809}, {5, 1, 3}});

    sGU_MATCH_AWARDING_NFY award;
    // The words become 0x0110, 0x0210, 0x0310 and 0x0410, each with its own high byte, so their
    // order is checked. They end at 10, where the block begins.
    for (std::size_t i = 0; i < 4; ++i)
        award.awTeamNameIndex[i] = static_cast<std::uint16_t>(0x0100 * (i + 1) + 0x10);
    award.sData.Set(kBlock);
    CheckLayout(award, 16,
                {{0, 2, GU_MATCH_AWARDING_NFY},
                 {2, 2, 0x0110},
                 {4, 2, 0x0210},
                 {6, 2, 0x0310},
                 {8, 2, 0x0410},
                 {10, 1, 0xB1},
                 {12, 2, 2},
                 {15, 1, 0xD2}},
                10);
}

TEST(VyrTolvarMatchPackets, ScoreAndSelectionListsHoldTheRecordsCarried)
{
    // A record is three bytes. The two-byte row at 3 reads the bytes 10 11 as the word 0x1110, and
    // the second record begins at 3 + 3 = 6.
    sGU_MATCH_MINORMATCH_TEAM_SCORE_NFY scores;
    scores.aTeamScore.Add(Record<3>(0x10));
    scores.aTeamScore.Add(Record<3>(0x20));
    CheckLayout(scores, 9,
                {{0, 2, GU_MATCH_MINORMATCH_TEAM_SCORE_NFY}, {2, 1, 2}, {3, 2, 0x1110}, {5, 1, 0x12}, {6, 1, 0x20}}, 3);

    // The team word moves the count to 4 and the records to 5, which is why the longer case below
    // patches its count at offset 4.
    sGU_MATCH_MINORMATCH_SELECTION_NFY selection;
    selection.wTeam = 0x0A0B;
    selection.aSelection.Add(Record<3>(0x30));
    CheckLayout(selection, 8,
                {{0, 2, GU_MATCH_MINORMATCH_SELECTION_NFY}, {2, 2, 0x0A0B}, {4, 1, 1}, {5, 1, 0x30}, {7, 1, 0x32}}, 5);

    // Nine team scores claimed, two carried and one cut short: two are read.
    std::vector<std::uint8_t> bytes = Written(scores);
    // Seven bytes now follow the count: two whole records of three and one byte left over. The
    // read must still succeed and leave the remainder out.
    bytes[2] = 9;
    bytes.push_back(0x77);
    sGU_MATCH_MINORMATCH_TEAM_SCORE_NFY cut;
    CQelBodyReader reader(bytes);
    ASSERT_TRUE(cut.Read(reader));
    EXPECT_EQ(cut.aTeamScore.size(), 2u);

    // Twenty selections claimed and carried: fifteen are read.
    sGU_MATCH_MINORMATCH_SELECTION_NFY many;
    // Only fifteen records go in through Add(). The count and the remaining bytes are then put
    // straight into the written form, 5 + 20 * 3 = 65 bytes, so all twenty claimed records are
    // really present and only the limit can explain a result of fifteen.
    for (int i = 0; i < 15; ++i)
        many.aSelection.Add(Record<3>(static_cast<std::uint8_t>(i)));
    std::vector<std::uint8_t> more = Written(many);
    more[4] = 20;
    more.resize(5 + 20 * 3, 0x55);
    sGU_MATCH_MINORMATCH_SELECTION_NFY capped;
    CQelBodyReader moreReader(more);
    ASSERT_TRUE(capped.Read(moreReader));
    EXPECT_EQ(capped.aSelection.size(), 15u);
}

TEST(VyrTolvarMatchPackets, TheBlockHeadIsTwoBytesThenTheDataSize)
{
    // The head has no opcode, so its rows begin at 0. It has the same shape as the start of
    // kBlock, where the size counts the data bytes and not the head.
    SMatchBlockHead head;
    head.abyHead = Record<2>(0x61);
    head.wDataSize = 0x0102;
    CheckLayout(head, 4, {{0, 1, 0x61}, {1, 1, 0x62}, {2, 2, 0x0102}});
}

} // namespace matchwire
