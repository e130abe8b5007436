// The knock-out's and the final's result: made by the hub for their match
// worlds and gone with them; its rewards from the tournament table's stage
// columns by party or single match, junior or adult tournament and match
// depth; each result code's sides, points, conclusion and animation; the
// movie's reveal; its stay, the counter, the bracket board shortly before
// its end and both closed at it; the reward slots' tooltip.
#include "tests/VyrClient/Client/Main/ui/framework/AvatarWorld.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogsTestSupport.h"
#include "tests/VyrClient/Client/Main/ui/pvp/TournamentFixture.h"
#include "tests/VyrClient/Client/Main/ui/pvp/TournamentTeamsPayload.h"
#include "tests/VyrClient/Lib/QelSimulation/SLTestSupport.h"

#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/notify/CResultNarrationGui.h"
#include "VyrClient/Client/Main/ui/pvp/CQVTGui.h"
#include "VyrClient/Client/Main/ui/pvp/CQVTMatchResultGui.h"
#include "VyrClient/Client/Main/ui/pvp/CQVTTournamentGui.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/content/concepts/QelWorldConceptQVT.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLDirectionEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Content.h"
#include "VyrClient/Lib/QelSimulation/triggers/QelSLAvatarPartsLink.h"
#include "gui/widgets/CStaticBox.h"
#include "shared/tables/ItemTable.h"
#include "shared/tables/TableContainer.h"
#include "tools/dialogs/GameScriptWriter.h"
#include "tools/dialogs/TournamentScriptWriter.h"
#include "tools/tables/TableWriter.h"
#include "tests/support/WrittenOnce.h"

#include <memory>
#include <string>
#include <vector>

namespace tourneymatchresulttest {

// Unit ids put in the team notice. Enter seats kAvatar on blue when the avatar fights and 72
// otherwise, while kRival is red's fighter in either case.
constexpr std::uint32_t kAvatar = 70, kRival = 81;
// Item ids that the reward rows and the item table in SetUp both name. The last item column, 1 for
// the ring and 20 for the potion, is what separates an unstacked reward from one with a count over
// its slot.
constexpr std::uint32_t kRing = 1210, kPotion = 1211;
constexpr int kBlue = CQVTMatchResultGui::SIDE_BLUE, kRed = CQVTMatchResultGui::SIDE_RED;

// Fixture for one match world at a time. A test calls Enter to get the dialog, Finish to send the
// match's end through the event generator, and Leave before entering another world. Enter's
// pointer belongs to the hub and must not be used after Leave.
class TournamentMatchResultTest : public tourneytest::TournamentFixture
{
protected:
    // The pages, texts and tables are put in place before StartTournament. The reward rows differ
    // in their numbers, so reading a wrong row or column shows up as a wrong value instead of
    // passing by chance.
    void SetUp() override
    {
        GuiFixture::SetUp();
        ASSERT_TRUE(vyr_tests::WrittenOnce::CopyInto(
            "match result", &vyr_dialogs_tools::TournamentScriptWriter::WriteMatchResult, "."));
        ASSERT_TRUE(vyr_tests::WrittenOnce::CopyInto(
            "bracket board", &vyr_dialogs_tools::TournamentScriptWriter::WriteBracketBoard, "."));
        ASSERT_TRUE(vyr_dialogs_tools::GameScriptWriter::WriteResultNarration("."));
        LoadTexts({{"DST_TOLVAR_RESULT_MESSAGE", L"fin"},
                   {"DST_TOLVAR_RESULT_MESSAGE_FINAL", L"final"},
                   {"DST_TOLVAR_RESULT_MESSAGE_SEMIFINAL_1", L"semi 1"},
                   {"DST_TOLVAR_RESULT_MESSAGE_SEMIFINAL_2", L"semi 2"},
                   {"DST_TOLVAR_TEAMINFO_LEVEL_VALUE", L"Nv %d"},
                   {"DST_TOLVAR_TEAMINFO_RECORD_DATA", L"%d: %d-%d"}});
        // Each column its own numbers, so the test tells which was read: base points, the winner's bonus,
        // the winner's item and count, the loser's and count; the key 2 is the final (depth 0), 32 depth 4.
        ASSERT_NO_FATAL_FAILURE(UseTables(
            {
                TolvarRow(1, "Junior_Major_Reward_Personal", {"32", "100", "50", "1210", "1", "1211", "3"}),
                TolvarRow(2, "Junior_Major_Reward_Personal", {"2", "1000", "500", "1210", "1", "1211", "9"}),
                TolvarRow(3, "Major_Reward_Personal", {"32", "200", "60", "1211", "4", "1210", "1"}),
                // An item the item table does not hold, for depth 2.
                TolvarRow(4, "Major_Reward_Personal", {"8", "200", "60", "1259", "1", "1211", "2"}),
                // The party lists end at depth 3, the last 16 (key 16).
                TolvarRow(5, "Junior_Major_Reward_Party", {"16", "300", "70", "1210", "1", "1211", "5"}),
                TolvarRow(6, "Major_Reward_Party", {"16", "400", "80", "1211", "6", "1210", "1"}),
            },
            {{"1210", "1", "1", "anillo.png", "1"}, {"1211", "1", "1", "pocion.png", "20"}},
            {{"1212", "0", "0", "Arena", "4294967295", "10"},
             {"1213", "0", "1", "Arena de equipos", "4294967295", "10"}}));
        StartTournament(true);
        RecordAnims();
    }

