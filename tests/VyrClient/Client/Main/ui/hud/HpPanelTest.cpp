// The HP panel: its gauges follow the avatar, the RP gauge animates between
// charge and drain notices and writes the avatar's RP, the balls switch the
// gauge's colour, the mail and LP marks flicker with their sounds, and the
// air, combat, device and name messages change what it shows.
#include "tests/VyrClient/Client/Main/ui/framework/AvatarWorld.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"
#include "tests/VyrClient/Lib/QelSimulation/SLTestSupport.h"
#include "tests/core/RwsTestSupport.h"

#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CInfoWndManager.h"
#include "VyrClient/Client/Main/ui/hud/CHpGui.h"
#include "VyrClient/Client/Main/ui/hud/buff/CBuffDispBar.h"
#include "VyrClient/Client/Main/ui/hud/buff/CBuffDispGui.h"
#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/events/VyrChatEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrChatEventId.h"
#include "VyrClient/Client/Main/base/global/CLobby.h"
#include "VyrClient/Client/Main/base/global/CLobbyManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemRecords.h"
#include "VyrClient/Lib/QelSimulation/QelStorage/QelStorageManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Battle.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Content.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Skill.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobAvatarAttr.h"
#include "VyrClient/Lib/QelSimulation/state/QelOtherParam.h"
#include "VyrClient/Lib/QelSimulation/state/QelSLMailSystem.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CDialog.h"
#include "gui/widgets/CPanel.h"
#include "gui/widgets/CProgressBar.h"
#include "gui/widgets/CStaticBox.h"
#include "tools/dialogs/GameScriptWriter.h"
#include "tools/dialogs/HudScriptWriter.h"
#include "tests/support/WrittenOnce.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// Drives a real CHpGui against an avatar world: each test sends the events the game would send,
// then reads back the panel's controls, flickers and mode, and the RP held in CQelSLGlobal. The
// fixture prepares scripts, texts and an avatar but no lobby; a test adds a ChosenCharacter
// itself, because Create fails without a selected character. Messages name their object by handle:
// 70 is the avatar's, while 71 and 81 stand for others. Animations advance by the seconds passed
// to Update, so durations and positions can be checked as numbers.
class HpPanelTest : public dlgtest::GuiFixture
{
protected:
    // Scripts and texts must be in place before a test calls Create. The world comes last, so that
    // LP 50/100, EP 30/60 and RP 0/100 are written to a live avatar; the tests count from these
    // values.
    void SetUp() override
    {
        dlgtest::GuiFixture::SetUp();
        ASSERT_TRUE(vyr_tests::WrittenOnce::CopyInto("common pages",
                                                       &vyr_dialogs_tools::GameScriptWriter::WriteCommonPages, "."));
        ASSERT_TRUE(vyr_dialogs_tools::HudScriptWriter::WriteHpPanel("."));
        CQelPLGuiManager::GetInstance()->GetSurfaceManager()->AddPage("gui\\GameCommon.srf");
        LoadTexts({{"DST_MAILSYSTEM_STATUS", L"Correo"},
                   {"DST_MAILSYSTEM_STATUS_UNREAD", L"%d sin leer"},
                   {"DST_MAILSYSTEM_STATUS_FULL", L"Buzón lleno"},
                   {"DST_AIR_CAN_NOT_FLY", L"No puedes volar"},
                   {"DST_GAUGEL_BUTTON_EXPLANATION_NON", L"Sin medidor"}});
        CInfoWndManager::CreateInstance();
        world = std::make_unique<dlgtest::AvatarWorld>();
        Logic_SetLp(world->avatar, 50, 100);
        Logic_SetEp(world->avatar, 30, 60);
        Logic_SetRp(world->avatar, 0, 100);
    }
    // Undoes SetUp in reverse. The panel is a plain member whose destructor runs after the GUI is
    // gone, so Destroy is called here while the GUI still stands. If an assertion ended the test
    // early, the panel or the lobby may never have been made, and these calls still run.
    void TearDown() override
    {
        panel.Destroy();
        world.reset();
        lobby.reset();
        CInfoWndManager::DeleteInstance();
        dlgtest::GuiFixture::TearDown();
    }
    // The cast is unchecked: T has to be the control's real class and the name has to exist, since
    // callers use the result without a null check.
    template <class T>
    T* Part(const char* name)
    {
        return static_cast<T*>(panel.GetComponent(name));
    }
    std::wstring Text(const char* name) { return Part<gui::CStaticBox>(name)->GetText(); }
    // Writing an attribute field directly sends no message, so the panel learns of it when a later
    // notice makes it read the attributes.
    CQelSobAvatarAttr* Attr() { return static_cast<CQelSobAvatarAttr*>(world->avatar->GetSobAttr()); }
    // Reads the RP from the global state and not from the gauge, so a test can tell that the
    // animation wrote the avatar's value and did not just move the bar.
    static unsigned int Rp() { return CQelSLGlobal::GetInstance()->GetCurRp(); }
    // Passes the time in separate updates, as frames would: 12 frames of 0.25 are 3 seconds. Steps
    // of 0.25 are exact in a float, so their sum carries no rounding error.
    void Frames(int count, float seconds)
    {
        for (int i = 0; i < count; ++i)
            panel.Update(seconds);
    }

