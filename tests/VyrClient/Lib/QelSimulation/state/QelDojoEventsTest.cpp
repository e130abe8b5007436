// The dojo events, the dojo state and the scramble's sides as the avatar's
// dojo record applies them: what each changes and which notices it passes on.
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Battle.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Content.h"
#include "VyrClient/Lib/QelSimulation/state/QelDojo.h"
#include "tests/VyrClient/Lib/QelSimulation/InventoryTestSupport.h"
#include "tests/VyrClient/Lib/QelSimulation/SLTestSupport.h"
#include "VyrShared/VyrWire/records/VyrDojoBriefRecord.h"
#include "VyrShared/VyrWire/records/VyrRecordBytes.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

namespace qeldojoeventstest {

using namespace invtest;

// The fixture makes records for these two indices, so a test can tell an event for the scramble's
// dojo from one for another dojo that is also known. The indices 42, 77 and 99 used further down
// have no record.
constexpr std::uint32_t kScrambleDojo = 4;
constexpr std::uint32_t kOtherDojo = 6;
constexpr std::uint32_t kAttGuild = 700; // team 0
constexpr std::uint32_t kDefGuild = 800; // team 1
// A fixed present makes the time left exact: an end of 100300 leaves 300.
constexpr std::int64_t kNow = 100000;

// Gives each test an avatar whose dojo has two records, a fixed clock and no scramble yet. The
// tests raise events through the static generator and read the outcome from the dojo, so the path
// from message to state is covered as well.
class DojoEventsTest : public InventoryFixture
{
protected:
    // The briefs must be in the avatar information before MakeAvatar, because the dojo takes its
    // records from there when it is created. The clock can be set only afterwards, once there is a
    // dojo to set it on.
    void SetUp() override
    {
        InventoryFixture::SetUp();
        SDojoBriefRecord briefs[2];
        briefs[0].guildId = kDefGuild;
        briefs[0].dojoTblidx = kScrambleDojo;
        briefs[0].byLevel = 3;
        briefs[1].guildId = 900;
        briefs[1].dojoTblidx = kOtherDojo;
        briefs[1].byLevel = 1;
        Info().byDojoCount = 2;
        for (int i = 0; i < 2; ++i) {
            // The avatar information holds a dojo as the bytes of its record, so the brief is
            // serialised first and not copied as a struct.
            const auto bytes = Vyr_RecordBytes<SDojoBriefRecord::kBytes>(briefs[i]);
            std::copy(bytes.begin(), bytes.end(), Info().abyDojo[i]);
        }
        MakeAvatar();
        dojo = avatar->GetDojo();
        dojo->SetClock([] { return kNow; });
    }

    // Guild event 0 reads the guild's id from the first four bytes of its buffer; the rest stays
    // zero. The buffer is larger than the 651 bytes GuildTest passes for the same event.
    void AvatarInGuild(std::uint32_t guild)
    {
        std::vector<std::uint8_t> info(1024, 0);
        std::memcpy(info.data(), &guild, sizeof guild);
        CQelSLEventGenerator::SLGuildEvent(0, 0xFFFFFFFF, info.data(), nullptr);
    }
    // The message names the defender before the attacker, while the teams are numbered the other
    // way round: the attacker becomes team 0 and the defender team 1.
    void Sides()
    {
        CQelSLEventGenerator::ScrambleDefaultInfo(kScrambleDojo, kDefGuild, kAttGuild, L"Defenders", L"Attackers",
                                                  defEmblem.data(), attEmblem.data());
    }
    // The end is an absolute time on the same scale as the dojo's clock, not a duration.
    void State(std::uint32_t dojoIndex, std::uint8_t state, std::uint64_t end)
    {
        CQelSLEventGenerator::DojoState(dojoIndex, state, end);
    }

