// The desktop warehouse with the touch routes off: the bar and the pages of
// the containers the avatar rents, arranged beside the bar; storing by drop,
// taking out by right click and by a split drag, the common page's money in
// and out, the lock marks and stray releases; the visit's end by the bar's X,
// by the manager's close while the NPC talk lasts, and by the NPC leaving.
#include "tests/VyrClient/Client/Main/ui/framework/AvatarWorld.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogsTestSupport.h"

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/events/VyrIconEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrIconEventId.h"
#include "VyrClient/Client/Main/base/items/CVyrItemMoveLink.h"
#include "VyrClient/Client/Main/base/items/EPlace.h"
#include "VyrClient/Client/Main/logic/CVyrAlarmLink.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CIconMoveManager.h"
#include "VyrClient/Client/Main/ui/shop/CWarehouseBarGui.h"
#include "VyrClient/Client/Main/ui/shop/CWarehouseCommonGui.h"
#include "VyrClient/Client/Main/ui/shop/CWarehouseGui.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConceptController.h"
#include "VyrClient/Lib/QelSimulation/core/QelPacketLockManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Item.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelWorldPlayConcept.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobItemAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelWarehouse.h"
#include "VyrShared/VyrWire/VyrGameOpcodes.h"
#include "core/RwsMsg.h"
#include "gui/core/CKey.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CDialog.h"
#include "gui/widgets/CStaticBox.h"
#include "shared/tables/TableContainer.h"
#include "VyrClient/Client/Main/protocol/core/VyrPacketHandler.h"
#include "tools/dialogs/GameScriptWriter.h"
#include "tools/netpeer/TradePackets.h"
#include "tests/support/WrittenOnce.h"

#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr std::uint32_t kPagesBag = 1000, kPagesPotion = 3000, kPagesNpc = 0x1201;
constexpr std::uint32_t kPagesPotions = 0x7D01, kPagesBox = 0x7D10;
using Bytes = std::vector<std::uint8_t>;

std::vector<std::string> g_pagesKeys;
CWarehouseBarGui* g_pagesBar = nullptr;
CWarehouseCommonGui* g_pagesCommon = nullptr;

sITEM_PROFILE PagesProfile(std::uint32_t serial, std::uint32_t tblidx, std::uint8_t place, std::uint8_t pos,
                           std::uint8_t stack = 1)
{
    sITEM_PROFILE p{};
    p.handle = serial;
    p.tblidx = tblidx;
    p.byPlace = place;
    p.byPos = pos;
    p.byStackcount = stack;
    p.byCurDur = 7;
    std::memset(p.abyOptionSet, 0xFF, sizeof p.abyOptionSet);
    return p;
}

// The NPC in a request's first four bytes after the opcode.
Bytes WithNpc(std::uint16_t opcode, std::initializer_list<std::uint8_t> rest)
{
    Bytes b{static_cast<std::uint8_t>(opcode & 0xFF),
            static_cast<std::uint8_t>(opcode >> 8),
            kPagesNpc & 0xFF,
            (kPagesNpc >> 8) & 0xFF,
            0,
            0};
    b.insert(b.end(), rest);
    return b;
}