    // The defaults describe a knock-out single match at depth 4 with the avatar on blue. Tests
    // name just the fields they change, and designated initialisers must follow the declaration
    // order, so moving a field here breaks those calls.
    struct Arena {
        std::uint8_t type = CQelWorldConceptQVT::MATCH_MAJOR;
        bool fights = true; // the avatar on blue
        bool party = false;
        // Depth d is looked up under the row key 2 to the power d + 1: 0 reads key 2, 2 reads key
        // 8, 3 reads key 16 and 4 reads key 32.
        std::uint8_t depth = 4;
        std::uint8_t index = 0;
    };
    // Builds the match world in steps: add the concept, set its table row and type, change its
    // state, then deliver the team notice. It returns the hub's result dialog, which is null for a
    // minor match.
    CQVTMatchResultGui* Enter(const Arena& arena)
    {
        concepts->AddWorldPlayConcept(WORLD_PLAY_TOLVAR);
        match = static_cast<CQelWorldConceptQVT*>(concepts->GetWorldConceptController(WORLD_PLAY_TOLVAR));
        // Picks one of the two arena rows from SetUp, 1213 for teams and 1212 for single matches.
        // This is the one place where the party flag enters the world, and the choice of reward
        // column and the fighter details follow from it.
        match->SetMatchTbl(arena.party ? 1213 : 1212);
        match->ChangeQVTType(arena.type);
        match->ChangeState(2);
        // Team 0, Lobos, is blue and team 1, Osos, is red. These numbers are what Finish later
        // names as the winner, so 0 means blue won and 1 means red won.
        SQelMajorMatchTeamInfo info = teams.Payload(
            {{0, u"Lobos", {{arena.fights ? kAvatar : 72, 1, u"Kael"}}}, {1, u"Osos", {{kRival, 1, u"Sable"}}}});
        // Depth and index are set on the local copy after the payload is built, so one builder
        // serves each stage.
        info.byMatchDepth = arena.depth;
        info.byMatchIndex = arena.index;
        // The final has its own notice handler. Minor worlds also go through the knock-out one
        // here, so the hub's refusal to make a dialog for them is tested even with a team notice
        // delivered.
        if (arena.type == CQelWorldConceptQVT::MATCH_FINAL)
            match->EventHandler_FinalMatchTeamInfo(&info);
        else
            match->EventHandler_MajorMatchTeamInfo(&info);
        return CQVTGui::GetInstance()->GetMatchResult();
    }
    // Removing the concept ends the match world, and the hub drops its result dialog with it.
    // Tests that loop over cases call this so that each case starts with a new dialog.
    void Leave() { concepts->RemoveWorldPlayConcept(WORLD_PLAY_TOLVAR); }
    // Takes the result code first and the winner second, while the generator calls below take the
    // winner first. Both are small integers, so swapping them would compile without an error.
    void Finish(std::uint8_t result, std::uint16_t winner, bool final = false)
    {
        // The final and the knock-out send separate events. Passing the flag that does not match
        // the world is how a test checks that the wrong event is ignored.
        if (final)
            CQelSLEventGenerator::FinalMatchMatchFinish(&score, winner, result);
        else
            CQelSLEventGenerator::MajorMatchMatchFinish(&score, winner, result);
    }
    // Changes the member whose address Finish passes on, so it has to be called before Finish. The
    // value stays for later finishes in the same test.
    void Score(std::uint8_t blue, std::uint8_t red) { score = {{blue, red}}; }
    // Turns a null reward into 0, so the case tables can write an empty slot as a plain number.
    static std::uint32_t ItemOf(const CQVTMatchResultGui& result, int side)
    {
        return result.GetRewardItem(side) ? result.GetRewardItem(side)->tblidx : 0;
    }
    // Looks at the first glyph only and takes it to stand for the whole number's visibility.
    static bool Shown(CNumberGui& number) { return number.Glyph(0).IsShow(); }

