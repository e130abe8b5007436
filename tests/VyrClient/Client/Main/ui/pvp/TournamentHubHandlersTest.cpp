// The tournament hub's match handlers: the preliminary's states move a
// fighter and a spectator in and out of the narration and put up or fade the
// battle gauges; a member's new state tells the avatar its wait in a
// preliminary and everyone else the member's fall; a preliminary kill is
// announced by both names; a fighter who appears during a stage gets its
// gauge; a knock-out's fighters get their gauges at the stage's run; a final
// has the spectators' versus bar too.
#include "tests/VyrClient/Client/Main/ui/framework/AvatarWorld.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogsTestSupport.h"
#include "tests/VyrClient/Client/Main/ui/pvp/TournamentFixture.h"
#include "tests/VyrClient/Client/Main/ui/pvp/TournamentTeamsPayload.h"
#include "tests/VyrClient/Lib/QelSimulation/SLTestSupport.h"

#include "VyrClient/Client/Main/base/events/VyrChatEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrChatEventId.h"
#include "VyrClient/Client/Main/ui/chat/CBalloonGui.h"
#include "VyrClient/Client/Main/ui/chat/CBalloonManager.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/hud/CCounterGui.h"
#include "VyrClient/Client/Main/ui/pvp/CQVTGui.h"
#include "VyrClient/Client/Main/ui/pvp/CQVTMatchObserverVersusGui.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/content/concepts/QelWorldConceptQVT.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Creation.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Delete.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLTutorialEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "shared/tables/TableContainer.h"
#include "tools/dialogs/DialogScriptWriter.h"
#include "tools/dialogs/GameScriptWriter.h"
#include "tools/dialogs/TournamentScriptWriter.h"
#include "tools/guiscript/GuiScriptWriter.h"
#include "tests/support/WrittenOnce.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tourneyhubtest {

// The avatar's serial. Whether a team list holds it decides the role under test: Fighting lists 70
// and makes the avatar a fighter, Watched leaves it out and makes it a spectator.
constexpr std::uint32_t kAvatar = 70;
using Teams = tourneytest::TeamsPayload;