class WarehousePagesTest : public dlgtest::GuiFixture
{
protected:
    void SetUp() override
    {
        GuiFixture::SetUp();
        ASSERT_TRUE(
            vyr_tests::WrittenOnce::CopyInto("game set", &vyr_dialogs_tools::GameScriptWriter::WriteGameSet, "."));
        const vyr_tables::TableData items{
            {"Tblidx", "Validity_Able", "Item_Type", "Equip_Type", "Function_Bit_Flag", "Max_Stack", "Bag_Size",
             "Durability", "Icon_Name"},
            {{std::to_string(kPagesBag), "1", "27", "255", "0", "1", "16", "10", "bag.png"},
             {std::to_string(kPagesPotion), "1", "10", "255", "0", "20", "0", "1", "potion.png"},
             {std::to_string(vyr::netpeer::kWarehouseBagRow), "1", "27", "255", "0", "1", "16", "10", "bag.png"},
             {std::to_string(vyr::netpeer::kAmuletRow), "1", "3", "255", "0", "1", "0", "10", "amulet.png"}}};
        ASSERT_TRUE(dlgtest::WriteTable("CItemTable", "table_item_data", items));
        ASSERT_TRUE(dlgtest::LoadTables(tables, {{CTableContainer::TABLE_ITEM, "table_item_data"}}));
        g_pTableContainer = &tables;
        CDialogManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
        CIconMoveManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
        world = std::make_unique<dlgtest::AvatarWorld>();
        global->SetGamePacketGenerator(&game);
        sITEM_OPTION_SET options = CQelSobItemAttr::AllBitsOptionSet();
        CQelSLEventGenerator::SobItemAdd(70, 500, kPagesBag, &options, CONTAINER_TYPE_BAGSLOT, 0, 1, 0, 0, 9, 9, 0, 0,
                                         0, nullptr, 0, 0, 0);
        CQelSLEventGenerator::SobItemAdd(70, kPagesPotions, kPagesPotion, &options, CONTAINER_TYPE_BAG1, 0, 20, 0, 0, 9,
                                         9, 0, 0, 0, nullptr, 0, 0, 0);
        // Made and handed to the bar as the game's dialog set makes them.
        CDialogManager* dialogs = CDialogManager::GetInstance();
        ASSERT_TRUE(bar.Create());
        dialogs->RegistDialog(CWarehouseBarGui::kDialogId, &bar, &CWarehouseBarGui::SwitchDialog);
        for (int i = 0; i < 4; ++i) {
            CWarehouseGui* page = i < 3 ? static_cast<CWarehouseGui*>(&pages[static_cast<std::size_t>(i)]) : &common;
            page->RegisterWarehouseIndex(static_cast<std::uint8_t>(i));
            ASSERT_TRUE(page->Create()) << i;
            bar.RegisterWarehouse(i, page);
            dialogs->RegistDialog(22 + i, page, &CWarehouseGui::SwitchDialog);
            bar.Link(dynamic_cast<gui::CDialog*>(page->GetRoot()));
        }
        g_pagesBar = &bar;
        g_pagesCommon = &common;
        CVyrAlarmLink::SHooks alarms;
        alarms.pKeyAlarm = [](const std::string& key, int) { g_pagesKeys.push_back(key); };
        CVyrAlarmLink::Link(alarms);
        CVyrItemMoveLink::SHooks hooks;
        hooks.pWarehouseNPC = [] { return g_pagesBar->GetNPCSerial(); };
        hooks.pCommonWarehouseNPC = [] { return g_pagesCommon->GetNPCHandle(); };
        hooks.pIconMoveEnd = [] { CIconMoveManager::GetInstance()->IconMoveEnd(); };
        CVyrItemMoveLink::Link(hooks);
        g_pagesKeys.clear();
        LinkMsg(g_EventCalcPopupShow);
    }
    void TearDown() override
    {
        UnLinkMsg(g_EventCalcPopupShow);
        CVyrItemMoveLink::UnLink();
        CVyrAlarmLink::UnLink();
        CDialogManager* dialogs = CDialogManager::GetInstance();
        for (int id : {103, 22, 23, 24, 25})
            dialogs->UnRegistDialog(id);
        bar.UnLinkAll();
        common.Destroy();
        for (CWarehouseGui& page : pages)
            page.Destroy();
        bar.Destroy();
        g_pagesBar = nullptr;
        g_pagesCommon = nullptr;
        global->SetGamePacketGenerator(nullptr);
        world.reset();
        CIconMoveManager::DeleteInstance();
        CDialogManager::DestoryInstance();
        g_pTableContainer = nullptr;
        GuiFixture::TearDown();
    }
    // The container of warehouse slot `slot`, with potions in its first `filled` slots.
    void Rent(std::uint8_t slot, int filled = 0, std::uint8_t stack = 1)
    {
        const std::uint32_t box = kPagesBox + 0x20 * slot;
        std::vector<sITEM_PROFILE> list{PagesProfile(box, kPagesBag, CONTAINER_TYPE_BANKSLOT, slot)};
        for (int i = 0; i < filled; ++i)
            list.push_back(PagesProfile(box + 1 + static_cast<std::uint32_t>(i), kPagesPotion,
                                        static_cast<std::uint8_t>(CONTAINER_TYPE_BANK1 + slot),
                                        static_cast<std::uint8_t>(i), stack));
        CQelSLEventGenerator::SobWarehouseItemCreate(static_cast<std::uint8_t>(list.size()), list.data());
    }
    // The talk's warehouse entry and the server's opening.
    void Visit()
    {
        CVyrEventGenerator::NPCDialogOpen(kPagesNpc, CWarehouseBarGui::kDialogId);
        CQelSLEventGenerator::SobWarehouseUpdate(1, kPagesNpc, 0, 0);
        Unlock();
        sender.packets.clear();
    }
    CWarehouseGui& Page(int i) { return i < 3 ? pages[static_cast<std::size_t>(i)] : common; }
    // A click of `button` (0 left, 1 right) on the page's slot, or at a point of the page.
    void Click(CWarehouseGui& page, int slot, int button = 0, int code = 0, int releaseSlot = -2)
    {
        const int at = releaseSlot == -2 ? slot : releaseSlot;
        CKey down = KeyAt(page, slot, button, code), up = KeyAt(page, at, button, code);
        page.OnMouseDown(down);
        page.OnMouseUp(up);
        Unlock();
    }
    static CKey KeyAt(CWarehouseGui& page, int slot, int button, int code)
    {
        CKey key;
        key.m_nID = button;
        key.m_nCode = code;
        const CRegularSlotGui& s = page.Slot(slot < 0 ? 0 : slot);
        key.m_fX = static_cast<float>(s.GetX_fromParent() + 16 + (slot < 0 ? 170 : 0));
        key.m_fY = static_cast<float>(s.GetY_fromParent() + 16);
        return key;
    }
    static void Unlock()
    {
        CQelPacketLockManager* locks = API_GetSLPacketLockManager();
        for (int reply :
             {GU_BANK_MOVE_RES, GU_BANK_MOVE_STACK_RES, GU_BANK_KOLDA_RES, GU_BANK_END_RES, GU_BANK_START_RES})
            if (locks)
                locks->Unlock(reply);
    }
    std::size_t Sent(std::uint16_t opcode) const
    {
        std::size_t n = 0;
        for (std::size_t i = 0; i < sender.packets.size(); ++i)
            n += sender.Opcode(i) == opcode ? 1 : 0;
        return n;
    }
    static bool Clickable(CWarehouseBarGui& b, int i) { return b.Button(i)->IsClickEnable() != 0; }
    static bool Open(int id) { return CDialogManager::GetInstance()->IsOpenDialog(id) != 0; }
    void LinkMsg(RWS::CEventId& id) { popups.LinkMsg(id, nullptr, 0); }
    void UnLinkMsg(RWS::CEventId& id) { popups.UnLinkMsg(id); }

