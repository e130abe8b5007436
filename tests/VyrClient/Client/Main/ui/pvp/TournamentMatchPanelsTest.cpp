// The knock-out match's panels: the fighters' side dialog lists the enemy
// team's members with their states and both stage scores, and never opens
// for a spectator; a spectator of a one-against-one match gets both
// fighters' panels at the top corners, filled at the first stage state and
// kept up by the fighters' own attribute updates; a spectator of a party
// match gets a row per fighter down each edge, made at the first stage state
// and removed at the match's end, and is out of the narration for the stages.
#include "tests/VyrClient/Client/Main/ui/framework/AvatarWorld.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogsTestSupport.h"
#include "tests/VyrClient/Client/Main/ui/pvp/TournamentFixture.h"
#include "tests/VyrClient/Client/Main/ui/pvp/TournamentTeamsPayload.h"

#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/CSideDialogManager.h"
#include "VyrClient/Client/Main/ui/pvp/CQVTGui.h"
#include "VyrClient/Client/Main/ui/pvp/CQVTMajorMatchInfoGui.h"
#include "VyrClient/Client/Main/ui/pvp/CQVTMatchIndiObBlueGui.h"
#include "VyrClient/Client/Main/ui/pvp/CQVTMatchIndiObRedGui.h"
#include "VyrClient/Client/Main/ui/pvp/CQVTMatchTeamBlueMemberGui.h"
#include "VyrClient/Client/Main/ui/pvp/CQVTMatchTeamObBlueGui.h"
#include "VyrClient/Client/Main/ui/pvp/CQVTMatchTeamObRedGui.h"
#include "gui/widgets/CPanel.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/content/concepts/QelWorldConceptQVT.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Creation.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Delete.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobLifeAttr.h"
#include "gui/widgets/CProgressBar.h"
#include "gui/widgets/CStaticBox.h"
#include "shared/tables/TableContainer.h"
#include "tools/dialogs/GameScriptWriter.h"
#include "tools/dialogs/TournamentScriptWriter.h"
#include "tools/guiscript/GuiScriptWriter.h"
#include "tests/support/WrittenOnce.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace tourneypanelstest {

// The serial that stands for the local player. A team list holding 70 makes the client a fighter
// of that side; a list without it makes the client a spectator.
constexpr std::uint32_t kAvatar = 70;

using Teams = tourneytest::TeamsPayload;