    std::unique_ptr<dlgtest::ChosenCharacter> lobby;
    std::unique_ptr<dlgtest::AvatarWorld> world;
    // Constructed with the fixture, before SetUp has run, so the tests call Create themselves once
    // the scripts, the world and their lobby exist.
    CHpGui panel{"HpGui"};
};

// Makes three attempts on the same panel object: no lobby, a lobby whose index has no character,
// then a valid choice. Destroy follows each failed Create so that the next attempt starts over.
TEST_F(HpPanelTest, WithoutALobbyOrACharacterItFailsAndWithOneItShowsTheName)
{
    {
        CLobbyManager::CreateInstance();
        // Scoped to its block, so the second attempt is checked against its own reports and not
        // against the text of the first.
        rwstest::ReportCapture reports;
        EXPECT_FALSE(panel.Create());
        EXPECT_NE(reports.Text().find("Not exist lobby infomation of server handle : "), std::string::npos);
        CLobbyManager::DestoryInstance();
        panel.Destroy();
    }
    lobby = std::make_unique<dlgtest::ChosenCharacter>();
    // The lobby exists now, so Create gets past the first check and stops at the character lookup,
    // naming index 3 in its report.
    lobby->Lobby()->SetSelectedCharacterIndex(3);
    {
        rwstest::ReportCapture reports;
        EXPECT_FALSE(panel.Create());
        EXPECT_NE(reports.Text().find("Not exist character of index : 3"), std::string::npos);
        panel.Destroy();
    }
    lobby->Lobby()->SetSelectedCharacterIndex(0);
    ASSERT_TRUE(panel.Create());
    EXPECT_EQ(Text("sttNickName"), L"Kael");
    for (const char* hidden : {"pnlAggro", "pnlBattleCombating", "pnlBattleCombatingToolTip", "pnlAirPoint"})
        EXPECT_FALSE(panel.GetComponent(hidden)->IsVisible()) << hidden;
    EXPECT_EQ(Part<gui::CButton>("btnPostButton")->GetToolTip(), L"Correo");
    EXPECT_EQ(panel.GetBuffDisp()->GetIconSize(), 36);
    EXPECT_NE(panel.GetBuffDisp()->GetBar(2), nullptr) << "all three bars";

    // A rename of another character changes nothing; the avatar's shows.
    CQelSLEventGenerator::ChangeCharName(99, L"Otro", L"Kael");
    // Both notices give Kael, the name on show, as their last argument, so the panel has to decide
    // by the character id; 99 is not the avatar's.
    EXPECT_EQ(Text("sttNickName"), L"Kael");
    CQelSLEventGenerator::ChangeCharName(world->avatar->GetCharID(), L"Kaelo", L"Kael");
    EXPECT_EQ(Text("sttNickName"), L"Kaelo");
}

// The second argument of SobInfoUpdate tells what changed: 1 stands for the attributes, 2 for
// something else, and 0x800 empties the RP. The gauges are refilled when both the handle and the
// attribute flag match.
TEST_F(HpPanelTest, TheGaugesFollowTheAvatarsAttributesAndAFaintEmptiesTheRP)
{
    lobby = std::make_unique<dlgtest::ChosenCharacter>();
    ASSERT_TRUE(panel.Create());
    Logic_SetLevel(world->avatar, 12);
    EXPECT_EQ(Text("sttLP"), L"50 / 100");
    // Written without a message. If either of the two notices below were wrongly taken, the text
    // would turn to 40 / 100.
    Attr()->m_uiLp = 40;
    CQelSLEventGenerator::SobInfoUpdate(71, 1, 0);
    CQelSLEventGenerator::SobInfoUpdate(70, 2, 0);
    EXPECT_EQ(Text("sttLP"), L"50 / 100") << "another object, or not the attributes";
    Attr()->m_uiLp = 50;
    CQelSLEventGenerator::SobInfoUpdate(70, 1, 0);
    EXPECT_EQ(Text("sttLP"), L"50 / 100");
    EXPECT_EQ(Text("sttEP"), L"30 / 60");
    EXPECT_EQ(Text("sttLevel"), L"12");
    int min = 0, max = 0;
    Part<gui::CProgressBar>("pgbLP")->GetRange(min, max);
    EXPECT_EQ(max, 100);
    EXPECT_EQ(Part<gui::CProgressBar>("pgbLP")->GetPos(), 50);

    // A part-filled gauge and two balls come first, so the zeros checked after the notice cannot
    // be the starting state.
    Logic_SetRp(world->avatar, 60, 100);
    Logic_SetRpStock(world->avatar, 2);
    CQelSLEventGenerator::SobInfoUpdate(70, 0x800, 0);
    EXPECT_EQ(Part<gui::CProgressBar>("pgbRP")->GetPos(), 0);
    EXPECT_EQ(Rp(), 0u);
    EXPECT_EQ(CQelSLGlobal::GetInstance()->GetRpStock(), 0);
}

