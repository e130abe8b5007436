// The in-game channel change dialog over its written scripts: the current
// channel selected at the start, the label naming it, the selection kept
// through scrolls and moves, and the question its confirm asks.
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"

#include <cstring>
#include <string>
#include <vector>

#include "VyrClient/Client/Main/ui/framework/CMsgBoxManager.h"
#include "VyrClient/Client/Main/ui/lobby/CChannelChangeGui.h"
#include "VyrClient/Client/Main/ui/lobby/VyrChannelRecord.h"
#include "VyrClient/Client/Main/base/global/CLobbyManager.h"
#include "gui/core/CKey.h"
#include "gui/widgets/CScrollBar.h"
#include "gui/widgets/CStaticBox.h"
#include "tests/core/RwsTestSupport.h"
#include "tools/dialogs/LobbyScriptWriter.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"

namespace {

// The dialog takes its rows, selection and label from the lobby's data while it is being created,
// so the farm is selected in SetUp and Open fills in the channels before calling Create. Later
// input comes as events, scroll changes and mouse keys handed straight to the dialog. The results
// are read from the selected index, the bar's rectangle, the label and the captured reports.
class ChannelChangeTest : public dlgtest::GuiFixture
{
protected:
    void SetUp() override
    {
        GuiFixture::SetUp();
        CMsgBoxManager::CreateInstance();
        LoadTexts({{"DST_LOBBY_CHANNEL", L"Canal"}});
        ASSERT_TRUE(CLobbyManager::CreateInstance());
        sVYR_GAME_SERVER_FARM_INFO farm;
        farm.serverFarmId = 3;
        std::memcpy(farm.wszGameServerFarmName, u"Aurelon", 14);
        CLobbyManager::GetInstance()->SetServerInfo(&farm);
        CLobbyManager::GetInstance()->SetSelectedServerHandle(3);
        ASSERT_TRUE(vyr_dialogs_tools::LobbyScriptWriter::WriteChannelChange("."));
    }
    void TearDown() override
    {
        // The dialog is made by Open, not by SetUp, so it is still null if a test ends before that
        // point.
        if (dialog) {
            CQelPLGuiManager::GetInstance()->RemoveGui(dialog);
            dialog->Destroy();
            delete dialog;
        }
        CLobbyManager::DestoryInstance();
        CMsgBoxManager::DeleteInstance();
        GuiFixture::TearDown();
    }
    // `count` open channels with the character in `current`, then the dialog.
    void Open(int count, std::uint8_t current)
    {
        std::vector<sVYR_GAME_SERVER_CHANNEL_INFO> records(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            records[i].serverFarmId = 3;
            // Ids start at 20 so that they never equal an index. With `current` 2 the dialog must
            // select index 2, whose id is 22.
            records[i].serverChannelId = static_cast<std::uint8_t>(20 + i);
            vyr_channel::Set(records[i], 0, 100, static_cast<std::uint32_t>(10 * i));
        }
        CLobby* lobby = CLobbyManager::GetInstance()->GetLobby(3);
        lobby->SetChannelInfo(static_cast<std::uint8_t>(count), records.data());
        // `current` is a position in the list, not a channel id; 255 stands for no current
        // channel.
        lobby->SetCurrentChannel(current);
        dialog = new CChannelChangeGui("ChannelChangeGui");
        ASSERT_EQ(dialog->Create(), 1);
        CQelPLGuiManager::GetInstance()->AddGui(dialog);
    }
    // Turns the bar's place into a row of the visible window, not a record index: rows start 109
    // below the root's top and are 23 high. A bar 178 below the top gives (178 - 109) / 23 = 3.
    // The division drops any remainder, so an offset of a few pixels does not show.
    int SelectBarRow() const
    {
        return (dialog->GetSelectBar().GetRect().top - dialog->GetRoot()->GetScreenRect().top - 109) / 23;
    }