// Holds the hub, the concepts and the balloon manager for one test. A test calls Enter to open a
// match with its teams, Appear to put fighters in the world, then Minor, Major or Player to report
// a change; Gauge, Narrating and lines tell what came of it, and Leave ends the match. Tests that
// loop over cases do the whole round for each case, so a case must clean up its balloons, objects
// and match before the next one.
class TournamentHubHandlersTest : public tourneytest::TournamentFixture
{
protected:
    // The order matters: scripts and texts are written before the managers and the hub that use
    // them are made, the hub comes after the concepts it follows, and the recorder comes last so
    // that it hears nothing of the set-up.
    void SetUp() override
    {
        GuiFixture::SetUp();
        ASSERT_TRUE(
            vyr_tests::WrittenOnce::CopyInto("game set", &vyr_dialogs_tools::GameScriptWriter::WriteGameSet, "."));
        ASSERT_TRUE(vyr_guiscript::GuiScriptWriter().Write(vyr_guiscript::GuiPagePath(".", "Observer.rsr")));
        ASSERT_TRUE(vyr_tests::WrittenOnce::CopyInto(
            "individual observers", &vyr_dialogs_tools::TournamentScriptWriter::WriteIndividualObservers, "."));
        ASSERT_TRUE(vyr_tests::WrittenOnce::CopyInto(
            "team observers", &vyr_dialogs_tools::TournamentScriptWriter::WriteTeamObservers, "."));
        ASSERT_TRUE(vyr_dialogs_tools::DialogScriptWriter::WriteBalloon("."));
        LoadTexts({{"DST_TOLVAR_MINOR_WAIT_FOR_KO", L"KO %d"},
                   {"DST_TOLVAR_MINOR_WAIT_FOR_RINGOUT", L"fuera %d"},
                   {"DST_RANKBATTLE_MEMBER_FAINT", L"%s cae"},
                   {"DST_RANKBATTLE_MEMBER_OUTOFAREA", L"%s sale"},
                   {"DST_RANKBATTLE_MEMBER_GIVEUP", L"%s se rinde"},
                   {"DST_TOLVAR_MINOR_KILL_ANNOUNCE", L"%s derriba a %s"}});
        // UsePartyArena makes fatal assertions of its own, which return only from that helper. The
        // wrapper stops SetUp here too, so no test goes on with a half-built arena.
        ASSERT_NO_FATAL_FAILURE(UsePartyArena());
        CDialogManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
        ASSERT_TRUE(CBalloonManager::CreateInstance());
        world = std::make_unique<dlgtest::AvatarWorld>();
        concepts = std::make_unique<CQelWorldConcept>();
        CQVTGui::CreateInstance();
        said = std::make_unique<sltest::Recorder>(std::vector<RWS::CEventId*>{&g_EventSayMessage});
        // The text is copied into a wstring while the message is being handled, so a line stays
        // readable after the sender's buffer is gone.
        said->onMessage = [this](RWS::CMsg& msg) {
            lines.push_back(static_cast<SVyrEventSayMessage*>(msg.pData)->pwcMessage);
        };
    }
    void TearDown() override
    {
        // The recorder goes first because its callback writes into this fixture. The hub then goes
        // before the concepts and the balloon manager, the reverse of how they were made.
        said.reset();
        CQVTGui::DeleteInstance();
        concepts.reset();
        CBalloonManager::DeleteInstance();
        TournamentFixture::TearDown();
    }
    // Opens a match of the given type and hands it its teams. The type is set before
    // ChangeState(2), since entering that state is what makes the hub build its dialogs, and it
    // picks them by type. The caller pairs this with Leave.
    CQelWorldConceptQVT* Enter(std::uint8_t type, const std::vector<Teams::Team>& teams)
    {
        concepts->AddWorldPlayConcept(WORLD_PLAY_TOLVAR);
        CQelWorldConceptQVT* match = Match();
        match->SetMatchTbl(80);
        match->ChangeQVTType(type);
        match->ChangeState(2);
        // The teams go straight to the match's handler and no team message is sent, so the hub has
        // to look members up in the match. A final has no branch of its own: it takes the major
        // payload and handler.
        if (type == CQelWorldConceptQVT::MATCH_MINOR) {
            auto info = payloads.Minor(teams);
            match->EventHandler_MinorMatchTeamInfo(&info);
        } else {
            auto info = payloads.Payload(teams);
            match->EventHandler_MajorMatchTeamInfo(&info);
        }
        return match;
    }
    void Leave() { concepts->RemoveWorldPlayConcept(WORLD_PLAY_TOLVAR); }
    template <class P>
    static void Send(RWS::CEventId& id, P payload)
    {
        // The message carries only the address of the payload, which is this function's own copy.
        // It lives until the send returns, so a handler may read it but must not keep the pointer.
        RWS::CMsg msg(id, &payload);
        RWS::_SendMsg(msg);
    }
    // The state object's part of each message first, as its higher priority does.
    static void Minor(std::uint8_t state, bool enter = true)
    {
        SQelMinorMatchStateUpdate update{state, 0, 0, enter};
        Match()->EventHandler_MinorMatchStateUpdate(&update);
        Send(g_EventMinorMatchStateUpdate, update);
    }
    static void Major(std::uint8_t state, bool enter = true)
    {
        SQelMajorMatchStateUpdate update{state, 0, 0, enter};
        Match()->EventHandler_MajorMatchStateUpdate(&update);
        Send(g_EventMajorMatchStateUpdate, update);
    }
    // The type picks both the match's handler and the event, and the two must agree. All three
    // kinds share one payload struct, so the compiler would not notice a mismatched pair.
    static void Player(std::uint8_t type, std::uint32_t serial, std::uint8_t state)
    {
        SQelMinorMatchPlayerState player{serial, state};
        if (type == CQelWorldConceptQVT::MATCH_MINOR) {
            Match()->EventHandler_MinorMatchPlayerState(&player);
            Send(g_EventMinorMatchPlayerState, player);
        } else if (type == CQelWorldConceptQVT::MATCH_MAJOR) {
            Match()->EventHandler_MajorMatchPlayerState(&player);
            Send(g_EventMajorMatchPlayerState, player);
        } else {
            Match()->EventHandler_FinalMatchPlayerState(&player);
            Send(g_EventFinalMatchPlayerState, player);
        }
    }
    // Gives null when there is no controller or it is of another class. The kill test checks for
    // that because it also sends after Leave; Minor, Major and Player use the result at once and
    // so need an entered match.
    static CQelWorldConceptQVT* Match()
    {
        return dynamic_cast<CQelWorldConceptQVT*>(
            CQelWorldConcept::GetInstance()->GetWorldConceptController(WORLD_PLAY_TOLVAR));
    }
    static CQelSob* Appear(std::uint32_t serial)
    {
        return CQelSLEventGenerator::SobPlayerCreate(2, serial, {}, {0, 0, 1}, nullptr, nullptr, 0);
    }
    // The object's battle gauge: "none", "shown" (fading in or shown) or "fading".
    static std::string Gauge(std::uint32_t serial)
    {
        // A serial without an object answers "no object" and not "none", so a check for no gauge
        // cannot pass merely because the fighter never appeared.
        CQelSob* object = CQelSobManager::Find(serial);
        if (!object)
            return "no object";
        // One object may carry several balloons, so its whole range is searched for the battle
        // gauge. Any state but the fade-out counts as "shown".
        const auto range = CBalloonManager::GetInstance()->GetBalloons().equal_range(object);
        for (auto it = range.first; it != range.second; ++it)
            if (it->second->GetType() == BALLOON_TYPE_BATTLE_GAUGE)
                return it->second->GetState() == CBalloonGui::BALLOON_STATE_FADE_OUT ? "fading" : "shown";
        return "none";
    }
    static bool Narrating() { return CDialogManager::GetInstance()->IsMode(CDialogManager::DIALOGMODE_NARRATION) != 0; }
    static CQVTGui& Hub() { return *CQVTGui::GetInstance(); }
    // The avatar's team against one enemy team; member 83 is not there.
    static std::vector<Teams::Team> Fighting()
    {
        // The number after each serial is the member's state: 1 is there, 5 is not. Tests still
        // create an object for 83, so a missing gauge over it comes from that state and not from a
        // missing object.
        return {{0, u"Azul", {{kAvatar, 1, u"Yo"}, {81, 1, u"Duna"}, {83, 5, u"Ausente"}}},
                {1, u"Rojo", {{91, 1, u"Brasa"}, {92, 1, u"Ceniza"}}}};
    }
    static std::vector<Teams::Team> Watched()
    {
        // The same two sides without the avatar, which leaves it a spectator.
        return {{0, u"Azul", {{81, 1, u"Duna"}, {83, 5, u"Ausente"}}}, {1, u"Rojo", {{91, 1, u"Brasa"}}}};
    }