// The panel stands before the avatar: the avatar's creation from the server's information fills the gauges
// by the first frame, never leaving them empty until a later change.
TEST_F(HpPanelTest, TheAvatarsCreationFillsTheGaugesBeforeTheFirstFrame)
{
    lobby = std::make_unique<dlgtest::ChosenCharacter>();
    ASSERT_TRUE(panel.Create());
    // The panel was created with the fixture's avatar. That avatar goes away while the panel stays
    // up, so the next one meets a panel whose Create has already run.
    world.reset();
    // Zeroed by hand, so values left over from the first avatar cannot pass for the new one's.
    for (gui::CProgressBar* bar : {Part<gui::CProgressBar>("pgbLP"), Part<gui::CProgressBar>("pgbEP")})
        bar->SetPos(0);
    // The lambda edits the server's record before the avatar is built from it, so the values
    // arrive with the creation itself and the test sends no attribute notice.
    world = std::make_unique<dlgtest::AvatarWorld>([](_SAvatarInfo& info) {
        info.sCharPf.byLevel = 12;
        info.sCharPf.dwCurLP = 800;
        info.sCharPf.dwMaxLP = 1000;
        info.sCharPf.dwCurEP = 300;
        info.sCharPf.dwMaxEP = 400;
        info.sCharPf.dwMaxRP = 100;
    });
    // Plays one frame through both update phases of the GUI manager; the gauges have to be right
    // by its end.
    CQelPLGuiManager::GetInstance()->UpdateBeforeCamera(0.016f);
    CQelPLGuiManager::GetInstance()->Update(0.016f);
    const struct {
        const char *bar, *text;
        int pos, max;
        const wchar_t* shown;
    } rows[] = {{"pgbLP", "sttLP", 800, 1000, L"800 / 1000"}, {"pgbEP", "sttEP", 300, 400, L"300 / 400"}};
    for (const auto& row : rows) {
        // Start values that GetRange must overwrite: a min left at -1 or a max left at 0 would
        // fail the checks.
        int min = -1, max = 0;
        Part<gui::CProgressBar>(row.bar)->GetRange(min, max);
        EXPECT_EQ(min, 0) << row.bar;
        EXPECT_EQ(max, row.max) << row.bar;
        EXPECT_EQ(Part<gui::CProgressBar>(row.bar)->GetPos(), row.pos) << row.bar;
        EXPECT_EQ(Text(row.text), row.shown) << row.text;
    }
    EXPECT_EQ(Text("sttLevel"), L"12");
}

