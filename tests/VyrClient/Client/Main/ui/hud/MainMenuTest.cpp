// The main menu and its button: the button toggles the menu, a press outside
// both closes it, its commands toggle their windows and close it, and the
// restricted commands only warn.
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"
#include "tests/VyrClient/Lib/QelSimulation/SLTestSupport.h"

#include "VyrClient/Client/Main/base/events/VyrMessageBoxEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrMessageBoxEventId.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/hud/menu/CMainMenuButtonGui.h"
#include "VyrClient/Client/Main/ui/hud/menu/CMainMenuGroup.h"
#include "VyrClient/Client/Main/ui/hud/menu/CMainMenuGui.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConceptController.h"
#include "VyrClient/Lib/QelSimulation/core/QelWorldPlayConcept.h"
#include "gui/core/CKey.h"
#include "tools/dialogs/HudScriptWriter.h"

namespace {

// Holds the menu group over a live dialog manager, with a plain hidden dialog registered as 53,
// the one the status command toggles, so that a test can see a command open and close a window.
// The menu and button pointers are fetched from the group and are not deleted here.
class MainMenuTest : public dlgtest::GuiFixture
{
protected:
    void SetUp() override
    {
        dlgtest::GuiFixture::SetUp();
        ASSERT_TRUE(vyr_dialogs_tools::HudScriptWriter::WriteMainMenu("."));
        CDialogManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
        ASSERT_TRUE(group.Create());
        status = MakeDialog("Status");
        status->Show(false);
        Manager()->RegistDialog(53, status, &dlgtest::PlainDialog::SwitchDialog);
        menu = group.GetMenu();
        button = group.GetButton();
        // The places matter to PressAt: (980, 740) lies 4 and 12 pixels in from the button's
        // corner, (900, 320) lies 46 and 20 in from the menu's, and (100, 100) misses both.
        button->SetPosition(976, 728);
        menu->SetPosition(854, 300);
    }
    void TearDown() override
    {
        // Dialog 53 is taken out while the manager still exists, and the group goes before the
        // manager that knows its dialogs as 51 and 7.
        Manager()->UnRegistDialog(53);
        group.Destroy();
        CDialogManager::DestoryInstance();
        dlgtest::GuiFixture::TearDown();
    }
    static CDialogManager* Manager() { return CDialogManager::GetInstance(); }
    // Hands the press straight to the group, so the button's own click handler does not run; a
    // test that wants the toggle calls OnClickedMain itself.
    void PressAt(int x, int y)
    {
        CKey key;
        key.m_fX = static_cast<float>(x);
        key.m_fY = static_cast<float>(y);
        group.OnCaptureMouseDown(key);
    }

    CMainMenuGroup group;
    CMainMenuGui* menu = nullptr;
    CMainMenuButtonGui* button = nullptr;
    dlgtest::PlainDialog* status = nullptr;
};

TEST_F(MainMenuTest, TheButtonTogglesTheMenuAndAPressOutsideBothClosesIt)
{
    EXPECT_EQ(Manager()->GetDialog(51), menu);
    EXPECT_EQ(Manager()->GetDialog(7), button);
    EXPECT_TRUE(button->IsShow());
    EXPECT_FALSE(menu->IsShow());
    button->OnClickedMain(nullptr);
    EXPECT_TRUE(Manager()->IsOpenDialog(51));
    EXPECT_TRUE(menu->IsShow());
    PressAt(980, 740);
    EXPECT_TRUE(menu->IsShow()) << "a press on the button leaves it to the button";
    PressAt(900, 320);
    EXPECT_TRUE(menu->IsShow()) << "nor does a press on the menu close it";
    button->OnClickedMain(nullptr);
    EXPECT_FALSE(menu->IsShow());
    // The click before closed the menu, so it is opened again; otherwise the press at (100, 100)
    // would have nothing to close.
    button->OnClickedMain(nullptr);
    PressAt(100, 100);
    EXPECT_FALSE(menu->IsShow());
    EXPECT_FALSE(Manager()->IsOpenDialog(51));
}

TEST_F(MainMenuTest, CommandsToggleTheirWindowAndCloseTheMenuAndTheIdleOnesKeepItOpen)
{
    button->OnClickedMain(nullptr);
    menu->OnClickedPartySearch(nullptr);
    menu->OnClickedMascot(nullptr);
    EXPECT_TRUE(menu->IsShow()) << "party search and mascot do nothing";
    menu->OnClickedStatus(nullptr);
    EXPECT_TRUE(status->IsShow());
    EXPECT_FALSE(menu->IsShow());
    // The first command closed the menu, so it is reopened before the second one.
    button->OnClickedMain(nullptr);
    menu->OnClickedStatus(nullptr);
    EXPECT_FALSE(status->IsShow()) << "an open window closes";
    EXPECT_FALSE(menu->IsShow());
}

TEST_F(MainMenuTest, InTheBattleDungeonLeavingAsksWithTheStageAndTheMenuStays)
{
    LoadAlarmBoxes(
        {{"DST_QWXJ_LEAVE_QWXJ", L"\u00BFSalir del piso %d?"}, {"DST_GAME_EXIT", L"\u00BFSalir del juego?"}});
    sltest::Recorder boxes({&g_EventMsgBoxShow});
    std::vector<std::string> asked;
    // Copies the key into a string during the send, so the list does not depend on how long the
    // message's data lives.
    boxes.onMessage = [&](RWS::CMsg& msg) { asked.push_back(static_cast<SVyrEventMsgBoxShow*>(msg.pData)->pcKey); };
    button->OnClickedMain(nullptr);
    {
        // The concept lives for this block alone. While it does, the exit asks about leaving the
        // stage and the menu stays; afterwards the same command asks about the game and closes the
        // menu.
        CQelWorldConcept concepts;
        concepts.AddWorldPlayConcept(WORLD_PLAY_QWXJ);
        menu->OnClickedExit(nullptr);
        EXPECT_EQ(asked, (std::vector<std::string>{"DST_QWXJ_LEAVE_QWXJ"}));
        EXPECT_TRUE(menu->IsShow());
    }
    menu->OnClickedExit(nullptr);
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked.back(), "DST_GAME_EXIT");
    EXPECT_FALSE(menu->IsShow());
}

} // namespace
