// The guild warehouse's bar and pages: made with their three pages under ids
// 36 to 38, the first page's slots below its kolda row, the kolda notice
// followed while the page is closed, the all button, and the end of the visit
// the bar's X and its closing ask for.
#include "tests/VyrClient/Client/Main/ui/framework/AvatarWorld.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogsTestSupport.h"

#include <memory>
#include <vector>

#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/ui/community/CGuildWarehouseBar.h"
#include "VyrClient/Client/Main/ui/community/CGuildWarehouseGui.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CInfoWndManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Item.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventDef.h"
#include "VyrClient/Lib/QelSimulation/objects/QelAvatarRecords.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelGuildWarehouse.h"
#include "gui/core/CGUIManager.h"
#include "shared/tables/ItemTable.h"
#include "core/QelEventQueue.h"
#include "core/RwsEventHandler.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CStaticBox.h"
#include "tools/dialogs/GameScriptWriter.h"
#include "tests/support/WrittenOnce.h"

namespace {

// The tests run against a live bar built over the written game scripts, an avatar world and a
// sender that records packets. They drive it through the dialog manager, clicked signals,
// simulation events and mouse moves, then read which pages show, count packets by opcode or listen
// for warehouse messages. SetUp builds scripts, dialog manager, world, packet generator and bar in
// that order; TearDown undoes them backwards, so the bar is gone before what it was built on.
class GuildWarehouseTest : public dlgtest::GuiFixture
{
protected:
    void SetUp() override
    {
        GuiFixture::SetUp();
        // A fatal failure in SetUp makes GoogleTest skip the test body, yet TearDown still runs.
        ASSERT_TRUE(
            vyr_tests::WrittenOnce::CopyInto("game set", &vyr_dialogs_tools::GameScriptWriter::WriteGameSet, "."));
        CDialogManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
        world = std::make_unique<dlgtest::AvatarWorld>();
        global->SetGamePacketGenerator(&game);
        CGuildWarehouseBar::CreateInstance();
        bar = CGuildWarehouseBar::GetInstance();
        ASSERT_NE(bar, nullptr);
    }
    void TearDown() override
    {
        CGuildWarehouseBar::DestroyInstance();
        // The generator is a member of this fixture, so the shared global must drop its address
        // before the fixture dies.
        global->SetGamePacketGenerator(nullptr);
        world.reset();
        CDialogManager::DestoryInstance();
        GuiFixture::TearDown();
    }
    // Counts matches instead of reading a fixed index, so packets with other opcodes cannot upset
    // a test; the comparison adds 0 or 1.
    std::size_t Sent(std::uint16_t opcode) const
    {
        std::size_t n = 0;
        for (std::size_t i = 0; i < sender.packets.size(); ++i)
            n += sender.Opcode(i) == opcode;
        return n;
    }

    std::unique_ptr<dlgtest::AvatarWorld> world;
    // Declared before the generator that takes its address, so it is built earlier and destroyed
    // later.
    dlgtest::RecordingSender sender;
    CGamePacketGenerator game{&sender};
    // Borrowed from the class's own instance, which CreateInstance and DestroyInstance manage.
    CGuildWarehouseBar* bar = nullptr;
};

TEST_F(GuildWarehouseTest, TheBarOwnsThreePagesAndTheFirstKeepsItsSlotsBelowTheKolda)
{
    CDialogManager* dialogs = CDialogManager::GetInstance();
    EXPECT_EQ(dialogs->GetDialog(CGuildWarehouseBar::kDialogId), bar);
    for (int i = 0; i < CGuildWarehouseBar::kPages; ++i) {
        ASSERT_NE(bar->Page(i), nullptr);
        EXPECT_EQ(bar->Page(i)->DialogId(), 36 + i);
        EXPECT_EQ(dialogs->GetDialog(36 + i), bar->Page(i));
    }
    EXPECT_NE(dynamic_cast<CGuildWarehouseAddonGui*>(bar->Page(0)), nullptr) << "the first page has the kolda";
    // One probe: the page, a point on it, and the slot expected there, with -1 for no slot.
    struct SlotAt {
        int page, x, y, slot;
    };
    // Slots start 19 right and 31 down, 40 apart, four to a row. On page 1, (140, 312) is column
    // (140 - 19) / 40 = 3 and row (312 - 31) / 40 = 7, so slot 7 * 4 + 3 = 31. Page 0 starts 30
    // lower, so y 32 misses there and y 62 hits slot 0. On page 2, x 55 is 36 into column 0, in
    // the gap between two slots.
    for (const SlotAt& c : {SlotAt{0, 20, 62, 0}, SlotAt{0, 20, 32, -1}, SlotAt{1, 20, 32, 0}, SlotAt{1, 140, 312, 31},
                            SlotAt{2, 60, 72, 5}, SlotAt{2, 55, 72, -1}})
        EXPECT_EQ(bar->Page(c.page)->PtinSlot(c.x, c.y), c.slot) << c.page << " at " << c.x << "," << c.y;
    CGuildWarehouseBar::CreateInstance();
    EXPECT_EQ(CGuildWarehouseBar::GetInstance(), bar) << "a second opening makes nothing new";
}

TEST_F(GuildWarehouseTest, TheKoldaNoticeReachesTheClosedFirstPage)
{
    // The notice arrives during this call: the text is read below without running the event queue
    // or opening the page.
    CQelSLEventGenerator::GuildWarehouseEvent(1, 1200, 0xFFFFFFFF);
    auto* first = dynamic_cast<CGuildWarehouseAddonGui*>(bar->Page(0));
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->IsShow());
    EXPECT_EQ(first->KoldaText()->GetText(), L"1200");
}

