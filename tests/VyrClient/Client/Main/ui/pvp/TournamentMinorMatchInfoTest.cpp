// The preliminary's side dialog: a fighter sees the enemy teams by kills
// with their member bars, the enemies still fighting and its own team's
// kills; a spectator sees every team, the players still fighting and all
// players; the match's states open and close it.
#include "tests/VyrClient/Client/Main/ui/framework/AvatarWorld.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogsTestSupport.h"
#include "tests/VyrClient/Client/Main/ui/pvp/TournamentFixture.h"
#include "tests/VyrClient/Client/Main/ui/pvp/TournamentTeamsPayload.h"

#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/CSideDialogManager.h"
#include "VyrClient/Client/Main/ui/pvp/CQVTGui.h"
#include "VyrClient/Client/Main/ui/pvp/CQVTMinorMatchInfoGui.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/content/concepts/QelWorldConceptQVT.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLTutorialEventId.h"
#include "gui/widgets/CProgressBar.h"
#include "gui/widgets/CStaticBox.h"
#include "shared/tables/TableContainer.h"
#include "tools/dialogs/GameScriptWriter.h"
#include "tools/guiscript/GuiScriptWriter.h"
#include "tests/support/WrittenOnce.h"

#include <memory>
#include <string>
#include <vector>

namespace tourneyminorinfotest {

// The avatar's serial. A payload that lists it makes the avatar a fighter, as team 4 does in
// EightTeams; the spectator test's two teams leave it out, and that alone changes what the dialog
// shows.
constexpr std::uint32_t kAvatar = 70;
using Teams = tourneytest::TeamsPayload;
using Item = CQVTMinorMatchEnemyInfoItem;

// Each notice is delivered twice, first to the match's world concept by a direct handler call and
// then as a message for the dialog. The helpers keep that order so that the match's own record is
// already up to date when the message goes out. The checks then read the dialog's rows and
// counters and the side-dialog manager's state.
class TournamentMinorMatchInfoTest : public tourneytest::TournamentFixture
{
protected:
    void SetUp() override
    {
        GuiFixture::SetUp();
        ASSERT_TRUE(
            vyr_tests::WrittenOnce::CopyInto("game set", &vyr_dialogs_tools::GameScriptWriter::WriteGameSet, "."));
        // A fatal failure inside a helper only leaves that helper, so this wrapper is what stops
        // SetUp before the tournament starts without its arena.
        ASSERT_NO_FATAL_FAILURE(UsePartyArena());
        StartTournament();
    }
    // The match world begins and its teams are told, the state object's part first.
    CQVTMinorMatchInfoGui* Enter(const std::vector<Teams::Team>& teams)
    {
        // The concept must be added first: Match() looks it up among the running concepts and
        // gives null without it, and its result is used unchecked here and in the helpers below.
        concepts->AddWorldPlayConcept(WORLD_PLAY_TOLVAR);
        CQelWorldConceptQVT* match = Match();
        match->SetMatchTbl(80);
        match->ChangeQVTType(CQelWorldConceptQVT::MATCH_MINOR);
        match->ChangeState(2);
        auto info = payloads.Minor(teams);
        match->EventHandler_MinorMatchTeamInfo(&info);
        RWS::CMsg msg(g_EventMinorMatchTeamInfo, &info);
        RWS::_SendMsg(msg);
        // The hub keeps the dialog; the caller only borrows the pointer, which is good until the
        // world concept is removed.
        return CQVTGui::GetInstance()->GetMinorMatchInfo();
    }
    // The payload is taken by value and the message carries this copy's address, so the pointer is
    // good only until Send returns.
    template <class P>
    static void Send(RWS::CEventId& id, P payload)
    {
        RWS::CMsg msg(id, &payload);
        RWS::_SendMsg(msg);
    }
    // With enter false the notice tells that the state is being left, which a fighter's dialog and
    // a spectator's treat differently.
    static void State(std::uint8_t state, bool enter = true)
    {
        SQelMinorMatchStateUpdate update{state, 0, 0, enter};
        Match()->EventHandler_MinorMatchStateUpdate(&update);
        Send(g_EventMinorMatchStateUpdate, update);
    }
    // Serials are unique over all teams, so no team key is needed. In these tests 1 is a member
    // still fighting, while 2, 3 and 4 each count as down.
    static void Player(std::uint32_t serial, std::uint8_t state)
    {
        SQelMinorMatchPlayerState player{serial, state};
        Match()->EventHandler_MinorMatchPlayerState(&player);
        Send(g_EventMinorMatchPlayerState, player);
    }
    static void Score(std::uint16_t team, std::uint8_t kills)
    {
        SQelMinorMatchUpdateScore score{team, kills, 0, 0};
        Match()->EventHandler_MinorMatchUpdateScore(&score);
        Send(g_EventMinorMatchUpdateScore, score);
    }
    static CQelWorldConceptQVT* Match()
    {
        return dynamic_cast<CQelWorldConceptQVT*>(
            CQelWorldConcept::GetInstance()->GetWorldConceptController(WORLD_PLAY_TOLVAR));
    }
    static bool SideOpen()
    {
        return CSideDialogManager::GetInstance()->IsOpenDialog(CQVTMinorMatchInfoGui::kSideDialogId);
    }
    // A row counts as shown only with all four widgets visible. Hidden is not its opposite: a row
    // with some widgets visible is neither, so a half-updated row fails both checks.
    static bool Shown(const Item& row)
    {
        return row.m_pstbName->IsVisible() && row.m_pstbKillCount->IsVisible() && row.m_ppgbTeamMember->IsVisible() &&
               row.m_ppgbKilledTeamMember->IsVisible();
    }
    static bool Hidden(const Item& row)
    {
        return !row.m_pstbName->IsVisible() && !row.m_pstbKillCount->IsVisible() &&
               !row.m_ppgbTeamMember->IsVisible() && !row.m_ppgbKilledTeamMember->IsVisible();
    }
    // Joins the shown rows from the top as name=kills, each followed by a space, so one comparison
    // covers order, names and kills. Two teams give "Osos=4 Lobos=0 ", with the trailing space.
    static std::wstring Names(const CQVTMinorMatchInfoGui& info)
    {
        std::wstring out;
        for (int i = 0; i < CQVTMinorMatchInfoGui::kRows; ++i)
            if (Shown(info.GetRow(i)))
                out += std::wstring(info.GetRow(i).m_pstbName->GetText()) + L"=" +
                       info.GetRow(i).m_pstbKillCount->GetText() + L" ";
        return out;
    }
    static bool CaptionShown(CQVTMinorMatchInfoGui& info, const char* name)
    {
        return info.GetComponent(name)->IsVisible();
    }