    std::unique_ptr<sltest::Recorder> said;
    // Grows with each line said until a test clears it; the looping test clears it after Enter so
    // that only the case's own message counts.
    std::vector<std::wstring> lines;
    Teams payloads;
};

// Each preliminary state as a fighter and as a spectator: the narration after it and the gauges over
// a present member and an absent one.
TEST_F(TournamentHubHandlersTest, PreliminaryStatesMoveTheNarrationAndTheGauges)
{
    struct Case {
        bool fighter;
        std::uint8_t state;
        bool enter;
        // Puts the hub in the narration first where needed, so that ending it and leaving it alone
        // can be told apart: a fighter's state 5 turns true into false, state 6 keeps true.
        bool narratingBefore;
        bool narratingAfter;
        const char* gaugeAfter; // over member 81, with no gauge before unless the state fades it
    };
    // The two roles differ most at state 5: a spectator gets the gauges there, a fighter only at
    // state 6. State 2 starts the narration for a fighter and does nothing for a spectator, while
    // state 9 starts it for both. A state that is left changes nothing for either.
    const Case cases[] = {
        {true, 2, true, false, true, "none"},    {true, 9, true, false, true, "none"},
        {true, 5, true, true, false, "none"},    {true, 6, true, true, true, "shown"},
        {true, 8, true, false, false, "fading"}, {true, 2, false, false, false, "none"},
        {true, 7, true, true, true, "none"},     {false, 5, true, true, false, "shown"},
        {false, 6, true, true, false, "shown"},  {false, 8, true, true, false, "fading"},
        {false, 9, true, false, true, "none"},   {false, 2, true, false, false, "none"},
        {false, 6, false, true, true, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.fighter ? "fighter" : "spectator") + " state " + std::to_string(c.state) +
                     (c.enter ? " entered" : " left"));
        Enter(CQelWorldConceptQVT::MATCH_MINOR, c.fighter ? Fighting() : Watched());
        Appear(81);
        Appear(83);
        // The case before may have ended in the narration, as a fighter's state 2 does, so this
        // also proves that the mode does not carry over into the next match.
        EXPECT_FALSE(Narrating()) << "a preliminary is entered outside the narration";
        if (c.narratingBefore)
            Hub().DirectionMode(1);
        // A fade needs a gauge to act on. The call comes after both Appear calls, since a gauge
        // hangs on an existing object.
        if (std::string(c.gaugeAfter) == "fading")
            Hub().SetBattleGauge();
        Minor(c.state, c.enter);
        EXPECT_EQ(Narrating(), c.narratingAfter);
        EXPECT_EQ(Gauge(81), c.gaugeAfter);
        EXPECT_EQ(Gauge(83), "none") << "an absent member never gets a gauge";
        // Balloons are stored under their object, so they are cleared while the objects still
        // exist; the next case creates the same serials again and must find no gauge from this
        // one.
        CBalloonManager::GetInstance()->RemoveAllBalloonData();
        CQelSLEventGenerator::SobDelete(81);
        CQelSLEventGenerator::SobDelete(83);
        Leave();
    }
}

