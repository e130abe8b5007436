// The server farm dialog over its written scripts: rows from the lobby, the
// name sort, scrolling with the bars following, states by load, confirm and cancel.
#include "tests/VyrClient/Client/Main/ui/lobby/LobbyDialogFixture.h"

#include <cstring>
#include <string>
#include <vector>

#include "VyrClient/Client/Main/ui/lobby/CServerSelectGui.h"
#include "VyrClient/Client/Main/protocol/core/VyrPacketHandler.h"
#include "VyrClient/Lib/QelSimulation/core/QelPacketHandler.h"
#include "gui/core/CKey.h"
#include "gui/core/CPos.h"
#include "gui/widgets/CScrollBar.h"
#include "gui/widgets/CStaticBox.h"
#include "tools/dialogs/LobbyScriptWriter.h"
#include "VyrClient/Client/Main/base/events/VyrLoginEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrLoginEventId.h"

namespace {

using ServerSelectMachine = lobbytest::StageRecorder;

// Checks the farm dialog alone, with a recorder in place of the stage and SentPackets in place of
// the connection. AddFarm only fills the lobby manager; ServerListArrived then hands the dialog
// the message that the list is there, so farms are added before it. Clicks and button handlers act
// on the rows, and the outcome is read from the dialog, the lobby manager, the recorded state
// changes and the kept packets.
class ServerSelectTest : public lobbytest::DialogFixture<CServerSelectGui>
{
protected:
    void SetUp() override
    {
        // An ASSERT that fails inside StartLobby only returns from StartLobby; this wrapper makes
        // SetUp stop too, before it goes on without a lobby manager.
        ASSERT_NO_FATAL_FAILURE(StartLobby(CHAR_STAGE_STATE_SERVER_IDLE));
        global->m_uiAccountId = 77;
        ASSERT_TRUE(vyr_dialogs_tools::LobbyScriptWriter::WriteServerSelect("."));
        OpenDialog("ServerSelect");
    }

    void AddFarm(std::uint8_t id, const std::u16string& name, std::uint8_t status, std::uint32_t load)
    {
        sVYR_GAME_SERVER_FARM_INFO info;
        info.serverFarmId = id;
        // The length is in bytes, not characters, and only the name's own characters are copied,
        // so a name has to be shorter than the record's field.
        std::memcpy(info.wszGameServerFarmName, name.c_str(), name.size() * sizeof(char16_t));
        info.byServerStatus = status;
        info.dwLoad = load;
        CLobbyManager::GetInstance()->SetServerInfo(&info);
    }
    void ServerListArrived()
    {
        SVyrEventLobbyMessage data{0, 0.0f, 0};
        RWS::CMsg msg(g_EventLobbyMessage, &data);
        dialog->HandleEvents(msg);
    }
    std::vector<std::wstring> Names() const
    {
        std::vector<std::wstring> names;
        for (const auto* item : dialog->GetItems())
            names.emplace_back(item->wszName);
        return names;
    }
    // A press and release in the root's coordinates on a window row.
    void ClickRow(int row, int state = 1)
    {
        CKey key;
        key.m_nState = state;
        key.m_fX = 60;
        // Row 0 starts at 108, so 112 is four below its top, and each further row adds 24: row 9
        // is at 328. The row counts from the top of the window, not of the list.
        key.m_fY = static_cast<float>(112 + 24 * row);
        dialog->OnMouseDown(key);
        key.m_nState = 3;
        dialog->OnMouseUp(key);
    }
};

TEST_F(ServerSelectTest, TheNameSortGoesDescendingThenAscending)
{
    AddFarm(1, u"B", 0, 10);
    AddFarm(2, u"A", 0, 10);
    AddFarm(3, u"C", 0, 10);
    ServerListArrived();
    EXPECT_EQ(Names(), (std::vector<std::wstring>{L"B", L"A", L"C"}));
    dialog->OnClickedServerButton(nullptr);
    EXPECT_EQ(Names(), (std::vector<std::wstring>{L"C", L"B", L"A"}));
    dialog->OnClickedServerButton(nullptr);
    EXPECT_EQ(Names(), (std::vector<std::wstring>{L"A", L"B", L"C"}));
    // Were the press not ignored in this state, the ascending order would turn round to C, B, A.
    ServerSelectMachine::state = CHAR_STAGE_STATE_SERVER_ENTER;
    dialog->OnClickedServerButton(nullptr);
    EXPECT_EQ(Names(), (std::vector<std::wstring>{L"A", L"B", L"C"})) << "sorting only while idle";
}

TEST_F(ServerSelectTest, EqualLoadsKeepTheirOrderInTheStateSort)
{
    AddFarm(1, u"X", 0, 50);
    AddFarm(2, u"Y", 0, 50);
    AddFarm(3, u"Z", 0, 90);
    ServerListArrived();
    // One press puts the highest load first: 90, then the two of 50. X stays before Y as they
    // arrived, which needs a sort that is stable.
    dialog->OnClickedServerStateButton(nullptr);
    EXPECT_EQ(Names(), (std::vector<std::wstring>{L"Z", L"X", L"Y"}));
}

TEST_F(ServerSelectTest, TwelveFarmsScrollAndTheBarsFollowTheRows)
{
    for (int i = 0; i < 12; ++i)
        AddFarm(static_cast<std::uint8_t>(i), u"F" + std::u16string(1, static_cast<char16_t>(u'a' + i)), 0, 0);
    ServerListArrived();
    gui::CScrollBar* bar = dialog->GetScrollBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->GetMaxValue(), 2);
    EXPECT_TRUE(bar->IsVisible());

