// The tournament match's direction: the hub makes a match type's dialogs when
// the avatar enters its arena and frees them when the match ends; the
// preliminary's movies follow the match states, its winner hands over to the
// result, and the dice settle a tie over three and five seconds; the
// knock-out's banners follow the depth and the round, its score and its
// team panels the stage finish, the team information and the cinematic.
#include "tests/VyrClient/Client/Main/ui/pvp/TournamentFixture.h"
#include "tests/VyrClient/Client/Main/ui/pvp/TournamentTeamsPayload.h"
#include "tests/VyrClient/Client/Main/ui/framework/AvatarWorld.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogsTestSupport.h"
#include "tests/VyrClient/Lib/QelSimulation/SLTestSupport.h"

#include "VyrClient/Client/Main/base/events/VyrDiceEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrDiceEventId.h"
#include "VyrClient/Client/Main/base/events/VyrNoticeEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrNoticeEventId.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/hud/CCounterGui.h"
#include "VyrClient/Client/Main/ui/pvp/CQVTGui.h"
#include "VyrClient/Client/Main/ui/pvp/CQVTMajorDirectionGui.h"
#include "VyrClient/Client/Main/ui/pvp/CQVTMatchObserverVersusGui.h"
#include "VyrClient/Client/Main/ui/pvp/CQVTMinorDirectionGui.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/content/concepts/QelWorldConceptQVT.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLDirectionEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLTutorialEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "gui/core/CEventTimer.h"
#include "gui/widgets/CDialog.h"
#include "gui/widgets/CFlash.h"
#include "gui/widgets/CStaticBox.h"
#include "presentation/core/QelPLEvent.h"
#include "shared/tables/TableContainer.h"
#include "tools/dialogs/GameScriptWriter.h"
#include "tools/dialogs/TournamentScriptWriter.h"
#include "tools/guiscript/FlashMovieWriter.h"
#include "tests/support/WrittenOnce.h"

#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tourneydirectiontest {

constexpr std::uint32_t kAvatar = 70;

// The time the event timers see, in milliseconds. It is a global because the timers get Clock as a
// plain function, which has no fixture to read from. Only SetUp and Tick change it.
std::uint32_t g_clock = 0;
std::uint32_t Clock()
{
    return g_clock;
}

// The teams of a match by their members' serials: each member fights and is
// named P and its serial's last digit.
class TeamBlock
{
public:
    struct Team {
        std::uint16_t index;
        std::u16string name;
        std::vector<std::uint32_t> members;
    };
    // The minor match's payload, or the major one's with its depth.
    template <class P>
    P Payload(const std::vector<Team>& teams, std::uint8_t depth = 0)
    {
        // Turns serials into full members, each in state 1. Names repeat when last digits do: 70
        // becomes P0, but 71, 81 and 91 all become P1, so a test that tells members apart by name
        // must pick its serials with care.
        std::vector<tourneytest::TeamsPayload::Team> named;
        for (const Team& team : teams) {
            tourneytest::TeamsPayload::Team& entry = named.emplace_back();
            entry.index = team.index;
            entry.name = team.name;
            for (std::uint32_t serial : team.members)
                entry.members.push_back({serial, 1, u"P" + std::u16string(1, char16_t(u'0' + serial % 10))});
        }
        // The caller names P, as nothing in the arguments gives it away. The branch not taken is
        // discarded at compile time, which lets one function return either struct. The depth is
        // used only by the major payload.
        if constexpr (std::is_same_v<P, SQelMinorMatchTeamInfo>)
            return m_payload.Minor(named);
        else
            return m_payload.Payload(named, depth);
    }

private:
    tourneytest::TeamsPayload m_payload;
};

// The movies the checks tell apart, each by a frame count of its own.
const std::map<std::string, int> kMarks = {{"QVT_Pleasewait.swf", 21},
                                           {"QVT_Final.swf", 41},
                                           {"QVT_SemiFinal.swf", 42},
                                           {"QVT_8.swf", 43},
                                           {"QVT_16.swf", 44},
                                           {"QVT_32.swf", 45},
                                           {"QVT_Normal_Round1.swf", 51},
                                           {"QVT_Normal_Round3.swf", 53},
                                           {"QVT_Normal_Round_start.swf", 22},
                                           {"QVT_Normal_Round_Counter.swf", 25},
                                           {"QVT_Normal_Title_Blue.swf", 26},
                                           {"QVT_Normal_Title_Red.swf", 27}};

// A movie missing from the table makes at() throw, so a misspelt name fails the test instead of
// comparing against zero.
int Frames(const std::string& movie)
{
    return kMarks.at(movie);
}

