// The trade cart's page against real tables: at an NPC shop the shop's
// messages fill its lines, grey the bag items on its sale side and empty a
// column on the server's success; in a trade the drag onto its right column,
// its arrows and its right click ask the server, and its own column changes
// only with the server's confirmation.
#include "tests/VyrClient/Client/Main/ui/framework/AvatarWorld.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogsTestSupport.h"

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/events/VyrDialogEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrDialogEventId.h"
#include "VyrClient/Client/Main/base/events/VyrShopEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrShopEventId.h"
#include "VyrClient/Client/Main/base/items/EPlace.h"
#include "VyrClient/Client/Main/protocol/core/VyrPacketHandler.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CIconMoveManager.h"
#include "VyrClient/Client/Main/ui/shop/CNPCShop.h"
#include "VyrClient/Client/Main/ui/shop/CTradeCart.h"
#include "VyrClient/Client/Main/ui/touch/MovilVentanas.h"
#include "VyrClient/Client/Main/ui/framework/VyrWindowQuestions.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Creation.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Item.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventDef.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSob.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobAvatarAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobCharacterAttrs.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobItemAttr.h"
#include "VyrShared/VyrWire/VyrGameOpcodes.h"
#include "gui/core/CKey.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CStaticBox.h"
#include "shared/tables/NPCTable.h"
#include "shared/tables/TableContainer.h"
#include "tests/VyrClient/Lib/QelSimulation/SLTestSupport.h"
#include "tools/dialogs/GameScriptWriter.h"
#include "tests/support/WrittenOnce.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// The packet tests below spell these serials out low byte first: kPageNpc appears as 00 1C 00 00,
// kPagePartner as 02 0B 00 00 and kPagePotions as 01 7F 00 00. Changing a value here means
// changing those byte lists too.
constexpr std::uint32_t kPageNpc = 0x1C00, kPagePartner = 0xB02;
constexpr std::uint32_t kPagePotions = 0x7F01, kPageRing = 0x7F02;
// Table rows, not item serials. Buying names a good by its row, while selling and trading name the
// bag item by its serial, so both kinds of number pass through the same serial field of a slot.
constexpr std::uint32_t kPotionRow = 30, kRingRow = 31;

using PageBytes = std::vector<std::uint8_t>;

// Writes sizeof(T) raw bytes at the offset, so the argument's type decides the field's width; that
// is why callers spell out std::uint16_t for two-byte fields. The body must already be long
// enough, as nothing here grows it.
template <typename T>
void PagePut(PageBytes& body, std::size_t at, T value)
{
    std::memcpy(body.data() + at, &value, sizeof value);
}

