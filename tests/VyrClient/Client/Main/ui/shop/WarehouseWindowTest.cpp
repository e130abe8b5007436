// The touch warehouse over a real inventory and warehouse: the switcher's
// warehouse request opens it and the others' closing leaves it; the tabs
// follow the rented containers; "Guardar" stores into the shown container's
// first free slot, and a full one refuses; the quantity keypad stays within
// the stack; the server's end closes it without a request, its X asks once.
#include "tests/VyrClient/Client/Main/ui/framework/AvatarWorld.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogsTestSupport.h"

#include "VyrClient/Client/Main/base/items/CVyrItemMoveLink.h"
#include "VyrClient/Client/Main/logic/CVyrAlarmLink.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/shop/CMovilAlmacenGui.h"
#include "VyrClient/Client/Main/ui/touch/MovilVentanas.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Item.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventDef.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobItemAttr.h"
#include "VyrShared/VyrWire/VyrGameOpcodes.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CStaticBox.h"
#include "shared/tables/TableContainer.h"
#include "VyrClient/Client/Main/protocol/core/VyrPacketHandler.h"
#include "tools/netpeer/TradePackets.h"
#include "tools/dialogs/DialogScriptWriter.h"
#include "tests/gui/GuiFontFixture.h"
#include "tests/support/SkipUnlessInstalled.h"
#include "gui/core/CFontManager.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

// The NPC fits in one byte, so a test can check it by the first NPC byte of a request alone. The
// potions' serial lies below the first container's, clear of the serials Rent hands out from there
// upwards.
constexpr std::uint32_t kWarehouseBag = 1000, kWarehousePotion = 3000, kWarehouseNpc = 0x77;
constexpr std::uint32_t kWarehousePotions = 0x7D01, kWarehouseBox = 0x7D10;

// At namespace scope because the alarm lambda that fills it captures nothing. It outlives each
// test, so SetUp empties it.
std::vector<std::string> g_warehouseKeys;