    // Records the amount popups the pages ask for.
    struct PopupWatch : RWS::CEventHandler {
        void HandleEvents(RWS::CMsg& msg) override
        {
            if (msg.Id == g_EventCalcPopupShow.GetRegisteredMsgs())
                shown.push_back(*static_cast<const SVyrEventCalcPopupShow*>(msg.pData));
        }
        std::vector<SVyrEventCalcPopupShow> shown;
    } popups;

    CTableContainer tables;
    dlgtest::RecordingSender sender;
    CGamePacketGenerator game{&sender};
    std::unique_ptr<dlgtest::AvatarWorld> world;
    CWarehouseBarGui bar;
    std::array<CWarehouseGui, 3> pages{CWarehouseGui("WarehouseGui_1"), CWarehouseGui("WarehouseGui_2"),
                                       CWarehouseGui("WarehouseGui_3")};
    CWarehouseCommonGui common;
};

TEST_F(WarehousePagesTest, TheBasicWarehouseAloneOpensWithTheBarAndOnlyItsButtonActs)
{
    Rent(0, 2);
    Visit();
    EXPECT_TRUE(Open(103));
    EXPECT_TRUE(Open(22));
    for (int id : {23, 24, 25})
        EXPECT_FALSE(Open(id)) << id;
    EXPECT_TRUE(Clickable(bar, 0));
    for (int i : {1, 2, 3})
        EXPECT_FALSE(Clickable(bar, i)) << "button " << i;
    EXPECT_EQ(Page(0).Slot(0).GetSerial(), kPagesBox + 1) << "its items shown";
    EXPECT_EQ(Page(0).Slot(1).GetSerial(), kPagesBox + 2);
    EXPECT_EQ(bar.GetNPCSerial(), kPagesNpc);
    EXPECT_EQ(common.GetNPCHandle(), kPagesNpc) << "the common page keeps the NPC too";
    // The first page 5 pixels under the bar, at its left edge.
    const CRectangle b = bar.GetPosition(), first = Page(0).GetPosition();
    EXPECT_EQ(first.left, b.left);
    EXPECT_EQ(first.top, b.bottom + 5);
    // "All" closes what is open, then opens every page there is: the first alone.
    bar.ClickedAllButton(nullptr);
    EXPECT_FALSE(Open(22));
    bar.ClickedAllButton(nullptr);
    EXPECT_TRUE(Open(22));
    for (int id : {23, 24, 25})
        EXPECT_FALSE(Open(id)) << id;
    // A missing page's button does nothing even if pressed.
    bar.ClickedPageButton(bar.Button(1));
    EXPECT_FALSE(Open(23));
    bar.ClickedPageButton(bar.Button(0));
    EXPECT_FALSE(Open(22)) << "its own button toggles the first page";
    EXPECT_TRUE(sender.packets.empty());
}