// Tests follow one order: create the fighters with Fighter, enter the arena with Enter or
// EnterParty, then drive it with Major or Final and Player. Panels are read through Hub, and their
// pointers hold only until the arena is removed.
class TournamentMatchPanelsTest : public tourneytest::TournamentFixture
{
protected:
    // The scripts go to the working directory before StartTournament runs. ASSERT_TRUE returns
    // from SetUp on a failed write, so the tournament is never started on a partial set. This
    // calls GuiFixture::SetUp directly and then does the tournament's own steps here.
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
        // Match 80 is fought by parties.
        ASSERT_NO_FATAL_FAILURE(UsePartyArena());
        StartTournament();
    }
    // Puts the client in the arena as the server's messages would: the concept first, then the
    // match type and state 2, then the team notice. No stage state has been entered when it
    // returns, so a test can still set the match table or check that the panels are hidden.
    CQelWorldConceptQVT* Enter(const std::vector<Teams::Team>& teams,
                               std::uint8_t type = CQelWorldConceptQVT::MATCH_MAJOR)
    {
        // The controller can only be looked up once its concept is added. A test that enters twice
        // removes the concept in between, which gives the second match new panels.
        concepts->AddWorldPlayConcept(WORLD_PLAY_TOLVAR);
        auto* match = static_cast<CQelWorldConceptQVT*>(concepts->GetWorldConceptController(WORLD_PLAY_TOLVAR));
        match->ChangeQVTType(type);
        match->ChangeState(2);
        auto info = payloads.Payload(teams);
        match->EventHandler_MajorMatchTeamInfo(&info);
        return match;
    }
    // Takes the payload by value, so the message points at a copy that lives until Send returns.
    // The tests read the panels right after a Send, so they count on the handlers having run by
    // then.
    template <class P>
    static void Send(RWS::CEventId& id, P payload)
    {
        RWS::CMsg msg(id, &payload);
        RWS::_SendMsg(msg);
    }
    // The state object's part of the message first, as its higher priority does.
    static void Major(std::uint8_t state, std::uint8_t stage, bool enter)
    {
        // One object serves both the match and the message, so the two cannot disagree. The last
        // field tells a state entered (true) from a state left (false); the number alone does not
        // say which.
        SQelMajorMatchStateUpdate update{state, stage, 0, enter};
        // With no tournament arena in place Match gives null, and only the message goes out.
        if (CQelWorldConceptQVT* match = Match())
            match->EventHandler_MajorMatchStateUpdate(&update);
        Send(g_EventMajorMatchStateUpdate, update);
    }
    // A final's state goes through the same handlers.
    static void Final(std::uint8_t state, bool enter)
    {
        // Major's stage argument has no counterpart here: the second field is sent as 0.
        SQelFinalMatchStateUpdate update{state, 0, 0, enter};
        if (CQelWorldConceptQVT* match = Match())
            match->EventHandler_FinalMatchStateUpdate(&update);
        Send(g_EventFinalMatchStateUpdate, update);
    }
    // Gives the upper bound of the bar's range, which the tests compare with a fighter's maximum
    // LP. The fill itself glides, but the range can be checked at once.
    static int MaxOf(gui::CProgressBar* bar)
    {
        int low = 0, high = 0;
        bar->GetRange(low, high);
        return high;
    }
    static bool Narrating() { return CDialogManager::GetInstance()->IsMode(CDialogManager::DIALOGMODE_NARRATION) != 0; }
    // A party match of these fighters, watched: its arena is table 80's.
    CQelWorldConceptQVT* EnterParty(const std::vector<Teams::Team>& teams,
                                    std::uint8_t type = CQelWorldConceptQVT::MATCH_MAJOR)
    {
        // The table is set after the team notice and before any stage state. With table 80 the
        // stage state makes party rows; with the table left alone the same teams would get the
        // one-against-one panels.
        CQelWorldConceptQVT* match = Enter(teams, type);
        match->SetMatchTbl(80);
        return match;
    }
    // Blue is 81 to 83 and red 91 to 93. Serial 70 is in neither team, so the client watches.
    static std::vector<Teams::Team> ThreeAgainstThree()
    {
        return {{0, u"Azul", {{81, 1, u"Duna"}, {82, 1, u"Iker"}, {83, 1, u"Sol"}}},
                {1, u"Rojo", {{91, 1, u"Brasa"}, {92, 1, u"Ceniza"}, {93, 1, u"Lumbre"}}}};
    }
    static void Player(std::uint32_t serial, std::uint8_t state)
    {
        // As in Major, the match learns the member's state before the panels hear the message. A
        // later fill reads the state kept by the match, so a change made here also decides who is
        // shown at the next stage.
        SQelMajorMatchPlayerState player{serial, state};
        if (CQelWorldConceptQVT* match = Match())
            match->EventHandler_MajorMatchPlayerState(&player);
        Send(g_EventMajorMatchPlayerState, player);
    }
    // Looks the match up on each call, so no pointer is kept past the arena's removal. The
    // dynamic_cast turns both a missing controller and one of another class into null.
    static CQelWorldConceptQVT* Match()
    {
        CQelWorldConcept* concepts = CQelWorldConcept::GetInstance();
        return concepts ? dynamic_cast<CQelWorldConceptQVT*>(concepts->GetWorldConceptController(WORLD_PLAY_TOLVAR))
                        : nullptr;
    }
    // Creates the fighter's object or rewrites the attributes of the one that is there. It sends
    // no message, so a panel already filled goes on showing the old values until Attributes or a
    // refill. That gap is what several tests measure.
    static CQelSobLifeAttr* Fighter(std::uint32_t serial, std::uint32_t lp, std::uint32_t maxLp, std::uint32_t ep,
                                    std::uint32_t maxEp, std::uint8_t level)
    {
        CQelSob* sob = CQelSobManager::Find(serial);
        // A second call with the same serial reuses the object, so a test can change LP or level
        // midway without a duplicate.
        if (!sob)
            sob = CQelSLEventGenerator::SobPlayerCreate(2, serial, {}, {0, 0, 1}, nullptr, nullptr, 0);
        auto* attr = sob ? dynamic_cast<CQelSobLifeAttr*>(sob->GetSobAttr()) : nullptr;
        if (attr) {
            attr->m_uiLp = lp, attr->m_uiMaxLp = maxLp, attr->m_uiEp = ep, attr->m_uiMaxEp = maxEp;
            attr->m_byLevel = level;
        }
        return attr;
    }
    // Announces that a fighter's attributes changed. The default flag 1 makes that fighter's panel
    // read them again; the tests pass 0x400 as a change that must not.
    static void Attributes(std::uint32_t serial, std::uint32_t flags = 1)
    {
        Send(g_EventSobInfoUpdate, SQelEventSobInfoUpdate{serial, flags, 0});
    }
    static CQVTGui& Hub() { return *CQVTGui::GetInstance(); }
    static std::wstring Text(gui::CStaticBox* box) { return box ? box->GetText() : L"<none>"; }
    // Asks the side-dialog manager, not the panel. The tests check this apart from IsShow, since
    // the manager's record and the panel's visibility are separate states.
    static bool SideOpen()
    {
        return CSideDialogManager::GetInstance()->IsOpenDialog(CQVTMajorMatchInfoGui::kSideDialogId);
    }

    // A member, not a local of Enter, so the builder lasts for the whole test and can also make a
    // second notice midway.
    Teams payloads;
};