// A member's new state: the avatar's wait in a preliminary, otherwise the member's alarm by name.
TEST_F(TournamentHubHandlersTest, AMembersStateTellsTheWaitOrTheFall)
{
    struct Case {
        std::uint8_t type;
        std::uint32_t serial;
        std::uint8_t state;
        const wchar_t* line; // nullptr: nothing said
        bool counter;
    };
    // In a preliminary the avatar's own states 2 and 3 give a wait of ten seconds, so "KO %d"
    // reads "KO 10", and its state 4 says nothing. Other members are named with their fall. In a
    // knock-out the avatar is named like anyone else: "Yo cae". State 1 and serial 99, which is in
    // no team, stay silent.
    const Case cases[] = {
        {CQelWorldConceptQVT::MATCH_MINOR, kAvatar, 2, L"KO 10", true},
        {CQelWorldConceptQVT::MATCH_MINOR, kAvatar, 3, L"fuera 10", true},
        {CQelWorldConceptQVT::MATCH_MINOR, kAvatar, 4, nullptr, false},
        {CQelWorldConceptQVT::MATCH_MINOR, 91, 2, L"Brasa cae", false},
        {CQelWorldConceptQVT::MATCH_MINOR, 91, 3, L"Brasa sale", false},
        {CQelWorldConceptQVT::MATCH_MINOR, 91, 4, L"Brasa se rinde", false},
        {CQelWorldConceptQVT::MATCH_MINOR, 91, 1, nullptr, false},
        {CQelWorldConceptQVT::MATCH_MINOR, 99, 2, nullptr, false},
        {CQelWorldConceptQVT::MATCH_MAJOR, kAvatar, 2, L"Yo cae", false},
        {CQelWorldConceptQVT::MATCH_MAJOR, 81, 3, L"Duna sale", false},
        {CQelWorldConceptQVT::MATCH_FINAL, 92, 4, L"Ceniza se rinde", false},
        {CQelWorldConceptQVT::MATCH_FINAL, kAvatar, 1, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type) + " serial " + std::to_string(c.serial) + " state " +
                     std::to_string(c.state));
        Enter(c.type, Fighting());
        ASSERT_NE(Hub().GetCounter(), nullptr);
        lines.clear();
        Player(c.type, c.serial, c.state);
        // The whole list is compared, so a line said twice or an extra one fails as surely as a
        // missing one.
        EXPECT_EQ(lines, c.line ? std::vector<std::wstring>{c.line} : std::vector<std::wstring>{});
        EXPECT_EQ(Hub().IsCounterShown(), c.counter);
        if (c.counter) {
            EXPECT_FLOAT_EQ(Hub().GetCounter()->m_fSeconds, 10.0f);
            EXPECT_EQ(Hub().GetCounter()->m_bStop, 0) << "the wait runs";
            // Back in the fight: the wait is put away.
            Player(c.type, c.serial, 1);
            EXPECT_FALSE(Hub().IsCounterShown());
            EXPECT_NE(Hub().GetCounter()->m_bStop, 0);
        }
        Leave();
    }
}