// The peer's own visit through the handlers: the records and the money before the load answer, then the
// opening; the first page shows the stored item and the common page the money.
TEST_F(WarehousePagesTest, ThePeersRecordsFillTheFirstPageBeforeItOpens)
{
    using namespace vyr::netpeer;
    const auto deliver = [](Bytes packet, void (*handler)(void*, int)) {
        handler(packet.data(), static_cast<int>(packet.size()));
    };
    const ItemRecord amulet{.handle = kTraderAmulet, .tblidx = kAmuletRow, .place = kWarehousePlace, .pos = 3};
    CVyrEventGenerator::NPCDialogOpen(kPagesNpc, CWarehouseBarGui::kDialogId);
    deliver(BankItemInfo({amulet}), &PacketHandler_GSBankItemInfo);
    deliver(BankKoldaInfo(250), &PacketHandler_GSBankKoldaInfo);
    deliver(BankLoadRes(500, kPagesNpc), &PacketHandler_GSBankLoadReq);
    deliver(BankStartRes(500, kPagesNpc), &PacketHandler_GSBankStartRes);
    ASSERT_TRUE(Open(22)) << "the first page opens with the bar";
    EXPECT_EQ(Page(0).Slot(3).GetSerial(), kTraderAmulet) << "the stored item in its slot";
    EXPECT_EQ(Page(0).Slot(0).GetSerial(), 0xFFFFFFFFu);
    EXPECT_EQ(world->avatar->GetWarehouse()->GetKolda(), 250u);
}

TEST_F(WarehousePagesTest, APageBoughtDuringTheVisitTakesItsPlaceAndItsButton)
{
    Rent(0);
    Rent(3);
    Visit();
    EXPECT_TRUE(Open(25)) << "the common warehouse";
    EXPECT_TRUE(Clickable(bar, 3));
    EXPECT_FALSE(Clickable(bar, 1));
    Rent(1);
    EXPECT_TRUE(Clickable(bar, 1));
    const CRectangle b = bar.GetPosition(), first = Page(0).GetPosition(), second = Page(1).GetPosition(),
                     third = Page(3).GetPosition();
    EXPECT_EQ(second.left, first.left);
    EXPECT_EQ(second.top, first.bottom + 8) << "the second existing page under the first";
    EXPECT_EQ(third.left, first.right + 5) << "the third beside the first";
    EXPECT_EQ(third.top, b.top);
    bar.ClickedPageButton(bar.Button(1));
    EXPECT_TRUE(Open(23));
    // Moving the bar moves the pages with it.
    bar.SetPosition(b.left + 30, b.top + 12);
    EXPECT_EQ(Page(1).GetPosition().left, second.left + 30);
    EXPECT_EQ(Page(1).GetPosition().top, second.top + 12);
}

