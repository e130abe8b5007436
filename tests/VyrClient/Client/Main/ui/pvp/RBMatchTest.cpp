// The rank battle's match: the hub builds the battle's dialogs when the arena
// concept starts and frees them when it ends; the introduction chains its
// movies by the teams' sizes; the side dialog lists the rivals and the stage
// score; the result reads its record by the avatar's team.
#include "tests/VyrClient/Client/Main/ui/framework/AvatarWorld.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogsTestSupport.h"

#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/CSideDialogManager.h"
#include "VyrClient/Client/Main/ui/pvp/CRBBattleInfoGui.h"
#include "VyrClient/Client/Main/ui/pvp/CRBDirectionGui.h"
#include "VyrClient/Client/Main/ui/hud/CCounterGui.h"
#include "VyrClient/Client/Main/ui/pvp/CRBGui.h"
#include "VyrClient/Client/Main/ui/pvp/CRBResultGui.h"
#include "VyrClient/Lib/QelSimulation/content/concepts/QelRankBattle.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Content.h"
#include "VyrClient/Lib/QelSimulation/triggers/QelSLAvatarPartsLink.h"
#include "gui/widgets/CFlash.h"
#include "gui/widgets/CStaticBox.h"
#include "shared/tables/TableContainer.h"
#include "tools/dialogs/GameScriptWriter.h"
#include "tests/support/WrittenOnce.h"

#include <cstring>
#include <limits>
#include <memory>
#include <vector>

namespace rbmatchtest {

// Serial written for the avatar's own record in the team lists, which the battle needs to tell the
// avatar's team from the rivals'.
constexpr std::uint32_t kAvatar = 70;

// Drives the battle from its two ends. The play concept makes the hub build or free its dialogs,
// and CQelSLEventGenerator raises what the server would report: join, teams, states, stage and
// match results. The tests then read the dialogs through the hub. The usual order is ArenaStarts,
// then Teams, then a state or a result, because the dialogs must exist to hear the events and the
// teams must be known to sort blue from red.
class RBMatchTest : public dlgtest::GuiFixture
{
protected:
    void SetUp() override
    {
        GuiFixture::SetUp();
        // The dialogs' scripts must be in the working folder before a dialog is built. An ASSERT
        // that fails in SetUp makes googletest skip the test's body, though TearDown still runs.
        ASSERT_TRUE(
            vyr_tests::WrittenOnce::CopyInto("game set", &vyr_dialogs_tools::GameScriptWriter::WriteGameSet, "."));
        // Rule 80 has battle mode 0 and is the one Teams joins; rule 81 has mode 1 and serves the
        // party room test. Both give the result 30 seconds through MatchFinishTime.
        ASSERT_TRUE(
            dlgtest::WriteTable("CRankBattleTable", "table_rankbattle_data",
                                {{"Tblidx", "Rule_Type", "Battle_Mode", "Name", "Info_Index", "MatchFinishTime"},
                                 {{"80", "0", "0", "Valle", "4294967295", "30"},
                                  {"81", "0", "1", "Cumbre", "4294967295", "30"}}}));
        tables = std::make_unique<CTableContainer>();
        ASSERT_TRUE(dlgtest::LoadTables(*tables, {{CTableContainer::TABLE_RANKBATTLE, "table_rankbattle_data"}}));
        // The global only borrows the container; the fixture's unique_ptr owns it.
        g_pTableContainer = tables.get();
        CDialogManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
        API_LinkSLAvatarParts();
        world = std::make_unique<dlgtest::AvatarWorld>();
        concepts = std::make_unique<CQelWorldConcept>();
        // The hub comes last, once the tables, the dialog manager, the avatar and the concepts it
        // works with are in place.
        CRBGui::CreateInstance();
    }
    void TearDown() override
    {
        // Taken down in the reverse order of SetUp, so the hub and its dialogs go while the
        // concepts, the avatar and the managers still exist.
        CRBGui::DeleteInstance();
        concepts.reset();
        world.reset();
        CDialogManager::DestoryInstance();
        // Cleared before the container is freed, so the global never points at a dead table.
        g_pTableContainer = nullptr;
        tables.reset();
        GuiFixture::TearDown();
    }
    // Applied for the valley, then the teams: the avatar in `avatarTeam`, the others as given.
    void Teams(std::uint8_t avatarTeam,
               const std::vector<std::tuple<std::uint32_t, std::uint8_t, std::uint8_t>>& others)
    {
        // The join comes first and names rule 80, the row the result later takes its 30 seconds
        // from.
        CQelSLEventGenerator::RBJoin(false, 0xFFFFFFFF, 80, 0, 0, nullptr);
        std::vector<std::uint8_t> members;
        // Appends one six-byte record: the serial in four bytes, lowest first, then the team and
        // the state. Serial 0x1502 in team 1 with state 2 becomes 02 15 00 00 01 02.
        const auto add = [&members](std::uint32_t serial, std::uint8_t team, std::uint8_t state) {
            for (int i = 0; i < 4; ++i)
                members.push_back(static_cast<std::uint8_t>(serial >> (8 * i)));
            members.push_back(team);
            members.push_back(state);
        };
        // The avatar's record goes first, in state 2, the state of a fighter still standing.
        add(kAvatar, avatarTeam, 2);
        for (const auto& [serial, team, state] : others)
            add(serial, team, state);
        // The count is in records, not bytes: the avatar and three others make 24 bytes, so 4.
        // Both team names are empty, with length 0.
        CQelSLEventGenerator::RBBattleTeamInfo(0, 0, static_cast<std::uint8_t>(members.size() / 6), members.data(), L"",
                                               L"", 0, 0);
    }
    // The hub answers the added concept by building its dialogs, so a pointer taken from Hub() is
    // good only after this call.
    void ArenaStarts() { concepts->AddWorldPlayConcept(WORLD_PLAY_RANK_BATTLE); }
    CQelRankBattle& Rb() const { return *world->avatar->GetRankBattle(); }
    static CRBGui& Hub() { return *CRBGui::GetInstance(); }