    tourneytest::TeamsPayload teams;
    // Fetched again by each Enter, because Leave removes the concept it came from.
    CQelWorldConceptQVT* match = nullptr;
    sMATCH_SCORE score{{2, 1}};
};

// Checks the dialog's lifetime from the hub's side: made or not by match type, hidden at first,
// and gone after Leave.
TEST_F(TournamentMatchResultTest, TheHubMakesItForKnockOutAndFinalWorldsOnly)
{
    struct Case {
        std::uint8_t type;
        bool made;
    } cases[] = {{CQelWorldConceptQVT::MATCH_MINOR, false},
                 {CQelWorldConceptQVT::MATCH_MAJOR, true},
                 {CQelWorldConceptQVT::MATCH_FINAL, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        CQVTMatchResultGui* result = Enter({.type = c.type});
        ASSERT_EQ(result != nullptr, c.made);
        // The minor case has passed the assertion with a null pointer, so the dialog may be read
        // only inside this check.
        if (result) {
            EXPECT_EQ(result->GetMatchWorldType(), c.type);
            EXPECT_FALSE(result->IsShow()) << "hidden until the match ends";
        }
        Leave();
        EXPECT_EQ(CQVTGui::GetInstance()->GetMatchResult(), nullptr) << "gone with the match world";
    }
}

// Plays the same junior single match at depth 4 with different codes and winners. Row 1 applies:
// 100 base points to each side, 50 more and the ring for the winner, three potions for the loser.
TEST_F(TournamentMatchResultTest, EachResultCodeSetsTheSidesPointsConclusionAndAnimation)
{
    struct Case {
        const char* what;
        bool fights;
        // Code 2 is a normal win, 1 a shared result and 5 a one-sided win. Code 3 stands for one
        // the dialog does not handle: it still opens with names and scores but gives no rewards.
        std::uint8_t result;
        // The winning team's number, not a side constant. With 7 neither team matches, so both
        // sides stay shown without rewards and the avatar's conclusion is a loss.
        std::uint16_t winner;
        std::uint32_t blueItem, redItem; // 0: none
        // Base points and the winner's bonus are separate numbers. After a shared result both
        // sides get the loser's item but no points, and in a one-sided win the absent side gets
        // nothing.
        long long bluePoints, redPoints, blueBonus, redBonus;
        bool blueShown, redShown;
        // Seen from the avatar, so a spectator gets FLASHRESULT_NOTEAM even when blue has won. A
        // one-sided win gives FLASHRESULT_UNEARNED whichever side takes it.
        CQVTMatchResultGui::FLASHRESULT conclusion;
        // The animations expected, in order: 1503 for a win or a one-sided result, 1505 for a loss
        // or a draw, and none for a spectator or an unhandled code.
        std::vector<std::uint32_t> anims;
    } cases[] = {
        {"the avatar's blue won",
         true,
         2,
         0,
         kRing,
         kPotion,
         100,
         100,
         50,
         0,
         true,
         true,
         CQVTMatchResultGui::FLASHRESULT_WIN,
         {1503}},
        {"red won",
         true,
         2,
         1,
         kPotion,
         kRing,
         100,
         100,
         0,
         50,
         true,
         true,
         CQVTMatchResultGui::FLASHRESULT_LOSE,
         {1505}},
        {"a winner no side holds",
         true,
         2,
         7,
         0,
         0,
         0,
         0,
         0,
         0,
         true,
         true,
         CQVTMatchResultGui::FLASHRESULT_LOSE,
         {1505}},
        {"shared", true, 1, 0, kPotion, kPotion, 0, 0, 0, 0, true, true, CQVTMatchResultGui::FLASHRESULT_DRAW, {1505}},
        {"one-sided for blue",
         true,
         5,
         0,
         kRing,
         0,
         100,
         0,
         50,
         0,
         true,
         false,
         CQVTMatchResultGui::FLASHRESULT_UNEARNED,
         {1503}},
        {"one-sided for red",
         true,
         5,
         1,
         0,
         kRing,
         0,
         100,
         0,
         50,
         false,
         true,
         CQVTMatchResultGui::FLASHRESULT_UNEARNED,
         {1503}},
        {"an unknown code: the scores only",
         true,
         3,
         0,
         0,
         0,
         0,
         0,
         0,
         0,
         true,
         true,
         CQVTMatchResultGui::FLASHRESULT_NOTEAM,
         {}},
        {"a spectator",
         false,
         2,
         0,
         kRing,
         kPotion,
         100,
         100,
         50,
         0,
         true,
         true,
         CQVTMatchResultGui::FLASHRESULT_NOTEAM,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The recorder keeps adding to one list, so without this an earlier case's animations
        // would count against the next.
        played.clear();
        CQVTMatchResultGui* result = Enter({.fights = c.fights});
        ASSERT_NE(result, nullptr);
        // Differs from the fixture's initial 2 to 1, which shows that the numbers on the dialog
        // come from this finish.
        Score(3, 1);
        Finish(c.result, c.winner);
        ASSERT_TRUE(result->IsShow());
        EXPECT_EQ(ItemOf(*result, kBlue), c.blueItem);
        EXPECT_EQ(ItemOf(*result, kRed), c.redItem);
        EXPECT_EQ(result->GetPoint(kBlue).GetNumber(), c.bluePoints);
        EXPECT_EQ(result->GetPoint(kRed).GetNumber(), c.redPoints);
        EXPECT_EQ(result->GetBonus(kBlue).GetNumber(), c.blueBonus);
        EXPECT_EQ(result->GetBonus(kRed).GetNumber(), c.redBonus);
        EXPECT_EQ(result->GetScore(kBlue).GetNumber(), 3);
        EXPECT_EQ(result->GetScore(kRed).GetNumber(), 1);
        EXPECT_EQ(result->IsSideShown(kBlue), c.blueShown);
        EXPECT_EQ(result->IsSideShown(kRed), c.redShown);
        if (c.result == 3) {
            EXPECT_EQ(result->GetFlashResult(), CQVTMatchResultGui::FLASHRESULT_NOTEAM) << "no conclusion set";
        } else {
            EXPECT_EQ(result->GetFlashResult(), c.conclusion);
        }
        // Compares the whole list, so a second or an extra animation fails as well as a missing
        // one.
        EXPECT_EQ(played, c.anims);
        // The potions stack: their count waits over the slot; the ring has none.
        EXPECT_EQ(result->GetStackCount(kBlue) != nullptr, c.blueItem == kPotion);
        EXPECT_EQ(result->GetStackCount(kRed) != nullptr, c.redItem == kPotion);
        // Of the expected red items only the potion has a count box. Reading its text or position
        // for a ring or an empty slot would go through a null pointer.
        if (c.redItem == kPotion) {
            // The 3 is the loser's count, the last value of reward row 1, and it is the same after
            // a shared result.
            EXPECT_EQ(result->GetStackCount(kRed)->GetText(), L"3");
            const CRectangle count = result->GetStackCount(kRed)->GetPosition();
            EXPECT_EQ(count.left, 341);
            EXPECT_EQ(count.bottom, 447) << "the slot's bottom-left corner";
        }
        // The names of both teams, the side's fighter's level and record: the notice's counters 1, 2, 3 are
        // kept as first 1, second 3, third 2; 6 bouts.
        EXPECT_EQ(result->GetName(kBlue)->GetText(), L"Lobos");
        EXPECT_EQ(result->GetName(kRed)->GetText(), L"Osos");
        EXPECT_EQ(result->GetInfo1(kRed)->GetText(), L"Nv 30");
        // The text is the total followed by the first two kept counters: 1 + 3 + 2 makes 6, then 1
        // and 3.
        EXPECT_EQ(result->GetInfo2(kRed)->GetText(), L"6: 1-3");
        // The 10 in the arena row's last column plus 0.99.
        EXPECT_FLOAT_EQ(result->GetRemainTime(), 10.99f);
        Leave();
    }
}

// Has blue win each time and changes only what selects the reward: party or single, junior or
// adult, and depth. Winner values are therefore read on blue and the loser's item on red.
TEST_F(TournamentMatchResultTest, TheStageColumnFollowsPartyJuniorAndDepth)
{
    struct Case {
        const char* what;
        bool party;
        // Sent as main state 7 or 2 before each Enter. Junior cases must send theirs too, or the
        // state of the adult case before them would still apply.
        bool adult;
        // Depth 4 has a single-match reward but no party one, so the party case there must give
        // zeros and not borrow the other list. Depth 200 checks that a value far outside the lists
        // is handled the same way.
        std::uint8_t depth;
        long long points, bonus;
        std::uint32_t winnerItem, loserItem;
    } cases[] = {
        {"junior single, last 32", false, false, 4, 100, 50, kRing, kPotion},
        {"junior single, the final", false, false, 0, 1000, 500, kRing, kPotion},
        {"adult single", false, true, 4, 200, 60, kPotion, kRing},
        {"junior party, last 16", true, false, 3, 300, 70, kRing, kPotion},
        {"adult party, last 16", true, true, 3, 400, 80, kPotion, kRing},
        {"a depth past the single list", false, false, 5, 0, 0, 0, 0},
        {"a depth past the party list", true, false, 4, 0, 0, 0, 0},
        {"a depth past every list", true, true, 200, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Adult tournaments run in main states 5 to 9.
        CQelSLEventGenerator::TolvarUpdateStateNfy({static_cast<std::uint8_t>(c.adult ? 7 : 2), {}, 0, 0});
        CQVTMatchResultGui* result = Enter({.party = c.party, .depth = c.depth});
        ASSERT_NE(result, nullptr);
        Finish(2, 0);
        // For a depth without a row the dialog is still made and finished, with points, bonus and
        // items all zero.
        EXPECT_EQ(result->GetPoint(kBlue).GetNumber(), c.points);
        EXPECT_EQ(result->GetBonus(kBlue).GetNumber(), c.bonus);
        EXPECT_EQ(ItemOf(*result, kBlue), c.winnerItem);
        EXPECT_EQ(ItemOf(*result, kRed), c.loserItem);
        // A party match shows no fighter's details.
        EXPECT_EQ(result->GetInfo1(kBlue)->GetText().empty(), c.party);
        EXPECT_EQ(result->GetInfo2(kRed)->GetText().empty(), c.party);
        Leave();
    }
}

// Finishing only prepares the data; the parts appear when the movie sends its commands. The test
// drives those by hand through OnFSCallBack, in place of a running movie.
TEST_F(TournamentMatchResultTest, TheMovieRevealsOnlyTheShownSidesParts)
{
    CQVTMatchResultGui* result = Enter({});
    ASSERT_NE(result, nullptr);
    // A one-sided win for red, so blue is the side that must stay hidden through the whole movie.
    Finish(5, 1);
    // Right after the finish even red's parts are hidden, since no command has arrived yet.
    for (int side : {kBlue, kRed}) {
        EXPECT_FALSE(result->GetName(side)->IsVisible());
        EXPECT_FALSE(Shown(result->GetScore(side)));
    }
    // One command for each group of parts: names, result, scores, bonus, reward and info. All six
    // are sent before anything is checked.
    for (const char* command :
         {"TeamTextStart", "ResultTextStart", "ScoreTextStart", "BonusTextStart", "RewardTextStart", "InfoTextStart"})
        result->OnFSCallBack(command, "");
    // Red won one-sided: its parts show, blue's stay hidden.
    EXPECT_TRUE(result->GetName(kRed)->IsVisible());
    EXPECT_TRUE(Shown(result->GetScore(kRed)));
    EXPECT_TRUE(result->GetScore(kRed).IsEffectActive()) << "with its zoom";
    EXPECT_TRUE(Shown(result->GetPoint(kRed)));
    EXPECT_TRUE(Shown(result->GetBonus(kRed)));
    EXPECT_TRUE(result->GetSlotBack(kRed).IsShow());
    EXPECT_TRUE(result->GetInfo1(kRed)->IsVisible());
    EXPECT_TRUE(result->GetInfo2(kRed)->IsVisible());
    EXPECT_FALSE(result->GetName(kBlue)->IsVisible());
    EXPECT_FALSE(Shown(result->GetScore(kBlue)));
    EXPECT_FALSE(Shown(result->GetPoint(kBlue)));
    EXPECT_FALSE(Shown(result->GetBonus(kBlue)));
    EXPECT_FALSE(result->GetSlotBack(kBlue).IsShow());
    EXPECT_FALSE(result->GetInfo1(kBlue)->IsVisible());
    // A new finish clears the showing and starts again.
    Finish(2, 0);
    // The second finish comes on the same dialog without Leave, so what the first movie revealed
    // has to be hidden again before the new one plays.
    EXPECT_FALSE(result->GetName(kRed)->IsVisible());
    EXPECT_FALSE(Shown(result->GetScore(kRed)));
    EXPECT_FALSE(result->GetSlotBack(kRed).IsShow());
    EXPECT_TRUE(result->IsSideShown(kBlue));
    // Only the reward command is sent this time. Blue's slot now appears too, because a normal win
    // shows both sides.
    result->OnFSCallBack("RewardTextStart", "");
    EXPECT_TRUE(result->GetSlotBack(kBlue).IsShow());
    EXPECT_TRUE(result->GetSlotBack(kRed).IsShow());
    // Red has become the loser and holds three potions, so its count has to appear together with
    // the slot.
    ASSERT_NE(result->GetStackCount(kRed), nullptr);
    EXPECT_TRUE(result->GetStackCount(kRed)->IsVisible());
}

TEST_F(TournamentMatchResultTest, ItStaysItsTimeOpensTheBracketBeforeItsEndAndClosesBoth)
{
    // A stand-in for the bracket board under its id.
    dlgtest::WriteDialogPage("gui/Plain.frm", 300, 200);
    // A local object that the dialog and GUI managers refer to, so it has to be unregistered,
    // removed and destroyed before the test returns.
    dlgtest::PlainDialog board("TolvarTournamentGui");
    ASSERT_EQ(board.Create(), 1);
    CQelPLGuiManager::GetInstance()->AddGui(&board);
    CDialogManager* dialogs = CDialogManager::GetInstance();
    // Registered under the real board's id, so the result dialog opens and closes this one without
    // knowing the difference.
    dialogs->RegistDialog(CQVTTournamentGui::kDialogId, &board, &dlgtest::PlainDialog::SwitchDialog);
    CQVTMatchResultGui* result = Enter({});
    ASSERT_NE(result, nullptr);
    CQVTGui* hub = CQVTGui::GetInstance();
    Finish(2, 0);
    EXPECT_TRUE(hub->GetResultNarration()->IsShow());
    // Ten seconds of the table, 10.99 in all: the counter at once.
    result->Update(0.1f);
    // 10.89 seconds are left here, so the counter is up well before the board is due.
    EXPECT_TRUE(hub->IsCounterShown());
    EXPECT_FALSE(dialogs->IsOpenDialog(CQVTTournamentGui::kDialogId));
    result->Update(4.8f);
    EXPECT_FALSE(dialogs->IsOpenDialog(CQVTTournamentGui::kDialogId)) << "6.09 seconds left";
    result->Update(0.2f);
    EXPECT_TRUE(dialogs->IsOpenDialog(CQVTTournamentGui::kDialogId)) << "5.89 seconds left";
    // The pending flag is cleared by the opening itself. That makes it a single opening, which is
    // why closing the board by hand at 5.89 seconds does not bring it back at 4.89.
    EXPECT_FALSE(result->IsBracketPending());
    // Closed by hand, the board is not opened again.
    dialogs->CloseDialog(CQVTTournamentGui::kDialogId, 0);
    result->Update(1.0f);
    EXPECT_FALSE(dialogs->IsOpenDialog(CQVTTournamentGui::kDialogId));
    EXPECT_TRUE(result->IsShow());
    // Opened again by hand, so that the end of the stay has an open board to close.
    dialogs->OpenDialog(CQVTTournamentGui::kDialogId);
    result->Update(4.8f);
    EXPECT_TRUE(result->IsShow()) << "0.09 seconds left";
    // 0.09 seconds are left, so this step takes the time below zero. The checks wait for one more
    // update after it.
    result->Update(0.1f);
    result->Update(0.1f);
    EXPECT_FALSE(result->IsShow());
    EXPECT_FALSE(dialogs->IsOpenDialog(CQVTTournamentGui::kDialogId)) << "the board closed with it";
    EXPECT_FALSE(hub->IsCounterShown());
    EXPECT_FALSE(hub->GetResultNarration()->IsShow());
    // The match world goes first, while the board's id is still registered; only then is the board
    // itself taken down.
    Leave();
    dialogs->UnRegistDialog(CQVTTournamentGui::kDialogId);
    CQelPLGuiManager::GetInstance()->RemoveGui(&board);
    board.Destroy();
}

// Runs the final and a knock-out match, sending each the other's finish before its own.
TEST_F(TournamentMatchResultTest, EachMatchWorldListensToItsOwnFinish)
{
    for (const bool final : {false, true}) {
        SCOPED_TRACE(final ? "the final" : "a knock-out match");
        CQVTMatchResultGui* result =
            Enter({.type = final ? CQelWorldConceptQVT::MATCH_FINAL : CQelWorldConceptQVT::MATCH_MAJOR, .depth = 0});
        ASSERT_NE(result, nullptr);
        // The negated flag sends the event of the other stage, which must leave the dialog hidden.
        Finish(2, 0, !final);
        EXPECT_FALSE(result->IsShow()) << "the other stage's finish";
        Finish(2, 0, final);
        ASSERT_TRUE(result->IsShow());
        EXPECT_TRUE(CQVTGui::GetInstance()->GetResultNarration()->IsShow());
        // Both worlds were entered at depth 0, so the knock-out match pays 1000 as well: the
        // reward follows the depth, not the match type.
        EXPECT_EQ(result->GetPoint(kBlue).GetNumber(), 1000) << "the final's reward";
        Leave();
    }
}

// Uses a one-sided win for blue, which leaves exactly one filled slot to point at and one empty
// slot to compare with.
TEST_F(TournamentMatchResultTest, TheRewardSlotsTooltipAndFocus)
{
    CQVTMatchResultGui* result = Enter({});
    ASSERT_NE(result, nullptr);
    Finish(5, 0);
    // Only blue holds an item: red's empty slot shows nothing.
    result->OnMouseMove(0, 350, 420);
    // The point 350, 420 is within red's slot, whose left edge is 341 and bottom 447, so the index
    // stays -1 because of the missing item and not because of a miss.
    EXPECT_EQ(result->GetMouseOnIndex(), -1);
    EXPECT_FALSE(result->GetFocus().IsShow());
    result->OnMouseMove(0, 660, 420);
    EXPECT_EQ(result->GetMouseOnIndex(), kBlue);
    ASSERT_TRUE(result->GetFocus().IsShow());
    const CRectangle dialog = result->GetComponent("dlgMain")->GetScreenRect();
    // The frame is placed from the dialog's screen position. Its left offset of 655 puts the
    // slot's own left edge at 657, so the mouse at 660 is just inside.
    EXPECT_EQ(result->GetFocus().GetRect().left, dialog.left + 655) << "2 pixels before the slot";
    EXPECT_EQ(result->GetFocus().GetRect().top, dialog.top + 413);
    result->SetMouseOnIndex(2);
    EXPECT_EQ(result->GetMouseOnIndex(), kBlue) << "a bad index changes nothing";
    result->OnMouseMove(0, 10, 10);
    EXPECT_EQ(result->GetMouseOnIndex(), -1);
    EXPECT_FALSE(result->GetFocus().IsShow());
    result->OnMouseMove(0, 660, 420);
    // The mouse was moved back onto blue's slot first, so that leaving the dialog has an index to
    // clear.
    result->OnMouseLeave(nullptr);
    EXPECT_EQ(result->GetMouseOnIndex(), -1);
}

// Reward row 4 names item 1259 for the winner, and the item table has only 1210 and 1211. The
// failed lookup must cost the winner the item alone, not the points or the other side's reward.
TEST_F(TournamentMatchResultTest, AMissingItemLeavesItsSlotEmpty)
{
    // The adult column at depth 2 names an item the item table lacks.
    CQelSLEventGenerator::TolvarUpdateStateNfy({7, {}, 0, 0});
    // Depth 2 reads the row with key 8, and the main state 7 sent just before selects the adult
    // column.
    CQVTMatchResultGui* result = Enter({.depth = 2});
    ASSERT_NE(result, nullptr);
    Finish(2, 0);
    EXPECT_EQ(ItemOf(*result, kBlue), 0u);
    EXPECT_EQ(ItemOf(*result, kRed), kPotion);
    EXPECT_EQ(result->GetPoint(kBlue).GetNumber(), 200) << "its points still count";
    result->OnFSCallBack("RewardTextStart", "");
    // Blue's side is shown, yet its slot background stays hidden, because the reward command also
    // depends on there being an item.
    EXPECT_FALSE(result->GetSlotBack(kBlue).IsShow());
    EXPECT_TRUE(result->GetSlotBack(kRed).IsShow());
    // The same point that selects blue's slot in the tooltip test when that slot holds an item.
    result->OnMouseMove(0, 660, 420);
    EXPECT_EQ(result->GetMouseOnIndex(), -1) << "no tooltip for it";
}

// Builds the dialog directly instead of through the hub, so no match world type is ever given to
// it.
TEST_F(TournamentMatchResultTest, NotMadeForAMatchWorldItShowsNothing)
{
    // An ordinary win for blue: the winner 0 comes before the code 2. The refusal below is
    // therefore due to the dialog's missing match type and not to the data.
    SQelMajorMatchMatchFinish finish{&score, 0, 2};
    CQVTMatchResultGui alone("QVTMatchResultGui");
    // A return of 0 means the result was not taken.
    EXPECT_EQ(alone.SetResultData(&finish), 0);
    EXPECT_EQ(alone.GetMatchWorldType(), INVALID_MATCHWORLD_TYPE);
}

} // namespace tourneymatchresulttest