    // The wheel stops at both ends.
    const CRectangle screen = dialog->GetRoot()->GetScreenRect();
    CPos inside{screen.left + 40, screen.top + 40};
    for (int i = 0; i < 5; ++i)
        dialog->OnCaptureWheelMove(0, -120, inside);
    EXPECT_EQ(bar->GetValue(), 0) << "the dialog is hidden: the wheel does nothing";
    dialog->Show(true);
    for (int i = 0; i < 5; ++i)
        dialog->OnCaptureWheelMove(0, -120, inside);
    EXPECT_EQ(bar->GetValue(), 2);
    for (int i = 0; i < 5; ++i)
        dialog->OnCaptureWheelMove(0, 120, inside);
    EXPECT_EQ(bar->GetValue(), 0);

    // Row 1 selected at value 0, then a scroll by two: the bar moves up with its row and
    // leaves the window; at value 1 it sits on window row 0, and OK confirms that farm.
    ClickRow(1);
    EXPECT_EQ(dialog->GetSelectIndex(), 1);
    bar->SetValue(1, 1);
    EXPECT_TRUE(dialog->GetSelectBar().IsShow());
    // The window row is the list index less the scroll value: 1 - 1 = 0, whose top is at 108. At
    // value 2 it comes to -1, above the window, and the bar hides.
    EXPECT_EQ(dialog->GetSelectBar().GetRect().top, screen.top + 108);
    bar->SetValue(2, 1);
    EXPECT_FALSE(dialog->GetSelectBar().IsShow());

    // At value 2, window row 9 is the twelfth farm.
    ClickRow(9);
    // Window row 9 plus scroll value 2 is index 11. The farms got the ids 0 to 11 in list order,
    // so the handle below is 11 too.
    EXPECT_EQ(dialog->GetSelectIndex(), 11);
    EXPECT_EQ(dialog->GetDownIndex(), CServerSelectGui::kNone);
    dialog->OnClickedOKButton(nullptr);
    EXPECT_EQ(CLobbyManager::GetInstance()->GetSelectedServerHandle(), 11);
    ASSERT_EQ(net.sent.size(), 1u);
    EXPECT_EQ(net.Opcode(0), 2008);
    EXPECT_EQ(net.sent[0].size(), 7u);
    EXPECT_EQ(ServerSelectMachine::changes, std::vector<int>{CHAR_STAGE_STATE_SELECT_INFOMATION_FROM_SERVER_LIST});
    EXPECT_EQ(CLobbyManager::GetInstance()->IsWaitCharacterInfo(), 1);
}

TEST_F(ServerSelectTest, APressReleasedOnAnotherRowSelectsNothingNew)
{
    AddFarm(1, u"A", 0, 0);
    AddFarm(2, u"B", 0, 0);
    AddFarm(3, u"C", 0, 0);
    AddFarm(4, u"D", 0, 0);
    AddFarm(5, u"E", 0, 0);
    ServerListArrived();
    CKey key;
    key.m_nState = 1;
    key.m_fX = 60;
    key.m_fY = 112 + 24 * 3;
    dialog->OnMouseDown(key);
    EXPECT_EQ(dialog->GetDownIndex(), 3);
    key.m_fY = 112 + 24 * 4;
    dialog->OnMouseUp(key);
    // A selection needs the press and the release on the same row. Rows 3 and 4 differ, so neither
    // is taken, and the release still forgets the pressed row.
    EXPECT_EQ(dialog->GetSelectIndex(), CServerSelectGui::kNone);
    EXPECT_EQ(dialog->GetDownIndex(), CServerSelectGui::kNone);
}

TEST_F(ServerSelectTest, ADoubleClickBelowTheLastFarmClearsAndWarns)
{
    AddFarm(1, u"A", 0, 0);
    ServerListArrived();
    // Selects the farm first, so that the clearing can be seen. The 2 passed with the later click
    // is the state of a double click.
    ClickRow(0);
    EXPECT_EQ(dialog->GetSelectIndex(), 0);
    rwstest::ReportCapture reports;
    ClickRow(5, 2);
    EXPECT_EQ(dialog->GetSelectIndex(), CServerSelectGui::kNone);
    EXPECT_TRUE(net.sent.empty());
    EXPECT_TRUE(ServerSelectMachine::changes.empty());
    EXPECT_NE(reports.Text().find("DST_LOBBY_MUST_CHOICE_SERVER"), std::string::npos);
}