// Takes one blue fighter through a whole match. Each step builds on the rows left by the one
// before, so the order of the blocks matters: 81 is emptied before the later stage, and that
// decides what the refill shows.
TEST_F(TournamentMatchPanelsTest, TheSideDialogListsTheEnemiesStillInTheMatchAndTheScores)
{
    Enter({{0, u"Lobos", {{kAvatar, 1, u"Kael"}}},
           {1, u"Osos", {{81, 1, u"Iker"}, {82, 5, u"Nadie"}, {83, 2, u"Duna"}}}});
    CQVTMajorMatchInfoGui* info = Hub().GetMajorMatchInfo();
    ASSERT_NE(info, nullptr);
    EXPECT_FALSE(info->IsShow());
    // SwitchDialog answers -1 when it refuses and 1 when it has done what was asked.
    EXPECT_EQ(info->SwitchDialog(true), -1) << "not before a stage";
    // The same state number as the next call but with the enter flag false, which shows that the
    // flag decides and not the number.
    Major(4, 0, false);
    EXPECT_FALSE(SideOpen()) << "a state left does nothing";
    Major(4, 0, true);
    EXPECT_TRUE(SideOpen());
    EXPECT_TRUE(info->IsShow());
    // The one not present gets no row: Duna moves up; the rest stay empty.
    EXPECT_EQ(info->GetRowMember(0), 81u);
    EXPECT_EQ(Text(info->GetRowName(0)), L"Iker");
    EXPECT_EQ(info->GetRowName(0)->GetTextColor(), CQVTMajorMatchInfoGui::kOtherColour);
    EXPECT_TRUE(info->GetRowIcon(0).IsShow());
    EXPECT_EQ(info->GetRowMember(1), 83u);
    EXPECT_EQ(info->GetRowName(1)->GetTextColor(), CQVTMajorMatchInfoGui::kDownColour);
    // Three enemies were announced and one is in state 5, so only rows 0 and 1 are taken.
    EXPECT_EQ(info->GetRowMember(2), CQVTMajorMatchInfoGui::kNoMember);
    EXPECT_FALSE(info->GetRowName(2)->IsVisible());
    // The avatar is blue: blue's caption is lit.
    EXPECT_EQ(static_cast<gui::CStaticBox*>(info->GetComponent("stbBlueTeamName"))->GetTextColor(),
              CQVTMajorMatchInfoGui::kOwnSideColour);
    EXPECT_EQ(static_cast<gui::CStaticBox*>(info->GetComponent("stbRedTeamName"))->GetTextColor(),
              CQVTMajorMatchInfoGui::kOtherColour);
    EXPECT_EQ(info->GetBlueScoreValue(), 0);
    EXPECT_EQ(info->GetRedScoreValue(), 0);
    // The icons sit 24 pixels left of their names.
    EXPECT_EQ(info->GetRowIcon(0).GetRect().left, info->GetRowName(0)->GetScreenRect().left - 24);

    // Member states recolour a row, a member gone empties it; a stranger's state changes nothing.
    Player(83, 1);
    // 83 sits in row 1 because 82 was skipped. State 1 takes it back from the down colour that
    // state 2 gave it at the fill.
    EXPECT_EQ(info->GetRowName(1)->GetTextColor(), CQVTMajorMatchInfoGui::kOtherColour);
    Player(81, 3);
    EXPECT_EQ(info->GetRowName(0)->GetTextColor(), CQVTMajorMatchInfoGui::kDownColour);
    Player(81, 6);
    EXPECT_EQ(info->GetRowName(0)->GetTextColor(), CQVTMajorMatchInfoGui::kDownColour) << "state 6 has no role";
    // State 5 would empty a row if the serial matched one. Neither serial belongs to the match, so
    // row 0 must still hold 81.
    Player(99, 5);
    Player(0xFFFFFFFF, 5);
    EXPECT_EQ(info->GetRowMember(0), 81u);
    // State 5 clears all of the row: member, text, name box and icon. The match also keeps the
    // state, so 81 is left out of the next fill.
    Player(81, 5);
    EXPECT_EQ(info->GetRowMember(0), CQVTMajorMatchInfoGui::kNoMember);
    EXPECT_FALSE(info->GetRowName(0)->IsVisible());
    EXPECT_FALSE(info->GetRowIcon(0).IsShow());
    EXPECT_EQ(Text(info->GetRowName(0)), L"");

    // Scores follow the stage finish unless its flag says otherwise.
    const sMATCH_SCORE score{{12, 3}};
    // The message carries a pointer to the score, so the array must outlive the Send. Element 0 is
    // blue's and element 1 red's: 12 and 3.
    Send(g_EventMajorMatchStageFinish, SQelMajorMatchStageFinish{&score, 0, 0, false});
    EXPECT_EQ(info->GetBlueScoreValue(), 12);
    EXPECT_EQ(info->GetRedScoreValue(), 3);
    const sMATCH_SCORE ignored{{1, 1}};
    // With the last field true the scores are not taken: 1 and 1 are sent, and blue stays at 12.
    Send(g_EventMajorMatchStageFinish, SQelMajorMatchStageFinish{&ignored, 0, 0, true});
    EXPECT_EQ(info->GetBlueScoreValue(), 12);

    // A later stage refills the rows but keeps the scores and the captions.
    Major(4, 1, true);
    // By now 81 and 82 are both in state 5, so 83 is the only enemy to list and goes to row 0. The
    // fill writes just the rows it has members for, so row 1 still names 83 from the first stage.
    EXPECT_EQ(info->GetRowMember(0), 83u) << "Duna, back in row 1";
    EXPECT_EQ(info->GetRowMember(1), 83u) << "row 2 keeps what it showed";
    EXPECT_EQ(info->GetBlueScoreValue(), 12);
    // The side-dialog manager may show it again only in the stage states.
    EXPECT_EQ(info->SwitchDialog(true), 1);
    Major(7, 0, true);
    EXPECT_FALSE(SideOpen()) << "match finished";
    EXPECT_EQ(info->SwitchDialog(true), -1);
    // Hiding is allowed in a state where showing is refused.
    EXPECT_EQ(info->SwitchDialog(false), 1);
    EXPECT_FALSE(info->IsShow());
    // Leaving the arena frees it and its side-dialog registration.
    concepts->RemoveWorldPlayConcept(WORLD_PLAY_TOLVAR);
    // The panel that info points at is gone from here on. The hub gives null, and the manager
    // answers 0 for an id that is no longer registered.
    EXPECT_EQ(Hub().GetMajorMatchInfo(), nullptr);
    EXPECT_EQ(CSideDialogManager::GetInstance()->OpenDialog(CQVTMajorMatchInfoGui::kSideDialogId, 0), 0);
}

