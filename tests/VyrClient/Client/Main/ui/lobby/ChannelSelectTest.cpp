// The lobby's channel dialog over its written scripts: the automatic and
// default picks, the nine-row window, and the wait check and select requests.
#include "tests/VyrClient/Client/Main/ui/lobby/LobbyDialogFixture.h"

#include <cstring>
#include <string>
#include <vector>

#include "VyrClient/Client/Main/ui/lobby/CChannelSelectGui.h"
#include "VyrClient/Client/Main/ui/lobby/VyrChannelRecord.h"
#include "gui/core/CKey.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CScrollBar.h"
#include "tools/dialogs/LobbyScriptWriter.h"
#include "VyrShared/VyrWire/packets/VyrLobbyPackets.h"
#include "VyrShared/VyrWire/records/VyrRecordBytes.h"
#include "VyrClient/Client/Main/base/events/VyrLoginEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrLoginEventId.h"

namespace {

using ChannelSelectMachine = lobbytest::StageRecorder;

// Each test describes the farm's channels as a short table of these rows. Channels turns them into
// lobby records and sends the message that makes the dialog rebuild; Character supplies the
// selected character that entering needs. The dialog is then driven through its own methods, mouse
// keys or numbered lobby messages. What it did is read from the selected index, the scroll bar,
// the packets sent and the stage changes recorded by the shared fixture. Status 0 is an open
// channel here; 1 and 2 mark channels that must not be picked.
struct ChannelLoad {
    std::uint8_t status;
    std::uint32_t capacity;
    std::uint32_t load;
};

class ChannelSelectTest : public lobbytest::DialogFixture<CChannelSelectGui>
{
protected:
    void SetUp() override
    {
        // A fatal assertion inside a helper returns from that helper alone; this wrapper makes
        // SetUp stop as well.
        ASSERT_NO_FATAL_FAILURE(StartLobby(CHAR_STAGE_STATE_SELECT_IDLE));
        sVYR_GAME_SERVER_FARM_INFO farm;
        farm.serverFarmId = 3;
        std::memcpy(farm.wszGameServerFarmName, u"Aurelon", 14);
        CLobbyManager::GetInstance()->SetServerInfo(&farm);
        CLobbyManager::GetInstance()->SetSelectedServerHandle(3);
        ASSERT_TRUE(vyr_dialogs_tools::LobbyScriptWriter::WriteChannelSelect("."));
        OpenDialog("ChannelSelectGui");
    }
    CLobby* Lobby() { return CLobbyManager::GetInstance()->GetLobby(3); }
    // The channels, ids 1 upward, then the character list message that rebuilds the rows.
    void Channels(const std::vector<ChannelLoad>& loads)
    {
        std::vector<sVYR_GAME_SERVER_CHANNEL_INFO> records(loads.size());
        for (std::size_t i = 0; i < loads.size(); ++i) {
            records[i].serverFarmId = 3;
            // Ids run one ahead of the index, so a packet that carried the index in place of the
            // id would show.
            records[i].serverChannelId = static_cast<std::uint8_t>(i + 1);
            vyr_channel::Set(records[i], loads[i].status, loads[i].capacity, loads[i].load);
        }
        // The count travels as one byte, so a table can hold at most 255 channels.
        Lobby()->SetChannelInfo(static_cast<std::uint8_t>(records.size()), records.data());
        Message(1);
    }
    // Replaces the character list with this one character and selects it, so a test can call it
    // again to change the id or the flag.
    void Character(std::uint32_t id, std::uint8_t tutorialFlag = 0)
    {
        sPC_SUMMARY summary;
        summary.charId = id;
        summary.bTutorialFlag = tutorialFlag;
        Lobby()->SetCharacterInfo(1, &summary);
        Lobby()->SetSelectedCharacterIndex(0);
    }
    // exData carries the extra value some types need, such as the channel id sent with type 3.
    void Message(std::uint8_t type, std::uint32_t exData = 0)
    {
        SVyrEventLobbyMessage data{type, 0.0f, exData};
        RWS::CMsg msg(g_EventLobbyMessage, &data);
        dialog->HandleEvents(msg);
    }
};

// The lobby's copy of a record is the server's bytes: the state, capacity and
// load are the wire layout's fields, and setting them leaves every other byte.
TEST(ChannelRecord, ReadsAndWritesTheWireLayoutsFieldsOnly)
{
    sGAME_SERVER_CHANNEL_RECORD sent;
    sent.serverFarmId = 3;
    sent.serverChannelId = 7;
    sent.byServerStatus = 2;
    sent.byReserved = 0x5A;
    // The four bytes of each number differ, so a wrong byte order, width or offset gives another
    // value.
    sent.dwMaxLoad = 0x01020304;
    sent.dwLoad = 0x0A0B0C0D;
    // Each remaining byte gets its own nonzero value, so a stray write or a shifted copy is seen
    // by the comparison below.
    for (std::size_t i = 0; i < sent.abyRest.bytes.size(); ++i)
        sent.abyRest.bytes[i] = static_cast<std::uint8_t>(0x80 + i);
    sVYR_GAME_SERVER_CHANNEL_INFO kept;
    // Sizing the bytes by the lobby's own record keeps the copy from running past it.
    const auto bytes = Vyr_RecordBytes<sizeof kept>(sent);
    std::memcpy(&kept, bytes.data(), bytes.size());

    EXPECT_EQ(vyr_channel::Status(kept), 2);
    EXPECT_EQ(vyr_channel::Capacity(kept), 0x01020304u);
    EXPECT_EQ(vyr_channel::Load(kept), 0x0A0B0C0Du);

    vyr_channel::Set(kept, 1, 250, 125);
    sGAME_SERVER_CHANNEL_RECORD changed = sent;
    changed.byServerStatus = 1;
    changed.dwMaxLoad = 250;
    changed.dwLoad = 125;
    // The expected bytes are the sent record with just the three fields changed. Comparing the
    // whole record shows that Set left the ids, the reserved byte and the rest alone.
    const auto expected = Vyr_RecordBytes<sizeof kept>(changed);
    EXPECT_EQ(std::memcmp(&kept, expected.data(), expected.size()), 0);
    EXPECT_EQ(kept.serverFarmId, 3);
    EXPECT_EQ(kept.serverChannelId, 7);
    EXPECT_EQ(vyr_channel::Status(kept), 1);
    EXPECT_EQ(vyr_channel::Capacity(kept), 250u);
    EXPECT_EQ(vyr_channel::Load(kept), 125u);
}

TEST_F(ChannelSelectTest, AutomaticEntryPicksTheLeastLoadedOpenChannel)
{
    Character(40);
    // Load is weighed against capacity. In the first case the shares are 20%, 50% and 50%, so
    // index 0 wins although the third channel has the smallest load, 10. In the second case 60 of
    // 100 ties with 30 of 50, and the earlier channel is kept.
    const struct {
        std::vector<ChannelLoad> loads;
        int picked; // -1: none
    } cases[] = {
        {{{0, 100, 20}, {0, 100, 50}, {0, 20, 10}}, 0},
        {{{0, 100, 60}, {0, 50, 30}, {0, 100, 90}}, 0},
        {{{0, 100, 60}, {0, 0, 0}, {0, 100, 10}}, 2}, // capacity 0 is full, not empty
        {{{2, 100, 1}, {1, 100, 1}}, -1},
        {{{0, 0, 0}}, -1},
    };
    for (const auto& c : cases) {
        // Building the dialog anew drops the selection of the case before, which would otherwise
        // hide a case that picks nothing.
        dialog->Destroy();
        ASSERT_EQ(dialog->Create(), 1);
        Channels(c.loads);
        EXPECT_EQ(dialog->EntrarAuto(), c.picked >= 0 ? 1 : 0);
        // 255 is the index the dialog reports when no channel is selected.
        EXPECT_EQ(dialog->GetSelectedChannelIndex(), c.picked >= 0 ? c.picked : 255);
    }
    // All locked or in check: no default either.
    dialog->Destroy();
    ASSERT_EQ(dialog->Create(), 1);
    Channels({{2, 100, 1}, {1, 100, 1}});
    dialog->SelectDefaultChannel();
    EXPECT_EQ(dialog->GetSelectedChannelIndex(), 255);
}

TEST_F(ChannelSelectTest, TenChannelsShowNineRowsAndOnlyTheyArePicked)
{
    Character(40);
    std::vector<ChannelLoad> loads(9, ChannelLoad{0, 100, 90});
    // The tenth channel is by far the emptiest but lies below the nine visible rows. The automatic
    // entry must pass it over and take the first of the nine equal ones.
    loads.push_back({0, 100, 1});
    Channels(loads);
    EXPECT_EQ(dialog->GetRows().size(), 10u);
    EXPECT_EQ(dialog->GetScrollBar()->GetMaxValue(), 1);
    EXPECT_EQ(dialog->EntrarAuto(), 1);
    EXPECT_EQ(dialog->GetSelectedChannelIndex(), 0);
}

// The rows are laid out from the farm's current channel: the second channel scrolls to its row, none
// (255) to the last the scroll bar allows; the automatic entry starts again from the top.
TEST_F(ChannelSelectTest, TheRowsAreLaidOutFromTheCurrentChannel)
{
    const struct {
        std::uint8_t current;
        int scroll;
    } cases[] = {{255, 1}, {0, 0}, {1, 1}};
    for (const auto& c : cases) {
        // Set before the rows are rebuilt, because the rebuild is what reads it to place the
        // scroll.
        Lobby()->SetCurrentChannel(c.current);
        Channels(std::vector<ChannelLoad>(10, ChannelLoad{0, 100, 10}));
        EXPECT_EQ(dialog->GetScrollBar()->GetValue(), c.scroll) << int(c.current);
    }
    Character(40);
    // The last case left the scroll at 1, so the 0 read next is the automatic entry's own doing.
    EXPECT_EQ(dialog->EntrarAuto(), 1);
    EXPECT_EQ(dialog->GetScrollBar()->GetValue(), 0);
}

TEST_F(ChannelSelectTest, TheSelectionBarFollowsItsRowAfterAScroll)
{
    // With the first channel current the window starts at record 0, so window row 2 is also record
    // 2.
    Lobby()->SetCurrentChannel(0);
    Channels(std::vector<ChannelLoad>(10, ChannelLoad{0, 100, 10}));
    CKey key;
    key.m_nState = 1;
    key.m_fX = 40;
    // Five pixels into the third row: (160 - 109) / 23 = 2.
    key.m_fY = 109 + 23 * 2 + 5;
    dialog->OnMouseDown(key);
    dialog->OnMouseUp(key);
    EXPECT_EQ(dialog->GetSelectedChannelIndex(), 2);
    const int top = dialog->GetRoot()->GetScreenRect().top;
    EXPECT_EQ(dialog->GetSelectBar().GetRect().top, top + 109 + 23 * 2);
    // With record 1 on top, record 2 moves up to window row 1; the bar follows and the selected
    // index stays.
    dialog->GetScrollBar()->SetValue(1, 1);
    EXPECT_EQ(dialog->GetSelectBar().GetRect().top, top + 109 + 23 * 1);
    EXPECT_EQ(dialog->GetSelectedChannelIndex(), 2);
}

TEST_F(ChannelSelectTest, EnteringSendsTheWaitCheckThenTheSelect)
{
    Character(0x01020304);
    Channels({{0, 100, 20}, {0, 100, 50}, {0, 20, 10}});
    // The least loaded share, 20 of 100, is at index 0, whose id is 1.
    dialog->SelectDefaultChannel();
    Message(11);
    ASSERT_EQ(net.sent.size(), 1u);
    // The closing 1 matches the channel's id; its index would have been 0.
    EXPECT_EQ(net.sent[0], (std::vector<std::uint8_t>{0xDA, 0x07, 1}));
    Message(12);
    ASSERT_EQ(net.sent.size(), 2u);
    // The character id goes out low byte first, 0x01020304 as 04 03 02 01, followed by the
    // channel.
    EXPECT_EQ(net.sent[1], (std::vector<std::uint8_t>{0xD6, 0x07, 0x04, 0x03, 0x02, 0x01, 1}));
    EXPECT_EQ(ChannelSelectMachine::changes,
              (std::vector<int>{CHAR_STAGE_STATE_GAME_SERVER_WAIT_CHECK_REQ, CHAR_STAGE_STATE_CHARACTER_SELECT_REQ}));
}

TEST_F(ChannelSelectTest, ConfirmWithoutACharacterOrChannelWarnsAndHides)
{
    Channels({{0, 100, 20}});
    dialog->Show(true);
    rwstest::ReportCapture reports;
    // Neither a character nor a channel is selected yet, and the warning looked for is the one
    // about the character.
    dialog->OnClickOKButton(nullptr);
    EXPECT_FALSE(dialog->IsShow());
    EXPECT_NE(reports.Text().find("DST_LOBBY_MUST_CHOICE_CHAR"), std::string::npos);
    Character(40);
    // The first confirm hid the dialog, so it is shown again before the second one, which now
    // lacks just the channel.
    dialog->Show(true);
    dialog->OnClickOKButton(nullptr);
    EXPECT_NE(reports.Text().find("DST_LOBBY_MUST_CHOICE_CHANNEL"), std::string::npos);
    Message(3, 99); // no such channel id: nothing
    EXPECT_TRUE(net.sent.empty());
    EXPECT_TRUE(ChannelSelectMachine::changes.empty());
}

// The confirm button of the running lobby: a summary with the tutorial flag
// enters at once, not into the tutorial; any other asks the question first.
TEST_F(ChannelSelectTest, ConfirmEntersUnaskedOnlyWithTheSummarysTutorialFlag)
{
    Channels({{0, 100, 20}});
    const struct {
        std::uint8_t flag;
        bool asked;
    } cases[] = {{1, false}, {0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.flag));
        // Packets, stage changes and alarms outlive a turn of the loop, so they are emptied before
        // the next one.
        net.sent.clear();
        ChannelSelectMachine::changes.clear();
        CAlarmManager::GetInstance()->Clear();
        // Starts at 1 so that both outcomes can be told apart: entering at once must bring it to
        // 0, while asking must leave it as it is.
        global->m_bEnterTutorial = 1;
        Character(0x01020304, c.flag);
        dialog->SelectDefaultChannel();
        dialog->Show(true);
        rwstest::ReportCapture reports;
        auto* ok = static_cast<gui::CButton*>(dialog->GetComponent("btnOk"));
        ASSERT_NE(ok, nullptr);
        // Fires the button's own signal rather than calling the handler, so the wiring made when
        // the dialog was created is tested too.
        ok->SigClicked().Call(ok);
        EXPECT_FALSE(dialog->IsShow());
        // Both sides are booleans: the question must be reported exactly when the case expects it.
        EXPECT_EQ(reports.Text().find("DST_TUTORIAL_ASK_BEGIN") != std::string::npos, c.asked);
        if (c.asked) {
            // The question is still unanswered, so nothing may have been sent.
            EXPECT_TRUE(net.sent.empty());
            EXPECT_EQ(global->m_bEnterTutorial, 1);
        } else {
            ASSERT_EQ(net.sent.size(), 1u);
            EXPECT_EQ(net.sent[0], (std::vector<std::uint8_t>{0xDA, 0x07, 1}));
            EXPECT_EQ(global->m_bEnterTutorial, 0);
            EXPECT_EQ(ChannelSelectMachine::changes, std::vector<int>{CHAR_STAGE_STATE_GAME_SERVER_WAIT_CHECK_REQ});
        }
    }
}

} // namespace
