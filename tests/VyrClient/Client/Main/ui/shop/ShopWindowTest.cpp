// The NPC shop against its tables: an open shop lists its merchant's goods
// and the three service tabs, buys the chosen line from its NPC, pays the
// repairs to that NPC, and its end confirmation clears it.
#include "tests/VyrClient/Client/Main/ui/framework/AvatarWorld.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogsTestSupport.h"
#include "tests/VyrClient/Client/Main/ui/shop/ShopTestFixture.h"

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/text/VyrLogicText.h"
#include "VyrClient/Client/Main/logic/VyrItemProc.h"
#include "VyrClient/Client/Main/protocol/core/VyrPacketHandler.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Creation.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Item.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobItemAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobCharacterAttrs.h"
#include "VyrShared/VyrWire/CQelBodyWriter.h"
#include "VyrShared/VyrWire/packets/VyrShopPackets.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/game/VyrGameDialogsLink.h"
#include "VyrClient/Client/Main/ui/shop/CNPCShop.h"
#include "VyrClient/Client/Main/ui/framework/CInfoWndManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/item/CMovilInfoItemGui.h"
#include "VyrClient/Client/Main/ui/touch/MovilVentanas.h"
#include "gui/core/CGUIManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrShared/VyrWire/VyrGameOpcodes.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CStaticBox.h"
#include "gui/widgets/CTabButton.h"
#include "shared/tables/NPCTable.h"
#include "shared/tables/TableContainer.h"
#include "engine/RtPortImage.h"
#include "engine/RwImage.h"
#include "tests/support/BgraPng.h"
#include "tools/dialogs/GameScriptWriter.h"
#include "gui/core/CResourceManager.h"
#include "tools/tables/TableWriter.h"
#include "tests/support/WrittenOnce.h"

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// Runs the NPC shop from its tables to its packets: the written rows are loaded, a shop is opened
// for an NPC, and the goods, tabs, prices and requests that result are checked. Some tests open it
// directly with OpenShop; others feed a serialised start reply to the packet handler, which also
// settles the kind of shop. Closing takes two steps throughout, since the close button sends a
// request and ShopEvent 7, the end confirmation, clears the window. The touch layout and the
// hidden script-built face are two views of the same goods, and each has its own tests.
constexpr std::uint32_t kShopNpc = 77;

// Copies four bytes out instead of casting the pointer, so the offset need not be aligned. The
// caller makes sure that the packet reaches at least four bytes past it.
std::uint32_t ShopU32(const std::vector<std::uint8_t>& p, std::size_t at)
{
    std::uint32_t v = 0;
    std::memcpy(&v, p.data() + at, 4);
    return v;
}

class ShopWindowTest : public shoptest::ShopFixture
{
protected:
    // Writes the texts and tables before StartWorld loads them, and adds the window once the
    // dialog manager exists. Tests that need other goods write the same files again and load them
    // into a new container.
    void SetUp() override
    {
        ShopFixture::SetUp();
        vyr_tables::TextData texts;
        // Two categories are used: 3 for item names and 4 for tab names. The merchant row's
        // Tab_Name of 1 therefore becomes "Comida".
        texts.categories[3] = {{30, "T\u00E9 verde"}, {31, "Anillo de cobre"}};
        texts.categories[4] = {{1, "Comida"}};
        ASSERT_TRUE(WriteTexts(texts));
        ASSERT_TRUE(dlgtest::WriteTable("CItemTable", "table_item_data",
                                        {{"Tblidx", "Validity_Able", "Name", "Item_Type", "Max_Stack", "Cost",
                                          "Sell_Price", "Icon_Name", "Bag_Size"},
                                         {{"30", "1", "30", "10", "20", "40", "10", "objeto_pocion.png", "0"},
                                          {"31", "1", "31", "2", "1", "250", "60", "objeto_anillo.png", "0"},
                                          {"1000", "1", "0", "27", "1", "0", "0", "bolsa.png", "16"}}}));
        // Merchant row 30 and item row 30 share a number but not a table: the NPC points to the
        // merchant row, and that row lists items 30 and 31.
        ASSERT_TRUE(
            dlgtest::WriteTable("CMerchantTable", "table_merchant_data",
                                {{"Tblidx", "Tab_Name", "Item_Tblidx_1", "Item_Tblidx_2"}, {{"30", "1", "30", "31"}}}));
        ASSERT_TRUE(StartWorld({{CTableContainer::TABLE_TEXT_ALL, "table_text_all_data"},
                                {CTableContainer::TABLE_ITEM, "table_item_data"},
                                {CTableContainer::TABLE_MERCHANT, "table_merchant_data"}}));
        ASSERT_TRUE(AddWindow(shop, "NPCShop"));
        // Paired with the call in TearDown, which unlinks before the fixture takes the windows and
        // the dialog manager away.
        Vyr_LinkItemMoveDialogs(true);
        // Job 0 is the plain merchant. Tests that need a tournament merchant change this field
        // before the shop is opened.
        npc.byJob = 0;
        npc.amerchant_Tblidx[0] = 30;
    }
    void TearDown() override
    {
        Vyr_LinkItemMoveDialogs(false);
        ShopFixture::TearDown();
    }