// A duration is the distance divided by the rate. Charging runs from the current RP to the maximum
// at m_wRpChargeRate a second, draining runs to 0 at a quarter of m_wRpDiminution. RPCharge takes
// the direction first, 1 for charge and 0 for drain; a second argument of 1 ends the charge.
TEST_F(HpPanelTest, TheRPGaugeChargesAndDrainsAtTheAvatarsRatesAndWritesItsRP)
{
    lobby = std::make_unique<dlgtest::ChosenCharacter>();
    ASSERT_TRUE(panel.Create());
    Attr()->m_wRpChargeRate = 10;
    Attr()->m_wRpDiminution = 22; // a quarter, in whole RP: 5 a second
    Logic_SetRp(world->avatar, 40, 100);
    CVyrEventGenerator::RPCharge(1, 0);
    EXPECT_EQ(panel.GetRPMode(), CHpGui::RP_CHARGE);
    // 100 - 40 = 60 RP at 10 a second take 6 seconds.
    EXPECT_FLOAT_EQ(panel.GetRPDuration(), 6.0f);
    // 3 seconds are half of the way, so the gauge goes from 40 to 40 + 30 = 70.
    Frames(12, 0.25f);
    EXPECT_EQ(Part<gui::CProgressBar>("pgbRP")->GetPos(), 70);
    EXPECT_EQ(Rp(), 70u) << "the animation writes the avatar's RP";
    // The server's value mid-charge: the charge goes on from it, without a jump.
    CVyrEventGenerator::UpdateRP(70, 60, 100);
    // The rest is counted again from the server's 60: 40 RP at 10 a second. Had the old animation
    // gone on from 70, the next frame would give 72 and not 62.
    EXPECT_FLOAT_EQ(panel.GetRPDuration(), 4.0f);
    // 60 + 0.25 * 10 = 62.5, and the RP written is cut to 62.
    panel.Update(0.25f);
    EXPECT_EQ(Rp(), 62u);
    // Four more seconds would lead to 102.5, so the value has to stop at the maximum. The mode
    // stays on charge until the stop message arrives.
    Frames(16, 0.25f);
    EXPECT_EQ(Rp(), 100u) << "full, and kept full while charging";
    EXPECT_EQ(panel.GetRPMode(), CHpGui::RP_CHARGE);
    CVyrEventGenerator::RPCharge(1, 1);
    EXPECT_EQ(panel.GetRPMode(), CHpGui::RP_IDLE);

    Logic_SetRp(world->avatar, 40, 100);
    CVyrEventGenerator::RPCharge(0, 0);
    // 22 / 4 is 5 in whole numbers, so 40 RP take 8 seconds; at 5.5 a second it would be about
    // 7.3.
    EXPECT_FLOAT_EQ(panel.GetRPDuration(), 8.0f);
    Frames(8, 0.25f);
    EXPECT_EQ(Rp(), 30u);
    // A charge goes on from the server's value, but a drain stops at it and the gauge takes 25 at
    // once. The avatar's own RP is set to 25 as well, because the next animations start from it.
    CVyrEventGenerator::UpdateRP(70, 25, 100);
    Logic_SetRp(world->avatar, 25);
    EXPECT_EQ(panel.GetRPMode(), CHpGui::RP_IDLE) << "the server's value ends a drain";
    EXPECT_EQ(Part<gui::CProgressBar>("pgbRP")->GetPos(), 25);

    // Without a rate the gauge stays where it starts.
    Attr()->m_wRpChargeRate = 0;
    // A rate of 0 gives no duration to divide out, so the gauge must simply not move. The
    // diminution of 3 further down ends the same way, since 3 / 4 is 0 in whole numbers.
    CVyrEventGenerator::RPCharge(1, 0);
    Frames(10, 0.1f);
    EXPECT_EQ(Rp(), 25u);
    Attr()->m_wRpDiminution = 3;
    CVyrEventGenerator::RPCharge(0, 0);
    Frames(10, 0.1f);
    EXPECT_EQ(Rp(), 25u);
}

