// The ranking board: the page it asks for on opening, the rows a reply fills
// when the control lock ends, paging and its top-page refusal, the rank
// search's page and highlighted row, a short page's hidden rows, the compare
// column's marks and a name search's highlight.
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogsTestSupport.h"

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/protocol/chat/CChatPacketGenerator.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/pvp/CRankBoardGui.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CInputBox.h"
#include "gui/widgets/CStaticBox.h"
#include "tools/dialogs/GameScriptWriter.h"
#include "tools/netpeer/DemoRoadPeer.h"
#include "tools/netpeer/RankBattlePackets.h"
#include "tests/support/WrittenOnce.h"
#include "VyrClient/Client/Main/base/events/VyrChatEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrChatEventId.h"
#include "VyrClient/Client/Main/base/events/VyrMessageBoxEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrMessageBoxEventId.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace rankboardtest {

using vyr::netpeer::Bytes;

// Plays both sides of the board's conversation. What the board asks goes through the chat packet
// generator into a recording sender, where Asked reads it; Page raises a reply as an event;
// Release lets the control lock run out, which is when the board puts the stored records into its
// rows. A test therefore goes request, Page, Release, and then looks at the rows. Messages shown
// to the player are gathered in lines.
class RankBoardTest : public dlgtest::GuiFixture
{
protected:
    void SetUp() override
    {
        GuiFixture::SetUp();
        ASSERT_TRUE(
            vyr_tests::WrittenOnce::CopyInto("game set", &vyr_dialogs_tools::GameScriptWriter::WriteGameSet, "."));
        // Each message gets a text of its own, so Said can tell from the words alone which one was
        // shown.
        LoadTexts({{"DST_RANKBOARD_BOARD_MSGBOX_TOPPAGE", L"primera"},
                   {"DST_RANKBOARD_BOARD_MSGBOX_NODATA", L"sin datos"},
                   {"DST_RANKBOARD_BOARD_MSGBOX_NOTPAGE", L"sin p\u00E1gina"},
                   {"DST_RANKBOARD_BOARD_MSGBOX_INPUTSEARCH", L"escribe"}});
        CDialogManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
        // Requests now end in the recording sender. This must be set before the board opens,
        // because opening already sends one.
        global->SetChatPacketGenerator(&chat);
        board = new CRankBoardGui("RankBoardGui");
        ASSERT_EQ(board->Create(), 1);
        CQelPLGuiManager::GetInstance()->AddGui(board);
        // The dialog manager opens the board by this id through SwitchDialog, the way Open does.
        CDialogManager::GetInstance()->RegistDialog(CRankBoardGui::kDialogId, board, &CRankBoardGui::SwitchDialog);
        said = std::make_unique<sltest::Recorder>(std::vector<RWS::CEventId*>{&g_EventSayMessage, &g_EventMsgBoxShow});
        // The two events carry different structures behind the same pointer, so the id decides the
        // cast. Both texts end in one list, in the order they were raised.
        said->onMessage = [this](RWS::CMsg& msg) {
            if (msg.Id == g_EventSayMessage.GetRegisteredMsgs())
                lines.push_back(static_cast<SVyrEventSayMessage*>(msg.pData)->pwcMessage);
            else
                lines.push_back(static_cast<SVyrEventMsgBoxShow*>(msg.pData)->pwcText);
        };
    }
    void TearDown() override
    {
        // The recorder goes first, so nothing raised while the dialogs are closing is written to
        // the list.
        said.reset();
        CDialogManager::GetInstance()->UnRegistDialog(CRankBoardGui::kDialogId);
        // The generator is a member of the fixture, and the global must not keep its address after
        // the test.
        global->SetChatPacketGenerator(nullptr);
        CDialogManager::DestoryInstance();
        GuiFixture::TearDown();
    }
    // The peer's page, raised as the handler raises it (its block after the 12-byte head).
    void Page(std::uint32_t page, int keep = 10)
    {
        // Kept in a member because the event passes a pointer into it: the block stays valid after
        // this call, until the next reply replaces it.
        reply = vyr::netpeer::RankBattleRankListRes(page, 1);
        // Byte 9 of the reply is its record count. A smaller keep shortens the page: Page(0, 4)
        // announces four records while the block still holds them all.
        const auto count = static_cast<std::uint8_t>(std::min<int>(reply[9], keep));
        CVyrEventGenerator::RankBattleRankListRes(300, page, 1, count, 0, reply.data() + 12);
    }
    // One step just past the lock's length; the extra hundredth keeps it from stopping exactly on
    // the limit.
    void Release() { CQelPLGuiManager::GetInstance()->Update(CRankBoardGui::kLockSeconds + 0.01f); }
    // The pages asked for, in order.
    std::vector<int> Asked() const
    {
        std::vector<int> pages;
        for (const auto& p : sender.packets)
            if ((p[0] | p[1] << 8) == 6023) {
                std::int32_t page = 0;
                // The page is a four-byte integer right behind the number, copied because it may
                // not lie on an aligned address.
                std::memcpy(&page, p.data() + 2, 4);
                pages.push_back(page);
            }
        return pages;
    }
    CRankBattleBoard& Pvp() const { return *board->GetPvpBoard(); }
    bool Said(const std::wstring& text) const { return std::find(lines.begin(), lines.end(), text) != lines.end(); }
    void Click(const char* name)
    {
        auto* button = dynamic_cast<gui::CButton*>(board->GetComponent(name));
        ASSERT_NE(button, nullptr) << name;
        // Fires the button's own signal, so the test also covers the link between the button and
        // its handler.
        button->SigClicked().Call(button);
    }
    void Open() { ASSERT_TRUE(CDialogManager::GetInstance()->OpenDialog(CRankBoardGui::kDialogId)); }