// Each page button's test: the private pages by their containers, the common page by the record's flag,
// which stays once the common warehouse was had.
TEST_F(WarehousePagesTest, EachPageButtonAsksWhatItsPageNeeds)
{
    Rent(0);
    Rent(2);
    Rent(3);
    Visit();
    const std::uint32_t commonBox = kPagesBox + 0x20 * 3;
    CQelSLEventGenerator::SobWarehouseItemDelete(world->avatar->GetSerialID(), commonBox,
                                                 static_cast<std::uint8_t>(CONTAINER_TYPE_BANKSLOT), 3);
    ASSERT_EQ(world->avatar->GetWarehouse()->GetSlotSerailID(3), 0xFFFFFFFFu);
    ASSERT_TRUE(world->avatar->GetWarehouse()->IsHaveCommonWarehouse());
    CDialogManager* dialogs = CDialogManager::GetInstance();
    for (int id : {22, 23, 24, 25})
        dialogs->CloseDialog(id, 0);
    struct Case {
        int button;
        bool opens;
    };
    for (const Case row : {Case{0, true}, Case{1, false}, Case{2, true}, Case{3, true}}) {
        bar.ClickedPageButton(bar.Button(row.button));
        EXPECT_EQ(Open(22 + row.button), row.opens) << "button " << row.button;
    }
}

TEST_F(WarehousePagesTest, AnItemIsStoredByDropAndTakenOutByRightClickOrASplitDrag)
{
    Rent(0, 1, 9);
    Visit();
    CIconMoveManager* moves = CIconMoveManager::GetInstance();
    // The bag's potions dropped on the page's fourth slot.
    ASSERT_TRUE(moves->IconMovePickUp(kPagesPotions, PLACE_BAGCHILD, 0, 20, nullptr));
    Click(Page(0), 3);
    ASSERT_EQ(sender.packets.size(), 1u);
    EXPECT_EQ(sender.packets[0], WithNpc(UG_BANK_MOVE_REQ, {CONTAINER_TYPE_BAG1, 0, CONTAINER_TYPE_BANK1, 3}));
    // The server's answer moves them: the page shows them, the bag no longer.
    CQelSLEventGenerator::SobWarehouseItemMove(70, kPagesPotions, CONTAINER_TYPE_BAG1, 0, 0xFFFFFFFF,
                                               CONTAINER_TYPE_BANK1, 3);
    EXPECT_EQ(Page(0).Slot(3).GetSerial(), kPagesPotions);
    // A right click takes the first slot's potions to the bag's first free slot, the one just freed.
    sender.packets.clear();
    moves->IconMoveEnd();
    Click(Page(0), 0, 1);
    ASSERT_EQ(sender.packets.size(), 1u);
    EXPECT_EQ(sender.packets[0], WithNpc(UG_BANK_MOVE_REQ, {CONTAINER_TYPE_BANK1, 0, CONTAINER_TYPE_BAG1, 0}));
    // The split key asks how many, at the page's corner, up to the stack; the answer starts a drag of that many.
    sender.packets.clear();
    Click(Page(0), 0, 0, 8);
    ASSERT_EQ(popups.shown.size(), 1u);
    EXPECT_EQ(popups.shown[0].uiSerial, kPagesBox + 1);
    EXPECT_EQ(popups.shown[0].nSrcPlace, 13);
    EXPECT_EQ(popups.shown[0].uiMaxValue, 9u);
    EXPECT_FALSE(moves->IsPickedUp());
    CVyrEventGenerator::CalcPopupResult(kPagesBox + 1, 13, 4);
    ASSERT_TRUE(moves->IsPickedUp());
    EXPECT_EQ(moves->GetSrcStackCount(), 4u);
    EXPECT_EQ(Page(0).SelectedSlot(), 0);
    // Dropped on the bag's empty second slot: part of a stack goes as a stack move.
    moves->IconMovePutDown(PLACE_BAGCHILD, 500, 1);
    Unlock();
    ASSERT_EQ(sender.packets.size(), 1u);
    EXPECT_EQ(sender.packets[0], WithNpc(UG_BANK_MOVE_STACK_REQ, {CONTAINER_TYPE_BANK1, 0, CONTAINER_TYPE_BAG1, 1, 4}));
    EXPECT_TRUE(sender.packets.size() == 1u && g_pagesKeys.empty());
}