// A ball stands for a full gauge: gaining one empties the gauge, converting one back fills it, and
// the last argument of UpdateRPStock tells which, false for gained and true for converted. Below
// the maximum stock the charge goes on, at the maximum it stops, and converting the last ball
// starts a drain that ends by itself.
TEST_F(HpPanelTest, GainedBallsRecolourTheGaugeAndTheLastConvertedBallDrainsOnce)
{
    lobby = std::make_unique<dlgtest::ChosenCharacter>();
    ASSERT_TRUE(panel.Create());
    Attr()->m_wRpChargeRate = 10;
    Attr()->m_wRpDiminution = 40;
    CQelSLGlobal::GetInstance()->GetAvatarInfo()->byMaxRpStock = 2;
    Logic_SetRp(world->avatar, 90, 100);
    CVyrEventGenerator::RPCharge(1, 0);

    // Overwrites the last recorded sound, so the check after the notice can be met only by a sound
    // played since.
    Logic_PlayGUISound("");
    CVyrEventGenerator::UpdateRPStock(70, 1, 2, false);
    EXPECT_EQ(Logic_GetLastGUISound(), "System\\GENERAL_RP_Full.wav");
    EXPECT_EQ(Rp(), 0u);
    EXPECT_EQ(panel.GetRPMode(), CHpGui::RP_CHARGE) << "one of two: charging goes on from 0";
    // The charge starts again at 0, so it has the whole 100 RP to go at 10 a second, not the 10
    // that were missing from 90.
    EXPECT_FLOAT_EQ(panel.GetRPDuration(), 10.0f);
    EXPECT_EQ(Part<gui::CProgressBar>("pgbRPBall")->GetPos(), 1);
    EXPECT_EQ(Part<gui::CProgressBar>("pgbRP")->GetSurfaces().front().m_BaseShot.uGreen, 135) << "srfNewRPGauge1";
    // The avatar's stock is written after the notice, so it still holds the earlier count while
    // the panel handles the message. The steps below keep this order.
    Logic_SetRpStock(world->avatar, 1);
    Logic_PlayGUISound("");
    CVyrEventGenerator::UpdateRPStock(70, 2, 2, false);
    EXPECT_EQ(Logic_GetLastGUISound(), "System\\GENERAL_RP_Full.wav");
    EXPECT_EQ(panel.GetRPMode(), CHpGui::RP_IDLE) << "a full stock stops charging";
    Logic_SetRpStock(world->avatar, 2);

    // Balls back to gauge: full, then it drains in 100 / (40 / 4) s; the last one leaves it idle.
    CVyrEventGenerator::UpdateRPStock(70, 1, 2, true);
    // One ball remains, so the gauge is filled and the panel returns to the mode it had, which is
    // idle since the stock became full.
    EXPECT_EQ(Rp(), 100u);
    EXPECT_EQ(panel.GetRPMode(), CHpGui::RP_IDLE) << "balls left: the earlier mode";
    Logic_SetRpStock(world->avatar, 1);
    CVyrEventGenerator::UpdateRPStock(70, 0, 2, true);
    EXPECT_EQ(panel.GetRPMode(), CHpGui::RP_DRAIN_ONCE);
    EXPECT_FLOAT_EQ(panel.GetRPDuration(), 10.0f);
    Frames(20, 0.25f);
    EXPECT_EQ(Rp(), 50u);
    // 21 frames are 5.25 seconds, which brings the total to 10.25 and passes the end of the 10
    // seconds. The drain must stop at 0 and go idle without a message.
    Frames(21, 0.25f);
    EXPECT_EQ(Rp(), 0u);
    EXPECT_EQ(panel.GetRPMode(), CHpGui::RP_IDLE);
}

// The rows run in order on one panel, so each also checks that the marks and texts of the row
// before are gone.
TEST_F(HpPanelTest, TheMailButtonTellsUnreadAndFullMailAndFlickers)
{
    lobby = std::make_unique<dlgtest::ChosenCharacter>();
    ASSERT_TRUE(panel.Create());
    CQelMailSystem& mail = *world->avatar->GetMailSystem();
    const struct {
        std::uint32_t count, unread, manager;
        bool newMail, full;
        const wchar_t* tooltip;
    } rows[] = {
        {5, 1, 1, true, false, L"Correo\n2 sin leer"},
        {29, 0, 0, false, false, L"Correo"},
        {30, 0, 0, false, true, L"Correo\nBuzón lleno"},
        {30, 3, 0, false, true, L"Correo\n3 sin leer\nBuzón lleno"},
        {12, 0, 0, false, false, L"Correo"},
    };
    // The count shown is unread plus manager mail, so 1 and 1 give the 2 of the first row. 29
    // letters stay below the limit and 30 reach it. In the fourth row the box is full and holds 3
    // unread: the tooltip names both, but the full mark flickers alone.
    for (const auto& row : rows) {
        // Without this, the blink of a full row would still be the last sound when the next row is
        // checked. It also shows that two full notices in succession each play it.
        Logic_PlayGUISound("");
        mail.CheckMailSystemNotify(row.count, row.unread, row.manager);
        EXPECT_EQ(Part<gui::CButton>("btnPostButton")->GetToolTip(), row.tooltip) << row.count;
        EXPECT_EQ(panel.GetNewMailFlicker().m_nRunning != 0, row.newMail) << row.count;
        EXPECT_EQ(panel.GetMailFullFlicker().m_nRunning != 0, row.full) << row.count;
        EXPECT_EQ(Logic_GetLastGUISound() == "System\\GENERAL_BLINK.wav", row.full) << row.count;
    }
}