TEST_F(TournamentMatchPanelsTest, ASpectatorOrARedFighterGetsWhatIsTheirs)
{
    // A spectator: nothing fills and nothing opens.
    Enter({{0, u"Lobos", {{71, 1, u"Kael"}}}, {1, u"Osos", {{81, 1, u"Iker"}}}});
    CQVTMajorMatchInfoGui* info = Hub().GetMajorMatchInfo();
    ASSERT_NE(info, nullptr);
    Major(4, 0, true);
    EXPECT_FALSE(SideOpen());
    // Rows stay empty for a spectator even though 81 is present: with the avatar in neither team
    // there is no enemy side to list.
    EXPECT_EQ(info->GetRowMember(0), CQVTMajorMatchInfoGui::kNoMember);
    EXPECT_EQ(info->SwitchDialog(true), -1);
    EXPECT_FALSE(info->IsShow());
    concepts->RemoveWorldPlayConcept(WORLD_PLAY_TOLVAR);
    // A red fighter: the enemy is blue, red's caption lit.
    Enter({{0, u"Lobos", {{71, 1, u"Kael"}}}, {1, u"Osos", {{kAvatar, 1, u"Yo"}}}});
    // Fetched again because the first arena's panel was freed with it; the old pointer must not be
    // used.
    info = Hub().GetMajorMatchInfo();
    Major(4, 0, true);
    EXPECT_TRUE(SideOpen());
    EXPECT_EQ(info->GetRowMember(0), 71u);
    EXPECT_EQ(static_cast<gui::CStaticBox*>(info->GetComponent("stbRedTeamName"))->GetTextColor(),
              CQVTMajorMatchInfoGui::kOwnSideColour);
    // Minimizing asks the side-dialog manager for it.
    info->OnClickMinimize(nullptr);
    EXPECT_EQ(CSideDialogManager::GetInstance()->GetPresentation(CQVTMajorMatchInfoGui::kSideDialogId),
              static_cast<int>(CSideDialogManager::SDPS_MINIMIZE));
}