// Drives the hub's direction dialogs by messages on a clock of its own. Enter opens the arena;
// Minor, Major and Selection send what a match would send; Tick moves the timers and Play or
// Update the movies. What comes back is sorted by the recorder into notices, dice and finished. No
// real time passes, so a dice roll can be checked to the millisecond.
class TournamentMatchDirectionTest : public tourneytest::TournamentFixture
{
protected:
    void SetUp() override
    {
        GuiFixture::SetUp();
        ASSERT_TRUE(vyr_tests::WrittenOnce::CopyInto(
            "match directions", &vyr_dialogs_tools::TournamentScriptWriter::WriteMatchDirections, "."));
        ASSERT_TRUE(vyr_dialogs_tools::GameScriptWriter::WriteResultNarration("."));
        ASSERT_TRUE(vyr_tests::WrittenOnce::CopyInto(
            "observer versus", &vyr_dialogs_tools::TournamentScriptWriter::WriteObserverVersus, "."));
        ASSERT_TRUE(vyr_guiscript::GuiScriptWriter().Write(vyr_guiscript::GuiPagePath(".", "Observer.rsr")));
        // Replaces drawn content by length: every frame shows the same image, and the number of
        // frames alone says which movie a dialog has loaded. The counts in the table must
        // therefore stay distinct.
        for (const auto& [movie, frames] : kMarks) {
            vyr_guiscript::FlashMovieWriter marked(100, 50, 10.0f);
            marked.AddImage(10, 20, 30);
            // Each movie signals its text start on frame 1 and its end on the last frame, where it
            // also stops. With 21 frames, counted from 0, the end comes on frame 20.
            marked.Map(std::vector<int>(static_cast<std::size_t>(frames), 0)).Action(1, "fscommand TextStart\t");
            marked.Action(frames - 1, "fscommand MovieEnd").Action(frames - 1, "stop");
            // The name without its four-letter ending, in lower case, is the folder: QVT_8.swf is
            // written to flash_cuadros/qvt_8. The cast to unsigned char is needed because tolower
            // is undefined for negative values.
            std::string folder = movie.substr(0, movie.size() - 4);
            for (char& ch : folder)
                ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
            ASSERT_TRUE(marked.Write("flash_cuadros/" + folder));
        }
        // Match 80 is fought by parties.
        ASSERT_NO_FATAL_FAILURE(UsePartyArena());
        // The parser is kept because the alarms are loaded from the same one; they refer to the
        // texts by the same keys.
        const CDisplayParser parser = LoadTexts({{"DST_TOLVAR_MINOR_DICE_READY_NOTIFY", L"listos en %d"},
                                                 {"DST_TOLVAR_MINOR_WAIT_FOR_DICE_NOTIFY", L"esperad los dados"},
                                                 {"DST_TOLVAR_MINOR_DICE_SCORE_NOTIFY", L"%s saca %d"},
                                                 {"DST_TOLVAR_MINOR_DICE_WIN_NOTIFY", L"gana %s con %d"}});
        ASSERT_TRUE(LoadAlarms(parser, {{"DST_TOLVAR_MINOR_DICE_READY_NOTIFY", 0x10},
                                        {"DST_TOLVAR_MINOR_WAIT_FOR_DICE_NOTIFY", 0x10},
                                        {"DST_TOLVAR_MINOR_DICE_SCORE_NOTIFY", 0x10},
                                        {"DST_TOLVAR_MINOR_DICE_WIN_NOTIFY", 0x10}}));
        // The fake clock is in place before the tournament starts, so no timer of a test can begin
        // on real time and end on this one.
        g_clock = 1000;
        CEventTimer::SetClock(&Clock);
        StartTournament();
        heard = std::make_unique<sltest::Recorder>(std::vector<RWS::CEventId*>{
            &g_EventNotify, &g_EventDiceStart, &g_EventDiceResult, &g_EventDiceResultShow, &g_EventFlashFinishNotify});
        // Copies what it needs out of each message while it is being handled, since the payload
        // belongs to the sender. Both dice events carry the same struct, so the flag stored with
        // it is what later tells the avatar's own roll from a number shown over a head.
        heard->onMessage = [this](RWS::CMsg& msg) {
            if (msg.Id == g_EventNotify)
                notices.emplace_back(static_cast<const SVyrEventNotify*>(msg.pData)->pwcText);
            else if (msg.Id == g_EventDiceResult || msg.Id == g_EventDiceResultShow)
                dice.push_back({msg.Id == g_EventDiceResultShow, *static_cast<const SVyrEventDiceResult*>(msg.pData)});
            else if (msg.Id == g_EventFlashFinishNotify)
                finished.emplace_back(static_cast<const SVyrEventFlashFinishNotify*>(msg.pData)->pcFlashFile);
        };
    }
    void TearDown() override
    {
        // The recorder is dropped before the tournament stops, so the messages of the shutdown do
        // not reach its callback. Timers still waiting are then removed and the clock is taken
        // out, which keeps them from firing in a later test.
        heard.reset();
        StopTournament();
        CEventTimer::RemoveAll();
        CEventTimer::SetClock(nullptr);
        TournamentFixture::TearDown();
    }
    // The avatar enters the arena of a match type.
    CQelWorldConceptQVT* Enter(std::uint8_t type)
    {
        // Sets neither match table nor teams: a test that needs them calls the match's team
        // handler itself. The type comes before state 2, because the hub chooses its dialogs when
        // that state is entered.
        concepts->AddWorldPlayConcept(WORLD_PLAY_TOLVAR);
        auto* match = static_cast<CQelWorldConceptQVT*>(concepts->GetWorldConceptController(WORLD_PLAY_TOLVAR));
        match->ChangeQVTType(type);
        match->ChangeState(2);
        return match;
    }
    template <class P>
    static void Send(RWS::CEventId& id, P payload)
    {
        // The address is that of the local copy of the payload, valid only until the send returns.
        RWS::CMsg msg(id, &payload);
        RWS::_SendMsg(msg);
    }
    // Sends the message alone and does not call the match's own handler, so these tests see how
    // the dialogs react to the message itself.
    static void Minor(std::uint8_t state, bool enter)
    {
        Send(g_EventMinorMatchStateUpdate, SQelMinorMatchStateUpdate{state, 0, 0, enter});
    }
    static void Major(std::uint8_t state, std::uint8_t stage, bool enter)
    {
        Send(g_EventMajorMatchStateUpdate, SQelMajorMatchStateUpdate{state, stage, 0, enter});
    }
    // Each entry pairs a team with its number. A claimed count above zero replaces the real one,
    // so a test can announce more entries than it fills in.
    static void Selection(std::uint16_t winner, const std::vector<std::pair<std::uint16_t, std::uint8_t>>& entries,
                          std::uint8_t claimed = 0)
    {
        SQelEventMinorMatchSelection selection{};
        selection.wTeam = winner;
        selection.byCount = claimed ? claimed : static_cast<std::uint8_t>(entries.size());
        // The message has room for 15 entries, hence the second bound. A team index is stored in
        // two bytes, low byte first, followed by the number: {4, 6} becomes 4, 0, 6.
        for (std::size_t i = 0; i < entries.size() && i < 15; ++i)
            selection.aSelection[i] = {
                {std::uint8_t(entries[i].first), std::uint8_t(entries[i].first >> 8), entries[i].second}};
        Send(g_EventMinorMatchSelection, selection);
    }
    // Timers fire only inside KeepAlive, which runs once, after the clock has moved by the full
    // step. A test that wants to see the moment before a timer is due must stop there, as
    // Tick(2999) followed by Tick(1) does.
    static void Tick(std::uint32_t ms)
    {
        g_clock += ms;
        CEventTimer::KeepAlive();
    }
    // Moves the movie in steps of a tenth of a second and not in one leap, so that the actions on
    // the frames between are met one after another.
    static void Play(gui::CFlash* movie, int frames)
    {
        for (int i = 0; i < frames; ++i)
            movie->Update(0.1f);
    }
    static CQVTGui& Hub() { return *CQVTGui::GetInstance(); }
    // Null when the dialog has no such component or it is not a movie, so callers assert on the
    // result before using it.
    gui::CFlash* Flash(CQelPLGui* dialog, const char* name) const
    {
        return dynamic_cast<gui::CFlash*>(dialog->GetComponent(name));
    }