// The unread line is a language text: its conversions are checked against the one count it gets, so a text
// that asks for more, or for another kind, is shown as it stands instead of reading memory.
TEST_F(HpPanelTest, TheUnreadMailTextIsFormattedOnlyWhenItFitsItsCount)
{
    lobby = std::make_unique<dlgtest::ChosenCharacter>();
    ASSERT_TRUE(panel.Create());
    CQelMailSystem& mail = *world->avatar->GetMailSystem();
    const struct {
        const wchar_t* text;
        const wchar_t* tooltip;
    } rows[] = {
        {L"%u sin leer", L"Correo\n4 sin leer"},
        {L"%d de %d sin leer", L"Correo\n%d de %d sin leer"},
        {L"%d sin leer%n", L"Correo\n%d sin leer%n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(row.text)));
        // SetUp loaded a text under the same key, so the table is emptied before the row's own
        // goes in. The panel is created once, before the loop, so it has to look the text up at
        // each notice.
        CDisplayStringManager::GetInstance()->Clear();
        CDisplayParser parser =
            LoadTexts({{"DST_MAILSYSTEM_STATUS", L"Correo"}, {"DST_MAILSYSTEM_STATUS_UNREAD", row.text}});
        // 5 letters do not fill the box, so the tooltip has the title and the unread line alone.
        // The text gets one count, 4 + 0: %u can take it, a second %d would find no argument, and
        // %n would write through a pointer that was never passed.
        mail.CheckMailSystemNotify(5, 4, 0);
        EXPECT_EQ(Part<gui::CButton>("btnPostButton")->GetToolTip(), row.tooltip);
    }
}

// The notice carries a state and not a pulse: true starts the flicker and its sound, a repeated
// true does not sound again, and false stops the flicker.
TEST_F(HpPanelTest, TheEmergencyFlickerAndItsSoundRunFromOneNoticeToTheNext)
{
    lobby = std::make_unique<dlgtest::ChosenCharacter>();
    ASSERT_TRUE(panel.Create());
    Logic_PlayGUISound("");
    CQelSLEventGenerator::SobUpdateLPStatusNfy(71, true);
    EXPECT_FALSE(panel.GetEmergencyFlicker().m_nRunning) << "another object";
    CQelSLEventGenerator::SobUpdateLPStatusNfy(70, true);
    EXPECT_TRUE(panel.GetEmergencyFlicker().m_nRunning);
    EXPECT_EQ(Logic_GetLastGUISound(), "Syatem\\GENERAL_Radar.wav");
    Logic_PlayGUISound("");
    CQelSLEventGenerator::SobUpdateLPStatusNfy(70, true);
    EXPECT_EQ(Logic_GetLastGUISound(), "") << "no second radar sound";
    CQelSLEventGenerator::SobUpdateLPStatusNfy(70, false);
    EXPECT_FALSE(panel.GetEmergencyFlicker().m_nRunning);

    // The emergency mark grows by 5 pixels over its half second.
    CQelSLEventGenerator::SobUpdateLPStatusNfy(70, true);
    panel.SetPosition(5, 0);
    // Five frames of 0.1 cover the whole half second, so the mark is at its largest: 86 + 5 = 91
    // pixels, and whole halves of 45 on each side give a width of 90.
    Frames(5, 0.1f);
    EXPECT_EQ(panel.GetEmergencyFlicker().m_Surface.m_DrawShot.rtRect.GetWidth(), 90) << "86 + 5, halved";
}

TEST_F(HpPanelTest, AirCombatPartyAndDeviceMessagesChangeWhatItShows)
{
    lobby = std::make_unique<dlgtest::ChosenCharacter>();
    ASSERT_TRUE(panel.Create());
    // Set before the air is enabled, because EnableAir carries no values and the panel takes them
    // from the attributes. 12999 / 1000 is cut to 12, not rounded to 13.
    Attr()->m_iAp = 12999;
    Attr()->m_iMaxAp = 0;
    CQelSLEventGenerator::EnableAir(true);
    EXPECT_TRUE(panel.GetComponent("pnlAirPoint")->IsVisible());
    EXPECT_EQ(Text("sttAirPoint"), L"12/450") << "no maximum counts as 450";
    EXPECT_EQ(Text("sttAirHeight"), L"AP");
    // This message brings the current and the maximum value itself: 77999 and 300000 read as 77
    // and 300.
    CQelSLEventGenerator::SobSetAp(77999, 300000);
    EXPECT_EQ(Text("sttAirPoint"), L"77/300");
    CQelSLEventGenerator::EnableAir(false);
    EXPECT_FALSE(panel.GetComponent("pnlAirPoint")->IsVisible());
    EXPECT_EQ(Part<gui::CPanel>("pnlAirPoint")->GetToolTip(), L"No puedes volar");

    CVyrEventGenerator::BattleCombatMode(true);
    EXPECT_TRUE(panel.GetComponent("pnlBattleCombating")->IsVisible());
    EXPECT_TRUE(panel.GetCombatFlicker().m_nRunning);
    EXPECT_EQ(CQelSLGlobal::GetInstance()->GetCombatMode(), 1);
    CVyrEventGenerator::BattleCombatMode(false);
    EXPECT_FALSE(panel.GetComponent("pnlBattleCombatingToolTip")->IsVisible());
    EXPECT_FALSE(panel.GetCombatFlicker().m_nRunning);

    // The leader's name is yellow: red and green full, blue none, in the GUI's 0x00BBGGRR order.
    CQelSLEventGenerator::PartyUpdateValue(4, 70, 0, 0);
    // The mask drops the top byte and leaves blue, green and red. Read as red, green, blue, the
    // same number would be cyan.
    EXPECT_EQ(Part<gui::CStaticBox>("sttNickName")->GetTextColor() & 0xFFFFFF, 0x00FFFFu);
    // 81 is another member, so the avatar is no longer the leader and its name must turn back to
    // white.
    CQelSLEventGenerator::PartyUpdateValue(4, 81, 0, 0);
    EXPECT_EQ(Part<gui::CStaticBox>("sttNickName")->GetTextColor() & 0xFFFFFF, 0xFFFFFFu);

    // No device equipped: whatever is asked, the button explains and stays unclickable.
    CQelSLEventGenerator::GaugelEvent(0, 1, 1, 0, 0, 0, 0, 0, 0);
    // The event was a request (second argument 1) to switch on (third argument 1), and still has
    // to end in the off state.
    EXPECT_EQ(Part<gui::CButton>("Btn_HpGaugelOption")->GetToolTip(), L"Sin medidor");
    EXPECT_EQ(Part<gui::CButton>("Btn_HpGaugelOption")->IsClickEnable(), 0);
    EXPECT_FALSE(world->avatar->GetOtherParam()->IsGaugelOn());
}

// With a device worn, the player's switch is stored as the option the next loading's end reads back: the
// display, the button and the stored option agree, off as on.
TEST_F(HpPanelTest, ThePlayersDeviceSwitchIsStoredAsItReadsBack)
{
    // Worn items come with the avatar's creation record, so the world is built again with the
    // device in it.
    world.reset();
    world = std::make_unique<dlgtest::AvatarWorld>([](_SAvatarInfo& info) {
        sITEM_PROFILE device{};
        device.handle = 0x650;
        device.tblidx = 7;
        device.byPlace = CONTAINER_TYPE_EQUIP;
        device.byPos = 5;
        device.byStackcount = 1;
        device.byCurDur = 10;
        std::memset(device.abyOptionSet, 0xFF, sizeof device.abyOptionSet);
        info.wItemCount = 1;
        // The record holds items as raw bytes, so the profile is copied in its byte form to the
        // first entry, the one that wItemCount = 1 covers.
        const auto deviceBytes = QelItemProfileBytes(device);
        std::copy(deviceBytes.begin(), deviceBytes.end(), info.abyItemPf[0]);
    });
    lobby = std::make_unique<dlgtest::ChosenCharacter>();
    ASSERT_TRUE(panel.Create());
    // Makes sure the device counts as worn. Otherwise the events below would take the path of a
    // missing device and the checks would test something else.
    ASSERT_TRUE(Logic_IsValidGaugelEquipped(false));
    CQelStorageManager* store = CQelStorageManager::GetInstance();
    // The storage manager is a shared instance, so the value of option 9010 is kept here and put
    // back at the end; otherwise the last off could reach later tests.
    const std::string held = store->GetStringData(9010);
    // Both directions are needed: the last round turns off what the round before had stored as on.
    for (const bool on : {false, true, false}) {
        SCOPED_TRACE(on ? "on" : "off");
        CQelSLEventGenerator::GaugelEvent(0, 1, on ? 1 : 0, 0, 0, 0, 0, 0, 0);
        EXPECT_EQ(store->GetBoolData(9010), on);
        EXPECT_EQ(world->avatar->GetOtherParam()->IsGaugelOn(), on);
        // Not a request: the stored option decides, as the player left it.
        CQelSLEventGenerator::GaugelEvent(0, 0, on ? 0 : 1, 0, 0, 0, 0, 0, 0);
        // The event just sent carried the opposite value. Had the panel followed its third
        // argument, the state would have flipped here.
        EXPECT_EQ(world->avatar->GetOtherParam()->IsGaugelOn(), on);
        EXPECT_EQ(Part<gui::CButton>("Btn_HpGaugelOption")->IsClickEnable(), on ? 1 : 0);
    }
    store->SetData(9010, held);
}

// Every application of the switch tells the player the device's state, the loading's own as well as a
// request, on each panel the entries into the world make.
TEST_F(HpPanelTest, EveryApplicationOfTheSwitchTellsTheDevicesState)
{
    LoadTexts(
        {{"DST_GAUGELITEM_ON_EQUIPMENT", L"Medidor encendido"}, {"DST_GAUGELITEM_OFF_EQUIPMENT", L"Medidor apagado"}});
    world.reset();
    world = std::make_unique<dlgtest::AvatarWorld>([](_SAvatarInfo& info) {
        sITEM_PROFILE device{};
        device.handle = 0x650;
        device.tblidx = 7;
        device.byPlace = CONTAINER_TYPE_EQUIP;
        device.byPos = 5;
        device.byStackcount = 1;
        device.byCurDur = 10;
        std::memset(device.abyOptionSet, 0xFF, sizeof device.abyOptionSet);
        info.wItemCount = 1;
        const auto deviceBytes = QelItemProfileBytes(device);
        std::copy(deviceBytes.begin(), deviceBytes.end(), info.abyItemPf[0]);
    });
    lobby = std::make_unique<dlgtest::ChosenCharacter>();
    ASSERT_TRUE(panel.Create());
    ASSERT_TRUE(Logic_IsValidGaugelEquipped(false));
    CQelStorageManager* store = CQelStorageManager::GetInstance();
    const std::string held = store->GetStringData(9010);
    // Declared before the recorder, whose callback holds a reference to it, so it outlives the
    // recorder.
    std::vector<std::wstring> lines;
    sltest::Recorder chat({&g_EventSayMessage});
    // The cast of pData relies on the recorder listening to g_EventSayMessage alone. The text is
    // copied into a wstring, so the list does not depend on the message's buffer after the call.
    chat.onMessage = [&lines](RWS::CMsg& msg) {
        lines.push_back(static_cast<const SVyrEventSayMessage*>(msg.pData)->pwcMessage);
    };
    // A request on, then three loadings that apply the stored switch: four notices.
    CQelSLEventGenerator::GaugelEvent(0, 1, 1, 0, 0, 0, 0, 0, 0);
    // The loadings pass 0 as the third argument and still have to announce on, because the request
    // before them stored the switch as on.
    for (int loading = 0; loading < 3; ++loading)
        CQelSLEventGenerator::GaugelEvent(0, 0, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(lines, std::vector<std::wstring>(4, L"Medidor encendido"));
    EXPECT_TRUE(world->avatar->GetOtherParam()->IsGaugelOn());
    // The next entry into the world makes a new panel, and its loading says it again.
    panel.Destroy();
    // The first panel is already destroyed at this point; with two panels alive, both would answer
    // the loading and two lines would be recorded.
    lines.clear();
    {
        CHpGui next{"HpGui"};
        ASSERT_TRUE(next.Create());
        CQelSLEventGenerator::GaugelEvent(0, 0, 0, 0, 0, 0, 0, 0, 0);
        next.Destroy();
    }
    EXPECT_EQ(lines, (std::vector<std::wstring>{L"Medidor encendido"}));
    ASSERT_TRUE(panel.Create());
    // Off by request, and the loading after keeps it off: two notices of off.
    lines.clear();
    // The request stores off and gives the first notice. The loading passes 1 but follows the
    // stored off, which gives the second.
    CQelSLEventGenerator::GaugelEvent(0, 1, 0, 0, 0, 0, 0, 0, 0);
    CQelSLEventGenerator::GaugelEvent(0, 0, 1, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(lines, std::vector<std::wstring>(2, L"Medidor apagado"));
    EXPECT_FALSE(world->avatar->GetOtherParam()->IsGaugelOn());
    store->SetData(9010, held);
}

// The buff bars are dialogs of their own, so they have to be moved and hidden along with the
// panel. The buff arrives before the move, so a bar already in use is what has to follow.
TEST_F(HpPanelTest, TheBuffsStandToTheRightOfThePanelAndFollowIt)
{
    lobby = std::make_unique<dlgtest::ChosenCharacter>();
    ASSERT_TRUE(panel.Create());
    CQelSLEventGenerator::SobBuffAdd(70, 1, 0, 1001, 5000, 10000, nullptr);
    panel.SetPosition(5, 0);
    CBuffDispBar& skills = *panel.GetBuffDisp()->GetBar(1);
    EXPECT_FALSE(skills.GetBuff(0)->IsEmpty()) << "the buff update reached the display";
    // 5 is the panel's x, 300 its width and the last 5 the gap, so the first bar starts at 310.
    EXPECT_EQ(panel.GetBuffDisp()->GetBar(0)->GetDialog()->GetScreenRect().left, 5 + 300 + 5);
    panel.SwitchDialog(false);
    EXPECT_FALSE(skills.GetDialog()->IsVisible());
    EXPECT_FALSE(panel.GetComponent("Pn_HpGaugelBg")->IsVisible());
}

} // namespace