    CNPCShop* shop = nullptr;
    // A member and not a local, because OpenShop and the NPC objects are handed its address and it
    // has to last as long as the test. The empty braces leave the remaining merchant entries at
    // zero, so a test gets just the goods tabs it names.
    sNPC_TBLDAT npc{};
};

TEST_F(ShopWindowTest, AnOpenShopListsItsGoodsAndItsServiceTabsAndBuysTheChosenLine)
{
    // One merchant row gives one goods tab, and the shop adds the three service tabs after it,
    // which makes four.
    shop->OpenShop(kShopNpc, &npc);
    EXPECT_TRUE(CDialogManager::GetInstance()->IsOpenDialog(CNPCShop::kDialogId));
    ASSERT_EQ(shop->GetMvTabs().size(), 4u);
    const wchar_t* labels[] = {L"Comida", L"Vender", L"Reparar", L"Revelar"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(shop->GetMvTabs()[i].wstrLabel, labels[i]) << i;
    ASSERT_EQ(shop->GetMvEntries().size(), 2u);
    EXPECT_EQ(shop->GetMvEntries()[0].uiPrice, 40u);
    EXPECT_EQ(shop->GetMvEntries()[0].iCount, 20) << "as many as a stack holds";
    EXPECT_TRUE(shop->GetMvCell(1)->IsVisible());
    // Two goods fill cells 0 and 1, so the third cell must be hidden rather than left empty on the
    // screen.
    EXPECT_FALSE(shop->GetMvCell(2)->IsVisible());

    // Choosing a cell starts the count at one; the two presses raise it to three, and at 40 each
    // the total is 120.
    shop->MovilOnCelda(shop->GetMvCell(0));
    shop->MovilOnMas();
    shop->MovilOnMas();
    EXPECT_EQ(shop->GetMvCount(), 3);
    EXPECT_EQ(std::wstring(shop->GetMvTotal()->GetText()), L"Total: 120");
    shop->MovilOnAccion();
    ASSERT_EQ(sender.packets.size(), 1u);
    // The opcode comes first, 0x0FE1 low byte first, then the NPC's serial in four bytes; the last
    // byte is the count of three.
    EXPECT_EQ(sender.packets[0], (std::vector<std::uint8_t>{0xE1, 0x0F, kShopNpc, 0, 0, 0, 1, 0, 0, 3}));

    // The confirmation keeps the goods chosen, one piece again.
    CVyrEventGenerator::ShopEvent(5, kShopNpc, 0, nullptr, 0, 0, 0, 0);
    shop->Update(0.0f);
    EXPECT_EQ(shop->GetMvSelection(), 0);
    EXPECT_EQ(shop->GetMvCount(), 1);
}

// A road finds a bag item's cell on the sale tab by the item, wherever the bag holds it; the goods' cells
// list no bag item.
TEST_F(ShopWindowTest, TheSaleTabsCellOfABagItemIsFoundByItsHandle)
{
    constexpr std::uint32_t kTea = 0x7B00, kRing = 0x7B01;
    // Puts an item with the avatar, whose handle is 70. Place and slot say where it lies, and the
    // serial is the handle the shop later searches by.
    const auto add = [](std::uint32_t serial, std::uint32_t tblidx, std::uint8_t place, std::uint8_t slot) {
        sITEM_OPTION_SET options = CQelSobItemAttr::AllBitsOptionSet();
        CQelSLEventGenerator::SobItemAdd(70, serial, tblidx, &options, place, slot, 1, 0, 0, 9, 9, 0, 0, 0, nullptr, 0,
                                         0, 0);
    };
    // The bag comes before its contents: item 1000 takes the first bag slot and opens BAG1 with 16
    // places, so slots 2 and 5 exist for the ring and the tea.
    add(500, 1000, CONTAINER_TYPE_BAGSLOT, 0);
    add(kRing, 31, CONTAINER_TYPE_BAG1, 2);
    add(kTea, 30, CONTAINER_TYPE_BAG1, 5);
    shop->OpenShop(kShopNpc, &npc);
    // The goods' tab does list item 30, the tea's own table index. Finding no cell here shows that
    // the search goes by handle and not by the kind of item.
    EXPECT_EQ(shop->MobileCellOf(kTea), nullptr) << "the goods' tab";
    shop->MovilOnTab(shop->GetMvTabButton(1));
    ASSERT_EQ(shop->GetMvTab(), 1);
    // Two entries and not three: the bag itself is not offered for sale.
    ASSERT_EQ(shop->GetMvEntries().size(), 2u);
    // The ring was added first and also lies first, in slot 2, so it takes cell 0. The tea in slot
    // 5 follows in cell 1, because empty slots get no cell.
    EXPECT_EQ(shop->MobileCellOf(kRing), shop->GetMvCell(0));
    EXPECT_EQ(shop->MobileCellOf(kTea), shop->GetMvCell(1)) << "the bag's order, past its empty slots";
    EXPECT_EQ(shop->MobileCellOf(0x7B02), nullptr) << "an item the bag does not hold";
}

TEST_F(ShopWindowTest, ARepairAtTheOpenShopIsPaidToItsNpc)
{
    shop->OpenShop(kShopNpc, &npc);
    // The call names a place and a slot but no NPC. The serial in the packet has to come from the
    // open shop, which is why the shop is opened first.
    ASSERT_TRUE(Logic_ItemRepairProc(6, 3));
    ASSERT_EQ(sender.packets.size(), 1u);
    EXPECT_EQ(sender.Opcode(0), UG_ITEM_REPAIR_REQ);
    // After the opcode come the NPC in bytes 2 to 5, then the place and the slot, one byte each.
    EXPECT_EQ(ShopU32(sender.packets[0], 2), kShopNpc);
    EXPECT_EQ(sender.packets[0][6], 6);
    EXPECT_EQ(sender.packets[0][7], 3);
}

TEST_F(ShopWindowTest, TheEndConfirmationClosesAndClearsTheShop)
{
    shop->OpenShop(kShopNpc, &npc);
    // Moving to the sale tab first means that the end has to clear a shop which is no longer on
    // its opening tab. The avatar carries nothing here, so the list is empty.
    shop->MovilOnTab(shop->GetMvTabButton(1));
    EXPECT_EQ(shop->GetMvTab(), 1);
    EXPECT_TRUE(shop->GetMvEntries().empty()) << "nothing to sell";
    shop->ClickedCloseButton();
    ASSERT_EQ(sender.packets.size(), 1u);
    // The request is the bare opcode, 0x0FE3, with no NPC behind it.
    EXPECT_EQ(sender.packets[0], (std::vector<std::uint8_t>{0xE3, 0x0F}));
    CVyrEventGenerator::ShopEvent(7, 0, 0, nullptr, 0, 0, 0, 0);
    EXPECT_FALSE(CDialogManager::GetInstance()->IsOpenDialog(CNPCShop::kDialogId));
    EXPECT_EQ(shop->GetNPCSerial(), CNPCShop::kNone);
    EXPECT_TRUE(shop->GetMvTabs().empty());
}

// A tap on a cell opens the goods' information beside the shop, not over a
// backdrop across the screen: the next tap on another cell chooses it.
TEST_F(ShopWindowTest, TheTapAfterAShopCellReachesTheShop)
{
    gui::CGUIManager* g = CQelPLGuiManager::GetInstance()->GetGuiManager();
    // The makers are linked before the manager is created, and the end of the test undoes both, so
    // that later tests do not find them still linked.
    CInfoWndManager::LinkMakers(Vyr_GameInfoWndMakers());
    ASSERT_TRUE(CInfoWndManager::CreateInstance());
    shop->OpenShop(kShopNpc, &npc);
    // Sends the press through the GUI manager at the middle of the component, so whatever lies on
    // top at that point receives it. Calling the shop's own handler would pass even with another
    // window in the way.
    auto tap = [g](gui::CComponent* c) {
        const CRectangle r = c->GetScreenRect();
        const int x = (r.left + r.right) / 2, y = (r.top + r.bottom) / 2;
        g->OnMouseMove(0, x, y);
        g->OnMouseDown(0, x, y, 0, false);
        g->OnMouseUp(0, x, y, 0);
    };
    tap(shop->GetMvCell(0));
    ASSERT_EQ(shop->GetMvSelection(), 0);
    ASSERT_NE(CMovilInfoItemGui::Existing(), nullptr);
    EXPECT_TRUE(CMovilInfoItemGui::Existing()->EstaAbierta()) << "the goods' information is shown";
    // This tap is the point of the test: the information window from the first tap is still open,
    // and it must not swallow the press.
    tap(shop->GetMvCell(1));
    EXPECT_EQ(shop->GetMvSelection(), 1) << "the second tap chose the second cell";
    EXPECT_EQ(CMovilInfoItemGui::Existing()->GetMode(), 3) << "the information follows the choice";
    tap(shop->GetMvTabButton(1));
    EXPECT_EQ(shop->GetMvTab(), 1) << "a tab too answers the first tap";
    // Takes down what this test set up beyond the fixture: the information manager, the touch
    // windows and the linked makers, which are replaced by an empty set.
    CInfoWndManager::DeleteInstance();
    MovilVentanas_Destruir();
    CInfoWndManager::LinkMakers({});
}

} // namespace

