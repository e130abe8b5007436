// The farm panel: the whole load in the state, the farm name on entering the
// selection, the server button's two roads, and the bar following the panel.
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"

#include <cstring>
#include <vector>

#include "VyrClient/Client/Main/ui/lobby/CAccountGui.h"
#include "VyrClient/Client/Main/protocol/character/CLobbyPacketGenerator.h"
#include "VyrClient/Client/Main/base/global/CLobbyManager.h"
#include "VyrClient/Client/Main/base/global/VyrStageLink.h"
#include "VyrClient/Lib/QelSimulation/core/QelNetSender.h"
#include "gui/widgets/CStaticBox.h"
#include "tools/dialogs/LobbyScriptWriter.h"
#include "VyrClient/Client/Main/base/events/VyrLoginEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrLoginEventId.h"

namespace {

// The recorder takes the place of the character stage's state machine, and the fixture links its
// functions before the panel exists. A test puts a farm into the lobby manager, drives the panel
// by an event or a direct call, then reads the labels, the recorded states and the packets kept by
// the sender. The functions are linked without an object, so the records are static and outlive a
// test unless SetUp clears them.
struct AccountMachine {
    static inline int state = CHAR_STAGE_STATE_SELECT_IDLE;
    static inline std::vector<int> changes, reserved;
    static void Change(int s) { changes.push_back(s); }
    static void Reservate(int s) { reserved.push_back(s); }
    static int Current() { return state; }
};

class AccountSender : public CQelNetSender
{
public:
    // Copies the packet before returning, so a test can compare the bytes after the caller's
    // buffer is gone. It returns true, so the generator sees the send succeed.
    bool SendPacket(int size, void* data) override
    {
        const auto* bytes = static_cast<const std::uint8_t*>(data);
        sent.emplace_back(bytes, bytes + size);
        return true;
    }
    std::vector<std::vector<std::uint8_t>> sent;
};

class AccountPanelTest : public dlgtest::GuiFixture
{
protected:
    void SetUp() override
    {
        GuiFixture::SetUp();
        AccountMachine::changes.clear();
        AccountMachine::reserved.clear();
        Vyr_LinkCharStageState({&AccountMachine::Change, &AccountMachine::Reservate, &AccountMachine::Current});
        ASSERT_TRUE(CLobbyManager::CreateInstance());
        // The global holds the address of a fixture member, so TearDown puts null back before that
        // member is destroyed.
        global->SetLobbyPacketGenerator(&lobbySender);
        LoadTexts({{"DST_LOBBY_SERVER_NOT_BUSY", L"libre"}, {"DST_LOBBY_SERVER_EXCESS", L"lleno"}});
        ASSERT_TRUE(vyr_dialogs_tools::LobbyScriptWriter::WriteAccount("."));
        panel = new CAccountGui("AccountGui");
        ASSERT_EQ(panel->Create(), 1);
        CQelPLGuiManager::GetInstance()->AddGui(panel);
    }
    // The panel leaves the manager before it is destroyed and deleted, so the manager keeps no
    // pointer to freed memory. The empty link then drops the recorder's functions.
    void TearDown() override
    {
        global->SetLobbyPacketGenerator(nullptr);
        CQelPLGuiManager::GetInstance()->RemoveGui(panel);
        panel->Destroy();
        delete panel;
        CLobbyManager::DestoryInstance();
        Vyr_LinkCharStageState({});
        GuiFixture::TearDown();
    }
    // The id stays 5 on each call, so a second call updates the load of the farm already selected.
    // The name is nine UTF-16 units of two bytes, hence 18; the count has to change with the text.
    void Farm(std::uint32_t load)
    {
        sVYR_GAME_SERVER_FARM_INFO farm;
        farm.serverFarmId = 5;
        std::memcpy(farm.wszGameServerFarmName, u"<Aurelon>", 18);
        farm.dwLoad = load;
        CLobbyManager::GetInstance()->SetServerInfo(&farm);
        CLobbyManager::GetInstance()->SetSelectedServerHandle(5);
    }
    void LobbyMessage(std::uint8_t type)
    {
        // The message carries the address of this local, so the panel has to read it before
        // HandleEvents returns.
        SVyrEventLobbyMessage data{type, 0.0f, 0};
        RWS::CMsg msg(g_EventLobbyMessage, &data);
        panel->HandleEvents(msg);
    }

    AccountSender net;
    CLobbyPacketGenerator lobbySender{&net};
    CAccountGui* panel = nullptr;
};

TEST_F(AccountPanelTest, TheWholeLoadDecidesTheState)
{
    // 300 and 44 share their low byte (300 - 256 = 44). A load cut to one byte would give both
    // farms the same text; the whole value gives "lleno" and then "libre".
    Farm(300);
    LobbyMessage(0);
    EXPECT_EQ(panel->GetStateValue()->GetText(), L"lleno");
    Farm(44);
    LobbyMessage(2);
    EXPECT_EQ(panel->GetStateValue()->GetText(), L"libre");
}

TEST_F(AccountPanelTest, WithoutAFarmTheLabelsStay)
{
    // No farm has been selected here, and the report names the handle as 255. The capture has to
    // exist before the message is handled.
    rwstest::ReportCapture reports;
    LobbyMessage(0);
    EXPECT_EQ(panel->GetStateValue()->GetText(), L"");
    EXPECT_NE(reports.Text().find("Not exist lobby infomation of server handle : 255"), std::string::npos);
}

TEST_F(AccountPanelTest, EnteringTheSelectionShowsTheNameAsItIs)
{
    // The angle brackets are part of the name and must reach the label untouched, not be taken for
    // markup.
    Farm(10);
    SVyrCharStageStateEnter enter{CHAR_STAGE_STATE_SELECT_ENTER};
    RWS::CMsg msg(g_EventCharStageStateEnter, &enter);
    panel->HandleEvents(msg);
    EXPECT_EQ(panel->GetNameValue()->GetText(), L"<Aurelon>");
}

TEST_F(AccountPanelTest, TheServerButtonAsksForTheListOrGoesBack)
{
    Farm(10);
    panel->OnClicked_ServerSelectButton(nullptr);
    EXPECT_TRUE(net.sent.empty());
    // Without the wait flag the button sends nothing: it reserves the server state and leaves the
    // selection through its exit state.
    EXPECT_EQ(AccountMachine::reserved, std::vector<int>{CHAR_STAGE_STATE_SERVER_ENTER});
    EXPECT_EQ(AccountMachine::changes, std::vector<int>{CHAR_STAGE_STATE_SELECT_EXIT});
    CLobbyManager::GetInstance()->SetWaitServerInfo(1);
    // Cleared so that the last check sees the second click alone, which sends the request and
    // changes no state.
    AccountMachine::changes.clear();
    panel->OnClicked_ServerSelectButton(nullptr);
    ASSERT_EQ(net.sent.size(), 1u);
    EXPECT_EQ(net.sent[0], (std::vector<std::uint8_t>{0xD2, 0x07}));
    EXPECT_TRUE(AccountMachine::changes.empty());
}

TEST_F(AccountPanelTest, TheBarFollowsThePanel)
{
    panel->SetPosition(100, 200);
    // The bar sits 11 right of and 53 below the panel's corner: 100 + 11 and 200 + 53. No event is
    // sent, so the move itself has to carry the bar along.
    EXPECT_EQ(panel->GetBar().GetRect().left, 111);
    EXPECT_EQ(panel->GetBar().GetRect().top, 253);
}

} // namespace
