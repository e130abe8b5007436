// The escape menu as a centred touch panel: its place on the screen, its
// commands, and the two questions it asks.
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"
#include "tests/VyrClient/Lib/QelSimulation/SLTestSupport.h"

#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/hud/menu/CESCMenuGui.h"
#include "VyrClient/Client/Main/base/events/VyrMessageBoxEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrMessageBoxEventId.h"
#include "VyrClient/Client/Main/base/events/VyrMsgBoxRecords.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/core/QelWorldPlayConcept.h"
#include "gui/widgets/CButton.h"
#include "tools/dialogs/HudScriptWriter.h"

namespace {

// Opens the escape menu through the dialog manager, calls its click handlers directly and checks
// visibility, position and the message boxes asked for. The menu is registered as dialog 52 and a
// plain window stands in for the help as dialog 60. The manager has to exist before either is
// registered, and both are taken out of it before the menu and the manager are destroyed.
class EscMenuTest : public dlgtest::GuiFixture
{
protected:
    void SetUp() override
    {
        dlgtest::GuiFixture::SetUp();
        // The layout is written to the working directory first, since menu.Create() below depends
        // on it.
        ASSERT_TRUE(vyr_dialogs_tools::HudScriptWriter::WriteEscMenu("."));
        CDialogManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
        ASSERT_TRUE(menu.Create());
        Manager()->RegistDialog(52, &menu, &CESCMenuGui::SwitchDialog);
        help = MakeDialog("Help");
        // Hidden from the start, so that a visible help window later proves the menu opened it.
        help->Show(false);
        Manager()->RegistDialog(60, help, &dlgtest::PlainDialog::SwitchDialog);
    }
    void TearDown() override
    {
        Manager()->UnRegistDialog(52);
        Manager()->UnRegistDialog(60);
        menu.Destroy();
        CDialogManager::DestoryInstance();
        dlgtest::GuiFixture::TearDown();
    }
    static CDialogManager* Manager() { return CDialogManager::GetInstance(); }

    CESCMenuGui menu{"ESCMenu"};
    dlgtest::PlainDialog* help = nullptr;
};

TEST_F(EscMenuTest, ThePanelIsCentredWithItsButtonsInAColumn)
{
    global->m_iClientWidth = 1280;
    global->m_iClientHeight = 720;
    EXPECT_FALSE(menu.IsShow());
    ASSERT_EQ(Manager()->OpenDialog(52), 1);
    // The panel is 480 by 532: (1280 - 480) / 2 = 400 and (720 - 532) / 2 = 94.
    EXPECT_EQ(menu.GetPosition(), CRectangle(400, 94, 880, 626));
    // Button positions are relative to the panel, not the screen. From button 0 at 88 to button 4
    // at 424 there are 336 pixels, 84 for each step of the column.
    EXPECT_EQ(menu.GetTouchButton(4)->GetPosition().left, 32);
    EXPECT_EQ(menu.GetTouchButton(4)->GetPosition().top, 424);
    EXPECT_EQ(menu.GetTouchButton(0)->GetPosition().top, 88);
    EXPECT_FALSE(menu.GetComponent("btnHelp")->IsVisible()) << "the layout's buttons stay hidden";
    global->m_iClientWidth = 1024;
    global->m_iClientHeight = 768;
    // The place is worked out on opening, so the menu is closed and opened again to take up the
    // new client size: (1024 - 480) / 2 = 272 and (768 - 532) / 2 = 118.
    Manager()->CloseDialog(52);
    Manager()->OpenDialog(52);
    EXPECT_EQ(menu.GetPosition().left, 272);
    EXPECT_EQ(menu.GetPosition().top, 118);
}

TEST_F(EscMenuTest, HelpOpensOnceAndTheChannelChangeIsRefusedInTheBattleDungeon)
{
    Manager()->OpenDialog(52);
    menu.OnClickedHelp(nullptr);
    EXPECT_TRUE(help->IsShow());
    EXPECT_FALSE(menu.IsShow());
    Manager()->OpenDialog(52);
    // The help window is still open from the first click, so a handler that merely toggled it
    // would close it here.
    menu.OnClickedHelp(nullptr);
    EXPECT_TRUE(help->IsShow()) << "an open help window stays";
    EXPECT_FALSE(menu.IsShow());

    CQelWorldConcept concepts;
    // The concept must be in place before the click. Under it the handler returns with the menu
    // still open, unlike the other commands tested here, which close it.
    concepts.AddWorldPlayConcept(WORLD_PLAY_QWXJ);
    Manager()->OpenDialog(52);
    menu.OnClickedChangeChannel(nullptr);
    EXPECT_TRUE(menu.IsShow()) << "only the restriction message";
}

TEST_F(EscMenuTest, BothQuestionsCarryOkAndCancelAndTheMenuCloses)
{
    sltest::Recorder boxes({&g_EventMsgBoxShow});
    std::vector<std::string> keys;
    std::vector<size_t> buttons;
    boxes.onMessage = [&](RWS::CMsg& msg) {
        const auto* p = static_cast<SVyrEventMsgBoxShow*>(msg.pData);
        keys.push_back(p->pcKey);
        // A message without a button list is noted as 0, so it fails the comparison at the end
        // instead of being dereferenced.
        buttons.push_back(p->pButtons ? p->pButtons->size() : 0);
        if (p->pButtons) {
            EXPECT_EQ(p->pButtons->front().strKey, "DST_MSG_BTN_OK");
            EXPECT_EQ(p->pButtons->back().strKey, "DST_MSG_BTN_CANCEL");
        }
    };
    Manager()->OpenDialog(52);
    menu.OnClickedLogOut(nullptr);
    EXPECT_FALSE(menu.IsShow());
    // The first question closed the menu, so it is opened again; otherwise the last visibility
    // check would prove nothing about the exit command.
    Manager()->OpenDialog(52);
    menu.OnClickedGameExit(nullptr);
    EXPECT_FALSE(menu.IsShow());
    EXPECT_EQ(keys, (std::vector<std::string>{"DST_CHAR_SERVER_EXIT", "DST_GAME_EXIT"}));
    // A count of two, with OK in front and CANCEL at the back, leaves no room for a third button.
    EXPECT_EQ(buttons, (std::vector<size_t>{2, 2}));
}

} // namespace