    Teams payloads;
};

// The avatar's team 4 and seven enemy teams, two members each; team 9 has one member down.
std::vector<Teams::Team> EightTeams()
{
    std::vector<Teams::Team> teams;
    const char16_t* names[] = {u"Uno", u"Dos", u"Tres", u"Cuatro", u"Cinco", u"Seis", u"Siete", u"Ocho"};
    for (std::uint16_t t = 1; t <= 8; ++t) {
        // Serials follow from the key: team 1 has 110 and 111, team 8 has 180 and 181. The tests
        // below name members by these numbers.
        const std::uint32_t first = 100 + 10u * t;
        // Only 181, the second member of team 8, starts in state 2, so that team enters with one
        // of its two already down.
        Teams::Team team{t, names[t - 1], {{first, 1, u"a"}, {first + 1, std::uint8_t(t == 8 ? 2 : 1), u"b"}}};
        // The avatar replaces 140, which makes team 4 its own; 141 stays as its team mate.
        if (t == 4)
            team.members[0].serial = kAvatar;
        teams.push_back(team);
    }
    return teams;
}

TEST_F(TournamentMinorMatchInfoTest, AFighterSeesTheEnemyTeamsByKillsAndItsOwnKills)
{
    CQVTMinorMatchInfoGui* info = Enter(EightTeams());
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->IsEntrance());
    EXPECT_FALSE(CaptionShown(*info, "stbAllPlayer"));
    EXPECT_FALSE(CaptionShown(*info, "stbSurvivedPlayer"));
    EXPECT_TRUE(CaptionShown(*info, "pnlKilledEnemy"));
    EXPECT_EQ(info->GetLeftValue(), -1) << "a fighter's counters wait for the stage";
    EXPECT_EQ(info->GetRightValue(), -1);
    // SwitchDialog answers -1 when it refuses to open and 1 when it opens, as after the stage has
    // begun.
    EXPECT_EQ(info->SwitchDialog(true), -1) << "not before the stage";