    std::unique_ptr<sltest::Recorder> heard;
    std::vector<std::wstring> notices;
    // One dice message. When shown is false it is the avatar's own roll; when true, a number to be
    // displayed over the member with that handle.
    struct Die {
        bool shown;
        SVyrEventDiceResult result;
    };
    std::vector<Die> dice;
    std::vector<std::string> finished;
    TeamBlock teams;
};

TEST_F(TournamentMatchDirectionTest, TheArenaMakesItsMatchTypesDialogsAndTheMatchsEndFreesThem)
{
    struct Case {
        // Type 7 is neither preliminary nor knock-out: it gets no direction dialog, yet still the
        // narration and the counter that every type shares.
        std::uint8_t type;
        bool minor, major;
    } cases[] = {{0, true, false}, {1, false, true}, {7, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.type));
        Enter(c.type);
        ASSERT_TRUE(Hub().IsCreated());
        EXPECT_EQ(Hub().GetMinorDirection() != nullptr, c.minor);
        EXPECT_EQ(Hub().GetMajorDirection() != nullptr, c.major);
        // Every match type has the narration and the counter, hidden and stopped.
        EXPECT_NE(Hub().GetResultNarration(), nullptr);
        ASSERT_NE(Hub().GetCounter(), nullptr);
        EXPECT_FALSE(Hub().IsCounterShown());
        EXPECT_EQ(Hub().GetCounter()->m_bStop, 1);
        // The counter runs at the lower left and follows a resize.
        Hub().SetCounterTime(3.5f);
        // Setting a time both shows and starts the counter. The last sounded second is the time
        // cut to whole seconds, so 3.5 gives 3.
        EXPECT_TRUE(Hub().IsCounterShown());
        EXPECT_EQ(Hub().GetCounter()->m_iLastSoundSecond, 3);
        EXPECT_EQ(Hub().GetCounter()->m_bStop, 0);
        // The top stays 125 above the lower edge of the screen: 643 at a height of 768, then 595
        // once the resize to 720 arrives. The left edge stays at 5.
        EXPECT_EQ(Hub().GetCounter()->GetPosition().top, 768 - 125);
        Send(g_EventResize, SQelPLEventResize{1280, 720, 0});
        EXPECT_EQ(Hub().GetCounter()->GetPosition().left, 5);
        EXPECT_EQ(Hub().GetCounter()->GetPosition().top, 720 - 125);
        Hub().HideCounterTime();
        EXPECT_FALSE(Hub().IsCounterShown());
        // Removing the concept is all that ends the match here; the hub has to notice it and let
        // go of all its dialogs, so that the next type starts from nothing.
        concepts->RemoveWorldPlayConcept(WORLD_PLAY_TOLVAR);
        EXPECT_FALSE(Hub().IsCreated());
        EXPECT_EQ(Hub().GetMinorDirection(), nullptr);
        EXPECT_EQ(Hub().GetMajorDirection(), nullptr);
        EXPECT_EQ(Hub().GetCounter(), nullptr);
        EXPECT_EQ(Hub().GetResultNarration(), nullptr);
    }
    Send(g_EventResize, SQelPLEventResize{800, 600, 0}); // nothing left to move
}