TEST_F(WarehousePagesTest, ReleasesElsewhereOrOnALockedSlotAndFullBagsDoNothing)
{
    Rent(0, 2);
    Visit();
    Click(Page(0), 0, 1, 0, 1);
    EXPECT_TRUE(sender.packets.empty()) << "released over another slot";
    CVyrEventGenerator::EnableItemIcon(0, PLACE_WAREHOUSE, 0, 0);
    EXPECT_TRUE(Page(0).Slot(0).IsShowLock());
    Click(Page(0), 0, 1);
    EXPECT_TRUE(sender.packets.empty()) << "a locked slot";
    CVyrEventGenerator::EnableItemIcon(1, PLACE_WAREHOUSE, 0, 0);
    EXPECT_FALSE(Page(0).Slot(0).IsShowLock());
    // Another page's lock is not this one's.
    CVyrEventGenerator::EnableItemIcon(0, PLACE_WAREHOUSE, 1, 1);
    EXPECT_FALSE(Page(0).Slot(1).IsShowLock());
    // Every bag slot taken: a right click finds nowhere to go.
    sITEM_OPTION_SET options = CQelSobItemAttr::AllBitsOptionSet();
    for (std::uint8_t pos = 1; pos < 16; ++pos)
        CQelSLEventGenerator::SobItemAdd(70, 0x7E00 + pos, kPagesPotion, &options, CONTAINER_TYPE_BAG1, pos, 1, 0, 0, 9,
                                         9, 0, 0, 0, nullptr, 0, 0, 0);
    Click(Page(0), 1, 1);
    EXPECT_TRUE(sender.packets.empty()) << "the bags are full";
}

TEST_F(WarehousePagesTest, TheCommonPagesMoneyGoesInAndComesOutAtTheBarsNpc)
{
    Rent(0);
    Rent(3);
    Visit();
    CIconMoveManager* moves = CIconMoveManager::GetInstance();
    // No money and nothing dragged: the button does nothing.
    common.ClickedMoneyButton(nullptr);
    EXPECT_TRUE(popups.shown.empty());
    EXPECT_TRUE(sender.packets.empty());
    // Money dragged from the bags shows the hint and goes in with a click.
    ASSERT_TRUE(moves->IconMovePickUp(0xFFFFFFFF, PLACE_SUBBAG_KOLDA, 0xFFFFFFFF, 250, nullptr));
    EXPECT_TRUE(common.DropHintShown());
    common.ClickedMoneyButton(nullptr);
    Unlock();
    ASSERT_EQ(sender.packets.size(), 1u);
    EXPECT_EQ(sender.packets[0], WithNpc(UG_BANK_KOLDA_REQ, {250, 0, 0, 0, 1}));
    moves->IconMoveEnd();
    EXPECT_FALSE(common.DropHintShown());
    // The server's answers: the label follows the warehouse's money.
    CQelSLEventGenerator::SobWarehouseUpdate(3, kPagesNpc, 250, 0);
    EXPECT_EQ(common.ShownMoney(), 250u);
    EXPECT_EQ(std::wstring(common.MoneyText()->GetText()), L"250");
    // Taking out: the popup at most what the warehouse holds, its answer a drag onto the bag's money.
    sender.packets.clear();
    common.ClickedMoneyButton(nullptr);
    ASSERT_EQ(popups.shown.size(), 1u);
    EXPECT_EQ(popups.shown[0].nSrcPlace, 38);
    EXPECT_EQ(popups.shown[0].uiMaxValue, 250u);
    CVyrEventGenerator::CalcPopupResult(0xFFFFFFFF, 38, 100);
    ASSERT_TRUE(moves->IsPickedUp());
    EXPECT_EQ(moves->GetSrcPlace(), 38u);
    moves->IconMovePutDown(PLACE_SUBBAG_KOLDA, 0xFFFFFFFF, 0);
    Unlock();
    ASSERT_EQ(sender.packets.size(), 1u);
    EXPECT_EQ(sender.packets[0], WithNpc(UG_BANK_KOLDA_REQ, {100, 0, 0, 0, 0}));
    CQelSLEventGenerator::SobWarehouseUpdate(4, kPagesNpc, 100, 0);
    EXPECT_EQ(std::wstring(common.MoneyText()->GetText()), L"150");
    // A popup answer past what is there takes no more than that.
    moves->IconMoveEnd();
    CVyrEventGenerator::CalcPopupResult(0xFFFFFFFF, 38, 900);
    EXPECT_EQ(moves->GetSrcStackCount(), 150u);
}