    std::unique_ptr<CTableContainer> tables;
    std::unique_ptr<dlgtest::AvatarWorld> world;
    std::unique_ptr<CQelWorldConcept> concepts;
};

// Follows the hub through one whole battle: nothing before the concept, every dialog and the
// direction mode with it, the counter shown and hidden, and null pointers once the concept is
// gone.
TEST_F(RBMatchTest, TheArenaConceptBuildsAndFreesTheBattleDialogs)
{
    // A foreign concept is added and removed first, to show that the hub looks at which concept
    // starts and not just that one does.
    concepts->AddWorldPlayConcept(WORLD_PLAY_TOLVAR);
    EXPECT_FALSE(Hub().IsCreated()) << "another concept builds nothing";
    concepts->RemoveWorldPlayConcept(WORLD_PLAY_TOLVAR);
    ArenaStarts();
    ASSERT_TRUE(Hub().IsCreated());
    EXPECT_NE(Hub().GetResultGui(), nullptr);
    EXPECT_NE(Hub().GetDirectionGui(), nullptr);
    ASSERT_NE(Hub().GetCounterGui(), nullptr);
    EXPECT_EQ(Hub().GetCounterGui()->GetQuadrant(), 3) << "down and right of its place";
    EXPECT_NE(Hub().GetNarrationGui(), nullptr);
    ASSERT_NE(Hub().GetBattleInfoGui(), nullptr);
    EXPECT_FALSE(Hub().IsCounterShown());
    // The introduction's direction mode, with its play concept, once.
    CDialogManager* dialogs = CDialogManager::GetInstance();
    EXPECT_TRUE(dialogs->IsMode(CDialogManager::DIALOGMODE_NARRATION));
    EXPECT_TRUE(concepts->IsActivePlayConcept(WORLD_PLAY_DIRECT));
    // Entering the mode a second time must not stack it: the single stage update below has to be
    // enough to end both the mode and its play concept.
    Hub().DirectionMode(1);
    EXPECT_TRUE(concepts->IsActivePlayConcept(WORLD_PLAY_DIRECT));
    Teams(1, {{0x1500, 2, 2}});
    // State 3 is a stage being fought, and the second argument is the stage, counted from 0.
    CQelSLEventGenerator::RBBattleStateUpdate(3, 0);
    EXPECT_FALSE(dialogs->IsMode(CDialogManager::DIALOGMODE_NARRATION)) << "the stage ends the direction mode";
    EXPECT_FALSE(concepts->IsActivePlayConcept(WORLD_PLAY_DIRECT));
    Hub().SetCounterTime(9.5f);
    EXPECT_TRUE(Hub().IsCounterShown());
    Hub().HideCounterTime();
    EXPECT_FALSE(Hub().IsCounterShown());
    // Removing the concept must also clear the hub's pointers, or a later caller would reach freed
    // dialogs.
    concepts->RemoveWorldPlayConcept(WORLD_PLAY_RANK_BATTLE);
    EXPECT_FALSE(Hub().IsCreated());
    EXPECT_EQ(Hub().GetResultGui(), nullptr);
    EXPECT_EQ(Hub().GetBattleInfoGui(), nullptr);
    EXPECT_EQ(Hub().GetDirectionGui(), nullptr);
}

// Built twice, the first set is freed and the side dialog stays registered.
TEST_F(RBMatchTest, ABattleStartedAgainGetsFreshDialogs)
{
    ArenaStarts();
    // ArenaStarts has already built one set; this direct call makes the hub replace it.
    Hub().Create();
    ASSERT_TRUE(Hub().IsCreated());
    ASSERT_NE(Hub().GetBattleInfoGui(), nullptr);
    // The interface holds the new set, not the first one.
    EXPECT_EQ(CQelPLGuiManager::GetInstance()->FindPLGui("RBResultGui"), Hub().GetResultGui());
    EXPECT_EQ(CQelPLGuiManager::GetInstance()->FindPLGui("RBDirectionGui"), Hub().GetDirectionGui());
    Teams(1, {{0x1500, 2, 2}});
    // The side dialog opens through its registration, so its opening here shows that freeing the
    // first set did not take the second set's registration away.
    CQelSLEventGenerator::RBBattleStateUpdate(3, 0);
    EXPECT_TRUE(CSideDialogManager::GetInstance()->IsOpenDialog(CRBBattleInfoGui::kSideDialogId));
}

// Steps the introduction frame by frame and notes the order in which its movies first appear, then
// checks what each later stage hides.
TEST_F(RBMatchTest, TheIntroductionPlaysTheRedTeamThenTheBlueThenTheVersus)
{
    ArenaStarts();
    // Two red fighters, three blue (the avatar's team is blue).
    Teams(1, {{0x1501, 1, 2}, {0x1502, 1, 2}, {0x1510, 2, 2}, {0x1511, 2, 2}});
    CRBDirectionGui& direction = *Hub().GetDirectionGui();
    EXPECT_FALSE(direction.GetDirection()->IsVisible());
    // Over the whole screen for the whole battle, yet a click in the arena is not its.
    EXPECT_TRUE(direction.IsShow());
    // A point well inside the screen, where the direction dialog would be hit if it took part in
    // hit testing.
    EXPECT_NE(CQelPLGuiManager::GetInstance()->GetGuiManager()->GetChildComponentReverseAt(512, 400),
              direction.GetRoot());
    // State 2 starts the introduction, with the title as its first movie.
    CQelSLEventGenerator::RBBattleStateUpdate(2, 0);
    ASSERT_TRUE(direction.GetDirection()->IsVisible());
    ASSERT_TRUE(direction.GetTitle()->IsVisible());
    // Each movie lasts under a second; the order is read from which movie was shown last.
    std::vector<gui::CFlash*> seen;
    // All the movies that could play, including member slots that must stay unused: five per team,
    // though only two and three fighters are present.
    std::vector<gui::CFlash*> movies{direction.GetTitle()};
    for (int i = 0; i < 5; ++i)
        movies.push_back(direction.GetLirraMember(i));
    for (int i = 0; i < 5; ++i)
        movies.push_back(direction.GetTavoMember(i));
    movies.push_back(direction.GetVS());
    // 200 steps of 0.1 make 20 seconds, ample for seven movies of under a second each. Visibility
    // is read before each Update, so the title, already showing, is caught in the first frame.
    for (int frame = 0; frame < 200; ++frame) {
        for (gui::CFlash* movie : movies)
            if (movie->IsVisible() && std::find(seen.begin(), seen.end(), movie) == seen.end())
                seen.push_back(movie);
        direction.Update(0.1f);
    }
    // One movie per fighter: two Lirra members for team 2, three Tavo members for team 1 with the
    // avatar counted. The slots beyond those must not appear.
    const std::vector<gui::CFlash*> expected{
        direction.GetTitle(),       direction.GetLirraMember(0), direction.GetLirraMember(1),
        direction.GetTavoMember(0), direction.GetTavoMember(1),  direction.GetTavoMember(2),
        direction.GetVS()};
    EXPECT_EQ(seen, expected);
    // The first stage only hides the introduction; the second ends the score shown between them.
    CQelSLEventGenerator::RBBattleStateUpdate(3, 0);
    EXPECT_FALSE(direction.GetDirection()->IsVisible());
    // One byte per team, team 1 first: team 1 leads 1 to 0.
    const std::uint8_t score[] = {1, 0};
    CQelSLEventGenerator::RBBattleStageFinish(1, score);
    EXPECT_TRUE(direction.GetScore().pFlash->IsVisible());
    CQelSLEventGenerator::RBBattleStateUpdate(3, 1);
    EXPECT_FALSE(direction.GetScore().pFlash->IsVisible());
}

// Checks who gets a row when the stage starts, how a row follows its rival's state, and that the
// score is read by team number.
TEST_F(RBMatchTest, TheSideDialogListsTheRivalsStillStandingAndTheStageScore)
{
    ArenaStarts();
    // The avatar in team 2: team 1 are the rivals, one of whom left before the first stage.
    Teams(2, {{0x1501, 1, 6}, {0x1502, 1, 2}, {0x1503, 1, 3}});
    CRBBattleInfoGui& info = *Hub().GetBattleInfoGui();
    // The rows are filled here from the states known at this moment. 0x1501 is in state 6 and is
    // skipped, so 0x1502 takes row 0 and 0x1503 row 1.
    CQelSLEventGenerator::RBBattleStateUpdate(3, 0);
    EXPECT_EQ(info.GetRowMember(0), 0x1502u) << "the gone rival takes no row";
    EXPECT_EQ(info.GetRowMember(1), 0x1503u);
    EXPECT_EQ(info.GetRowMember(2), CRBBattleInfoGui::kNoMember);
    EXPECT_EQ(info.GetRowName(0)->GetTextColor(), CRBBattleInfoGui::kFightingColour);
    EXPECT_EQ(info.GetRowName(1)->GetTextColor(), CRBBattleInfoGui::kDownColour);
    EXPECT_TRUE(CSideDialogManager::GetInstance()->IsOpenDialog(CRBBattleInfoGui::kSideDialogId));
    // State 5 counts as down, as state 3 does: the rival keeps the row and only its colour
    // changes.
    CQelSLEventGenerator::RBBattlePlayerState(0x1502, 5);
    EXPECT_EQ(info.GetRowName(0)->GetTextColor(), CRBBattleInfoGui::kDownColour);
    // Leaving during the stage empties the row but does not move the others up, so 0x1503 stays in
    // row 1. This differs from the first filling, where a gone rival leaves no gap.
    CQelSLEventGenerator::RBBattlePlayerState(0x1502, 6);
    EXPECT_EQ(info.GetRowMember(0), CRBBattleInfoGui::kNoMember) << "emptied in place";
    EXPECT_EQ(info.GetRowMember(1), 0x1503u);
    // Team 1 won the stage 2 to 1: blue shows 2 whichever team the avatar is in.
    const std::uint8_t score[] = {2, 1};
    CQelSLEventGenerator::RBBattleStageFinish(1, score);
    EXPECT_EQ(info.GetBlueScoreValue(), 2);
    EXPECT_EQ(info.GetRedScoreValue(), 1);
}

// Sends the same kind of record for either team and checks where its numbers land. Blue is team 1
// and red is team 2; the score and the bonus go to the avatar's side and the other side shows 0.
TEST_F(RBMatchTest, TheResultReadsItsRecordByTheAvatarsTeam)
{
    ArenaStarts();
    // The first four fields go into the record; the rest are what the dialog must show for it.
    struct Case {
        std::uint8_t avatarTeam;
        std::uint8_t winner;
        std::int32_t score;
        float bonus;
        long long blueScore, blueBonus, redScore, redBonus;
        CRBResultGui::FLASHRESULT shown;
    } cases[] = {
        {2, 2, 15, 3.7f, 0, 0, 15, 3, CRBResultGui::FLASHRESULT_WIN},
        {1, 2, -12, 3.0f, 12, 3, 0, 0, CRBResultGui::FLASHRESULT_LOSE},
        {1, 3, 4, 0.5f, 4, 0, 0, 0, CRBResultGui::FLASHRESULT_DRAW},
        // A bonus that is no number shows 0.
        {2, 2, 7, std::numeric_limits<float>::quiet_NaN(), 0, 0, 7, 0, CRBResultGui::FLASHRESULT_WIN},
        {1, 1, 7, std::numeric_limits<float>::infinity(), 7, 0, 0, 0, CRBResultGui::FLASHRESULT_WIN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "team " << int(c.avatarTeam) << " winner " << int(c.winner));
        // 3 minus the team gives the other one: 1 becomes 2 and 2 becomes 1.
        Teams(c.avatarTeam, {{0x1500, static_cast<std::uint8_t>(3 - c.avatarTeam), 2}});
        // Twelve bytes: the winner at 0, the stages won by teams 1 and 2 at 2 and 3, the bonus as
        // a float from 4 and the score as a signed integer from 8. The last two are copied in
        // bytewise, as the array has no such types.
        std::uint8_t record[12] = {c.winner, 0, 2, 1};
        std::memcpy(record + 4, &c.bonus, 4);
        std::memcpy(record + 8, &c.score, 4);
        CQelSLEventGenerator::RBBattleMatchFinish(record);
        CRBResultGui& result = *Hub().GetResultGui();
        ASSERT_TRUE(result.IsShow());
        // The stages won stay 2 and 1 in all the cases: unlike the score, they do not depend on
        // the avatar's team.
        EXPECT_EQ(result.GetBlue(CRBResultGui::ROW_RESULT), 2);
        EXPECT_EQ(result.GetRed(CRBResultGui::ROW_RESULT), 1);
        EXPECT_EQ(result.GetBlue(CRBResultGui::ROW_SCORE), c.blueScore);
        EXPECT_EQ(result.GetBlue(CRBResultGui::ROW_BONUS), c.blueBonus);
        EXPECT_EQ(result.GetRed(CRBResultGui::ROW_SCORE), c.redScore);
        EXPECT_EQ(result.GetRed(CRBResultGui::ROW_BONUS), c.redBonus);
        EXPECT_EQ(result.GetFlashResult(), c.shown);
        // MatchFinishTime of rule 80. Checking it in each case also shows that a new result starts
        // its time afresh.
        EXPECT_FLOAT_EQ(result.GetRemainTime(), 30.0f);
        EXPECT_FALSE(result.IsBlueShown(CRBResultGui::ROW_RESULT)) << "the movie reveals the rows";
        // Stands in for the movie reaching its mark. This mark reveals the result row only; the
        // score row's digits are still hidden afterwards.
        result.OnFSCallBack("ResultTextStart", "");
        EXPECT_TRUE(result.IsBlueShown(CRBResultGui::ROW_RESULT));
        EXPECT_TRUE(result.GetBlueNumber(CRBResultGui::ROW_RESULT).Glyph(0).IsShow()) << "its digits are drawn";
        EXPECT_FALSE(result.GetBlueNumber(CRBResultGui::ROW_SCORE).Glyph(0).IsShow());
        // The bar spans the whole screen whatever the dialog's place.
        EXPECT_EQ(result.GetBar()->GetScreenRect().left, 0);
        EXPECT_EQ(result.GetBar()->GetScreenRect().right, 1024);
        // Hidden again so that IsShow in the next case proves that the new record opened the
        // dialog.
        result.Show(false);
    }
}

// In a party room the result names each team as the team information named
// it: team 1 over the blue rows, team 2 over the red, whichever the avatar's.
TEST_F(RBMatchTest, APartyRoomsResultNamesBothTeams)
{
    ArenaStarts();
    for (const std::uint8_t avatarTeam : {std::uint8_t{1}, std::uint8_t{2}}) {
        SCOPED_TRACE(testing::Message() << "the avatar on team " << int(avatarTeam));
        // Joins rule 81, the party mode, so Teams cannot serve here: it joins rule 80 and sends
        // empty names.
        CQelSLEventGenerator::RBJoin(false, 0xFFFFFFFF, 81, 0, 0, nullptr);
        std::vector<std::uint8_t> members;
        // The first pair spells out its type so that the second can be a plain braced pair. The
        // two fighters are always on opposite teams.
        for (const auto& [serial, team] :
             {std::pair<std::uint32_t, std::uint8_t>{kAvatar, avatarTeam}, {0x1500, std::uint8_t(3 - avatarTeam)}}) {
            for (int i = 0; i < 4; ++i)
                members.push_back(static_cast<std::uint8_t>(serial >> (8 * i)));
            members.push_back(team);
            members.push_back(2);
        }
        // The name lengths are in bytes and leave out the terminator: five wide characters for the
        // first team and six for the second.
        CQelSLEventGenerator::RBBattleTeamInfo(0, 0, 2, members.data(), L"Rojos", L"Azules", 5 * sizeof(wchar_t),
                                               6 * sizeof(wchar_t));
        // The bytes not listed are zero, so the bonus and the score are both 0.
        std::uint8_t record[12] = {1, 0, 2, 1};
        CQelSLEventGenerator::RBBattleMatchFinish(record);
        CRBResultGui& result = *Hub().GetResultGui();
        ASSERT_TRUE(result.IsShow());
        // The cast gives null if the component is not a static box, hence the checks before the
        // text is read.
        auto* blue = dynamic_cast<gui::CStaticBox*>(result.GetComponent("stbBlueName"));
        auto* red = dynamic_cast<gui::CStaticBox*>(result.GetComponent("stbRedName"));
        ASSERT_NE(blue, nullptr);
        ASSERT_NE(red, nullptr);
        // The same expectation on both passes: the names follow the team numbers and do not swap
        // with the avatar's side.
        EXPECT_EQ(blue->GetText(), L"Rojos");
        EXPECT_EQ(red->GetText(), L"Azules");
        result.Show(false);
    }
}

// Runs the result's clock by hand from its opening to its close, counting frames of a tenth of a
// second.
TEST_F(RBMatchTest, TheResultCountsDownItsLastSecondsAndClosesItself)
{
    ArenaStarts();
    Teams(1, {{0x1500, 2, 2}});
    const std::uint8_t record[12] = {1, 0, 1, 0};
    CQelSLEventGenerator::RBBattleMatchFinish(record);
    CRBResultGui& result = *Hub().GetResultGui();
    ASSERT_TRUE(result.IsShow());
    int frames = 0;
    // The limit of 400 frames, 40 seconds, ends the loop even if the counter never shows; the
    // checks below then fail instead of the test hanging.
    while (!Hub().IsCounterShown() && frames < 400) {
        result.Update(0.1f);
        ++frames;
    }
    // 30 seconds of result: the counter from 10.99 on, about 19 seconds in.
    EXPECT_GE(frames, 189);
    EXPECT_LE(frames, 191);
    // The frames keep counting from the first loop, so the last check bounds the whole life of the
    // dialog: 30 seconds are 300 frames, with two to spare for rounding.
    while (result.IsShow() && frames < 400) {
        result.Update(0.1f);
        ++frames;
    }
    EXPECT_FALSE(result.IsShow());
    EXPECT_FALSE(Hub().IsCounterShown()) << "the counter goes with the result";
    EXPECT_LE(frames, 302);
}

} // namespace rbmatchtest