    // An emblem arrives as pairs of type and colour and is stored as three types followed by three
    // colours, so 1, 11, 2, 12, 3, 13 becomes 1, 2, 3, 11, 12, 13. The values all differ, so a
    // misplaced byte shows.
    std::array<std::uint8_t, 6> defEmblem{1, 11, 2, 12, 3, 13};
    std::array<std::uint8_t, 6> attEmblem{4, 14, 5, 15, 6, 16};
    // Belongs to the avatar; the fixture only borrows it.
    CQelDojo* dojo = nullptr;
};

// The rows act on one scramble in order, and each starts from what the earlier ones left. The
// third row therefore still expects state 2 and 300, set by the second.
TEST_F(DojoEventsTest, TheScrambleDojosStateSetsItsTimeAndStateZeroClearsOnlyAfterAnotherState)
{
    AvatarInGuild(kAttGuild);
    Sides();
    ASSERT_NE(dojo->GetTeam(0), nullptr);
    EXPECT_EQ(dojo->GetScramble()->uiAvatarTeam, 0u) << "the avatar's guild is team 0";
    // Made after the sides are in, and listening to the state notice alone, so the count starts
    // from zero.
    sltest::Recorder notes({&g_EventDojoStateNotify});

    // The offset is added to kNow. The stored state and the time left are compared only in rows
    // that keep the teams, so in the last row those two values are not checked.
    const struct {
        std::uint32_t dojo;
        std::uint8_t state;
        std::int64_t endOffset;
        std::uint32_t storedState;
        float timeLeft;
        bool teamsKept;
        const char* why;
    } rows[] = {
        {kScrambleDojo, 0, 50, 0, 50.0f, true, "state 0 while the stored state is 0 clears nothing"},
        {kScrambleDojo, 2, 300, 2, 300.0f, true, "the time left counts from now"},
        {kOtherDojo, 5, 900, 2, 300.0f, true, "another dojo's state changes nothing of the scramble"},
        {kScrambleDojo, 3, -20, 3, 0.0f, true, "an end already past leaves no time"},
        {kScrambleDojo, 0, 10, 0, 0.0f, false, "state 0 after another state clears the scramble"},
    };
    int expectedNotices = 0;
    for (const auto& r : rows) {
        State(r.dojo, r.state, static_cast<std::uint64_t>(kNow + r.endOffset));
        // Every row expects one more notice, also the one for another dojo and the one that clears
        // the scramble.
        ++expectedNotices;
        EXPECT_EQ(notes.Count(g_EventDojoStateNotify), expectedNotices) << r.why;
        if (r.teamsKept) {
            EXPECT_EQ(dojo->GetScramble()->uiState, r.storedState) << r.why;
            EXPECT_EQ(dojo->GetScramble()->fTimeLeft, r.timeLeft) << r.why;
        }
        EXPECT_EQ(dojo->GetTeam(0) != nullptr, r.teamsKept) << r.why;
    }
    // A cleared scramble has no dojo, and its avatar team is 3, which is neither side. DojoTest
    // finds the same 3 before any scramble was set.
    EXPECT_EQ(dojo->GetScramble()->uiScrambleDojo, 0xFFFFFFFFu);
    EXPECT_EQ(dojo->GetScramble()->uiAvatarTeam, 3u);
    EXPECT_NE(dojo->GetDojoInfo(kScrambleDojo), nullptr) << "the dojo records stay";
}

// Three messages arrive: one for a dojo without a record, one that is taken, and one that comes
// too late. The single notice at the end belongs to the second.
TEST_F(DojoEventsTest, TheSidesAreTakenOnceWithTheirNamesAndEmblems)
{
    sltest::Recorder notes({&g_EventScrambleDefaultInfoNotify});
    CQelSLEventGenerator::ScrambleDefaultInfo(99, kDefGuild, kAttGuild, L"D", L"A", defEmblem.data(), attEmblem.data());
    EXPECT_EQ(dojo->GetTeam(0), nullptr) << "an unknown dojo";
    Sides();
    ASSERT_NE(dojo->GetTeam(1), nullptr);
    EXPECT_EQ(dojo->GetScramble()->uiScrambleDojo, kScrambleDojo);
    // Team 1 is also the answer for an avatar in neither guild, so a 1 here does not prove that
    // the avatar belongs to the defenders.
    EXPECT_EQ(dojo->GetScramble()->uiAvatarTeam, 1u) << "the avatar is in neither guild";
    const sQelScrambleTeam& att = *dojo->GetTeam(0);
    const sQelScrambleTeam& def = *dojo->GetTeam(1);
    EXPECT_EQ(att.uiGuildId, kAttGuild);
    EXPECT_EQ(def.uiGuildId, kDefGuild);
    EXPECT_STREQ(att.wszGuildName, L"Attackers");
    EXPECT_STREQ(def.wszGuildName, L"Defenders");
    // The parentheses around both arrays are needed, since the preprocessor would otherwise split
    // the macro's arguments at the commas inside the braces.
    EXPECT_EQ((std::array<std::uint8_t, 6>{att.abyEmblem[0], att.abyEmblem[1], att.abyEmblem[2], att.abyEmblem[3],
                                           att.abyEmblem[4], att.abyEmblem[5]}),
              (std::array<std::uint8_t, 6>{4, 5, 6, 14, 15, 16}))
        << "types first, then colours";
    EXPECT_EQ(notes.Count(g_EventScrambleDefaultInfoNotify), 1);

    // This dojo has a record, so the message is refused because sides are already held and not
    // because the dojo is unknown.
    CQelSLEventGenerator::ScrambleDefaultInfo(kOtherDojo, 1, 2, L"X", L"Y", defEmblem.data(), attEmblem.data());
    EXPECT_EQ(dojo->GetScramble()->uiScrambleDojo, kScrambleDojo) << "a second one is ignored";
    EXPECT_STREQ(dojo->GetTeam(0)->wszGuildName, L"Attackers");
    EXPECT_EQ(notes.Count(g_EventScrambleDefaultInfoNotify), 1);
}

TEST_F(DojoEventsTest, PointsAndSealsChangeOnlyTheScramblesDojo)
{
    Sides();
    sltest::Recorder notes({&g_EventDojoNotify});
    // Bytes 4 to 7 hold the counts and bytes 8 to 23 four 32-bit scores, with the defender before
    // the attacker in each pair. The counts put the first pair before the second, but the scores
    // come the other way round: 10 and 20 are second scores, 30 and 40 first scores.
    std::array<std::uint8_t, 24> points{};
    points[4] = 1;
    points[5] = 2;
    points[6] = 3;
    points[7] = 4;
    const std::uint32_t scores[] = {10, 20, 30, 40};
    std::memcpy(points.data() + 8, scores, sizeof scores);

    CQelSLEventGenerator::DojoEvent(11, kOtherDojo, points.data(), nullptr, nullptr);
    EXPECT_EQ(notes.Count(g_EventDojoNotify), 0) << "another dojo's points raise nothing";
    EXPECT_EQ(dojo->GetTeam(0)->byFirstCount, 0);
    CQelSLEventGenerator::DojoEvent(11, kScrambleDojo, points.data(), nullptr, nullptr);
    EXPECT_EQ(notes.Count(g_EventDojoNotify), 1);
    const sQelScrambleTeam& att = *dojo->GetTeam(0);
    const sQelScrambleTeam& def = *dojo->GetTeam(1);
    EXPECT_EQ(def.byFirstCount, 1);
    EXPECT_EQ(att.byFirstCount, 2);
    EXPECT_EQ(def.bySecondCount, 3);
    EXPECT_EQ(att.bySecondCount, 4);
    EXPECT_EQ(def.uiSecondScore, 10u);
    EXPECT_EQ(att.uiSecondScore, 20u);
    EXPECT_EQ(def.uiFirstScore, 30u);
    EXPECT_EQ(att.uiFirstScore, 40u);

    // For event 8 the second argument is the seal's id and not a dojo index. An unknown id adds a
    // seal with owner and place; a known one takes the new owner only.
    std::uint8_t owner = 2;
    std::array<std::uint8_t, 8> pos{1, 2, 3, 4, 5, 6, 7, 8};
    CQelSLEventGenerator::DojoEvent(8, 55, &owner, pos.data(), nullptr);
    // Must be asserted before the lookups below, because indexing the map would itself add a
    // missing seal.
    ASSERT_EQ(dojo->GetScramble()->mapSeal.count(55), 1u);
    EXPECT_EQ(dojo->GetScramble()->mapSeal[55].byOwner, 2);
    EXPECT_EQ(dojo->GetScramble()->mapSeal[55].abyPos[7], 8);
    owner = 1;
    std::array<std::uint8_t, 8> moved{9, 9, 9, 9, 9, 9, 9, 9};
    CQelSLEventGenerator::DojoEvent(8, 55, &owner, moved.data(), nullptr);
    EXPECT_EQ(dojo->GetScramble()->mapSeal[55].byOwner, 1);
    EXPECT_EQ(dojo->GetScramble()->mapSeal[55].abyPos[7], 8) << "a known seal keeps its place";

    // The owner is what seal 55 should show after the row: the team's number plus one, or 0 for
    // neither team. The last three rows expect the 0 left by the third, since their events are
    // ignored.
    const struct {
        std::uint32_t dojo, seal, guild;
        int owner;
        bool noticed;
        const char* why;
    } owners[] = {
        {kScrambleDojo, 55, kDefGuild, 2, true, "team 1's guild"},
        {kScrambleDojo, 55, kAttGuild, 1, true, "team 0's guild"},
        {kScrambleDojo, 55, 12345, 0, true, "neither team's guild"},
        {kScrambleDojo, 56, kAttGuild, 0, false, "an unknown seal changes nothing"},
        {kOtherDojo, 55, kAttGuild, 0, false, "not the scramble's dojo"},
        {77, 55, kAttGuild, 0, false, "no such dojo"},
    };
    for (const auto& o : owners) {
        // Counting from here checks each row's own notice, whatever the earlier events raised.
        const int before = notes.Count(g_EventDojoNotify);
        std::uint32_t seal = o.seal, guild = o.guild;
        CQelSLEventGenerator::DojoEvent(12, o.dojo, &seal, &guild, nullptr);
        EXPECT_EQ(dojo->GetScramble()->mapSeal[55].byOwner, o.owner) << o.why;
        EXPECT_EQ(notes.Count(g_EventDojoNotify) - before, o.noticed ? 1 : 0) << o.why;
    }
    // Asked through count, as indexing would create the very seal that must not exist.
    EXPECT_EQ(dojo->GetScramble()->mapSeal.count(56), 0u);

    // Of 0x1203 the low byte, 3, is what remains as the proposal index.
    CQelSLEventGenerator::DojoEvent(7, 0x1203, nullptr, nullptr, nullptr);
    EXPECT_EQ(dojo->GetScramble()->byTeleportProposalIndex, 3);
}

TEST_F(DojoEventsTest, BriefsLevelsAndDestructionKeepTheRecords)
{
    std::vector<std::pair<int, std::uint32_t>> told;
    sltest::Recorder notes({&g_EventDojoNotify});
    // Keeps type and parameter of the notices in order of arrival, so the final comparison checks
    // which events were passed on, their order and the dojo they name.
    notes.onMessage = [&](RWS::CMsg& msg) {
        const auto& n = *static_cast<const SQelEventDojoNotify*>(msg.pData);
        told.emplace_back(n.byDojoEventType, n.uiParam);
    };
    sVYR_DOJO_BRIEF brief{555, 9, 2, {1, 2, 3, 4, 5, 6}};
    // A new brief carries its dojo index inside the record. The event's own second argument is 0
    // here, yet the notice names dojo 9.
    CQelSLEventGenerator::DojoEvent(0, 0, &brief, nullptr, nullptr);
    ASSERT_NE(dojo->GetDojoInfo(9), nullptr);
    EXPECT_EQ(dojo->GetDojoInfo(9)->uiGuildId, 555u);
    std::uint8_t level = 4;
    CQelSLEventGenerator::DojoEvent(1, 9, &level, nullptr, nullptr);
    EXPECT_EQ(dojo->GetDojoInfo(9)->byLevel, 4);
    // Dojo 42 has no record, so neither this level nor the end sent for it below may appear among
    // the notices.
    CQelSLEventGenerator::DojoEvent(1, 42, &level, nullptr, nullptr);
    CQelSLEventGenerator::DojoEvent(3, 9, nullptr, nullptr, nullptr);
    CQelSLEventGenerator::DojoEvent(5, 42, nullptr, nullptr, nullptr);
    // The record goes away, but the notice for it still names dojo 9.
    CQelSLEventGenerator::DojoEvent(5, 9, nullptr, nullptr, nullptr);
    EXPECT_EQ(dojo->GetDojoInfo(9), nullptr);
    EXPECT_EQ(told, (std::vector<std::pair<int, std::uint32_t>>{{0, 9}, {1, 9}, {3, 9}, {5, 9}}))
        << "an unknown dojo's level or end raises nothing";
}

} // namespace qeldojoeventstest