// The low byte comes first: 0B 10 reads as 0x100B. The packet must hold at least two bytes.
std::uint16_t PageOpcode(const PageBytes& p)
{
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

// Copies the four bytes out instead of casting the pointer, because the fields read this way start
// at offsets such as 2 and 6, which need not be aligned for a 32-bit read.
std::uint32_t PageU32(const PageBytes& p, std::size_t at)
{
    std::uint32_t v = 0;
    std::memcpy(&v, p.data() + at, 4);
    return v;
}

// Tests drive the cart with shop events, packet handlers and mouse keys, then look at three
// things: the cart's own slots and lines, the requests caught in sender.packets, and the dialog
// messages collected in bag. Clear the last two before a step whose output is to be compared
// alone.
class TradeCartPageTest : public dlgtest::GuiFixture
{
protected:
    // Builds from the bottom up: scripts and tables, the managers, the avatar's world, its items,
    // and then the dialogs. The recorder comes last, so nothing sent during this setup lands in
    // bag. A failed ASSERT here keeps the test body from running.
    void SetUp() override
    {
        GuiFixture::SetUp();
        ASSERT_TRUE(
            vyr_tests::WrittenOnce::CopyInto("game set", &vyr_dialogs_tools::GameScriptWriter::WriteGameSet, "."));
        // The tests' totals come from these rows. A potion (30) costs 40, sells for 10, stacks to
        // 20 and is worth 7 points; a ring (31) costs 250, sells for 60 and does not stack. Row 32
        // differs by its Duration_Type of 1, which keeps it out of the cart. Row 1000 is the bag,
        // with 16 places.
        ASSERT_TRUE(dlgtest::WriteTable("CItemTable", "table_item_data",
                                        {{"Tblidx", "Validity_Able", "Name", "Item_Type", "Max_Stack", "Cost",
                                          "Sell_Price", "Icon_Name", "Bag_Size", "Common_Point", "Duration_Type"},
                                         {{"30", "1", "30", "10", "20", "40", "10", "objeto_pocion.png", "0", "7", "0"},
                                          {"31", "1", "31", "2", "1", "250", "60", "objeto_anillo.png", "0", "90", "0"},
                                          {"32", "1", "32", "2", "1", "500", "0", "objeto_anillo.png", "0", "0", "1"},
                                          {"1000", "1", "0", "27", "1", "0", "0", "bolsa.png", "16", "0", "0"}}}));
        tables = std::make_unique<CTableContainer>();
        ASSERT_TRUE(dlgtest::LoadTables(*tables, {{CTableContainer::TABLE_ITEM, "table_item_data"}}));
        // The global is a plain pointer to a container the fixture owns, so TearDown has to clear
        // it before freeing the container.
        g_pTableContainer = tables.get();
        CDialogManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
        CIconMoveManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
        world = std::make_unique<dlgtest::AvatarWorld>();
        static_cast<CQelSobAvatarAttr*>(world->avatar->GetSobAttr())->m_uiKolda = 500;
        // From here on, requests built by the game packet generator end in sender.packets, where
        // the tests compare them byte by byte.
        global->SetGamePacketGenerator(&game);
        // Puts an item into the world through the simulation's own event, so the bag contents the
        // cart looks up are real objects. The parameters are what differs between the items; the
        // other arguments are fixed.
        const auto add = [](std::uint32_t serial, std::uint32_t tblidx, std::uint8_t place, std::uint8_t slot,
                            std::uint8_t stack) {
            sITEM_OPTION_SET options = CQelSobItemAttr::AllBitsOptionSet();
            CQelSLEventGenerator::SobItemAdd(70, serial, tblidx, &options, place, slot, stack, 0, 0, 9, 9, 0, 0, 0,
                                             nullptr, 0, 0, 0);
        };
        // The bag goes in before its contents. The potions then lie in its slot 2, five of them,
        // and the ring in slot 3; the sale lines expected below repeat these slot numbers.
        add(500, 1000, CONTAINER_TYPE_BAGSLOT, 0, 1);
        add(kPagePotions, kPotionRow, CONTAINER_TYPE_BAG1, 2, 5);
        add(kPageRing, kRingRow, CONTAINER_TYPE_BAG1, 3, 1);
        // The shop is created on the heap and handed to the GUI manager, and TearDown just
        // unregisters it. The cart is a member of the fixture instead, so TearDown destroys it
        // explicitly.
        shop = new CNPCShop("NPCShop");
        ASSERT_TRUE(shop->Create());
        CQelPLGuiManager::GetInstance()->AddGui(shop);
        CDialogManager::GetInstance()->RegistDialog(CNPCShop::kDialogId, shop, &CNPCShop::SwitchDialog);
        ASSERT_TRUE(cart.Create());
        // Registered here under the shop id alone. Once a trade has started the cart is found
        // under kTradeDialog, which is why TearDown unregisters both ids.
        CDialogManager::GetInstance()->RegistDialog(CTradeCart::kShopCartDialog, &cart, &CTradeCart::SwitchDialog);
        said = std::make_unique<sltest::Recorder>(std::vector<RWS::CEventId*>{&g_EventDialog});
        // Each payload is copied by value, so it can still be read after the message that carried
        // it is gone.
        said->onMessage = [this](RWS::CMsg& m) {
            if (m.pData)
                bag.push_back(*static_cast<const SVyrEventDialog*>(m.pData));
        };
    }
    // Runs roughly backwards through SetUp. The dialogs are unregistered while their manager still
    // exists, the recorder goes before the cart so that the cart's destruction is not recorded,
    // and both globals are cleared before the objects they point to are freed.
    void TearDown() override
    {
        CDialogManager::GetInstance()->UnRegistDialog(CTradeCart::kTradeDialog);
        CDialogManager::GetInstance()->UnRegistDialog(CTradeCart::kShopCartDialog);
        CDialogManager::GetInstance()->UnRegistDialog(CNPCShop::kDialogId);
        said.reset();
        cart.Destroy();
        global->SetGamePacketGenerator(nullptr);
        world.reset();
        CIconMoveManager::DeleteInstance();
        CDialogManager::DestoryInstance();
        g_pTableContainer = nullptr;
        tables.reset();
        GuiFixture::TearDown();
    }
    // The serials the cart told the bag to grey (1) or give back (2).
    std::vector<std::uint32_t> Told(int type) const
    {
        // Keeps the order of arrival, so comparing the result with a list also checks the order in
        // which items were greyed or given back. Messages between other dialogs are skipped.
        std::vector<std::uint32_t> out;
        for (const SVyrEventDialog& e : bag)
            if (e.iType == type && e.iSrcDialog == 10 && e.iDestDialog == 2)
                out.push_back(e.uiUserData3);
        return out;
    }
    // Reads the text in the total box, so the tests check what the player sees and not just an
    // inner sum. The box is fetched anew on each call, which matters once the cart has been
    // rebuilt.
    std::wstring Total(int side) const { return cart.GetTotalBox(side)->GetText(); }
    // A point eight units inside the slot's corner, measured from the slot's parent. The id is the
    // mouse button: the tests use 0 to drop a dragged icon and 1 for a right click.
    static CKey At(int id, const CRegularSlotGui& slot)
    {
        CKey key;
        key.m_nID = id;
        key.m_fX = static_cast<float>(slot.GetX_fromParent() + 8);
        key.m_fY = static_cast<float>(slot.GetY_fromParent() + 8);
        return key;
    }
    // Feeds the start notice straight to its handler: opcode at 0, partner at 6, a two-byte 500 at
    // 10 and the partner's free places at 12; bytes 2 to 5 stay zero. The last value limits the
    // right column: with 3, slots 0 to 2 accept items and slot 3 is marked.
    void StartTrade(std::uint8_t partnerFree)
    {
        PageBytes start(13, 0);
        PagePut(start, 0, std::uint16_t{GU_TRADE_START_NFY});
        PagePut(start, 6, kPagePartner);
        PagePut(start, 10, std::uint16_t{500});
        start[12] = partnerFree;
        PacketHandler_GSTradeStartNfy(start.data(), static_cast<int>(start.size()));
    }
    // The server's answer to an offer: opcode at 0, item serial at 2, count at 6 and a two-byte
    // 500 at 7. The cart's own column in a trade fills through this and not through the drag.
    void Confirmed(std::uint32_t item, std::uint8_t count)
    {
        PageBytes add(9, 0);
        PagePut(add, 0, std::uint16_t{GU_TRADE_ADD_RES});
        PagePut(add, 2, item);
        add[6] = count;
        PagePut(add, 7, std::uint16_t{500});
        PacketHandler_GSTradeAddRes(add.data(), static_cast<int>(add.size()));
    }

    std::unique_ptr<CTableContainer> tables;
    CQelWorldConcept concepts;
    dlgtest::RecordingSender sender;
    // Holds the address of sender, so sender must stay declared above it.
    CGamePacketGenerator game{&sender};
    std::unique_ptr<dlgtest::AvatarWorld> world;
    CNPCShop* shop = nullptr;
    CTradeCart cart;
    // Merchants are given this struct's address. As a fixture member it is still there when
    // TearDown removes the world. byJob starts at 0, the ordinary shop.
    sNPC_TBLDAT npc{};
    std::vector<SVyrEventDialog> bag;
    // Declared after bag because its callback writes there; members are destroyed in reverse
    // order, so the recorder is gone first.
    std::unique_ptr<sltest::Recorder> said;
};

TEST_F(TradeCartPageTest, TheShopsMessagesFillTheLinesGreyTheSoldItemsAndASuccessEmptiesItsColumn)
{
    CQelSob* merchant = CQelSLEventGenerator::SobNpcCreate(3, kPageNpc, {}, {0, 0, 1}, nullptr, nullptr, 0, 0);
    npc.byJob = 0;
    static_cast<CQelSobNpcAttr*>(merchant->GetSobAttr())->SetNpcTbl(&npc);
    // The first argument picks the step: 0 opens the shop, 2 and 3 add goods to buy, 4 puts a bag
    // item on sale, 5 and 6 report a successful purchase and sale, and 7 closes the shop.
    CVyrEventGenerator::ShopEvent(0, kPageNpc, 0, nullptr, 0, 0, 0, 0);
    ASSERT_EQ(cart.GetTargetSerial(), kPageNpc);
    EXPECT_EQ(cart.GetMode(), CTradeCart::kShopCartDialog);
    EXPECT_TRUE(CDialogManager::GetInstance()->IsOpenDialog(CNPCShop::kDialogId)) << "its page hides the cart";
    EXPECT_EQ(cart.GetTextureType(), CTradeCart::TEXTURE_TYPE_NORMAL);
    EXPECT_TRUE(cart.GetArrow(true, CTradeCart::kLeft, 0)->IsVisible());

    // The fields from type to count are sent with the event; those from side on are what the cart
    // must show afterwards.
    struct Row {
        const char* what;
        int type;
        std::uint32_t serial;
        int tab, pos, count;
        int side, slot;
        std::uint8_t line[3];
        const wchar_t* total;
        bool greys;
    };
    // The rows build on each other and must stay in this order. Buying adds up: 40, then 40 + 250
    // = 290, then 2 x 40 + 250 = 330. Selling replaces the count: 5 x 10 = 50, then 3 x 10 = 30,
    // then 30 + 60 = 90.
    const Row rows[] = {
        {"one potion", 2, kPotionRow, 0, 1, 1, CTradeCart::kLeft, 0, {0, 1, 1}, L"40", false},
        {"a stack of rings: a new line", 3, kRingRow, 1, 4, 1, CTradeCart::kLeft, 1, {1, 4, 1}, L"290", false},
        {"one more potion joins its line", 2, kPotionRow, 0, 1, 1, CTradeCart::kLeft, 0, {0, 1, 2}, L"330", false},
        {"the bag's potions on sale", 4, kPagePotions, 2, 2, 5, CTradeCart::kRight, 0, {1, 2, 5}, L"50", true},
        {"put on sale again: the count replaced",
         4,
         kPagePotions,
         2,
         2,
         3,
         CTradeCart::kRight,
         0,
         {1, 2, 3},
         L"30",
         true},
        {"the ring on sale beside them", 4, kPageRing, 2, 3, 1, CTradeCart::kRight, 1, {1, 3, 1}, L"90", true},
    };
    for (const Row& r : rows) {
        // Without this, Told(1) would also return the items greyed by earlier rows.
        bag.clear();
        // A sale is sent with price 0, so its total has to come from the item table's Sell_Price.
        CVyrEventGenerator::ShopEvent(r.type, r.serial, r.type == 4 ? 0 : (r.serial == kPotionRow ? 40 : 250), nullptr,
                                      r.tab, r.pos, r.count, 0);
        const CRegularSlotGui& slot = cart.Slot(r.side, r.slot);
        EXPECT_EQ(slot.GetSerial(), r.serial) << r.what;
        // The two line types are compared as three raw bytes: tab or bag, position, count. For a
        // sale the first byte is not the event's tab: tab 2 is expected as 1. Reordering the
        // fields of either line breaks this check.
        const std::uint8_t* line = r.side == CTradeCart::kLeft
                                       ? reinterpret_cast<const std::uint8_t*>(&cart.BuyLine(r.slot))
                                       : reinterpret_cast<const std::uint8_t*>(&cart.SellLine(r.slot));
        EXPECT_EQ(PageBytes(line, line + 3), PageBytes(r.line, r.line + 3)) << r.what;
        EXPECT_EQ(slot.GetCount(), r.line[2]) << r.what;
        EXPECT_EQ(Total(r.side), r.total) << r.what;
        // Each sale message greys its item once, including the repeated one that merely changes
        // the count. Bought goods grey nothing.
        EXPECT_EQ(Told(1), r.greys ? std::vector<std::uint32_t>{r.serial} : std::vector<std::uint32_t>{})
            << r.what << ": greyed in the bag";
    }
    EXPECT_TRUE(cart.GetArrow(true, CTradeCart::kLeft, 0)->IsVisible());

    // The buy press sends both lines in slot order.
    ASSERT_TRUE(cart.ClickedBuyButton());
    ASSERT_EQ(sender.packets.size(), 1u);
    // Opcode 0x0FE1, the merchant's serial, the number of lines, then three bytes per line: two
    // potions as 0, 1, 2 and one ring as 1, 4, 1.
    EXPECT_EQ(sender.packets[0], (PageBytes{0xE1, 0x0F, 0x00, 0x1C, 0, 0, 2, 0, 1, 2, 1, 4, 1}));

    // The server's success empties only the column it names; the sale gives the bag items back.
    bag.clear();
    CVyrEventGenerator::ShopEvent(5, kPageNpc, 0, nullptr, 0, 0, 0, 0);
    for (int i = 0; i < CTradeCart::kSlots; ++i)
        EXPECT_EQ(cart.Slot(CTradeCart::kLeft, i).GetSerial(), CTradeCart::kNone) << i;
    EXPECT_EQ(Total(CTradeCart::kLeft), L"0");
    EXPECT_EQ(cart.Slot(CTradeCart::kRight, 0).GetSerial(), kPagePotions) << "the sale still stands";
    // Bought goods were never greyed in the bag, so emptying their column gives nothing back.
    EXPECT_TRUE(Told(2).empty());
    CVyrEventGenerator::ShopEvent(6, kPageNpc, 0, nullptr, 0, 0, 0, 0);
    EXPECT_EQ(cart.Slot(CTradeCart::kRight, 0).GetSerial(), CTradeCart::kNone);
    EXPECT_EQ(cart.Slot(CTradeCart::kRight, 1).GetSerial(), CTradeCart::kNone);
    EXPECT_EQ(Total(CTradeCart::kRight), L"0");
    // Both items come back, in slot order.
    EXPECT_EQ(Told(2), (std::vector<std::uint32_t>{kPagePotions, kPageRing}));

    CVyrEventGenerator::ShopEvent(7, kPageNpc, 0, nullptr, 0, 0, 0, 0);
    EXPECT_FALSE(CDialogManager::GetInstance()->IsOpenDialog(CTradeCart::kShopCartDialog));
    EXPECT_EQ(cart.GetTargetSerial(), CTradeCart::kNone);
}

TEST_F(TradeCartPageTest, AShopLineNeverPassesItsStackAndAPressWithNothingSendsNothing)
{
    CQelSob* merchant = CQelSLEventGenerator::SobNpcCreate(3, kPageNpc, {}, {0, 0, 1}, nullptr, nullptr, 0, 0);
    static_cast<CQelSobNpcAttr*>(merchant->GetSobAttr())->SetNpcTbl(&npc);
    CVyrEventGenerator::ShopEvent(0, kPageNpc, 0, nullptr, 0, 0, 0, 0);
    EXPECT_FALSE(cart.ClickedBuyButton()) << "no lines";
    EXPECT_FALSE(cart.ClickedSellButton()) << "no lines";
    EXPECT_TRUE(sender.packets.empty());
    // Asks for 30 potions where the row's Max_Stack is 20, so the line holds 20 and the rest is
    // dropped.
    CVyrEventGenerator::ShopEvent(3, kPotionRow, 40, nullptr, 0, 1, 30, 0);
    EXPECT_EQ(cart.BuyLine(0).byStack, 20) << "capped at a stack";
    cart.ClickUpButton(cart.GetArrow(true, CTradeCart::kLeft, 0));
    EXPECT_EQ(cart.BuyLine(0).byStack, 20);
    // One less than the full stack: 19 x 40 = 760, which also shows that the arrows refresh the
    // total.
    cart.ClickDownButton(cart.GetArrow(false, CTradeCart::kLeft, 0));
    EXPECT_EQ(cart.BuyLine(0).byStack, 19);
    EXPECT_EQ(Total(CTradeCart::kLeft), L"760");
    // The bag holds five potions: the sale side stops there.
    CVyrEventGenerator::ShopEvent(4, kPagePotions, 0, nullptr, 2, 2, 5, 0);
    // The limit here is the five potions in the bag, not the table's stack of 20.
    cart.ClickUpButton(cart.GetArrow(true, CTradeCart::kRight, 0));
    EXPECT_EQ(cart.SellLine(0).byStack, 5);
    // A right click on the sale line, pressed and let go on it, empties it and gives the potions back.
    bag.clear();
    cart.OnMouseDown(At(1, cart.Slot(CTradeCart::kRight, 0)));
    // Pressed on the sale line but let go on a buy slot. A right click counts when both halves
    // fall on the same slot.
    cart.OnMouseUp(At(1, cart.Slot(CTradeCart::kLeft, 0)));
    EXPECT_EQ(cart.Slot(CTradeCart::kRight, 0).GetSerial(), kPagePotions) << "let go elsewhere: nothing";
    cart.Show(true);
    cart.OnMouseDown(At(1, cart.Slot(CTradeCart::kRight, 0)));
    cart.OnMouseUp(At(1, cart.Slot(CTradeCart::kRight, 0)));
    EXPECT_EQ(cart.Slot(CTradeCart::kRight, 0).GetSerial(), CTradeCart::kNone);
    EXPECT_EQ(Told(2), (std::vector<std::uint32_t>{kPagePotions}));
}

TEST_F(TradeCartPageTest, InATradeThePagesInputAsksTheServerAndItsColumnFollowsTheConfirmations)
{
    StartTrade(3);
    ASSERT_TRUE(cart.IsTrading());
    cart.Show(true);
    EXPECT_FALSE(cart.GetArrow(true, CTradeCart::kLeft, 0)->IsVisible()) << "the partner's counts are his";
    EXPECT_TRUE(cart.Slot(CTradeCart::kRight, 3).IsOnlyUsableIcon()) << "past the partner's free bag space";
    EXPECT_FALSE(cart.Slot(CTradeCart::kRight, 2).IsOnlyUsableIcon());

    // The potions dragged from the bag onto the right column: the offer, and nothing shown yet.
    CIconMoveManager* drag = CIconMoveManager::GetInstance();
    // Picks up four of the five potions from bag slot 2; that 4 is the count expected in the
    // offer. The refused drop on slot 4 leaves them in hand, so the next drop needs no new pickup.
    ASSERT_TRUE(drag->IconMovePickUp(kPagePotions, PLACE_BAGCHILD, 2, 4, nullptr));
    cart.OnMouseUp(At(0, cart.Slot(CTradeCart::kRight, 4)));
    EXPECT_TRUE(sender.packets.empty()) << "a marked slot takes nothing";
    cart.OnMouseUp(At(0, cart.Slot(CTradeCart::kRight, 1)));
    ASSERT_EQ(sender.packets.size(), 1u);
    // The offer's layout: opcode at 0, partner at 2, item at 6, count at 10.
    EXPECT_EQ(PageOpcode(sender.packets[0]), UG_TRADE_ADD_REQ);
    EXPECT_EQ(PageU32(sender.packets[0], 2), kPagePartner);
    EXPECT_EQ(PageU32(sender.packets[0], 6), kPagePotions);
    EXPECT_EQ(sender.packets[0][10], 4);
    EXPECT_EQ(cart.Slot(CTradeCart::kRight, 1).GetSerial(), CTradeCart::kNone);

    // The server's confirmation shows them first in the column, greyed in the bag, and ends the drag.
    Confirmed(kPagePotions, 4);
    // The potions were dropped on slot 1 but appear in slot 0: the confirmation fills the column
    // from the top, wherever the icon was let go.
    EXPECT_EQ(cart.Slot(CTradeCart::kRight, 0).GetSerial(), kPagePotions);
    EXPECT_EQ(cart.Slot(CTradeCart::kRight, 0).GetCount(), 4u);
    EXPECT_EQ(Told(1), (std::vector<std::uint32_t>{kPagePotions}));
    EXPECT_FALSE(drag->IsPickedUp());

    // The up arrow asks for one more while the bag holds it; the right click withdraws.
    sender.packets.clear();
    cart.ClickUpButton(cart.GetArrow(true, CTradeCart::kRight, 0));
    ASSERT_EQ(sender.packets.size(), 1u);
    // The last byte is the new total wanted, 4 + 1 = 5, and not the step of one.
    EXPECT_EQ(sender.packets[0], (PageBytes{0x0B, 0x10, 0x02, 0x0B, 0, 0, 0x01, 0x7F, 0, 0, 5}));
    EXPECT_EQ(cart.Slot(CTradeCart::kRight, 0).GetCount(), 4u) << "until the server counts";
    sender.packets.clear();
    cart.OnMouseDown(At(1, cart.Slot(CTradeCart::kRight, 0)));
    cart.OnMouseUp(At(1, cart.Slot(CTradeCart::kRight, 0)));
    ASSERT_EQ(sender.packets.size(), 1u);
    // A withdrawal names the partner and the item and carries no count. Unlike at the shop, where
    // the same click empties the line at once, here it sends a request.
    EXPECT_EQ(sender.packets[0], (PageBytes{0x0A, 0x10, 0x02, 0x0B, 0, 0, 0x01, 0x7F, 0, 0}));

    // Bag money in hand goes down on the money button as the new total offer.
    sender.packets.clear();
    // Money has no item serial or slot, so both are passed as 0xFFFFFFFF and the amount travels as
    // the count. The 120 fits the purse of 500 given in SetUp.
    ASSERT_TRUE(drag->IconMovePickUp(0xFFFFFFFF, PLACE_SUBBAG_KOLDA, 0xFFFFFFFF, 120, nullptr));
    cart.ClickedKoldaButton();
    ASSERT_EQ(sender.packets.size(), 1u);
    EXPECT_EQ(sender.packets[0], (PageBytes{0x0C, 0x10, 0x02, 0x0B, 0, 0, 120, 0, 0, 0}));
}

// The bags open with the cart, at the shop as in a trade, so that their items can be put on its sale
// side or offered. With the touch windows the bags are the touch inventory, which keeps away from the
// shop: the shop's own sale tab sells there.
TEST_F(TradeCartPageTest, TheCartOpensTheBagsAtTheShopAndAtATrade)
{
    dlgtest::WriteDialogPage("gui/Plain.frm", 200, 200);
    // A plain dialog registered under the first bag's id is enough for the manager to report a bag
    // as open. It is a local, so it must be unregistered, removed and destroyed before the test
    // returns.
    dlgtest::PlainDialog bag0("Bag0");
    ASSERT_EQ(bag0.Create(), 1);
    CQelPLGuiManager::GetInstance()->AddGui(&bag0);
    CDialogManager* dialogs = CDialogManager::GetInstance();
    dialogs->RegistDialog(DIALOG_BAG_FIRST, &bag0, &dlgtest::PlainDialog::SwitchDialog);
    CQelSob* merchant = CQelSLEventGenerator::SobNpcCreate(3, kPageNpc, {}, {0, 0, 1}, nullptr, nullptr, 0, 0);
    static_cast<CQelSobNpcAttr*>(merchant->GetSobAttr())->SetNpcTbl(&npc);
    struct Row {
        const char* what;
        bool trade, touch;
    };
    for (const Row& r : {Row{"the shop's start", false, false}, Row{"the trade's start", true, false},
                         Row{"the touch shop's start", false, true}}) {
        // Each pass starts with the bags closed, or a bag left open by the previous row would
        // satisfy the check below.
        dialogs->SwitchBag(0);
        dialogs->RegistTouchLayer(r.touch ? &TouchWindows_Taker() : nullptr);
        ASSERT_EQ(dialogs->IsBagOpen(), 0) << r.what;
        if (r.trade)
            StartTrade(12);
        else
            CVyrEventGenerator::ShopEvent(0, kPageNpc, 0, nullptr, 0, 0, 0, 0);
        if (r.touch) {
            EXPECT_TRUE(dialogs->IsOpenDialog(CNPCShop::kDialogId)) << r.what;
            EXPECT_FALSE(TouchWindows_Taker().IsInventoryShown()) << r.what;
            EXPECT_EQ(dialogs->IsBagOpen(), 0) << r.what;
        } else {
            EXPECT_EQ(dialogs->IsBagOpen(), 1) << r.what;
        }
        // The shop rows are closed by event 7; the trade row sends no closing message before the
        // next pass.
        if (!r.trade)
            CVyrEventGenerator::ShopEvent(7, kPageNpc, 0, nullptr, 0, 0, 0, 0);
    }
    // The last row leaves the touch layer registered, so the manager has to let go of it before
    // the touch windows are destroyed.
    dialogs->RegistTouchLayer(nullptr);
    MovilVentanas_Destruir();
    dialogs->SwitchBag(0);
    dialogs->UnRegistDialog(DIALOG_BAG_FIRST);
    CQelPLGuiManager::GetInstance()->RemoveGui(&bag0);
    bag0.Destroy();
}

// The tournament merchant's cart is built from its own scripts and prices its goods in points; a trade
// right after it rebuilds the ordinary cart and still trades. A good bought for a time never enters it.
TEST_F(TradeCartPageTest, ATournamentMerchantsCartPricesInPointsAndATradeAfterItRebuildsTheOrdinaryOne)
{
    CQelSob* merchant = CQelSLEventGenerator::SobNpcCreate(3, kPageNpc, {}, {0, 0, 1}, nullptr, nullptr, 0, 0);
    // Job 36 is what selects the tournament cart. It has to be set before the shop opens, as the
    // opening event chooses the texture type.
    npc.byJob = 36;
    static_cast<CQelSobNpcAttr*>(merchant->GetSobAttr())->SetNpcTbl(&npc);
    // Declared before the recorder whose callback holds a reference to it, so it outlives that
    // recorder.
    std::vector<SVyrEventCommercialExtendCommand> timed;
    sltest::Recorder extend({&g_EventCommercialExtendCommand});
    extend.onMessage = [&timed](RWS::CMsg& m) {
        if (m.pData)
            timed.push_back(*static_cast<const SVyrEventCommercialExtendCommand*>(m.pData));
    };
    CVyrEventGenerator::ShopEvent(0, kPageNpc, 0, nullptr, 0, 0, 0, 0);
    ASSERT_EQ(cart.GetTextureType(), CTradeCart::TEXTURE_TYPE_TOURNAMENT);
    ASSERT_NE(cart.GetTotalBox(CTradeCart::kLeft), nullptr) << "rebuilt whole";
    CVyrEventGenerator::ShopEvent(2, kPotionRow, 40, nullptr, 0, 1, 3, 0);
    // 3 x 7 points = 21. The price of 40 sent with the event is not used; by that price the total
    // would be 120.
    EXPECT_EQ(Total(CTradeCart::kLeft), L"21") << "three at seven points";
    CVyrEventGenerator::ShopEvent(2, 32, 500, nullptr, 0, 5, 1, 0);
    // Row 32 has Duration_Type 1. The message is the same kind that added the potions, yet slot 1
    // stays empty and one extension command is sent instead.
    EXPECT_EQ(cart.Slot(CTradeCart::kLeft, 1).GetSerial(), CTradeCart::kNone) << "a timed good stays out";
    EXPECT_EQ(timed.size(), 1u) << "its purchase goes to the extension dialog";
    CVyrEventGenerator::ShopEvent(7, kPageNpc, 0, nullptr, 0, 0, 0, 0);

    StartTrade(12);
    EXPECT_EQ(cart.GetTextureType(), CTradeCart::TEXTURE_TYPE_NORMAL);
    EXPECT_TRUE(cart.IsTrading());
    // The rebuild keeps the same cart object and registers it under the trade's id, so pointers to
    // the cart stay good.
    EXPECT_EQ(CDialogManager::GetInstance()->GetDialog(CTradeCart::kTradeDialog), &cart);
    // No drag came before this: the confirmation alone is enough to fill the column.
    Confirmed(kPagePotions, 2);
    EXPECT_EQ(cart.Slot(CTradeCart::kRight, 0).GetSerial(), kPagePotions) << "the rebuilt page trades";
}

} // namespace