namespace {

// A shop is ended with the request of the shop that opened it: the NPC shop's
// start reply with the shop's end (4067), the event-item shop's with its own
// (4182), whatever the NPC's job; a tournament merchant's shop is an
// event-item shop either way.
TEST_F(ShopWindowTest, EachShopIsEndedWithTheRequestOfTheReplyThatOpenedIt)
{
    // The replies name the merchant by his serial, so he has to exist before the first one is fed.
    // He is given the address of npc, and the loop below changes the job in that same row.
    CQelSob* merchant = CQelSLEventGenerator::SobNpcCreate(3, kShopNpc, {}, {0, 0, 1}, nullptr, nullptr, 0, 0);
    ASSERT_NE(merchant, nullptr);
    static_cast<CQelSobNpcAttr*>(merchant->GetSobAttr())->SetNpcTbl(&npc);
    // Turns a reply into wire bytes and hands them to its handler, so the shop opens along the
    // same path as for a received packet. It works for both reply types because each has a handle
    // and a result code.
    const auto feed = [](auto&& reply, void (*handler)(void*, int)) {
        reply.handle = kShopNpc;
        reply.wResultCode = 500;
        CQelBodyWriter writer;
        reply.Write(writer);
        std::vector<std::uint8_t> body(writer.Bytes().begin(), writer.Bytes().end());
        handler(body.data(), static_cast<int>(body.size()));
    };
    struct Case {
        const char* what;
        bool eventShopReply;
        std::uint8_t job;
        std::vector<std::uint8_t> end;
    };
    // E3 0F is 0x0FE3, or 4067, and 56 10 is 0x1056, or 4182. The fourth case has the NPC shop's
    // reply but job 36, so there the job decides. The last repeats the first, to show that the
    // event shops in between leave nothing behind.
    const Case cases[] = {
        {"the NPC shop of a plain merchant", false, 0, {0xE3, 0x0F}},
        {"the event-item shop of a plain merchant", true, 0, {0x56, 0x10}},
        {"the event-item shop of a tournament merchant", true, 60, {0x56, 0x10}},
        {"a tournament merchant's shop reply", false, 36, {0x56, 0x10}},
        {"the NPC shop again after an event-item shop", false, 0, {0xE3, 0x0F}},
    };
    for (const Case& c : cases) {
        npc.byJob = c.job;
        if (c.eventShopReply)
            feed(sGU_SHOP_EVENTITEM_START_RES{}, &PacketHandler_GSNPCEventShopStartRes);
        else
            feed(sGU_SHOP_START_RES{}, &PacketHandler_GSNPCShopStartRes);
        ASSERT_EQ(shop->GetNPCSerial(), kShopNpc) << c.what;
        // Clears whatever was recorded while opening, so the single packet counted below belongs
        // to the close button.
        sender.packets.clear();
        shop->ClickedCloseButton();
        ASSERT_EQ(sender.packets.size(), 1u) << c.what;
        EXPECT_EQ(sender.packets[0], c.end) << c.what;
        // The shop must be back to no NPC before the next round; otherwise the serial check there
        // could pass on this round's value.
        CVyrEventGenerator::ShopEvent(7, 0, 0, nullptr, 0, 0, 0, 0);
        EXPECT_EQ(shop->GetNPCSerial(), CNPCShop::kNone) << c.what;
    }
}

} // namespace