// A scene that already holds the direct-play concept when the narration
// begins keeps the only one, and the narration's end leaves it to the scene.
TEST_F(TournamentMatchDirectionTest, TheNarrationAddsNoSecondDirectPlayConcept)
{
    Enter(CQelWorldConceptQVT::MATCH_MINOR);
    int added = 0;
    sltest::Recorder states({&g_EventChangeWorldConceptState});
    states.onMessage = [&](RWS::CMsg& msg) {
        const auto* change = static_cast<const SQelEventChangeWorldConceptState*>(msg.pData);
        // Counts only the change to state 1 of the direct-play concept, which is its being added,
        // and ignores its removal and all other concepts.
        added += change->eWorldConcept == WORLD_PLAY_DIRECT && change->uiState == 1 ? 1 : 0;
    };
    // One addition is expected in both passes, but from different hands: with a scene it is the
    // scene's own and the narration adds none, without one it is the narration's.
    for (bool sceneFirst : {true, false}) {
        SCOPED_TRACE(sceneFirst ? "a scene plays" : "no scene");
        added = 0;
        if (sceneFirst)
            concepts->AddWorldPlayConcept(WORLD_PLAY_DIRECT);
        Minor(9, true);
        EXPECT_TRUE(CDialogManager::GetInstance()->IsMode(CDialogManager::DIALOGMODE_NARRATION));
        EXPECT_EQ(added, 1);
        Minor(5, true);
        EXPECT_FALSE(CDialogManager::GetInstance()->IsMode(CDialogManager::DIALOGMODE_NARRATION));
        // Whoever added the concept also ends it: after the narration it is still active when the
        // scene brought it, and gone when the narration did.
        EXPECT_EQ(concepts->IsActivePlayConcept(WORLD_PLAY_DIRECT), sceneFirst);
        concepts->RemoveWorldPlayConcept(WORLD_PLAY_DIRECT);
    }
}

TEST_F(TournamentMatchDirectionTest, ThePreliminaryMoviesFollowTheMatchStates)
{
    Enter(CQelWorldConceptQVT::MATCH_MINOR);
    CQVTMinorDirectionGui* direction = Hub().GetMinorDirection();
    ASSERT_NE(direction, nullptr);
    EXPECT_TRUE(direction->IsShow());
    gui::CFlash* one = Flash(direction, "flaOne");
    gui::CFlash* first = Flash(direction, "flaFirst");
    gui::CFlash* second = Flash(direction, "flaSecond");
    gui::CFlash* end = direction->GetEndMovie();
    ASSERT_TRUE(one && first && second && end);
    // The steps build on each other, so their order matters. The single movie shows only while
    // state 2 or 4 lasts. The banners of states 5 and 6 stay up when their state is left and while
    // 3 and 9 pass, and the end movie comes only on entering 8.
    struct Step {
        std::uint8_t state;
        bool enter;
        bool one, first, second, end;
    } steps[] = {
        {2, true, true, false, false, false}, {2, false, false, false, false, false},
        {4, true, true, false, false, false}, {4, false, false, false, false, false},
        {5, true, false, true, false, false}, {5, false, false, true, false, false},
        {6, true, false, true, true, false},  {3, true, false, true, true, false},
        {9, true, false, true, true, false},  {8, false, false, true, true, false},
        {8, true, false, true, true, true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << int(s.state) << (s.enter ? " entered" : " left"));
        Minor(s.state, s.enter);
        EXPECT_EQ(one->IsVisible(), s.one);
        EXPECT_EQ(first->IsVisible(), s.first);
        EXPECT_EQ(second->IsVisible(), s.second);
        EXPECT_EQ(end->IsVisible(), s.end);
    }
    // The second banner's end stops both; the movies stay centred on a new screen.
    Play(second, 14);
    EXPECT_FALSE(first->IsVisible());
    EXPECT_FALSE(second->IsVisible());
    Send(g_EventResize, SQelPLEventResize{1280, 720, 0});
    // Centring takes half of what the movie leaves free: (1280 - 600) / 2 is 340 from the left,
    // and for the winner's movie (720 - 160) / 2 is 280 from the top.
    EXPECT_EQ(end->GetPosition().left, (1280 - 600) / 2);
    EXPECT_EQ(direction->GetWinner().pFlash->GetPosition().top, (720 - 160) / 2);
    EXPECT_EQ(direction->GetComponent("dlgMain")->GetWidth(), 1280);
}

TEST_F(TournamentMatchDirectionTest, TheWinnerShowsItsTeamsNameAndHandsOverToTheResult)
{
    CQelWorldConceptQVT* match = Enter(CQelWorldConceptQVT::MATCH_MINOR);
    // The match is given the teams before any finish arrives, because the finish message carries
    // only a team's index and the name has to be looked up.
    auto info = teams.Payload<SQelMinorMatchTeamInfo>({{3, u"Lobos", {kAvatar}}, {4, u"Osos", {81}}});
    match->EventHandler_MinorMatchTeamInfo(&info);
    CQVTMinorDirectionGui* direction = Hub().GetMinorDirection();
    ASSERT_NE(direction, nullptr);
    stWINNERINFO& winner = direction->GetWinner();
    ASSERT_EQ(winner.enabled, 1);
    // Until a match finishes the winner waits, however long the layer plays.
    for (int i = 0; i < 100; ++i)
        direction->Update(0.1f);
    EXPECT_TRUE(direction->IsShow());
    EXPECT_TRUE(finished.empty());
    for (const auto& [team, name] : {std::pair{std::uint16_t(4), L"Osos"}, std::pair{std::uint16_t(99), L""}}) {
        SCOPED_TRACE(int(team));
        // The pass before ended with the layer hidden and one entry in finished; both are put back
        // so that the unknown team is tested from the same start.
        direction->Show(true);
        finished.clear();
        Send(g_EventMinorMatchMatchFinish, SQelMinorMatchMatchFinish{0, team, 0});
        EXPECT_EQ(winner.pText->GetText(), std::wstring(name)) << "an unknown team still plays, with no name";
        EXPECT_TRUE(winner.pFlash->IsVisible());
        EXPECT_FALSE(winner.pText->IsVisible());
        // Two steps reach the text start near the beginning of the movie; the forty that follow
        // run past its end. The name is visible only between those two signals.
        Play(winner.pFlash, 2);
        EXPECT_TRUE(winner.pText->IsVisible()) << "the movie's text start";
        EXPECT_TRUE(finished.empty());
        Play(winner.pFlash, 40);
        EXPECT_FALSE(winner.pText->IsVisible()) << "its text end";
        EXPECT_FALSE(winner.pFlash->IsVisible());
        EXPECT_FALSE(direction->IsShow()) << "the layer gives way to the result";
        // Exactly one finish is announced, under the result's name and not under the winner
        // movie's own.
        EXPECT_EQ(finished, (std::vector<std::string>{"MinorMatchResult"}));
    }
}