    State(5, false);
    EXPECT_FALSE(SideOpen()) << "a state left says nothing to a fighter";
    State(5);
    ASSERT_TRUE(SideOpen());
    EXPECT_EQ(Names(*info), L"Uno=0 Dos=0 Tres=0 Cinco=0 Seis=0 ") << "by key, without the own team";
    // The order holds all seven enemy teams although only five have rows; 7 and 8 wait below the
    // last row.
    EXPECT_EQ(info->GetTeamOrder(), (std::vector<std::uint16_t>{1, 2, 3, 5, 6, 7, 8}));
    // Seven enemy teams of two make 14, less 181, who was down from the start.
    EXPECT_EQ(info->GetLeftValue(), 13) << "fourteen enemies, one down";
    EXPECT_EQ(info->GetRightValue(), 0);
    // The member bar stands at the team's size and the killed bar at its members down, here 2 and
    // 0.
    EXPECT_EQ(info->GetRow(0).m_ppgbTeamMember->GetPos(), 2);
    EXPECT_EQ(info->GetRow(0).m_ppgbKilledTeamMember->GetPos(), 0);

    // The own team's kills go to the right counter only.
    Score(4, 3);
    EXPECT_EQ(info->GetRightValue(), 3);
    EXPECT_EQ(Names(*info), L"Uno=0 Dos=0 Tres=0 Cinco=0 Seis=0 ");
    // Team 8 climbs to the top and takes row 1 with its name, bars and kills; ties keep their order.
    Score(8, 2);
    EXPECT_EQ(Names(*info), L"Ocho=2 Uno=0 Dos=0 Tres=0 Cinco=0 ");
    EXPECT_EQ(info->GetRow(0).m_wTeamKey, 8);
    EXPECT_EQ(info->GetRow(0).m_ppgbKilledTeamMember->GetPos(), 1);
    // Team 8 reached two kills first and stays above team 3. Sorting ties by key would put 3 on
    // top, so the sort has to be stable.
    Score(3, 2);
    EXPECT_EQ(Names(*info), L"Ocho=2 Tres=2 Uno=0 Dos=0 Cinco=0 ") << "equal kills keep the earlier order";
    // Team 7 was last and had no row; it can reach the top only if the teams without a row are
    // sorted too.
    Score(7, 5);
    EXPECT_EQ(info->GetTeamOrder(), (std::vector<std::uint16_t>{7, 8, 3, 1, 2, 5, 6})) << "all seven are sorted";
    EXPECT_EQ(Names(*info), L"Siete=5 Ocho=2 Tres=2 Uno=0 Dos=0 ");

    // Team 8's last fighter goes down: its row greys; one still fighting keeps team 1 lit.
    EXPECT_EQ(info->GetRow(1).m_pstbName->GetTextColor(), Item::kFightingColour);
    // 181 was already down, so with 180 the whole team is out and the killed bar reaches 2.
    Player(180, 3);
    const Item& eight = info->GetRow(1);
    EXPECT_EQ(eight.m_ppgbKilledTeamMember->GetPos(), 2);
    EXPECT_EQ(eight.m_pstbName->GetTextColor(), Item::kOutColour);
    EXPECT_EQ(eight.m_pstbKillCount->GetTextColor(), Item::kOutColour);
    EXPECT_EQ(eight.m_ppgbTeamMember->GetAlpha(), 128);
    // Team 1 is fourth in the order 7, 8, 3, 1, hence row index 3. Its member 110 still fights, so
    // the row keeps its colour and full alpha.
    Player(111, 2);
    EXPECT_EQ(info->GetRow(3).m_pstbName->GetTextColor(), Item::kFightingColour);
    EXPECT_EQ(info->GetRow(3).m_ppgbTeamMember->GetAlpha(), 255);
    // From 13, the falls of 180 and 111 leave 11.
    EXPECT_EQ(info->GetLeftValue(), 11);
    // An own member's fall is no enemy's; a stranger changes nothing.
    Player(kAvatar, 2);
    Player(999, 2);
    EXPECT_EQ(info->GetLeftValue(), 11);