    CChannelChangeGui* dialog = nullptr;
};

TEST_F(ChannelChangeTest, OpensOnTheCurrentChannelAndNamesIt)
{
    Open(5, 2);
    EXPECT_FALSE(dialog->IsShow()) << "the dialog manager opens it";
    EXPECT_EQ(dialog->GetSelectedChannelIndex(), 2);
    EXPECT_TRUE(dialog->GetSelectBar().IsShow());
    EXPECT_EQ(SelectBarRow(), 2);
    // The label counts from one, so index 2 reads as channel 3.
    EXPECT_EQ(dialog->GetServerNameLabel()->GetText(), L"Aurelon  Canal 3");
    EXPECT_EQ(dialog->GetRows().size(), 5u);
    EXPECT_FALSE(dialog->GetScrollBar()->IsVisible());
    EXPECT_EQ(dialog->SwitchDialog(true), 1);
    EXPECT_TRUE(dialog->IsShow());

    // The server label follows a change reply.
    CLobbyManager::GetInstance()->GetLobby(3)->SetCurrentChannel(4);
    // The event has no data; the dialog has to read the new current channel from the lobby, which
    // is why that is set first.
    RWS::CMsg changed(g_EventGameServerChannelChanged, nullptr);
    dialog->HandleEvents(changed);
    EXPECT_EQ(dialog->GetServerNameLabel()->GetText(), L"Aurelon  Canal 5");
    EXPECT_EQ(dialog->GetSelectedChannelIndex(), 2) << "the rows and the selection stay as built";
}

TEST_F(ChannelChangeTest, TheSelectionStaysOnItsChannelThroughScrollsAndMoves)
{
    Open(10, 4);
    gui::CScrollBar* bar = dialog->GetScrollBar();
    ASSERT_NE(bar, nullptr);
    // Ten channels in a window of nine rows leave one step of scroll.
    EXPECT_EQ(bar->GetMaxValue(), 1);
    EXPECT_EQ(bar->GetValue(), 1) << "laid out from the current channel, clamped to the range";
    // The window starts at record 1, so record 4 stands in row 4 - 1 = 3.
    EXPECT_EQ(SelectBarRow(), 3);
    EXPECT_EQ(dialog->GetSelectedChannelIndex(), 4);
    // The bar's rectangle is in screen coordinates, so it must move with the root while the row
    // and the index stay the same.
    dialog->GetRoot()->SetPosition(200, 150);
    EXPECT_EQ(dialog->GetSelectedChannelIndex(), 4);
    EXPECT_EQ(SelectBarRow(), 3) << "the bar follows the moved root";
    EXPECT_EQ(dialog->GetSelectBar().GetRect().left, dialog->GetRoot()->GetScreenRect().left + 21);
    bar->SetValue(0, 1);
    // Back at scroll 0 the row equals the index again: the bar moves down one row and the
    // selection is still record 4.
    EXPECT_EQ(SelectBarRow(), 4);

    // A press and release on window row 0 selects record 0 at scroll 0.
    CKey key;
    key.m_nState = 1;
    key.m_fX = 40;
    // The root now stands at (200, 150), yet this point still hits the first row, so mouse
    // positions count from the dialog's corner: (112 - 109) / 23 = 0.
    key.m_fY = 112;
    dialog->OnMouseDown(key);
    key.m_nState = 3;
    dialog->OnMouseUp(key);
    EXPECT_EQ(dialog->GetSelectedChannelIndex(), 0);
}

TEST_F(ChannelChangeTest, WithoutAChannelConfirmWarnsAndAChoiceAsksTheQuestion)
{
    Open(3, 255);
    EXPECT_EQ(dialog->GetSelectedChannelIndex(), CChannelChangeGui::kNone);
    EXPECT_FALSE(dialog->GetSelectBar().IsShow());
    // One capture covers both halves of the test. The question must be absent after the bare
    // confirm, so that finding it later proves the double click asked it.
    rwstest::ReportCapture reports;
    dialog->OnClickOKButton(nullptr);
    EXPECT_NE(reports.Text().find("DST_LOBBY_MUST_CHOICE_CHANNEL"), std::string::npos);
    EXPECT_EQ(reports.Text().find("DST_ASK_CHANGE_CHANNEL"), std::string::npos);
    CKey key;
    key.m_nState = 2; // a double click confirms the row at once
    key.m_fX = 40;
    // One row further down: (135 - 109) / 23 = 1, which is record 1 because three channels need no
    // scroll.
    key.m_fY = 112 + 23;
    dialog->OnMouseDown(key);
    EXPECT_EQ(dialog->GetSelectedChannelIndex(), 1);
    EXPECT_NE(reports.Text().find("DST_ASK_CHANGE_CHANNEL"), std::string::npos);
}

} // namespace