TEST_F(WarehousePagesTest, TheVisitEndsByTheBarsXByTheManagersCloseAndWhenTheNpcLeaves)
{
    Rent(0);
    CQelWorldConcept concepts;
    concepts.AddWorldPlayConcept(WORLD_PLAY_NPC_COMMU);
    Visit();
    concepts.GetWorldConceptController(WORLD_PLAY_NPC_COMMU)->ChangeState(7);
    // The manager's close while the talk is in the warehouse state asks the server; the bar stays.
    CDialogManager::GetInstance()->CloseDialog(103, 0);
    EXPECT_EQ(Sent(UG_BANK_END_REQ), 1u);
    EXPECT_TRUE(bar.IsShow());
    Unlock();
    bar.ClickedExitButton(nullptr);
    EXPECT_EQ(Sent(UG_BANK_END_REQ), 2u);
    Unlock();
    CVyrEventGenerator::CharObjDelete(0x999);
    EXPECT_EQ(Sent(UG_BANK_END_REQ), 2u) << "another object";
    CVyrEventGenerator::CharObjDelete(kPagesNpc);
    EXPECT_EQ(Sent(UG_BANK_END_REQ), 3u);
    // The end: the talk over, the bar and its pages closed, the NPC forgotten everywhere.
    CQelSLEventGenerator::SobWarehouseUpdate(5, 0xFFFFFFFF, 0, 0);
    EXPECT_FALSE(concepts.IsActivePlayConcept(WORLD_PLAY_NPC_COMMU));
    EXPECT_FALSE(bar.IsShow());
    EXPECT_FALSE(Open(22));
    EXPECT_EQ(bar.GetNPCSerial(), CWarehouseBarGui::kNone);
    EXPECT_EQ(common.GetNPCHandle(), CWarehouseBarGui::kNone);
    EXPECT_EQ(Sent(UG_BANK_END_REQ), 3u) << "the end asks nothing more";
}

} // namespace

namespace {

// The split modifier is one bit of the key's flags: held with other modifiers it still asks how many; the
// other modifiers alone pick the stack up whole.
TEST_F(WarehousePagesTest, TheSplitBitAsksHowManyWhateverElseIsHeld)
{
    Rent(0, 1, 9);
    Visit();
    CIconMoveManager* moves = CIconMoveManager::GetInstance();
    struct Case {
        int flags;
        std::size_t asked;
        bool picked;
    };
    const Case cases[] = {{0x8, 1, false}, {0x8 | 0x4, 1, false}, {0x8 | 0x1, 1, false}, {0x4, 0, true}, {0, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        popups.shown.clear();
        Click(Page(0), 0, 0, c.flags);
        EXPECT_EQ(popups.shown.size(), c.asked);
        EXPECT_EQ(moves->IsPickedUp(), c.picked);
        moves->IconMoveEnd();
    }
}

} // namespace