namespace {

// The script-built face under the touch layout: after the start reply its tab button holds the merchants'
// tabs and its six hidden panels the first tab's first page of goods (icon, name and price); a tab change
// shows that tab's, the page buttons move through the pages that hold goods, and a tab whose only goods
// stand at the last position has six pages but no page after the first to go to.
TEST_F(ShopWindowTest, TheHiddenFacesPanelsCarryATabsGoodsAndItsPageButtonsMoveThem)
{
    vyr_tables::TextData texts;
    texts.categories[4] = {{1, "Comida"}, {2, "Raros"}};
    // Starts with the header alone; the loop further down adds the eight item rows.
    vyr_tables::TableData items{
        {"Tblidx", "Validity_Able", "Name", "Item_Type", "Max_Stack", "Cost", "Sell_Price", "Icon_Name"}, {}};
    // SetUp's merchant table has two item columns. This one needs the full width of a tab, since
    // the second tab's good stands in its last column.
    std::vector<std::string> merchants{"Tblidx", "Tab_Name"};
    for (int p = 1; p <= CNPCShop::kGoodsPerTab; ++p)
        merchants.push_back("Item_Tblidx_" + std::to_string(p));
    // The rows begin with the merchant index and the tab's text number, so the first good lands in
    // the third column. A "0" marks a position without goods.
    std::vector<std::string> food{"31", "1"}, rare{"32", "2"};
    for (int p = 0; p < CNPCShop::kGoodsPerTab; ++p) {
        // Seven goods on the first tab: a whole page and one on the next; the second tab's one good is last.
        food.push_back(p < 7 ? std::to_string(40 + p) : "0");
        rare.push_back(p == CNPCShop::kGoodsPerTab - 1 ? "47" : "0");
    }
    // Index, name and price all follow k, so a panel can be checked from one number: good 6 is
    // item 46, "Objeto 6", at 160.
    for (int k = 0; k < 8; ++k) {
        texts.categories[3].push_back({static_cast<std::uint32_t>(40 + k), "Objeto " + std::to_string(k)});
        items.rows.push_back({std::to_string(40 + k), "1", std::to_string(40 + k), "10", "20",
                              std::to_string(100 + 10 * k), "10", "objeto_pocion.png"});
    }
    ASSERT_TRUE(
        vyr_tables::CTableWriter::WriteFile("table_text_all_data.rdf", vyr_tables::CTableWriter::TextToBinary(texts)));
    // The goods' one icon.
    ASSERT_TRUE(RwImageRegisterImageFormat("png", RtPNGImageRead, RtPNGImageWrite));
    std::filesystem::create_directories("texture/gui/icon");
    ASSERT_TRUE(
        writeBgraPng("texture/gui/icon/objeto_pocion.png", std::vector<std::uint8_t>(16 * 16 * 4, 255), 16, 16));
    ASSERT_TRUE(dlgtest::WriteTable("CItemTable", "table_item_data", items));
    ASSERT_TRUE(dlgtest::WriteTable("CMerchantTable", "table_merchant_data", {merchants, {food, rare}}));
    // The new container is filled first, then the global pointer moves to it, and only then does
    // the assignment to tables destroy the old one. In another order the global could point to a
    // freed container for a moment.
    auto goods = std::make_unique<CTableContainer>();
    ASSERT_TRUE(dlgtest::LoadTables(*goods, {{CTableContainer::TABLE_TEXT_ALL, "table_text_all_data"},
                                             {CTableContainer::TABLE_ITEM, "table_item_data"},
                                             {CTableContainer::TABLE_MERCHANT, "table_merchant_data"}}));
    g_pTableContainer = goods.get();
    tables = std::move(goods);
    // Two merchant rows make two goods tabs; row 30 from SetUp is replaced.
    npc.amerchant_Tblidx[0] = 31;
    npc.amerchant_Tblidx[1] = 32;
    CQelSob* merchant = CQelSLEventGenerator::SobNpcCreate(3, kShopNpc, {}, {0, 0, 1}, nullptr, nullptr, 0, 0);
    ASSERT_NE(merchant, nullptr);
    static_cast<CQelSobNpcAttr*>(merchant->GetSobAttr())->SetNpcTbl(&npc);
    sGU_SHOP_START_RES reply{};
    reply.handle = kShopNpc;
    reply.wResultCode = 500;
    CQelBodyWriter writer;
    reply.Write(writer);
    std::vector<std::uint8_t> body(writer.Bytes().begin(), writer.Bytes().end());
    PacketHandler_GSNPCShopStartRes(body.data(), static_cast<int>(body.size()));
    ASSERT_EQ(shop->GetNPCSerial(), kShopNpc);

    // The face's parts are reached by their script names. The casts give null for a missing part
    // or one of another kind, and the asserts stop the test before it is used.
    auto* tabs = dynamic_cast<gui::CTabButton*>(shop->GetComponent("TabButton"));
    auto* previous = dynamic_cast<gui::CButton*>(shop->GetComponent("PrePageButton"));
    auto* next = dynamic_cast<gui::CButton*>(shop->GetComponent("NextPageButton"));
    ASSERT_NE(tabs, nullptr);
    ASSERT_NE(previous, nullptr);
    ASSERT_NE(next, nullptr);
    // Two and not five: this button holds the goods tabs alone, without the service tabs that the
    // touch layout puts beside them.
    EXPECT_EQ(tabs->GetButtonCount(), 2);
    EXPECT_FALSE(tabs->IsVisible()) << "the touch layout hides the face";
    // What panel `i` shows: the good `k` (its icon, name and price) or nothing (-1).
    const auto panelShows = [this](int i, int k) {
        SCOPED_TRACE("panel " + std::to_string(i));
        // An empty panel must have lost its serial, its name and its price. Checking all three
        // catches one that keeps part of the previous tab's goods.
        if (k < 0) {
            EXPECT_EQ(shop->GetPanelSlot(i).GetSerial(), CRegularSlotGui::INVALID_SERIAL);
            EXPECT_EQ(std::wstring(shop->GetPanelName(i)->GetText()), L"");
            EXPECT_EQ(std::wstring(shop->GetPanelPrice(i)->GetText()), L"");
            return;
        }
        // For a good on sale the slot's serial is the item's table index, so good 0 gives 40.
        EXPECT_EQ(shop->GetPanelSlot(i).GetSerial(), static_cast<unsigned int>(40 + k));
        EXPECT_NE(shop->GetPanelSlot(i).GetTexture(), nullptr) << "its icon";
        EXPECT_EQ(shop->GetPanelSlot(i).GetPrice(), static_cast<unsigned int>(100 + 10 * k));
        EXPECT_EQ(std::wstring(shop->GetPanelName(i)->GetText()), L"Objeto " + std::to_wstring(k));
        // The expected text comes from the game's own price formatter, so the test does not depend
        // on how digits are grouped.
        EXPECT_EQ(std::wstring(shop->GetPanelPrice(i)->GetText()), Logic_FormatKold(100 + 10 * k));
        EXPECT_FALSE(shop->GetPanelName(i)->IsVisible()) << "filled under the touch layout, not shown";
        ASSERT_NE(shop->GetPanelSlot(i).GetCountLabel(), nullptr);
        EXPECT_FALSE(shop->GetPanelSlot(i).GetCountLabel()->IsVisible()) << "nor its slot's count";
        EXPECT_FALSE(shop->GetPanelOneTimes(i)->IsVisible()) << "an ordinary shop's goods need nothing";
    };
    EXPECT_EQ(shop->GetCurrentTab(), 0);
    EXPECT_EQ(shop->GetCurrentPage(), 0);
    for (int i = 0; i < CNPCShop::kPanels; ++i)
        panelShows(i, i);
    // The second tab, then the first again.
    tabs->SelectTab(1, 1);
    EXPECT_EQ(shop->GetCurrentTab(), 1);
    // Pages are counted up to the last position that holds a good, not by the number of goods, so
    // one good at the very end gives six pages.
    EXPECT_EQ(shop->GetPageCount_of_CurTab(), 6) << "the one good stands on the last page";
    for (int i = 0; i < CNPCShop::kPanels; ++i)
        panelShows(i, -1);
    EXPECT_FALSE(previous->IsClickEnable());
    EXPECT_FALSE(next->IsClickEnable()) << "the second page holds nothing";
    // The handler is called directly although the button is disabled, so it has to refuse the move
    // itself.
    shop->ClickedNextPageButton();
    EXPECT_EQ(shop->GetCurrentPage(), 0);

    tabs->SelectTab(0, 1);
    EXPECT_EQ(shop->GetCurrentTab(), 0);
    // Seven goods at six to a page need two pages.
    EXPECT_EQ(shop->GetPageCount_of_CurTab(), 2);
    for (int i = 0; i < CNPCShop::kPanels; ++i)
        panelShows(i, i);
    EXPECT_FALSE(previous->IsClickEnable());
    EXPECT_TRUE(next->IsClickEnable());
    shop->ClickedNextPageButton();
    EXPECT_EQ(shop->GetCurrentPage(), 1);
    // Good 6 is alone on the second page. The other five panels have to be emptied, not left with
    // the first page's goods.
    panelShows(0, 6);
    for (int i = 1; i < CNPCShop::kPanels; ++i)
        panelShows(i, -1);
    EXPECT_TRUE(previous->IsClickEnable());
    EXPECT_FALSE(next->IsClickEnable());
    shop->ClickedNextPageButton();
    EXPECT_EQ(shop->GetCurrentPage(), 1) << "no page after the last with goods";
    shop->ClickedPrePageButton();
    EXPECT_EQ(shop->GetCurrentPage(), 0);
    for (int i = 0; i < CNPCShop::kPanels; ++i)
        panelShows(i, i);
    // The end confirmation empties them with the rest of the shop.
    CVyrEventGenerator::ShopEvent(7, 0, 0, nullptr, 0, 0, 0, 0);
    // The end removes the tabs too, so nothing of this merchant is left for the next shop to show.
    EXPECT_EQ(tabs->GetButtonCount(), 0);
    for (int i = 0; i < CNPCShop::kPanels; ++i)
        panelShows(i, -1);
}

} // namespace