TEST_F(TournamentMatchDirectionTest, AFighterRollsItsTeamsNumberAndEveryoneSeesTheScores)
{
    CQelWorldConceptQVT* match = Enter(CQelWorldConceptQVT::MATCH_MINOR);
    auto info =
        teams.Payload<SQelMinorMatchTeamInfo>({{3, u"Lobos", {kAvatar, 71}}, {4, u"Osos", {81}}, {5, u"Linces", {91}}});
    match->EventHandler_MinorMatchTeamInfo(&info);
    CQVTMinorDirectionGui* direction = Hub().GetMinorDirection();
    ASSERT_NE(direction, nullptr);
    // Team 9 has no team here: skipped in the results.
    Selection(4, {{9, 1}, {3, 5}, {4, 6}, {5, 2}});
    EXPECT_EQ(notices, (std::vector<std::wstring>{L"listos en 3"}));
    EXPECT_EQ(heard->Count(g_EventDiceStart), 1);
    EXPECT_TRUE(Hub().IsCounterShown()) << "the three seconds before the roll";
    EXPECT_FLOAT_EQ(Hub().GetCounter()->m_fSeconds, 3.0f);
    // The roll comes at 3000 milliseconds, not one earlier, and the results at 5000, both counted
    // from the selection: after the roll, 1999 more milliseconds still show nothing new.
    Tick(2999);
    EXPECT_TRUE(dice.empty());
    Tick(1);
    EXPECT_FALSE(Hub().IsCounterShown());
    ASSERT_EQ(dice.size(), 1u);
    EXPECT_FALSE(dice[0].shown);
    // The avatar rolls its team's number, not one of its own; member 71 of the same team gets the
    // same 5 shown later.
    EXPECT_EQ(dice[0].result, (SVyrEventDiceResult{kAvatar, 1, 5})) << "the avatar's team's number";
    EXPECT_FALSE(direction->IsStartDiceRunning());
    Tick(1999);
    EXPECT_EQ(dice.size(), 1u);
    Tick(1);
    // Every other member's number over its head (never the avatar's), one score per known team, the winner last.
    ASSERT_EQ(dice.size(), 4u);
    EXPECT_EQ(dice[1].result, (SVyrEventDiceResult{71, 1, 5}));
    EXPECT_EQ(dice[2].result, (SVyrEventDiceResult{81, 1, 6}));
    EXPECT_EQ(dice[3].result, (SVyrEventDiceResult{91, 1, 2}));
    for (std::size_t i = 1; i < dice.size(); ++i)
        EXPECT_TRUE(dice[i].shown);
    EXPECT_EQ(notices, (std::vector<std::wstring>{L"listos en 3", L"Lobos saca 5", L"Osos saca 6", L"Linces saca 2",
                                                  L"gana Osos con 6"}));
    // Each fired once.
    Tick(10000);
    EXPECT_EQ(dice.size(), 4u);
    EXPECT_EQ(notices.size(), 5u);
}

TEST_F(TournamentMatchDirectionTest, ASelectionThatComesAgainCountsFromItselfAndFiresOnce)
{
    CQelWorldConceptQVT* match = Enter(CQelWorldConceptQVT::MATCH_MINOR);
    auto info = teams.Payload<SQelMinorMatchTeamInfo>({{3, u"Lobos", {kAvatar, 71}}, {4, u"Osos", {81}}});
    match->EventHandler_MinorMatchTeamInfo(&info);
    // Two selections a second apart. The first would roll at 3000 milliseconds, but the second
    // replaces it and starts its count at 1000, so the roll comes at 4000 with team 3's new number
    // 7 and the results at 6000.
    Selection(4, {{3, 5}, {4, 6}});
    Tick(1000);
    Selection(4, {{3, 7}, {4, 6}});
    Tick(2000);
    EXPECT_TRUE(dice.empty()) << "the first selection's count is over";
    Tick(1000);
    ASSERT_EQ(dice.size(), 1u);
    EXPECT_EQ(dice[0].result, (SVyrEventDiceResult{kAvatar, 1, 7})) << "the latest selection's number";
    Tick(2000);
    ASSERT_EQ(dice.size(), 3u);
    EXPECT_EQ(dice[1].result, (SVyrEventDiceResult{71, 1, 7}));
    EXPECT_EQ(dice[2].result, (SVyrEventDiceResult{81, 1, 6}));
    for (int i = 0; i < 5; ++i)
        Tick(3000);
    EXPECT_EQ(dice.size(), 3u) << "nothing left counting";
    // The ready notice appears twice because each selection announces its own count, while the
    // scores and the winner are told only once, from the latest numbers.
    EXPECT_EQ(notices, (std::vector<std::wstring>{L"listos en 3", L"listos en 3", L"Lobos saca 7", L"Osos saca 6",
                                                  L"gana Osos con 6"}));
}