// The names come from the team notice, while level, LP and EP come from the fighter objects. Both
// must be there before state 4 is entered, since that is when the panels are filled.
TEST_F(TournamentMatchPanelsTest, ASpectatorSeesBothFightersPanelsAtTheTopCorners)
{
    Fighter(81, 300, 400, 50, 200, 33);
    Fighter(82, 10, 500, 0, 100, 29);
    Enter({{0, u"Azul", {{81, 1, u"Duna"}}}, {1, u"Rojo", {{82, 1, u"Iker"}}}});
    CQVTMatchIndiObBlueGui* blue = Hub().GetIndiObBlue();
    CQVTMatchIndiObRedGui* red = Hub().GetIndiObRed();
    ASSERT_NE(blue, nullptr);
    ASSERT_NE(red, nullptr);
    EXPECT_FALSE(blue->IsShow());
    // State 3 entered and state 4 left each lack one half of the condition: only entering state 4
    // shows the panels here.
    Major(3, 0, true);
    Major(4, 0, false);
    EXPECT_FALSE(blue->IsShow()) << "match ready, or a state left";
    Major(4, 0, true);
    ASSERT_TRUE(blue->IsShow());
    ASSERT_TRUE(red->IsShow());
    // The panel starts 260 pixels from the right edge: 1024 - 260 = 764.
    EXPECT_EQ(blue->GetComponent("dlgMain")->GetScreenRect().left, 1024 - 260);
    EXPECT_EQ(blue->GetComponent("dlgMain")->GetScreenRect().top, 0);
    EXPECT_EQ(red->GetComponent("dlgMain")->GetScreenRect().left, 0);
    EXPECT_EQ(Text(blue->GetNameBox()), L"Duna");
    EXPECT_EQ(Text(red->GetNameBox()), L"Iker");
    EXPECT_EQ(Text(blue->GetLevelBox()), L"33");
    EXPECT_EQ(Text(blue->GetLpText()), L"300 / 400");
    EXPECT_EQ(Text(blue->GetEpText()), L"50 / 200");
    EXPECT_EQ(Text(red->GetLpText()), L"10 / 500");
    // The gauges glide to their values over frames, not at once.
    const int before = blue->GetLpBar()->GetPos();
    for (int i = 0; i < 600; ++i)
        blue->Update(0.05f);
    EXPECT_NE(before, 300);
    EXPECT_EQ(blue->GetLpBar()->GetPos(), 300);
    EXPECT_EQ(blue->GetEpBar()->GetPos(), 50);

    // Stage run does not refill; only the fighter's own attribute update does.
    Fighter(81, 120, 400, 50, 200, 34);
    // The object already holds 120 LP. The text still saying 300 shows that entering state 5 does
    // not read it.
    Major(5, 0, true);
    EXPECT_EQ(Text(blue->GetLpText()), L"300 / 400");
    Attributes(82);
    EXPECT_EQ(Text(blue->GetLpText()), L"300 / 400") << "the other side's fighter";
    Attributes(81, 0x400);
    EXPECT_EQ(Text(blue->GetLpText()), L"300 / 400") << "not an attribute change";
    Attributes(81);
    EXPECT_EQ(Text(blue->GetLpText()), L"120 / 400");
    EXPECT_EQ(Text(blue->GetLevelBox()), L"34");
    EXPECT_EQ(Text(red->GetLpText()), L"10 / 500");

    // Match finish hides both; the next stage refills them.
    Major(7, 0, true);
    // The panels are hidden, not freed, so blue and red stay valid and serve the next stage.
    EXPECT_FALSE(blue->IsShow());
    EXPECT_FALSE(red->IsShow());
    // Changed while the panel is hidden and with no Attributes call, so the 480 seen below can
    // only come from the refill.
    Fighter(82, 480, 500, 90, 100, 29);
    Major(4, 0, true);
    EXPECT_TRUE(red->IsShow());
    EXPECT_EQ(Text(red->GetLpText()), L"480 / 500");
    // A resize of the client before the next showing moves the blue panel with the edge.
    Major(7, 0, true);
    // The place is worked out at the showing, so the new width counts from the next state 4: 1280
    // - 260 = 1020.
    global->m_iClientWidth = 1280;
    Major(4, 0, true);
    EXPECT_EQ(blue->GetComponent("dlgMain")->GetScreenRect().left, 1280 - 260);
}

// A panel is shown when the client is a spectator, the match is not a party one and that side has
// a fighter. Each case breaks one of these. The sides are judged apart, so a missing red team does
// not hide blue.
TEST_F(TournamentMatchPanelsTest, FightersPartiesAndAbsentFightersGetNoPanels)
{
    // A table of 0 means the match's table is left as Enter leaves it.
    struct Case {
        const char* what;
        std::vector<Teams::Team> teams;
        std::uint32_t table;
        bool blueShown, redShown;
    } cases[] = {
        {"the avatar fights", {{0, u"A", {{kAvatar, 1, u"Yo"}}}, {1, u"R", {{82, 1, u"Iker"}}}}, 0, false, false},
        {"a party match", {{0, u"A", {{81, 1, u"Duna"}}}, {1, u"R", {{82, 1, u"Iker"}}}}, 80, false, false},
        {"no red team", {{0, u"A", {{81, 1, u"Duna"}}}}, 0, true, false},
        {"an empty blue team", {{0, u"A", {}}, {1, u"R", {{82, 1, u"Iker"}}}}, 0, false, true},
    };
    // Made once for all cases, so a hidden panel is never due to a missing fighter object.
    Fighter(81, 1, 2, 1, 2, 1);
    Fighter(82, 1, 2, 1, 2, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CQelWorldConceptQVT* match = Enter(c.teams);
        if (c.table)
            match->SetMatchTbl(c.table);
        Major(4, 0, true);
        EXPECT_EQ(Hub().GetIndiObBlue()->IsShow(), c.blueShown);
        EXPECT_EQ(Hub().GetIndiObRed()->IsShow(), c.redShown);
        // Ends the case's match, so the next one starts with new, hidden panels.
        concepts->RemoveWorldPlayConcept(WORLD_PLAY_TOLVAR);
        EXPECT_EQ(Hub().GetIndiObBlue(), nullptr);
    }
}