namespace {

// A tournament merchant's face: the start reply rebuilds the dialog for his shop, whose one tab shows each
// good's point price and, for one that needs another item, the "1 x" label with the needed item's icon.
TEST_F(ShopWindowTest, ATournamentMerchantsPanelsShowPointsAndTheItemAGoodNeeds)
{
    vyr_tables::TextData texts;
    texts.categories[3] = {{50, "Capa"}, {51, "Insignia"}};
    // Text 1 now names the tournament merchant's single tab.
    texts.categories[4] = {{1, "Premios"}};
    ASSERT_TRUE(
        vyr_tables::CTableWriter::WriteFile("table_text_all_data.rdf", vyr_tables::CTableWriter::TextToBinary(texts)));
    ASSERT_TRUE(RwImageRegisterImageFormat("png", RtPNGImageRead, RtPNGImageWrite));
    std::filesystem::create_directories("texture/gui/icon");
    ASSERT_TRUE(
        writeBgraPng("texture/gui/icon/objeto_anillo.png", std::vector<std::uint8_t>(16 * 16 * 4, 255), 16, 16));
    // The cape costs 300 points and one badge; the badge 40 points and nothing else.
    ASSERT_TRUE(dlgtest::WriteTable(
        "CItemTable", "table_item_data",
        {{"Tblidx", "Validity_Able", "Name", "Item_Type", "Max_Stack", "Common_Point", "Need_Item_Tblidx", "Icon_Name"},
         {{"50", "1", "50", "2", "1", "300", "51", "objeto_anillo.png"},
          {"51", "1", "51", "10", "20", "40", "4294967295", "objeto_anillo.png"}}}));
    // Both goods are on sale, and the second is also what the first one needs, so one table covers
    // a good with a need and one without.
    ASSERT_TRUE(
        dlgtest::WriteTable("CMerchantTable", "table_merchant_data",
                            {{"Tblidx", "Tab_Name", "Item_Tblidx_1", "Item_Tblidx_2"}, {{"33", "1", "50", "51"}}}));
    auto goods = std::make_unique<CTableContainer>();
    ASSERT_TRUE(dlgtest::LoadTables(*goods, {{CTableContainer::TABLE_TEXT_ALL, "table_text_all_data"},
                                             {CTableContainer::TABLE_ITEM, "table_item_data"},
                                             {CTableContainer::TABLE_MERCHANT, "table_merchant_data"}}));
    // The global pointer is moved before the old container is released by the next line.
    g_pTableContainer = goods.get();
    tables = std::move(goods);
    // The job is set before the reply is fed, because the kind of shop is settled while the reply
    // is handled.
    npc.byJob = 36;
    npc.amerchant_Tblidx[0] = 33;
    CQelSob* merchant = CQelSLEventGenerator::SobNpcCreate(3, kShopNpc, {}, {0, 0, 1}, nullptr, nullptr, 0, 0);
    ASSERT_NE(merchant, nullptr);
    static_cast<CQelSobNpcAttr*>(merchant->GetSobAttr())->SetNpcTbl(&npc);
    sGU_SHOP_EVENTITEM_START_RES reply{};
    reply.handle = kShopNpc;
    reply.wResultCode = 500;
    CQelBodyWriter writer;
    reply.Write(writer);
    std::vector<std::uint8_t> body(writer.Bytes().begin(), writer.Bytes().end());
    PacketHandler_GSNPCEventShopStartRes(body.data(), static_cast<int>(body.size()));
    ASSERT_EQ(shop->GetShopType(), CNPCShop::SHOP_TYPE_TOURNAMENT_MERCHANT);
    EXPECT_EQ(shop->GetPanelSlot(0).GetSerial(), 50u) << "the one tab's goods from the start";
    // The price comes from the Common_Point column, 300 for the cape, as these rows have no Cost
    // column at all.
    EXPECT_EQ(std::wstring(shop->GetPanelPrice(0)->GetText()), Logic_FormatKold(300));
    EXPECT_TRUE(shop->IsPanelNeedItemShown(0)) << "the cape needs a badge";
    EXPECT_NE(shop->GetPanelNeedItemTexture(0), nullptr) << "the badge's icon";
    EXPECT_EQ(std::wstring(shop->GetPanelOneTimes(0)->GetText()), L"1 x");
    EXPECT_FALSE(shop->GetPanelOneTimes(0)->IsVisible()) << "hidden under the touch layout";
    // The badge's need is 4294967295, the largest 32-bit value, which stands for no item: it has a
    // price but neither label nor icon.
    EXPECT_EQ(std::wstring(shop->GetPanelPrice(1)->GetText()), Logic_FormatKold(40));
    EXPECT_FALSE(shop->IsPanelNeedItemShown(1)) << "the badge needs nothing";
    EXPECT_EQ(shop->GetPanelNeedItemTexture(1), nullptr);
    shop->ClickedCloseButton();
    // The close button only sends the request; it is this confirmation that clears the need label
    // and its icon.
    CVyrEventGenerator::ShopEvent(7, 0, 0, nullptr, 0, 0, 0, 0);
    EXPECT_FALSE(shop->IsPanelNeedItemShown(0)) << "cleared with the shop";
    EXPECT_EQ(shop->GetPanelNeedItemTexture(0), nullptr);
}

} // namespace