TEST_F(TournamentMatchDirectionTest, ASpectatorOrATeamWithoutANumberGetsWhatTheirsIs)
{
    // Each case names the expected notices and the avatar's own rolls. An empty rolled list means
    // the avatar never rolls; a list holding 0 means it does roll, but its team had no number.
    struct Case {
        const char* what;
        bool member;
        std::uint16_t winner;
        std::vector<std::pair<std::uint16_t, std::uint8_t>> entries;
        std::vector<std::wstring> notices;
        std::vector<std::uint8_t> rolled;
    } cases[] = {
        {"a spectator waits", false, 4, {{4, 6}}, {L"esperad los dados", L"Osos saca 6", L"gana Osos con 6"}, {}},
        {"the avatar's team has no entry",
         true,
         4,
         {{4, 6}},
         {L"listos en 3", L"Osos saca 6", L"gana Osos con 6"},
         {0}},
        {"the winner is no known team", true, 9, {{3, 2}}, {L"listos en 3", L"Lobos saca 2"}, {2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CQelWorldConceptQVT* match = Enter(CQelWorldConceptQVT::MATCH_MINOR);
        // Serial 72 takes the avatar's place in team 3 for the first case, which turns the avatar
        // into a spectator without changing the teams.
        auto info =
            teams.Payload<SQelMinorMatchTeamInfo>({{3, u"Lobos", {c.member ? kAvatar : 72}}, {4, u"Osos", {81}}});
        match->EventHandler_MinorMatchTeamInfo(&info);
        notices.clear();
        dice.clear();
        Selection(c.winner, c.entries);
        // The counter is for those who are about to roll, so a spectator gets the waiting text
        // without it.
        EXPECT_EQ(Hub().IsCounterShown(), c.member);
        Tick(3000);
        Tick(2000);
        EXPECT_EQ(notices, c.notices);
        // Keeps only the avatar's own rolls; the numbers shown over other members are left out
        // here and looked at below.
        std::vector<std::uint8_t> rolled;
        for (const Die& d : dice)
            if (!d.shown)
                rolled.push_back(d.result.byResultNum);
        EXPECT_EQ(rolled, c.rolled);
        for (const Die& d : dice)
            EXPECT_NE(d.shown && d.result.hHandle == kAvatar, true) << "never over the avatar";
        concepts->RemoveWorldPlayConcept(WORLD_PLAY_TOLVAR);
    }
}

TEST_F(TournamentMatchDirectionTest, LeavingTheDiceStateOrTheArenaStopsTheDice)
{
    CQelWorldConceptQVT* match = Enter(CQelWorldConceptQVT::MATCH_MINOR);
    auto info = teams.Payload<SQelMinorMatchTeamInfo>({{3, u"Lobos", {kAvatar}}, {4, u"Osos", {81}}});
    match->EventHandler_MinorMatchTeamInfo(&info);
    // Leaving state 7 hides the counter even with no selection; a count above 15 keeps 15.
    Hub().SetCounterTime(3.0f);
    Minor(7, false);
    EXPECT_FALSE(Hub().IsCounterShown());
    // One real entry with a claimed count of 200: the dialog must cut the count to the 15 places
    // the message has, or it would read past the array.
    Selection(3, {{3, 4}}, 200);
    EXPECT_EQ(Hub().GetMinorDirection()->GetEntryCount(), 15);
    // The roll and the result timers both start with the selection and run side by side, so
    // leaving the arena has to stop two of them.
    EXPECT_TRUE(Hub().GetMinorDirection()->IsStartDiceRunning());
    EXPECT_TRUE(Hub().GetMinorDirection()->IsShowResultRunning());
    // The match ends before the timers fire: nothing is rolled or shown afterwards.
    concepts->RemoveWorldPlayConcept(WORLD_PLAY_TOLVAR);
    // Drops the ready notice that the selection gave, so that what is left can only come from a
    // timer that fired too late.
    notices.clear();
    Tick(3000);
    Tick(2000);
    EXPECT_TRUE(dice.empty());
    EXPECT_TRUE(notices.empty());
}

TEST_F(TournamentMatchDirectionTest, TheKnockOutBannersFollowTheDepthAndTheRound)
{
    CQelWorldConceptQVT* match = Enter(CQelWorldConceptQVT::MATCH_MAJOR);
    CQVTMajorDirectionGui* direction = Hub().GetMajorDirection();
    ASSERT_NE(direction, nullptr);
    gui::CFlash* one = direction->GetOneLine().pFlash;
    ASSERT_NE(one, nullptr);
    Major(1, 0, true);
    EXPECT_TRUE(one->IsVisible());
    // The frame count tells which movie was loaded, as each marked movie has its own length.
    EXPECT_EQ(one->GetFrameCount(), Frames("QVT_Pleasewait.swf"));
    Major(1, 0, false);
    EXPECT_FALSE(one->IsVisible());
    // The depth counts the rounds left before the final: 0 is the final itself, 1 the semi-final.
    // A depth beyond the table, such as 5, falls back to the final's banner.
    const std::pair<std::uint8_t, const char*> depths[] = {{0, "QVT_Final.swf"}, {1, "QVT_SemiFinal.swf"},
                                                           {2, "QVT_8.swf"},     {3, "QVT_16.swf"},
                                                           {4, "QVT_32.swf"},    {5, "QVT_Final.swf"}};
    for (const auto& [depth, banner] : depths) {
        auto info = teams.Payload<SQelMajorMatchTeamInfo>({{0, u"Azul", {kAvatar}}, {1, u"Rojo", {81}}}, depth);
        // The state message has no depth in it. The banner is chosen from what the match holds, so
        // the team information must reach the match before state 3 is sent.
        match->EventHandler_MajorMatchTeamInfo(&info);
        ASSERT_EQ(match->GetMatchDepth(), depth);
        Major(3, 0, true);
        EXPECT_TRUE(one->IsVisible()) << int(depth);
        EXPECT_EQ(one->GetFrameCount(), Frames(banner)) << int(depth);
        Major(3, 0, false);
        EXPECT_FALSE(one->IsVisible());
    }
    // The round banner of stage + 1, then its start only when state 5 is entered.
    stTWOLINE& two = direction->GetTwoLine();
    // Stages count from 0 and the banners from 1: stage 0 loads the first round's movie, and stage
    // 2 further down loads the third's.
    Major(4, 0, true);
    EXPECT_EQ(two.pFirst->GetFrameCount(), Frames("QVT_Normal_Round1.swf"));
    EXPECT_EQ(two.pSecond->GetFrameCount(), Frames("QVT_Normal_Round_start.swf"));
    EXPECT_TRUE(two.pFirst->IsVisible());
    EXPECT_FALSE(two.pSecond->IsVisible());
    // Running the round banner on does not bring up the start banner, unlike in the preliminary's
    // flow of states; only entering state 5 does, and leaving it does not.
    Play(two.pFirst, 14);
    EXPECT_FALSE(two.pSecond->IsVisible()) << "the start waits for its state";
    Major(5, 0, false);
    EXPECT_FALSE(two.pSecond->IsVisible());
    Major(5, 0, true);
    EXPECT_TRUE(two.pSecond->IsVisible());
    Major(4, 2, true);
    EXPECT_EQ(two.pFirst->GetFrameCount(), Frames("QVT_Normal_Round3.swf"));
}

TEST_F(TournamentMatchDirectionTest, TheKnockOutScoreAndTeamPanelsFollowTheMatch)
{
    CQelWorldConceptQVT* match = Enter(CQelWorldConceptQVT::MATCH_MAJOR);
    CQVTMajorDirectionGui* direction = Hub().GetMajorDirection();
    ASSERT_NE(direction, nullptr);
    stSCOREINFO& score = direction->GetScore();
    ASSERT_EQ(score.enabled, 1);
    EXPECT_EQ(score.pFlash->GetFrameCount(), Frames("QVT_Normal_Round_Counter.swf"));
    EXPECT_FALSE(score.pFlash->IsVisible());
    // A finish with bit 0 set shows nothing; otherwise the score shows until state 6 is left.
    const sMATCH_SCORE result{{2, 1}};
    Send(g_EventMajorMatchStageFinish, SQelMajorMatchStageFinish{&result, 0, 0, true});
    EXPECT_FALSE(score.pFlash->IsVisible());
    Send(g_EventMajorMatchStageFinish, SQelMajorMatchStageFinish{&result, 0, 0, false});
    EXPECT_TRUE(score.pFlash->IsVisible());
    // Entering state 6 leaves the score alone and leaving it takes it down, so the score stays up
    // for the whole of that state.
    Major(6, 0, true);
    EXPECT_TRUE(score.pFlash->IsVisible());
    Major(6, 0, false);
    EXPECT_FALSE(score.pFlash->IsVisible());

    // State 2 before any team information loads the titles and places nothing.
    Major(2, 0, true);
    stMEMBERINFO& blue = direction->GetBlueTeam();
    stMEMBERINFO& red = direction->GetRedTeam();
    EXPECT_EQ(blue.pFlash->GetFrameCount(), Frames("QVT_Normal_Title_Blue.swf"));
    EXPECT_EQ(red.pFlash->GetFrameCount(), Frames("QVT_Normal_Title_Red.swf"));
    // With no teams known there is no panel yet, so code that places or fills the panels has to
    // accept a null one.
    EXPECT_EQ(blue.pMemberInfo, nullptr);
    // One fighter a side: the individual panels, each filled from its own team.
    auto solo = teams.Payload<SQelMajorMatchTeamInfo>({{0, u"Azul", {kAvatar}}, {1, u"Rojo", {81}}}, 4);
    // The match learns its teams before the dialog hears of them, because the dialog asks the
    // match what kind of fight it is when it chooses its panels.
    match->EventHandler_MajorMatchTeamInfo(&solo);
    Send(g_EventMajorMatchTeamInfo, solo);
    auto* bluePanel = dynamic_cast<stINDIVIDUALINFO*>(blue.pMemberInfo);
    auto* redPanel = dynamic_cast<stINDIVIDUALINFO*>(red.pMemberInfo);
    ASSERT_TRUE(bluePanel && redPanel);
    Major(2, 0, true);
    EXPECT_EQ(bluePanel->pName->GetText(), L"P0");
    EXPECT_EQ(redPanel->pName->GetText(), L"P1");
    // The panel is placed relative to its title movie, so the check takes the difference and holds
    // for any screen size.
    EXPECT_EQ(bluePanel->pContainer->GetPosition().left - blue.pFlash->GetPosition().left, 625);
    // The cinematic starts and closes each side's own title only.
    struct Command {
        const char* name;
        bool show;
        bool blue, red;
    } commands[] = {{"OtherGui", true, false, false},
                    {"GorvanTeamInfoGui", true, true, false},
                    {"EmsilTeamInfoGui", true, true, true}};
    for (const Command& c : commands) {
        Send(g_EventCinematicGuiCommand, SQelEventCinematicGuiCommand{c.name, c.show});
        EXPECT_EQ(blue.pFlash->IsVisible(), c.blue) << c.name;
        EXPECT_EQ(red.pFlash->IsVisible(), c.red) << c.name;
    }
    // Only blue's movie is played, so only blue's text start is signalled; red's title is visible,
    // but its panel still waits for its own.
    Play(blue.pFlash, 2);
    EXPECT_TRUE(bluePanel->pContainer->IsVisible()) << "the title's text start shows its panel";
    EXPECT_FALSE(redPanel->pContainer->IsVisible());
    Send(g_EventCinematicGuiCommand, SQelEventCinematicGuiCommand{"GorvanTeamInfoGui", false});
    // A party match replaces both panels.
    auto party = teams.Payload<SQelMajorMatchTeamInfo>({{0, u"Azul", {kAvatar, 71}}, {1, u"Rojo", {81, 82}}}, 4);
    // The table decides whether a match is fought by parties, so it is set before the teams
    // arrive. From here on the panels are read again from the team structs, since the two pointers
    // taken earlier belong to the panels being replaced.
    match->SetMatchTbl(80);
    match->EventHandler_MajorMatchTeamInfo(&party);
    ASSERT_TRUE(match->IsPartyBattle());
    Send(g_EventMajorMatchTeamInfo, party);
    EXPECT_NE(dynamic_cast<stPARTYINFO*>(blue.pMemberInfo), nullptr);
    EXPECT_NE(dynamic_cast<stPARTYINFO*>(red.pMemberInfo), nullptr);
}

// The spectator's bar: hidden from the fighters, at the top centre for a spectator during a stage,
// the scores by side, the stage's seconds truncated until a second after the time is up.
TEST_F(TournamentMatchDirectionTest, TheSpectatorsBarShowsTheScoresAndTheStagesSeconds)
{
    // The same match is run twice and only blue's member changes: with the avatar in the team the
    // bar must stay hidden, with 71 in its place it must show. The fighter's pass ends after that
    // check.
    for (bool fighter : {true, false}) {
        SCOPED_TRACE(fighter ? "a fighter" : "a spectator");
        CQelWorldConceptQVT* match = Enter(CQelWorldConceptQVT::MATCH_MAJOR);
        auto info =
            teams.Payload<SQelMajorMatchTeamInfo>({{0, u"Azul", {fighter ? kAvatar : 71}}, {1, u"Rojo", {81}}}, 4);
        match->EventHandler_MajorMatchTeamInfo(&info);
        CQVTMatchObserverVersusGui* bar = Hub().GetObserverVersus();
        ASSERT_NE(bar, nullptr);
        EXPECT_FALSE(bar->IsShow());
        Major(4, 0, false);
        EXPECT_FALSE(bar->IsShow()) << "a state left changes nothing";
        Major(4, 0, true);
        EXPECT_EQ(bar->IsShow(), !fighter);
        if (fighter) {
            concepts->RemoveWorldPlayConcept(WORLD_PLAY_TOLVAR);
            continue;
        }
        // Centred on a screen 1024 wide with a bar of 540: 512 - 270 puts the left edge at 242.
        EXPECT_EQ(bar->GetComponent("dlgMain")->GetScreenRect().left, 1024 / 2 - 540 / 2);
        EXPECT_EQ(bar->GetComponent("dlgMain")->GetScreenRect().top, 0);
        EXPECT_EQ(bar->GetVersusType(), 0);
        EXPECT_FALSE(bar->GetComponent("pnlRedPanel")->IsVisible()) << "one against one: no plates";
        EXPECT_FALSE(bar->GetComponent("stbBlueTeam")->IsVisible());
        // 90.5 seconds: 90 from the next frame, 0 from 89.5 on, gone after 91.5.
        Send(g_EventMajorMatchStateUpdate, SQelMajorMatchStateUpdate{5, 0, 90500, 1});
        EXPECT_TRUE(bar->IsCountingDown());
        // The steps add up: after 0.5 seconds exactly 90 are left, after 0.6 the 89.9 left read
        // 89, after 89.6 the 0.9 left read 0, and at 90.5 the time is up. The bar still counts
        // until the 1.1 after the loop takes it more than a second past the end.
        const std::pair<float, long long> steps[] = {{0.016f, 90}, {0.484f, 90}, {0.1f, 89}, {89.0f, 0}, {0.9f, 0}};
        for (const auto& [elapsed, shown] : steps) {
            bar->Update(elapsed);
            EXPECT_EQ(bar->GetLeftTimeValue(), shown) << elapsed;
        }
        EXPECT_TRUE(bar->IsCountingDown());
        bar->Update(1.1f);
        EXPECT_FALSE(bar->IsCountingDown());
        // Blue 2, red 1: 1 on the left, 2 on the right; kept between stages, reset at the next match.
        const sMATCH_SCORE score{{2, 1}};
        Send(g_EventMajorMatchStageFinish, SQelMajorMatchStageFinish{&score, 0, 0, false});
        EXPECT_EQ(bar->GetRedScoreValue(), 1);
        EXPECT_EQ(bar->GetBlueScoreValue(), 2);
        // State 6 keeps the bar and 7 hides it. The scores are put back to 0 by state 3, which
        // opens the next match, and not by the hiding.
        Major(6, 0, true);
        EXPECT_TRUE(bar->IsShow());
        Major(7, 0, true);
        EXPECT_FALSE(bar->IsShow());
        Major(3, 0, true);
        EXPECT_EQ(bar->GetRedScoreValue(), 0);
        EXPECT_EQ(bar->GetBlueScoreValue(), 0);
        EXPECT_FALSE(bar->IsShow());
        // A party match shows both teams' names on their plates.
        match->SetMatchTbl(80);
        // The final's event moves the same bar as the knock-out's, even though this match was
        // entered as a knock-out. Table 80 makes it a party fight, which turns the versus type
        // from 0 to 1 and brings in the names.
        Send(g_EventFinalMatchStateUpdate, SQelMajorMatchStateUpdate{4, 0, 0, 1});
        EXPECT_EQ(bar->GetVersusType(), 1);
        EXPECT_EQ(static_cast<gui::CStaticBox*>(bar->GetComponent("stbRedTeam"))->GetText(), L"Rojo");
        EXPECT_EQ(static_cast<gui::CStaticBox*>(bar->GetComponent("stbBlueTeam"))->GetText(), L"Azul");
        concepts->RemoveWorldPlayConcept(WORLD_PLAY_TOLVAR);
        EXPECT_EQ(Hub().GetObserverVersus(), nullptr);
    }
}

} // namespace tourneydirectiontest