// Separates two reasons for an empty panel: a member's state at the fill, and a fighter object
// that is no longer there.
TEST_F(TournamentMatchPanelsTest, AFighterOutAtTheFillLeavesThePanelAsItWas)
{
    // Blue out at the first fill: shown empty and deaf to updates; red out: shown empty, but it follows.
    Fighter(81, 100, 400, 10, 20, 5);
    Fighter(82, 200, 400, 10, 20, 5);
    Enter({{0, u"Azul", {{81, 4, u"Duna"}}}, {1, u"Rojo", {{82, 5, u"Iker"}}}});
    Major(4, 0, true);
    CQVTMatchIndiObBlueGui* blue = Hub().GetIndiObBlue();
    CQVTMatchIndiObRedGui* red = Hub().GetIndiObRed();
    ASSERT_TRUE(blue->IsShow());
    ASSERT_TRUE(red->IsShow());
    EXPECT_EQ(Text(blue->GetNameBox()), L"");
    EXPECT_EQ(Text(red->GetNameBox()), L"");
    // Both panels look the same now; this flag tells them apart. Blue has no fighter tied to it
    // and ignores Attributes(81), while red has one and fills its LP text on Attributes(82).
    EXPECT_FALSE(blue->IsUserDataSet());
    EXPECT_TRUE(red->IsUserDataSet());
    Attributes(81);
    Attributes(82);
    EXPECT_EQ(Text(blue->GetLpText()), L"");
    EXPECT_EQ(Text(red->GetLpText()), L"200 / 400");
    // A fighter whose object is gone: shown with its name, level and gauges kept.
    Major(7, 0, true);
    Player(81, 1);
    // The state was set back to 1 first, so it no longer keeps the fill out. Only the object is
    // missing: the name still comes from the notice, but there are no attributes to read and the
    // LP text stays empty.
    CQelSLEventGenerator::SobDelete(81);
    Major(4, 0, true);
    EXPECT_TRUE(blue->IsShow());
    EXPECT_EQ(Text(blue->GetNameBox()), L"Duna");
    EXPECT_EQ(Text(blue->GetLpText()), L"");
}

TEST_F(TournamentMatchPanelsTest, APartyMatchsSpectatorGetsARowPerFighterDownEachEdge)
{
    // Set before the rows are made, since their tops are worked out from half the client's height,
    // here 360.
    global->m_iClientHeight = 720;
    // Each value is derived from the serial, so a row showing another fighter's data would fail.
    // For 81 that is 181 LP, 101 EP and level 31.
    for (std::uint32_t serial : {81u, 82u, 83u, 91u, 92u, 93u})
        Fighter(serial, 100 + serial, 400, 20 + serial, 200, static_cast<std::uint8_t>(serial - 50));
    EnterParty(ThreeAgainstThree());
    CQVTMatchTeamObBlueGui* blue = Hub().GetTeamObBlue();
    CQVTMatchTeamObRedGui* red = Hub().GetTeamObRed();
    ASSERT_NE(blue, nullptr);
    ASSERT_NE(red, nullptr);
    EXPECT_FALSE(blue->IsShow()) << "the holder itself shows nothing";
    Major(3, 0, true);
    Major(4, 0, false);
    EXPECT_FALSE(blue->IsMemberCreated()) << "match ready, or a state left";
    Major(4, 0, true);
    ASSERT_TRUE(blue->IsMemberCreated());
    ASSERT_TRUE(red->IsMemberCreated());
    EXPECT_EQ(blue->GetMemberCount(), 3);
    // The one-against-one panel exists in a party match too; it just stays hidden.
    EXPECT_FALSE(Hub().GetIndiObBlue()->IsShow()) << "no one-against-one panels";
    // Three rows on 720 pixels: from 360 - 105, 83 apart; blue at the right edge, red at the left.
    const wchar_t* names[2][3] = {{L"Duna", L"Iker", L"Sol"}, {L"Brasa", L"Ceniza", L"Lumbre"}};
    // In the order of the team notice, which is also the order of the rows from top to bottom.
    const std::uint32_t serials[2][3] = {{81, 82, 83}, {91, 92, 93}};
    for (int side = 0; side < 2; ++side)
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(testing::Message() << "side " << side << " row " << i);
            CQVTMatchTeamMemberGui* row = side == 0 ? blue->GetMemberGui(i) : red->GetMemberGui(i);
            ASSERT_NE(row, nullptr);
            EXPECT_TRUE(row->IsShow());
            EXPECT_TRUE(row->IsUpdateRegistered());
            EXPECT_EQ(row->GetMember(), serials[side][i]);
            const CRectangle at = row->GetRoot()->GetScreenRect();
            EXPECT_EQ(at.left, side == 0 ? 1024 - 127 : 0);
            // Three rows take 83 * 3 - 38 = 211 pixels, the last 38 being the gap that no row
            // follows. Half of that, 105, above the middle at 360 gives 255, then 338 and 421.
            EXPECT_EQ(at.top, 255 + 83 * i);
            EXPECT_EQ(at.bottom - at.top, 45);
            EXPECT_EQ(Text(row->GetNameBox()), names[side][i]);
            EXPECT_EQ(Text(row->GetLevelBox()), std::to_wstring(serials[side][i] - 50));
            EXPECT_EQ(MaxOf(row->GetLpBar()), 400);
            EXPECT_FALSE(row->GetClassPanel()->GetSurface()->empty()) << "the class icon";
        }
    EXPECT_EQ(blue->GetMemberGui(3), nullptr);
    // The gauges glide to their values: the holder's Update moves its rows too.
    CQVTMatchTeamMemberGui* dune = blue->GetMemberGui(0);
    for (int i = 0; i < 600; ++i)
        blue->Update(0.05f);
    EXPECT_EQ(dune->GetLpBar()->GetPos(), 181);
    EXPECT_EQ(dune->GetEpBar()->GetPos(), 101);

    // Only the row's own fighter's attribute change refreshes it.
    Fighter(81, 50, 500, 10, 200, 40);
    // The object now says level 40. A message for another serial and one with the wrong flag must
    // both leave the row at 31 before the right one refreshes it.
    Attributes(91);
    Attributes(81, 0x400);
    EXPECT_EQ(Text(dune->GetLevelBox()), L"31");
    Attributes(81);
    EXPECT_EQ(Text(dune->GetLevelBox()), L"40");
    EXPECT_EQ(MaxOf(dune->GetLpBar()), 500);
    EXPECT_EQ(Text(red->GetMemberGui(0)->GetLevelBox()), L"41") << "the other side's row is unchanged";

    // Stage run and stage finish keep the rows; match finish removes them; the next match makes them anew.
    Major(5, 0, true);
    Major(6, 0, true);
    // The same pointer, not just a row with the same fighter: the rows were not made again.
    EXPECT_EQ(blue->GetMemberGui(0), dune);
    Major(7, 0, true);
    EXPECT_FALSE(blue->IsMemberCreated());
    EXPECT_FALSE(red->IsMemberCreated());
    EXPECT_EQ(blue->GetMemberCount(), 0);
    EXPECT_EQ(blue->GetMemberGui(0), nullptr);
    Attributes(81); // nothing left to refresh
    // A second notice to the match already in place, without Enter, so the same two holders must
    // make their rows from the new teams of one and two.
    auto info =
        payloads.Payload({{0, u"Azul", {{81, 1, u"Duna"}}}, {1, u"Rojo", {{91, 1, u"Brasa"}, {92, 1, u"Ceniza"}}}});
    Match()->EventHandler_MajorMatchTeamInfo(&info);
    Major(4, 1, true);
    EXPECT_EQ(blue->GetMemberCount(), 1);
    EXPECT_EQ(red->GetMemberCount(), 2);
    // A single row takes 83 - 38 = 45 pixels, so it starts at 360 - 22 = 338; 45 / 2 is cut to 22.
    EXPECT_EQ(blue->GetMemberGui(0)->GetRoot()->GetScreenRect().top, 360 - 45 / 2);
    // Leaving the arena frees the holders and their rows.
    concepts->RemoveWorldPlayConcept(WORLD_PLAY_TOLVAR);
    EXPECT_EQ(Hub().GetTeamObBlue(), nullptr);
    EXPECT_EQ(Hub().GetTeamObRed(), nullptr);
}