    // The side-dialog manager may show it again in the stage; match finished closes it for good.
    EXPECT_EQ(info->SwitchDialog(true), 1);
    // Minimizing asks the side-dialog manager for it.
    info->OnClickMinimize(nullptr);
    EXPECT_EQ(CSideDialogManager::GetInstance()->GetPresentation(CQVTMinorMatchInfoGui::kSideDialogId),
              static_cast<int>(CSideDialogManager::SDPS_MINIMIZE));
    // Brings it back from the minimized presentation, so that the state 9 checks start from an
    // open dialog.
    CSideDialogManager::GetInstance()->OpenDialog(CQVTMinorMatchInfoGui::kSideDialogId, 0);
    // Leaving state 9 must not close it; only entering does.
    State(9, false);
    EXPECT_TRUE(SideOpen());
    State(9);
    EXPECT_FALSE(SideOpen());
    EXPECT_EQ(info->SwitchDialog(true), -1);
    EXPECT_FALSE(info->IsShow());

    // Leaving the arena frees it and its registration.
    concepts->RemoveWorldPlayConcept(WORLD_PLAY_TOLVAR);
    // The dialog is gone with the concept, so info must not be used from here on.
    EXPECT_EQ(CQVTGui::GetInstance()->GetMinorMatchInfo(), nullptr);
    EXPECT_EQ(CSideDialogManager::GetInstance()->OpenDialog(CQVTMinorMatchInfoGui::kSideDialogId, 0), 0);
}

TEST_F(TournamentMinorMatchInfoTest, ASpectatorSeesEveryTeamAndThePlayersCounts)
{
    CQVTMinorMatchInfoGui* info =
        Enter({{2, u"Lobos", {{81, 1, u"Iker"}, {82, 1, u"Duna"}, {83, 2, u"Ane"}}}, {6, u"Osos", {{91, 1, u"Kael"}}}});
    ASSERT_NE(info, nullptr);
    EXPECT_FALSE(info->IsEntrance());
    EXPECT_FALSE(CaptionShown(*info, "pnlKilledEnemy"));
    EXPECT_FALSE(CaptionShown(*info, "pnlSurvivedEnemy"));
    EXPECT_TRUE(CaptionShown(*info, "stbAllPlayer"));
    // Of the four players 83 is already down, which leaves 81, 82 and 91.
    EXPECT_EQ(info->GetLeftValue(), 3) << "set at once for a spectator";
    EXPECT_EQ(info->GetRightValue(), 4);

    // Below the stage a fall recounts nothing on the left counter.
    State(4);
    // The match still records this fall: once the stage begins the left counter shows 2 and the
    // killed bar of Lobos counts both 82 and 83.
    Player(82, 2);
    EXPECT_EQ(info->GetLeftValue(), 3);

    // The stage states show each team once, whatever the enter flag.
    for (std::uint8_t state : {5, 6, 8}) {
        SCOPED_TRACE(int(state));
        // State 6 comes with enter false and the others with true. Repeating the stage states also
        // shows that the rows are refilled, not added to.
        State(state, state != 6);
        EXPECT_TRUE(SideOpen());
        EXPECT_EQ(Names(*info), L"Lobos=0 Osos=0 ");
        EXPECT_TRUE(Hidden(info->GetRow(2))) << "two teams: rows 3 to 5 stay hidden";
        EXPECT_EQ(info->GetRow(0).m_ppgbTeamMember->GetPos(), 3);
        EXPECT_EQ(info->GetRow(0).m_ppgbKilledTeamMember->GetPos(), 2);
        EXPECT_EQ(info->GetLeftValue(), 2);
        EXPECT_EQ(info->GetRightValue(), 4);
    }
    Score(6, 4);
    EXPECT_EQ(Names(*info), L"Osos=4 Lobos=0 ");
    // 91 is the only member of Osos, so one fall greys the row, and 81 is the last player counted.
    Player(91, 4);
    EXPECT_EQ(info->GetLeftValue(), 1);
    EXPECT_EQ(info->GetRow(0).m_pstbName->GetTextColor(), Item::kOutColour);

    // Any other state closes it, and the manager may not reopen it then.
    for (std::uint8_t state : {1, 7, 9}) {
        SCOPED_TRACE(int(state));
        // Opens it again before each closing state; otherwise the second and third rounds would
        // find it closed already and prove nothing.
        State(6);
        ASSERT_TRUE(SideOpen());
        State(state);
        EXPECT_FALSE(SideOpen());
        EXPECT_EQ(info->SwitchDialog(true), -1);
    }
}

} // namespace tourneyminorinfotest