TEST_F(GuildWarehouseTest, TheAllButtonClosesWhenAnyPageShowsAndOpensWhenNone)
{
    CDialogManager* dialogs = CDialogManager::GetInstance();
    auto* all = dynamic_cast<gui::CButton*>(bar->GetComponent("btnAll"));
    ASSERT_NE(all, nullptr);
    // Only the middle page is asked to open. A button that toggled page by page would now close 37
    // and open the other two, so this mixed state is what tells the two behaviours apart.
    dialogs->OpenDialog(37);
    ASSERT_TRUE(bar->Page(1)->IsShow());
    all->SigClicked().Call(all);
    for (int i = 0; i < CGuildWarehouseBar::kPages; ++i)
        EXPECT_FALSE(bar->Page(i)->IsShow()) << i;
    // The same button with no page showing takes the other branch and opens all three.
    all->SigClicked().Call(all);
    for (int i = 0; i < CGuildWarehouseBar::kPages; ++i)
        EXPECT_TRUE(bar->Page(i)->IsShow()) << i;
}

TEST_F(GuildWarehouseTest, OpeningShowsThePagesAndClosingAsksTheEndOnce)
{
    CDialogManager* dialogs = CDialogManager::GetInstance();
    ASSERT_EQ(dialogs->OpenDialog(CGuildWarehouseBar::kDialogId), 1);
    for (int i = 0; i < CGuildWarehouseBar::kPages; ++i)
        EXPECT_TRUE(bar->Page(i)->IsShow()) << i;
    // Opening sends no end request, so the counts below start from zero.
    EXPECT_EQ(Sent(4149), 0u);
    auto* exit = dynamic_cast<gui::CButton*>(bar->GetComponent("btnExit"));
    ASSERT_NE(exit, nullptr);
    exit->SigClicked().Call(exit);
    EXPECT_EQ(Sent(4149), 1u) << "the X asks the server";
    EXPECT_TRUE(bar->IsShow()) << "the bar stays until the server ends the visit";
    // Closed by the dialog manager (the avatar walked away): the pages close and the end is asked again.
    dialogs->CloseDialog(CGuildWarehouseBar::kDialogId);
    for (int i = 0; i < CGuildWarehouseBar::kPages; ++i)
        EXPECT_FALSE(bar->Page(i)->IsShow()) << i;
    // The count is cumulative: one request from the X, one from the close itself. The close does
    // not hold back its own because the X has already asked.
    EXPECT_EQ(Sent(4149), 2u);
}

// Keeps every guild warehouse message it hears, in order.
class WarehouseListener : public RWS::CEventHandler
{
public:
    // Linking here and unlinking in the destructor ties delivery to the object's life, so no
    // message reaches a listener that has gone out of scope.
    WarehouseListener() { LinkMsg(g_EventGuildWarehouse, nullptr, 0x8000); }
    ~WarehouseListener() override { UnLinkMsg(g_EventGuildWarehouse); }
    void HandleEvents(RWS::CMsg& msg) override
    {
        // Messages without data are skipped. The record is copied, so it stays readable after the
        // message is gone.
        if (msg.pData)
            heard.push_back(*static_cast<const SQelEventGuildWarehouse*>(msg.pData));
    }
    std::vector<SQelEventGuildWarehouse> heard;
};

TEST_F(GuildWarehouseTest, ClosingTellsTheWarehouseItsVisitEndedOnlyAfterTheClosingsOwnWork)
{
    CDialogManager* dialogs = CDialogManager::GetInstance();
    ASSERT_EQ(dialogs->OpenDialog(CGuildWarehouseBar::kDialogId), 1);
    // Made after the opening, so whatever the opening sends is not counted among the messages
    // heard.
    WarehouseListener listener;
    dialogs->CloseDialog(CGuildWarehouseBar::kDialogId);
    EXPECT_TRUE(listener.heard.empty()) << "the end waits for the next update";
    // The end of the visit is queued, so handlers cannot run in the middle of the close. Running
    // the queue with no time elapsed is enough to deliver it.
    CQelEventQueue::GetInstance()->Process(0.0f);
    ASSERT_EQ(listener.heard.size(), 1u);
    // Kind 5 marks the end here, where the kolda notice used kind 1; both parameters carry all
    // ones.
    EXPECT_EQ(listener.heard[0].byKind, 5);
    EXPECT_EQ(listener.heard[0].uiParam, 0xFFFFFFFFu);
    EXPECT_EQ(listener.heard[0].uiParam2, 0xFFFFFFFFu);
}