// A record as the warehouse list carries it. Fields not named here stay zero through the value
// initialization, while the option bytes are filled with 0xFF.
sITEM_PROFILE WarehouseProfile(std::uint32_t serial, std::uint32_t tblidx, std::uint8_t place, std::uint8_t pos,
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

// Requests made by the window end in the recording sender and go nowhere, so a test plays the
// server's side itself, through the event generator or the packet handlers.
class WarehouseWindowTest : public dlgtest::GuiFixture
{
protected:
    void SetUp() override
    {
        GuiFixture::SetUp();
        ASSERT_TRUE(vyr_dialogs_tools::DialogScriptWriter::WriteBackboard("."));
        // The tests lean on two of these numbers: a container has 16 slots, so 16 items fill it,
        // and potions stack to 20, the keypad's upper limit. The last two rows are for the records
        // the peer's packets bring.
        const vyr_tables::TableData items{
            {"Tblidx", "Validity_Able", "Item_Type", "Equip_Type", "Function_Bit_Flag", "Max_Stack", "Bag_Size",
             "Durability"},
            {{std::to_string(kWarehouseBag), "1", "27", "255", "0", "1", "16", "10"},
             {std::to_string(kWarehousePotion), "1", "10", "255", "0", "20", "0", "1"},
             {std::to_string(vyr::netpeer::kWarehouseBagRow), "1", "27", "255", "0", "1", "16", "10"},
             {std::to_string(vyr::netpeer::kAmuletRow), "1", "3", "255", "0", "1", "0", "10"}}};
        ASSERT_TRUE(dlgtest::WriteTable("CItemTable", "table_item_data", items));
        ASSERT_TRUE(dlgtest::LoadTables(tables, {{CTableContainer::TABLE_ITEM, "table_item_data"}}));
        // The global points at a member of the fixture, so TearDown has to clear it before the
        // fixture goes.
        g_pTableContainer = &tables;
        CDialogManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
        world = std::make_unique<dlgtest::AvatarWorld>();
        global->SetGamePacketGenerator(&game);
        sITEM_OPTION_SET options = CQelSobItemAttr::AllBitsOptionSet();
        // The bag goes in ahead of the potions, which lie in its first slot as one stack of 20.
        CQelSLEventGenerator::SobItemAdd(70, 500, kWarehouseBag, &options, CONTAINER_TYPE_BAGSLOT, 0, 1, 0, 0, 9, 9, 0, 0,
                                         0, nullptr, 0, 0, 0);
        CQelSLEventGenerator::SobItemAdd(70, kWarehousePotions, kWarehousePotion, &options, CONTAINER_TYPE_BAG1, 0, 20, 0,
                                         0, 9, 9, 0, 0, 0, nullptr, 0, 0, 0);
        CVyrAlarmLink::SHooks alarms;
        alarms.pKeyAlarm = [](const std::string& key, int) { g_warehouseKeys.push_back(key); };
        CVyrAlarmLink::Link(alarms);
        CVyrItemMoveLink::SHooks hooks;
        // Both hooks name the same fixed NPC, as this fixture has no warehouse bar to ask. The
        // save test finds this number in the request.
        hooks.pWarehouseNPC = [] { return kWarehouseNpc; };
        hooks.pCommonWarehouseNPC = [] { return kWarehouseNpc; };
        CVyrItemMoveLink::Link(hooks);
        g_warehouseKeys.clear();
    }
    void TearDown() override
    {
        CVyrItemMoveLink::UnLink();
        CVyrAlarmLink::UnLink();
        // The windows go while the packet generator, the world and the dialog manager are still
        // there; those follow in the reverse of the order SetUp made them.
        MovilVentanas_Destruir();
        global->SetGamePacketGenerator(nullptr);
        world.reset();
        CDialogManager::DestoryInstance();
        g_pTableContainer = nullptr;
        GuiFixture::TearDown();
    }
    // The warehouse's container in warehouse slot `slot`, with `filled` of its 16 slots taken.
    void Rent(std::uint8_t slot, int filled = 0)
    {
        // Serials are spaced 0x20 apart per warehouse slot so that a full container cannot run
        // into the next. Slot 1 has its box at 0x7D30 and its sixteen items at 0x7D31 to 0x7D40,
        // below slot 2's box at 0x7D50.
        const std::uint32_t box = kWarehouseBox + 0x20 * slot;
        // The container leads the list, placed among the warehouse's own slots. Its contents
        // follow with the place of that container, CONTAINER_TYPE_BANK1 plus the slot, at
        // positions 0 to filled - 1.
        std::vector<sITEM_PROFILE> list{WarehouseProfile(box, kWarehouseBag, CONTAINER_TYPE_BANKSLOT, slot)};
        for (int i = 0; i < filled; ++i)
            list.push_back(WarehouseProfile(box + 1 + static_cast<std::uint32_t>(i), kWarehousePotion,
                                          static_cast<std::uint8_t>(CONTAINER_TYPE_BANK1 + slot),
                                          static_cast<std::uint8_t>(i)));
        CQelSLEventGenerator::SobWarehouseItemCreate(static_cast<std::uint8_t>(list.size()), list.data());
    }
    CMovilAlmacenGui* Open()
    {
        // EXPECT and not ASSERT, since gtest's fatal checks cannot be used in a function that
        // returns a value. Callers therefore check the pointer themselves before using it.
        EXPECT_TRUE(MovilVentanas_Alternar(EGameTouchWindow::Warehouse));
        CMovilAlmacenGui* storage = CMovilAlmacenGui::Existing();
        EXPECT_NE(storage, nullptr);
        return storage;
    }
    // The bag item's cell chosen: the potions are the bags' first item.
    void ChoosePotions(CMovilAlmacenGui* storage)
    {
        // A failure here leaves only this helper, not the test that called it.
        ASSERT_EQ(storage->GetInventoryCell(0), kWarehousePotions);
        storage->OnCeldaInv(storage->GetInventoryButton(0));
    }
    std::size_t Sent(std::uint16_t opcode) const
    {
        std::size_t n = 0;
        for (std::size_t i = 0; i < sender.packets.size(); ++i)
            n += sender.Opcode(i) == opcode ? 1 : 0;
        return n;
    }

    CTableContainer tables;
    dlgtest::RecordingSender sender;
    // Takes the sender's address, so the sender is declared before it.
    CGamePacketGenerator game{&sender};
    std::unique_ptr<dlgtest::AvatarWorld> world;
};

TEST_F(WarehouseWindowTest, TheWarehouseRequestOpensItAndTheOthersClosingLeavesIt)
{
    Rent(0);
    CMovilAlmacenGui* storage = Open();
    ASSERT_NE(storage, nullptr);
    EXPECT_TRUE(storage->EstaAbierta());
    EXPECT_TRUE(MovilVentanas_AlgunaAbierta());
    MovilVentanas_CerrarTodas();
    EXPECT_TRUE(storage->EstaAbierta());
    // The pages' own requests are taken by it and open nothing else.
    EXPECT_TRUE(MovilVentanas_Alternar(EGameTouchWindow::WarehousePage));
    EXPECT_TRUE(storage->EstaAbierta());
}

// The peer's own records through their handlers: the stored item shows in its cell of the first container.
TEST_F(WarehouseWindowTest, ThePeersRecordsShowTheStoredItemInItsCell)
{
    using namespace vyr::netpeer;
    // The packet is taken by value because the handlers want a writable buffer, and the copy lives
    // until the handler returns.
    const auto deliver = [](Bytes packet, void (*handler)(void*, int)) {
        handler(packet.data(), static_cast<int>(packet.size()));
    };
    const ItemRecord amulet{.handle = kTraderAmulet, .tblidx = kAmuletRow, .place = kWarehousePlace, .pos = 2};
    // Nothing is rented in this test, so what the window shows comes from these packets. Records
    // and money arrive before the load answer, and the opening comes last.
    deliver(BankItemInfo({amulet}), &PacketHandler_GSBankItemInfo);
    deliver(BankKoldaInfo(250), &PacketHandler_GSBankKoldaInfo);
    deliver(BankLoadRes(500, kBanker), &PacketHandler_GSBankLoadReq);
    deliver(BankStartRes(500, kBanker), &PacketHandler_GSBankStartRes);
    CMovilAlmacenGui* storage = Open();
    ASSERT_NE(storage, nullptr);
    EXPECT_EQ(storage->GetTab(), 0);
    EXPECT_EQ(storage->GetWarehouseCell(2), kTraderAmulet);
    // An empty cell reads as 0xFFFFFFFF, not as zero.
    EXPECT_EQ(storage->GetWarehouseCell(0), 0xFFFFFFFFu);
}

TEST_F(WarehouseWindowTest, OnlyTheRentedContainersTabsTakeATap)
{
    Rent(1);
    CMovilAlmacenGui* storage = Open();
    ASSERT_NE(storage, nullptr);
    EXPECT_EQ(storage->GetTab(), 1) << "the first rented container";
    // Each tab is a pair of buttons: the shown container's has its active one visible and its
    // tappable one hidden. Tabs without a container keep the tappable one in sight but disabled.
    EXPECT_TRUE(storage->GetActiveTab(1)->IsVisible());
    EXPECT_FALSE(storage->GetTabButton(1)->IsVisible());
    for (int k : {0, 2, 3}) {
        EXPECT_TRUE(storage->GetTabButton(k)->IsVisible()) << k;
        EXPECT_FALSE(storage->GetTabButton(k)->IsClickEnable()) << k;
    }
    EXPECT_FALSE(storage->GetDeposit()->IsClickEnable()) << "no common warehouse, no money";
    EXPECT_FALSE(storage->GetWithdraw()->IsClickEnable());
}

// On a screen narrower than its art the window is drawn smaller, and its tabs' captions with it: "Común" still
// stands whole in its tab, never cut to "Com...".
TEST_F(WarehouseWindowTest, EveryTabsCaptionStandsWholeAtEveryScreenWidth)
{
    VYR_SKIP_UNLESS_INSTALLED(gui_test::LoadGameFonts(), "the game fonts are not on this machine");
    Rent(0);
    // The accented letter is written as an escape, so the expected text does not depend on how the
    // source file is encoded.
    const wchar_t* const captions[] = {L"1", L"2", L"3", L"Com\u00FAn"};
    for (int width : {1334, 1024, 800}) {
        // Set before Open, and the windows are destroyed at the end of each round, so every width
        // gets a window built for it.
        global->m_iClientWidth = width;
        CMovilAlmacenGui* storage = Open();
        ASSERT_NE(storage, nullptr);
        for (int k = 0; k < 4; ++k)
            for (gui::CButton* tab : {storage->GetTabButton(k), storage->GetActiveTab(k)}) {
                const gui::CStaticBox* caption = tab->GetTextComponent();
                ASSERT_NE(caption, nullptr);
                // The line count catches a caption that wraps, the text below one that is
                // shortened.
                EXPECT_EQ(caption->GetLineCount(), 1) << width << " " << k;
                EXPECT_EQ(caption->GetLine(0), captions[k]) << width << " " << k;
            }
        MovilVentanas_Destruir();
    }
    gui::g_FontMgr.Terminate();
}

TEST_F(WarehouseWindowTest, SaveStoresIntoTheFirstFreeSlotAndAFullContainerRefuses)
{
    // Thirteen items take positions 0 to 12, which leaves 13 as the first free one; sixteen leave
    // none in the second container.
    Rent(0, 13);
    Rent(1, 16);
    CMovilAlmacenGui* storage = Open();
    ASSERT_NE(storage, nullptr);
    struct Row {
        int tab;
        bool sends;
        const char* key;
    };
    // The refusal comes first and moves nothing, so the potions are still in the bag's first cell
    // for the row that sends.
    for (const Row row : {Row{1, false, "DST_WAREHOUSE_FULL"}, Row{0, true, nullptr}}) {
        g_warehouseKeys.clear();
        sender.packets.clear();
        storage->OnTab(storage->GetTabButton(row.tab));
        ASSERT_EQ(storage->GetTab(), row.tab);
        ChoosePotions(storage);
        ASSERT_TRUE(storage->GetAction()->IsVisible()) << row.tab;
        storage->OnAccion(storage->GetAction());
        ASSERT_EQ(Sent(UG_BANK_MOVE_REQ), row.sends ? 1u : 0u) << row.tab;
        // Compared as a whole list: a refusal raises exactly one alarm, and a request that goes
        // out raises none.
        EXPECT_EQ(g_warehouseKeys, row.key ? std::vector<std::string>{row.key} : std::vector<std::string>{});
        if (!row.sends)
            continue;
        // The request is two bytes of opcode, four of NPC, then source place and position, and
        // target place and position: ten in all.
        const auto& move = sender.packets.back();
        ASSERT_EQ(move.size(), 10u);
        EXPECT_EQ(move[2], kWarehouseNpc);
        EXPECT_EQ(move[6], CONTAINER_TYPE_BAG1);
        EXPECT_EQ(move[7], 0);
        EXPECT_EQ(move[8], CONTAINER_TYPE_BANK1);
        EXPECT_EQ(move[9], 13) << "the first free slot";
    }
}

TEST_F(WarehouseWindowTest, TheQuantityKeypadStaysWithinTheStack)
{
    Rent(0);
    CMovilAlmacenGui* storage = Open();
    ASSERT_NE(storage, nullptr);
    ChoosePotions(storage);
    ASSERT_TRUE(storage->GetQuantityButton()->IsVisible()) << "a stack of 20";
    storage->OnCantidad(storage->GetQuantityButton());
    ASSERT_EQ(storage->GetMode(), CMovilAlmacenGui::MODE_QUANTITY);
    // Keys are addressed by index, not by digit: index 1 types 2, index 4 types 5 and index 6
    // types 7.
    const auto key = [storage](int i) { storage->OnTecla(storage->GetKey(i)); };
    key(1); // 2
    key(4); // 5: 25, held to 20
    EXPECT_EQ(storage->GetCurrentValue(), 20u);
    key(9); // <
    EXPECT_EQ(storage->GetCurrentValue(), 2u);
    key(11); // All
    EXPECT_EQ(storage->GetCurrentValue(), 20u);
    // Two deletions take 20 to 2 and then to nothing. With only one, the next key would make 27,
    // which would be held to 20.
    key(9);
    key(9);
    key(6); // 7
    EXPECT_EQ(std::wstring(storage->GetValueText()->GetText()), L"7 / 20");
    // Accepting both leaves the keypad and sends the request; the action button is not needed
    // after it.
    storage->OnAceptar(storage->GetAccept());
    EXPECT_EQ(storage->GetMode(), CMovilAlmacenGui::MODE_NONE);
    ASSERT_EQ(Sent(UG_BANK_MOVE_STACK_REQ), 1u) << "seven of the twenty";
    // The stack move carries its count as the last byte.
    EXPECT_EQ(sender.packets.back().back(), 7);
}

TEST_F(WarehouseWindowTest, TheServersEndClosesItQuietlyAndItsXAsksOnce)
{
    Rent(0);
    CMovilAlmacenGui* storage = Open();
    ASSERT_NE(storage, nullptr);
    CQelSLEventGenerator::SobUpdate(kWarehouseNpc, 0x4000, 5);
    EXPECT_FALSE(storage->EstaAbierta());
    EXPECT_EQ(Sent(UG_BANK_END_REQ), 0u);
    // The window is fetched again after reopening instead of reusing the earlier pointer.
    storage = Open();
    ASSERT_NE(storage, nullptr);
    storage->OnCerrar(storage->GetCloseButton());
    EXPECT_FALSE(storage->EstaAbierta());
    // The packets are not cleared between the two closings, so this count covers both: one request
    // from the X and none from the server's end.
    EXPECT_EQ(Sent(UG_BANK_END_REQ), 1u);
}

} // namespace