// The ordinary shop is built from its surface and component pages alone: it adds no resource page, and a
// rebuild back from the tournament merchant's shop leaves none of that one behind.
TEST_F(ShopWindowTest, TheOrdinaryShopIsBuiltWithoutAResourcePage)
{
    gui::CResourceManager* resources = CQelPLGuiManager::GetInstance()->GetResourceManager();
    ASSERT_NE(resources, nullptr);
    // SetUp has already built the shop, so it is taken down first to get a page count without it.
    // The later checks compare with that number and not with a fixed one, since other windows may
    // have pages of their own.
    shop->Destroy();
    const std::size_t without = resources->GetPageCount();
    ASSERT_TRUE(shop->Create());
    EXPECT_EQ(resources->GetPageCount(), without);
    // Changing the kind of shop rebuilds the dialog, and the tournament merchant's version brings
    // one resource page with it.
    shop->ResetCartTexture(CNPCShop::SHOP_TYPE_TOURNAMENT_MERCHANT);
    EXPECT_EQ(resources->GetPageCount(), without + 1) << "the tournament merchant's shop has one";
    // Going back must release that page. A leftover would show here as one page too many, and
    // would add up with each change of shop.
    shop->ResetCartTexture(CNPCShop::SHOP_TYPE_NORMAL);
    EXPECT_EQ(resources->GetPageCount(), without);
    // The main dialog is looked up last, to show that the rebuilt shop really has its components
    // and did not just give up its pages.
    EXPECT_NE(shop->GetComponent("dlgMain"), nullptr);
}