    // Declared before the generator, which takes its address, so it is built first and destroyed
    // last.
    dlgtest::RecordingSender sender;
    CChatPacketGenerator chat{&sender};
    CRankBoardGui* board = nullptr;
    Bytes reply;
    std::unique_ptr<sltest::Recorder> said;
    std::vector<std::wstring> lines;
};

TEST_F(RankBoardTest, OpeningAsksForThePageAndTheRowsFillWhenTheLockEnds)
{
    Open();
    EXPECT_EQ(Asked(), std::vector<int>{0});
    // Asking locks the buttons and shows the loading sign; both last until the lock runs out, even
    // if the reply comes sooner.
    EXPECT_FALSE(board->IsEnableButton());
    EXPECT_TRUE(board->GetDataLoading()->IsVisible());
    Page(0);
    EXPECT_EQ(Pvp().GetRow(0).GetText(CRankBattleRowItem::PART_NAME), L"---") << "a reply only stores its records";
    Release();
    EXPECT_TRUE(board->IsEnableButton());
    EXPECT_FALSE(board->GetDataLoading()->IsVisible());
    for (int i = 0; i < 10; ++i) {
        // The ladder counts ranks from 1 and the rows from 0, so row 0 must show entry 1.
        const vyr::netpeer::DemoLadderEntry entry = vyr::netpeer::DemoLadder(i + 1);
        EXPECT_EQ(Pvp().GetRow(i).GetRank(), i + 1);
        EXPECT_EQ(Pvp().GetRow(i).GetText(CRankBattleRowItem::PART_NAME),
                  std::wstring(entry.name.begin(), entry.name.end()));
        EXPECT_EQ(Pvp().GetRow(i).GetText(CRankBattleRowItem::PART_POINT), std::to_wstring(entry.points));
        EXPECT_TRUE(Pvp().GetRow(i).IsShown());
    }
    EXPECT_FALSE(Pvp().GetPrev()->IsClickEnable()) << "no page before the first";
}

TEST_F(RankBoardTest, PrevOnTheFirstPageSaysSoAndNextAsksForTheFollowingPage)
{
    Open();
    Page(0);
    Release();
    // Called directly, since the button itself is disabled on the first page. The handler must
    // refuse too: a message, and no second request.
    Pvp().OnClickedBtnPrev(nullptr);
    EXPECT_TRUE(Said(L"primera"));
    EXPECT_EQ(Asked(), std::vector<int>{0});
    Click("btnRankBattleNext");
    EXPECT_EQ(Asked(), (std::vector<int>{0, 1}));
    Page(1);
    Release();
    EXPECT_EQ(Pvp().GetCurrentPage(), 1);
    // With ten rows to a page, page 1 begins at rank 11.
    EXPECT_EQ(Pvp().GetRow(0).GetRank(), 11);
    EXPECT_TRUE(Pvp().GetPrev()->IsClickEnable());
    // Past the ladder's end the page stays and the board says there is none.
    Click("btnRankBattleNext");
    // The request for page 2 does go out, but its reply brings no records, so the board keeps page
    // 1 and its rows.
    Page(2);
    Release();
    EXPECT_TRUE(Said(L"sin p\u00E1gina"));
    EXPECT_EQ(Pvp().GetCurrentPage(), 1);
    EXPECT_EQ(Pvp().GetRow(0).GetRank(), 11);
}

TEST_F(RankBoardTest, ARankSearchAsksForItsPageAndHighlightsItsRow)
{
    struct Case {
        const wchar_t* input;
        std::vector<int> asked;
        int row;
    };
    // The page is (rank - 1) / 10 and the row the remainder: rank 10 is page 0, row 9, and rank 11
    // is page 1, row 0. Zero and letters are no rank, so nothing is asked; -1 marks those cases.
    const Case cases[] = {{L"10", {0}, 9}, {L"11", {1}, 0}, {L"0", {}, -1}, {L"abc", {}, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.input, c.input + std::wcslen(c.input)));
        // Drops the earlier cases' requests, so Asked holds this search's alone.
        sender.packets.clear();
        Pvp().GetSearchBox()->SetText(c.input);
        Pvp().OnClickedBtnSearch(nullptr);
        EXPECT_EQ(Asked(), c.asked);
        if (c.row < 0) {
            EXPECT_TRUE(board->IsEnableButton()) << "nothing asked, nothing locked";
            continue;
        }
        Page(static_cast<std::uint32_t>(c.asked[0]));
        Release();
        // Checks every row, so a highlight left over from the case before would show.
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(Pvp().GetRow(i).IsHighlighted(), i == c.row) << "row " << i;
    }
}