// An information window that keeps what it was asked to show, read as the state says.
class ProfileKeepingWindow : public dlgtest::PlainDialog, public IVyrInfoWindow
{
public:
    ProfileKeepingWindow() : PlainDialog("InfoWndGui") {}
    CQelPLGui* AsGui() override { return this; }
    bool CreateWindow() override { return Create() == 1; }
    void DestroyWindow() override { Destroy(); }
    void ShowWindow(bool show) override { Show(show); }
    // Placement is left out, as the test reads only the state and the data.
    void CalcPos(int, int) override {}
    // The state is recorded on every call, but the profile only for an item profile that comes
    // with data, so hiding the window leaves the last profile in place.
    bool FillState(int state, void* data) override
    {
        filled = state;
        if (state == CInfoWndManager::INFOWND_STATE_PROFILE_ITEM && data)
            profile = *static_cast<const sITEM_PROFILE*>(data);
        return true;
    }
    // Matches the maker pointer the manager takes. It also notes the new window in a static, the
    // test's only way to the concrete type behind the interface.
    static IVyrInfoWindow* Make(const char*)
    {
        made = new ProfileKeepingWindow();
        return made;
    }
    int filled = 0;
    sITEM_PROFILE profile{};
    static ProfileKeepingWindow* made;
};
ProfileKeepingWindow* ProfileKeepingWindow::made = nullptr;

// The pointer on a stored item shows its information as an item profile made from the slot's record.
TEST_F(GuildWarehouseTest, ThePointerOnAStoredItemShowsItsProfile)
{
    dlgtest::WriteDialogPage("gui/Plain.frm", 40, 40);
    SInfoWndMakers makers;
    makers.pfnMakeWindow = &ProfileKeepingWindow::Make;
    // The makers must be linked before CreateInstance, which calls them at once: the window is
    // expected to exist straight after it.
    CInfoWndManager::LinkMakers(makers);
    ASSERT_TRUE(CInfoWndManager::CreateInstance());
    ASSERT_NE(ProfileKeepingWindow::made, nullptr);
    CQelGuildWarehouse* store = Avatar_GuildWarehouse();
    ASSERT_NE(store, nullptr);
    // The record keeps only a pointer to this table row, so the row has to live as long as the
    // slot is read.
    sITEM_TBLDAT sword{};
    sword.tblidx = 4321;
    sGuildWarehouseSlot record;
    record.hHandle = 0x7C01;
    record.pITEM_TBLDAT = &sword;
    record.byPlace = 13;
    record.byPos = 2;
    record.byStackcount = 1;
    record.byRank = 3;
    record.byGrade = 5;
    // Stored on page 1 at position 2, the place GetItem reads it back from below.
    store->SetGuildWarehouseItem(record.hHandle, 1, 2, record);
    CDialogManager::GetInstance()->OpenDialog(CGuildWarehouseBar::kDialogId);
    CGuildWarehouseGui* page = bar->Page(1);
    ASSERT_TRUE(page->IsShow());
    // The page is handed the item directly, without a warehouse event.
    page->SetItem(store->GetItem(1, 2), 2);
    // All three pages are open, so this one is brought to the front to receive the mouse move.
    page->GetRoot()->Raise();
    const CRectangle at = page->GetRoot()->GetScreenRect();
    // Slot 2 is column 2 of row 0: x is 2 * 40 + 19 + 8 = 107 and y is 31 + 8 = 39, which is 8
    // inside the slot both ways.
    CQelPLGuiManager::GetInstance()->GetGuiManager()->OnMouseMove(0, at.left + 2 * 40 + 19 + 8, at.top + 31 + 8);
    // 37 is the dialog id of page 1, so the page and not the bar owns the request.
    EXPECT_EQ(CInfoWndManager::GetInstance()->GetRequestGui(), 37);
    EXPECT_EQ(ProfileKeepingWindow::made->filled, CInfoWndManager::INFOWND_STATE_PROFILE_ITEM);
    const sITEM_PROFILE& shown = ProfileKeepingWindow::made->profile;
    EXPECT_EQ(shown.handle, 0x7C01u);
    // The table id comes through the record's row pointer; the other values come from the record
    // itself.
    EXPECT_EQ(shown.tblidx, 4321u);
    EXPECT_EQ(shown.byPos, 2);
    EXPECT_EQ(shown.byRank, 3);
    EXPECT_EQ(shown.byGrade, 5);
    // Off the slots the window is hidden and, as every hide leaves it, owned by no dialog.
    CQelPLGuiManager::GetInstance()->GetGuiManager()->OnMouseMove(0, at.left + 2, at.top + 25);
    // The point (2, 25) lies left of the first column at 19 and above the first row at 31.
    EXPECT_EQ(CInfoWndManager::GetInstance()->GetInfoWndState(), CInfoWndManager::INFOWND_STATE_NONE);
    EXPECT_EQ(CInfoWndManager::GetInstance()->GetRequestGui(), CInfoWndManager::INFOWND_REQUEST_NONE);
    CInfoWndManager::DeleteInstance();
    // The window belongs to the manager just deleted, so the static must not keep its address.
    ProfileKeepingWindow::made = nullptr;
}

} // namespace