TEST_F(TournamentHubHandlersTest, APreliminaryKillIsAnnouncedByBothNames)
{
    Enter(CQelWorldConceptQVT::MATCH_MINOR, Fighting());
    // Reports a kill as the game would: the match's own handler first, if there is a match, then
    // the message. The null check lets the same helper run after Leave.
    const auto score = [](std::uint32_t killer, std::uint32_t killed) {
        SQelMinorMatchUpdateScore update{0, 1, killer, killed};
        if (CQelWorldConceptQVT* match = Match())
            match->EventHandler_MinorMatchUpdateScore(&update);
        Send(g_EventMinorMatchUpdateScore, update);
    };
    // Two kills between members, one of them of the avatar, then one with an unknown victim and
    // one with an unknown killer. Either unknown side is enough to drop the announcement.
    score(81, 91);
    score(92, kAvatar);
    score(81, 99);
    score(99, 91);
    EXPECT_EQ(lines, (std::vector<std::wstring>{L"Duna derriba a Brasa", L"Ceniza derriba a Yo"}))
        << "a serial that is no member announces nothing";
    Leave();
    lines.clear();
    score(81, 91);
    EXPECT_TRUE(lines.empty()) << "no match, no announcement";
}

// A fighter who appears once a stage is ready or running gets the gauge the others got at its start.
TEST_F(TournamentHubHandlersTest, AFighterWhoAppearsDuringAStageGetsItsGauge)
{
    struct Case {
        std::uint8_t type;
        std::uint8_t state; // the match state before the fighters appear; 0: none told
        const char* present;
        const char* absent;
        const char* stranger;
    };
    // A preliminary gives a late fighter its gauge in states 5 and 6, a knock-out in state 5;
    // before and after those, and with no state told, nobody gets one.
    const Case cases[] = {
        {CQelWorldConceptQVT::MATCH_MINOR, 5, "shown", "none", "none"},
        {CQelWorldConceptQVT::MATCH_MINOR, 6, "shown", "none", "none"},
        {CQelWorldConceptQVT::MATCH_MINOR, 4, "none", "none", "none"},
        {CQelWorldConceptQVT::MATCH_MINOR, 8, "none", "none", "none"},
        {CQelWorldConceptQVT::MATCH_MAJOR, 5, "shown", "none", "none"},
        {CQelWorldConceptQVT::MATCH_MAJOR, 7, "none", "none", "none"},
        {CQelWorldConceptQVT::MATCH_MAJOR, 0, "none", "none", "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type) + " state " + std::to_string(c.state));
        Enter(c.type, Fighting());
        // The state is set on the match before any object exists, so a gauge seen below can only
        // have come with the fighter's appearance.
        if (c.state)
            Match()->ChangeQVTState(c.state, 1);
        // One of each kind: 91 is a member who is there, 83 a member marked absent, and 95 is in
        // no team.
        Appear(91);
        Appear(83);
        Appear(95);
        EXPECT_EQ(Gauge(91), c.present);
        EXPECT_EQ(Gauge(83), c.absent);
        EXPECT_EQ(Gauge(95), c.stranger);
        CBalloonManager::GetInstance()->RemoveAllBalloonData();
        for (std::uint32_t serial : {91u, 83u, 95u})
            CQelSLEventGenerator::SobDelete(serial);
        Leave();
    }
    // Outside a match nobody gets one.
    Appear(91);
    EXPECT_EQ(Gauge(91), "none");
}

// A knock-out's or final's fighter: gauges at the stage's run, faded at its finish, narration around.
TEST_F(TournamentHubHandlersTest, AKnockOutsFighterGetsTheGaugesForTheStage)
{
    for (const std::uint8_t type : {CQelWorldConceptQVT::MATCH_MAJOR, CQelWorldConceptQVT::MATCH_FINAL}) {
        SCOPED_TRACE(int(type));
        Enter(type, Fighting());
        Appear(81);
        Appear(91);
        Appear(83);
        // Sends one state the way the type under test receives it. Finals use the major payload
        // with their own handler and event, so both types run through the same steps below.
        const auto state = [type](std::uint8_t s, bool enter) {
            SQelMajorMatchStateUpdate update{s, 0, 0, enter};
            if (type == CQelWorldConceptQVT::MATCH_FINAL) {
                Match()->EventHandler_FinalMatchStateUpdate(&update);
                Send(g_EventFinalMatchStateUpdate, update);
            } else {
                Major(s, enter);
            }
        };
        // Starts inside the narration so that the ready state 4 has something to end. State 5 then
        // brings the gauges, 6 fades them and 7 brings the narration back.
        Hub().DirectionMode(1);
        state(4, true);
        EXPECT_FALSE(Narrating());
        EXPECT_EQ(Gauge(81), "none") << "the stage is only ready";
        state(5, false);
        EXPECT_EQ(Gauge(81), "none") << "a state left changes nothing";
        state(5, true);
        EXPECT_EQ(Gauge(81), "shown");
        EXPECT_EQ(Gauge(91), "shown");
        EXPECT_EQ(Gauge(83), "none");
        state(6, true);
        EXPECT_EQ(Gauge(81), "fading");
        EXPECT_EQ(Gauge(91), "fading");
        state(7, true);
        EXPECT_TRUE(Narrating());
        CBalloonManager::GetInstance()->RemoveAllBalloonData();
        for (std::uint32_t serial : {81u, 91u, 83u})
            CQelSLEventGenerator::SobDelete(serial);
        Leave();
    }
}

TEST_F(TournamentHubHandlersTest, TheVersusBarIsMadeForKnockOutsAndFinalsOnly)
{
    for (const std::uint8_t type :
         {CQelWorldConceptQVT::MATCH_MINOR, CQelWorldConceptQVT::MATCH_MAJOR, CQelWorldConceptQVT::MATCH_FINAL}) {
        SCOPED_TRACE(int(type));
        // The avatar is a spectator here, because the bar is for watchers: it may exist for a
        // fighter but would stay hidden.
        Enter(type, Watched());
        EXPECT_EQ(Hub().GetObserverVersus() != nullptr, type != CQelWorldConceptQVT::MATCH_MINOR);
        if (CQVTMatchObserverVersusGui* bar = Hub().GetObserverVersus()) {
            // A spectator's stage run shows it with the stage's seconds.
            SQelMajorMatchStateUpdate update{5, 0, 40000, 1};
            // Only the hub's message is sent, without the match's handler; the time it carries is
            // in milliseconds, so 40000 is forty seconds.
            Send(type == CQelWorldConceptQVT::MATCH_FINAL ? g_EventFinalMatchStateUpdate : g_EventMajorMatchStateUpdate,
                 update);
            EXPECT_TRUE(bar->IsShow());
            EXPECT_TRUE(bar->IsCountingDown());
        }
        Leave();
        EXPECT_EQ(Hub().GetObserverVersus(), nullptr);
    }
}

// A match world entered without its match says so in the hub's own words, and
// the messages of a match that is not there each name the match's handler.
TEST_F(TournamentHubHandlersTest, MessagesWithoutTheMatchAreReportedAndDropped)
{
    // No case enters a match, so each message arrives while the controller is missing. The first
    // claims that the world reached state 2; the other two are a match's own messages.
    const struct {
        const char* what;
        std::function<void()> send;
        const char* report;
    } cases[] = {
        {"entry", [] { Send(g_EventChangeWorldConceptState, SQelEventChangeWorldConceptState{WORLD_PLAY_TOLVAR, 2}); },
         "CQVTGui::HandleEvents : must World concept is valid"},
        {"state", [] { Send(g_EventMinorMatchStateUpdate, SQelMinorMatchStateUpdate{2, 0, 0, 1}); },
         "CQelTTolvar::HandleEvents : must World concept is valid"},
        {"member", [] { Send(g_EventMajorMatchPlayerState, SQelMinorMatchPlayerState{kAvatar, 2}); },
         "CQelTTolvar::HandleEvents : must World concept is valid"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Made anew for each case, so a report from one message cannot satisfy the check of the
        // next. The text is searched and not compared whole, as it may hold more than the
        // sentence.
        sltest::ReportCapture reports;
        c.send();
        EXPECT_NE(reports.Text().find(c.report), std::string::npos) << reports.Text();
        EXPECT_FALSE(Narrating());
        EXPECT_FALSE(Hub().IsCounterShown());
    }
}

} // namespace tourneyhubtest