TEST_F(RankBoardTest, AShortPageHidesTheRowsBelowItsRecordsAndTheCompareColumnMarksTheMoves)
{
    Open();
    Page(0, 4);
    Release();
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(Pvp().GetRow(i).IsShown(), i < 4) << "row " << i;
    // Kael climbed from 3 to 1, Bea fell from 1 to 2, Ria has no compare rank.
    EXPECT_EQ(Pvp().GetRow(0).GetText(CRankBattleRowItem::PART_COMPARE), L"2");
    EXPECT_EQ(Pvp().GetRow(0).GetArrow(), 1);
    EXPECT_EQ(Pvp().GetRow(1).GetText(CRankBattleRowItem::PART_COMPARE), L"1");
    EXPECT_EQ(Pvp().GetRow(1).GetArrow(), 2);
    EXPECT_EQ(Pvp().GetRow(3).GetText(CRankBattleRowItem::PART_COMPARE), L"-");
    EXPECT_EQ(Pvp().GetRow(3).GetArrow(), 0);
    // A compare-day reply of ranks only moves the marks: Kael's compare rank becomes his own.
    Bytes block(4, 0);
    const std::uint8_t entry[] = {8, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF};
    block.insert(block.end(), std::begin(entry), std::end(entry));
    block[2] = sizeof entry;
    CVyrEventGenerator::RankBattleRankCompareDayRes(300, 0, 1, 0, 2, 0, 0, block.data());
    // This reply was not asked for, so no lock is running. It is started by hand, because the new
    // marks reach the rows when a lock ends.
    board->DisableAllButton();
    Release();
    EXPECT_EQ(Pvp().GetRow(0).GetText(CRankBattleRowItem::PART_COMPARE), L"0");
    EXPECT_EQ(Pvp().GetRow(0).GetArrow(), 0);
    EXPECT_EQ(Pvp().GetRow(1).GetText(CRankBattleRowItem::PART_COMPARE), L"-");
}

TEST_F(RankBoardTest, AFoundNameIsHighlightedAndAnEmptyFirstPageSaysThereIsNoData)
{
    Open();
    // The lock ends with no reply stored, which the board treats as an empty first page.
    Release();
    EXPECT_TRUE(Said(L"sin datos")) << "no reply by the end of the first lock";
    Bytes page = vyr::netpeer::RankBattleRankListRes(0, 1);
    // The reply carries the name searched for along with the whole page. Orin is third on the
    // ladder, so row 2 is the one to light up.
    CVyrEventGenerator::RankBattleRankFindCharacterRes(300, 0, 1, L"Orin", page[9], 0, page.data() + 12);
    board->DisableAllButton();
    Release();
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(Pvp().GetRow(i).IsHighlighted(), i == 2) << "row " << i;
}

// The demo's server, played by hand: the board's request goes to it, and its ladder shows the avatar at the
// level the world holds it at (the one its card and its status say), not a level of its own.
TEST_F(RankBoardTest, TheDemoLadderShowsTheAvatarAtItsOwnLevel)
{
    vyr::netpeer::DemoRoadPeer peer(vyr::netpeer::DemoRoad::FreePlay);
    Open();
    // An empty list has no last packet to read, so the test stops here if opening sent nothing.
    ASSERT_FALSE(sender.packets.empty());
    const Bytes asked(sender.packets.back().begin(), sender.packets.back().end());
    // The recorded request is handed over unchanged, so the peer must understand exactly what the
    // board sends.
    const std::vector<Bytes> replies = peer.Answer(vyr::netpeer::DemoRoadPeer::Chat, asked);
    ASSERT_EQ(replies.size(), 1u);
    reply = replies[0];
    // Cut up as Page does it, the count from byte 9 and the block from byte 12, but with the
    // peer's own answer.
    CVyrEventGenerator::RankBattleRankListRes(300, 0, 1, reply[9], 0, reply.data() + 12);
    Release();
    EXPECT_EQ(Pvp().GetRow(0).GetText(CRankBattleRowItem::PART_NAME), L"Kael");
    EXPECT_EQ(Pvp().GetRow(0).GetText(CRankBattleRowItem::PART_LEVEL), L"30") << "the auction house's level";
    EXPECT_EQ(Pvp().GetRow(1).GetText(CRankBattleRowItem::PART_LEVEL), L"39") << "the others keep theirs";
}

} // namespace rankboardtest