// Rows need a spectator, a party table and a fighter on that side. The holders exist in all the
// cases, so a side without rows is read as a count of 0 and not as a null holder.
TEST_F(TournamentMatchPanelsTest, FightersSinglesAndEmptyOrAbsentSidesGetNoLiveRows)
{
    // The optional number after a team's members is the count the notice claims, as against the
    // members it holds.
    struct Case {
        const char* what;
        std::vector<Teams::Team> teams;
        std::uint32_t table;
        int blueRows, redRows;
    } cases[] = {
        {"the avatar fights",
         {{0, u"A", {{kAvatar, 1, u"Yo"}, {81, 1, u"Duna"}}}, {1, u"R", {{91, 1, u"Brasa"}}}},
         80,
         0,
         0},
        {"one against one", {{0, u"A", {{81, 1, u"Duna"}}}, {1, u"R", {{91, 1, u"Brasa"}}}}, 0, 0, 0},
        {"no red team", {{0, u"A", {{81, 1, u"Duna"}, {82, 1, u"Iker"}}}}, 80, 2, 0},
        {"an empty blue team", {{0, u"A", {}}, {1, u"R", {{91, 1, u"Brasa"}}}}, 80, 0, 1},
        // The notice claims five members but holds two: only those two get rows.
        {"a count past the notice's bytes",
         {{0, u"A", {{81, 1, u"Duna"}, {82, 1, u"Iker"}}, 5}, {1, u"R", {{91, 1, u"Brasa"}}, 200}},
         80,
         2,
         1},
    };
    Fighter(81, 1, 2, 1, 2, 1);
    Fighter(82, 1, 2, 1, 2, 1);
    Fighter(91, 1, 2, 1, 2, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CQelWorldConceptQVT* match = Enter(c.teams);
        if (c.table)
            match->SetMatchTbl(c.table);
        Major(4, 0, true);
        EXPECT_EQ(Hub().GetTeamObBlue()->GetMemberCount(), c.blueRows);
        EXPECT_EQ(Hub().GetTeamObRed()->GetMemberCount(), c.redRows);
        // A side with no rows does not count as created, which is what lets it try again at a
        // later stage state.
        EXPECT_EQ(Hub().GetTeamObBlue()->IsMemberCreated(), c.blueRows > 0);
        for (int i = 0; i < c.blueRows; ++i)
            EXPECT_TRUE(Hub().GetTeamObBlue()->GetMemberGui(i)->IsShow()) << i;
        concepts->RemoveWorldPlayConcept(WORLD_PLAY_TOLVAR);
    }

    // An empty side tries again at the next stage state, and a fighter not here gets a hidden, deaf row.
    EnterParty({{0, u"A", {}}, {1, u"R", {{91, 1, u"Brasa"}, {99, 1, u"Nadie"}}}});
    Major(4, 0, true);
    CQVTMatchTeamObBlueGui* blue = Hub().GetTeamObBlue();
    CQVTMatchTeamObRedGui* red = Hub().GetTeamObRed();
    EXPECT_FALSE(blue->IsMemberCreated());
    ASSERT_EQ(red->GetMemberCount(), 2);
    CQVTMatchTeamMemberGui* absent = red->GetMemberGui(1);
    EXPECT_FALSE(absent->IsShow());
    EXPECT_FALSE(absent->IsUpdateRegistered());
    EXPECT_EQ(absent->GetMember(), CQVTMatchTeamMemberGui::kNoMember);
    // Two rows take 83 * 2 - 38 = 128 pixels, so they start at 384 - 64 = 320 and the second lies
    // at 403. The hidden row keeps its slot.
    EXPECT_EQ(absent->GetRoot()->GetScreenRect().top, 384 - (83 * 2 - 38) / 2 + 83) << "placed all the same";
    // The fighter's object appears after the row was made. The row never registered for updates,
    // so the message does not reach it.
    Fighter(99, 5, 10, 5, 10, 9);
    Attributes(99);
    EXPECT_EQ(Text(absent->GetLevelBox()), L"") << "it never updates";
    auto info = payloads.Payload({{0, u"A", {{81, 1, u"Duna"}}}, {1, u"R", {{91, 1, u"Brasa"}, {99, 1, u"Nadie"}}}});
    Match()->EventHandler_MajorMatchTeamInfo(&info);
    // State 5 makes rows for a side that has none. Red already has its rows, so they are not made
    // again, though 99 now has an object.
    Major(5, 0, true);
    EXPECT_TRUE(blue->IsMemberCreated()) << "the next stage state finds blue's fighter";
    EXPECT_EQ(red->GetMemberGui(1), absent) << "red keeps its rows";
    Major(6, 0, false);
    EXPECT_TRUE(blue->IsMemberCreated()) << "a state left changes nothing";
}