TEST_F(ServerSelectTest, TheStateFollowsTheWholeLoad)
{
    LoadTexts({{"DST_LOBBY_SERVER_NOT_BUSY", L"libre"},
               {"DST_LOBBY_SERVER_NORMAL", L"normal"},
               {"DST_LOBBY_SERVER_BUSY", L"ocupado"},
               {"DST_LOBBY_SERVER_EXCESS", L"lleno"},
               {"DST_LOBBY_SERVER_LOCK", L"cerrado"},
               {"DST_LOBBY_SERVER_CHECK", L"revision"}});
    // Each limit belongs to the higher state: 49 is still free, while 50, 80 and 100 already give
    // the next one, and a load over 100 stays full. The last two cases have a load of only 10, so
    // their text has to come from the status.
    const struct {
        std::uint8_t status;
        std::uint32_t load;
        const wchar_t* text;
    } cases[] = {{0, 49, L"libre"},  {0, 50, L"normal"},  {0, 80, L"ocupado"}, {0, 100, L"lleno"},
                 {0, 300, L"lleno"}, {2, 10, L"cerrado"}, {1, 10, L"revision"}};
    std::uint8_t id = 0;
    for (const auto& c : cases)
        AddFarm(id++, u"S", c.status, c.load);
    ServerListArrived();
    // Rows are matched to cases by position, which works because no sort was asked for and they
    // stay in the order they were added.
    std::size_t i = 0;
    for (const auto* item : dialog->GetItems()) {
        EXPECT_EQ(std::wstring(item->pState->GetText()), cases[i].text) << "load " << cases[i].load;
        ++i;
    }
}

// The character server's refresh of one farm reaches that farm's row: the
// notice names the farm in the message's value, where the dialog reads it.
TEST_F(ServerSelectTest, AFarmRefreshNoticeRestatesThatFarmsRow)
{
    LoadTexts({{"DST_LOBBY_SERVER_NOT_BUSY", L"libre"}, {"DST_LOBBY_SERVER_LOCK", L"cerrado"}});
    AddFarm(0, u"A", 0, 10);
    // Farm 3 sits in the second row, so code that took the id for a row index would miss it.
    AddFarm(3, u"B", 0, 10);
    ServerListArrived();
    CLobbyManager::GetInstance()->SetSelectedServerHandle(3);
    RegisterPacketHandler();
    // 3014: farm 3 locked, its load 10.
    std::uint8_t refresh[12] = {0xC6, 0x0B, 3, 2, 0, 0, 0, 0, 10, 0, 0, 0};
    CQelPacketHandler::DetectPacketHeader(refresh, static_cast<int>(sizeof refresh));
    UnRegisterPacketHandler();
    std::vector<std::wstring> states(4);
    for (const auto* item : dialog->GetItems())
        states.at(item->byServerFarmId) = item->pState->GetText();
    // A load of 10 alone would give "libre", as it does for farm 0, so this text has to come from
    // the status 2 in the message.
    EXPECT_EQ(states[3], L"cerrado");
    EXPECT_EQ(states[0], L"libre");
}

TEST_F(ServerSelectTest, CancelLeavesForTheLoginOnlyBeforeAFarmWasChosen)
{
    AddFarm(1, u"A", 0, 0);
    AddFarm(2, u"B", 0, 0);
    ServerListArrived();
    dialog->OnClickedCancleButton(nullptr);
    ASSERT_EQ(net.sent.size(), 1u);
    EXPECT_EQ(net.Opcode(0), 2007);
    EXPECT_EQ(ServerSelectMachine::reserved, std::vector<int>{CHAR_STAGE_STATE_RETURN_LOGIN});
    CLobbyManager::GetInstance()->SetSelectedServerHandle(1);
    // The kept packets aren't cleared along with the recorder: a count that is still one after the
    // second cancel shows that it sent nothing.
    ServerSelectMachine::reserved.clear();
    ServerSelectMachine::changes.clear();
    dialog->OnClickedCancleButton(nullptr);
    EXPECT_EQ(net.sent.size(), 1u);
    EXPECT_TRUE(ServerSelectMachine::reserved.empty());
    EXPECT_EQ(ServerSelectMachine::changes, std::vector<int>{CHAR_STAGE_STATE_SERVER_EXIT});
}

TEST_F(ServerSelectTest, OneFarmAndNoneChosenKeepsTheDialogHidden)
{
    AddFarm(1, u"A", 0, 0);
    ServerListArrived();
    SVyrCharStageStateEnter enter{CHAR_STAGE_STATE_SERVER_ENTER};
    RWS::CMsg msg(g_EventCharStageStateEnter, &enter);
    dialog->HandleEvents(msg);
    EXPECT_FALSE(dialog->IsShow());
    // The second farm goes into the lobby manager with no list message after it. On the same enter
    // message the dialog now has a choice to offer and shows itself.
    AddFarm(2, u"B", 0, 0);
    dialog->HandleEvents(msg);
    EXPECT_TRUE(dialog->IsShow());
}

} // namespace