TEST_F(TournamentMatchPanelsTest, ASpectatorLeavesTheNarrationForTheStagesAndReturnsAtTheEnd)
{
    Fighter(81, 1, 2, 1, 2, 1);
    Fighter(91, 1, 2, 1, 2, 1);
    for (const std::uint8_t type : {CQelWorldConceptQVT::MATCH_MAJOR, CQelWorldConceptQVT::MATCH_FINAL}) {
        SCOPED_TRACE(int(type));
        // Sends the same step through the handlers that fit the match type, so both types run the
        // one sequence below.
        const auto state = [type](std::uint8_t s, bool enter) {
            type == CQelWorldConceptQVT::MATCH_FINAL ? Final(s, enter) : Major(s, 0, enter);
        };
        EnterParty(ThreeAgainstThree(), type);
        EXPECT_TRUE(Narrating()) << "the arena is entered in the narration";
        state(4, false);
        EXPECT_TRUE(Narrating()) << "a state left changes nothing";
        state(3, true);
        EXPECT_TRUE(Narrating());
        // State 7 puts the spectator back in the narration before each stage, so 4, 5 and 6 are
        // each shown to end it by themselves.
        for (std::uint8_t stage : {4, 5, 6}) {
            state(7, true);
            EXPECT_TRUE(Narrating()) << "the match's end";
            state(stage, true);
            EXPECT_FALSE(Narrating()) << int(stage);
            // Leaving the narration must not bring up the fighter's own dialogs for someone who
            // only watches.
            EXPECT_FALSE(CDialogManager::GetInstance()->IsOpenDialog(DIALOG_HP));
            EXPECT_FALSE(CDialogManager::GetInstance()->IsOpenDialog(DIALOG_SIDEDIALOG));
        }
        EXPECT_TRUE(Hub().GetTeamObBlue()->IsMemberCreated()) << "a final's spectator gets the party rows too";
        concepts->RemoveWorldPlayConcept(WORLD_PLAY_TOLVAR);
        // Removing the arena right after state 6 leaves the client out of the narration, so the
        // next type's check on entering starts from a clear state.
        EXPECT_FALSE(Narrating());
    }
    // A fighter's states go through its own handler: stage run keeps the narration it is in.
    Enter({{0, u"A", {{kAvatar, 1, u"Yo"}}}, {1, u"R", {{91, 1, u"Brasa"}}}});
    // State 4 takes the fighter out of the narration and 7 puts it back. Entering 5 then leaves it
    // there, where a spectator would have come out.
    Major(4, 0, true);
    EXPECT_FALSE(Narrating());
    Major(7, 0, true);
    Major(5, 0, true);
    EXPECT_TRUE(Narrating());
}

} // namespace tourneypanelstest
