// The exchange shop against its tables: an NPC's merchant columns give its
// tabs and entries, its pages run to the last filled one, a right click on a
// good (pressed and released on it) asks for that entry's exchange, and the
// shop ends only on the server's end.
#include "tests/VyrClient/Client/Main/ui/framework/AvatarWorld.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogsTestSupport.h"
#include "tests/VyrClient/Client/Main/ui/shop/ShopTestFixture.h"

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/events/VyrDialogEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrDialogEventId.h"
#include "VyrClient/Client/Main/base/events/VyrShopEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrShopEventId.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CIconMoveManager.h"
#include "VyrClient/Client/Main/ui/framework/CInfoWndManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "gui/core/CGUIManager.h"
#include "VyrClient/Client/Main/ui/framework/CMsgBoxGui.h"
#include "VyrClient/Client/Main/ui/framework/CMsgBoxManager.h"
#include "VyrClient/Client/Main/ui/shop/CItemSwapCartGui.h"
#include "VyrClient/Client/Main/ui/shop/CItemSwapGui.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Creation.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Item.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelPacketLockManager.h"
#include "VyrShared/VyrWire/VyrGameOpcodes.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobItemAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSob.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobCharacterAttrs.h"
#include "tools/dialogs/DialogScriptWriter.h"
#include "gui/core/CKey.h"
#include "gui/core/CPos.h"
#include "gui/core/CRectangle.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CDialog.h"
#include "gui/widgets/CPanel.h"
#include "gui/widgets/CStaticBox.h"
#include "gui/widgets/CTabButton.h"
#include "shared/tables/NPCTable.h"
#include "shared/tables/TableContainer.h"
#include "tests/VyrClient/Lib/QelSimulation/SLTestSupport.h"
#include "tools/dialogs/GameScriptWriter.h"
#include "tools/tables/TableWriter.h"
#include "tests/core/RwsTestSupport.h"
#include "tests/support/WrittenOnce.h"

#include <functional>
#include <memory>
#include <utility>
#include <string>
#include <vector>

extern CQelPacketLockManager* g_pPacketLocker;

namespace {

// The handle under which the tests know their exchanger. In the expected packets it appears as the
// bytes 00 1B 00 00, lowest byte first.
constexpr std::uint32_t kExchangeNpc = 0x1B00;

// Every case starts from the same small world: two items, a bag, one merchant record and an NPC
// that points to it. Prices, stacks and positions in these tables are the source of the totals,
// pages and packets the cases expect, so changing a value here means recalculating them.
class ExchangeShopTest : public shoptest::ShopFixture
{
protected:
    void SetUp() override
    {
        ShopFixture::SetUp();
        vyr_tables::TextData texts;
        // The first category holds the item names that the item table's Name column refers to, the
        // second the tab name that the merchant's Tab_Name 9 refers to.
        texts.categories[3] = {{320, "Colgante"}, {322, "Trozo"}};
        texts.categories[4] = {{9, "Jade"}};
        ASSERT_TRUE(WriteTexts(texts));
        // The sell prices feed the cart's totals: five shards at 3 make 15, and four shards with
        // one pendant make 4 * 3 + 40 = 52. Item 1000 is the bag, whose size of 16 gives room for
        // the slots used by the cart cases.
        ASSERT_TRUE(dlgtest::WriteTable(
            "CItemTable", "table_item_data",
            {{"Tblidx", "Validity_Able", "Name", "Item_Type", "Max_Stack", "Icon_Name", "Sell_Price", "Bag_Size"},
             {{"320", "1", "320", "2", "1", "objeto_amuleto.png", "40", "0"},
              {"322", "1", "322", "10", "20", "objeto_piedra.png", "3", "0"},
              {"1000", "1", "0", "27", "1", "bolsa.png", "0", "16"}}}));
        // Positions 1 (the pendant for two shards), 2 (a free shard) and 13 to 18 (the third page).
        vyr_tables::TableData merchant{{"Tblidx", "Tab_Name"}, {{"320", "9"}}};
        // The columns count positions from 1 while the shop counts entries from 0, so position 14
        // is read back as GetGoods(0, 13). With six goods to a page, positions 13 to 18 are the
        // third page and 7 to 12 an empty second one.
        for (int p = 1; p <= 18; ++p) {
            const bool filled = p <= 2 || p >= 13;
            merchant.columns.push_back("Item_Tblidx_" + std::to_string(p));
            // Position 1 gets the pendant, 2 and 13 to 18 the shard, and 3 to 12 get 0, which the
            // shop must take for an empty position.
            merchant.rows[0].push_back(filled ? (p == 1 ? "320" : "322") : "0");
            merchant.columns.push_back("Need_Item_Tindex_" + std::to_string(p));
            // Only the pendant asks for an item in return. The largest 32-bit value marks a
            // position that needs none, and the shop is expected to show it as a null item with a
            // count of 0.
            merchant.rows[0].push_back(p == 1 ? "322" : "4294967295");
            merchant.columns.push_back("Need_Item_Stack_" + std::to_string(p));
            // Position 14 asks the most of both a record holds.
            merchant.rows[0].push_back(p == 1 ? "2" : p == 14 ? "255" : "0");
            merchant.columns.push_back("Need_Kolda_" + std::to_string(p));
            // The pendant costs 30, position 14 the largest 32-bit value and the rest 5. The
            // extreme price fails the test if it passes through a signed or narrower type on its
            // way to the shop's entry.
            merchant.rows[0].push_back(p == 1 ? "30" : p == 14 ? "4294967295" : "5");
        }
        ASSERT_TRUE(dlgtest::WriteTable("CMerchantTable", "table_merchant_data", merchant));
        // The tables are read when the world starts, so all three have to be written before this
        // call, and the shop window is added only once they are there.
        ASSERT_TRUE(StartWorld({{CTableContainer::TABLE_TEXT_ALL, "table_text_all_data"},
                                {CTableContainer::TABLE_ITEM, "table_item_data"},
                                {CTableContainer::TABLE_MERCHANT, "table_merchant_data"}}));
        ASSERT_TRUE(AddWindow(shop, "ItemSwapGui"));
        // The job decides which shop the NPC's exchange command asks for. This value leads to the
        // exchange shop, while 36, 60 and 61 lead to the tournament one.
        npc.byJob = 255;
        npc.amerchant_Tblidx[0] = 320;
        npc.amerchant_Tblidx[1] = 999; // names no merchant record
    }
    // A slot's centre on the screen.
    static std::pair<int, int> Centre(const CRegularSlotGui& slot)
    {
        // The slot keeps its parent's position and its own offset apart, so the two are added
        // before half the size is. The result holds only while the window stays where it is: after
        // a move it has to be asked for again.
        return {slot.GetParentX() + slot.GetX_fromParent() + slot.GetWidth() / 2,
                slot.GetParentY() + slot.GetY_fromParent() + slot.GetHeight() / 2};
    }
    // A point of the shop's face clear of its slots and buttons (its title).
    std::pair<int, int> Title() const
    {
        // Read from the window's present rectangle on each call, so the point follows the shop
        // when a case has moved it.
        const CRectangle at = shop->GetRoot()->GetScreenRect();
        return {at.left + 120, at.top + 10};
    }
    static gui::CGUIManager* Screen() { return CQelPLGuiManager::GetInstance()->GetGuiManager(); }
    // The press goes in through the GUI manager in screen coordinates, so it reaches whatever
    // window lies on top at that point, just as a player's would. Button 0 is the left one and 1
    // the right one.
    static void Press(int button, std::pair<int, int> at)
    {
        Screen()->OnMouseDown(button, at.first, at.second, 0, false);
    }
    static void Release(int button, std::pair<int, int> at) { Screen()->OnMouseUp(button, at.first, at.second, 0); }
    // A click of that button on panel k's good, pressed and let go on it.
    void ClickGood(int button, int panel) const
    {
        Press(button, Centre(shop->GetGoodsSlot(panel)));
        Release(button, Centre(shop->GetGoodsSlot(panel)));
    }

    CItemSwapGui* shop = nullptr;
    // The shop and the NPC attributes are given a pointer to this record. A case can therefore
    // change byJob here and have the next command see it, and the record has to stay in place for
    // as long as they use it.
    sNPC_TBLDAT npc{};
};

TEST_F(ExchangeShopTest, TheMerchantsColumnsGiveTheEntriesAndThePagesRunToTheLastFilledOne)
{
    // Loaded before the shop opens, so that the caption of the player's money can be found by the
    // time the shop shows it.
    LoadTexts({{"DST_NPCSHOP_MYKOLDA", L"Mis kolda"}});
    shop->OpenShop(kExchangeNpc, &npc);
    EXPECT_TRUE(CDialogManager::GetInstance()->IsOpenDialog(CItemSwapGui::kDialogId));
    // The NPC names merchants 320 and 999, and only the first has a record, so one tab is left of
    // two columns.
    EXPECT_EQ(shop->GetTabButton()->GetButtonCount(), 1) << "a column that names no merchant gives no tab";
    EXPECT_EQ(shop->GetMoneyName(), L"Mis kolda");
    const CItemSwapGui::ShopItem& pendant = shop->GetGoods(0, 0);
    EXPECT_EQ(pendant.uiIndex, 320u);
    EXPECT_EQ(pendant.uiNeedCount, 2u);
    EXPECT_EQ(pendant.uiPrice, 30u);
    EXPECT_EQ(pendant.wstrNeedName, L"Trozo");
    const CItemSwapGui::ShopItem& shard = shop->GetGoods(0, 1);
    EXPECT_EQ(shard.uiNeedCount, 0u) << "a free exchange";
    EXPECT_EQ(shard.pNeedItemData, nullptr);
    EXPECT_EQ(shop->GetGoods(0, 2).uiIndex, CItemSwapGui::kNone) << "an empty position";
    EXPECT_EQ(shop->GetGoods(0, 13).uiNeedCount, 255u) << "the most pieces a record asks";
    EXPECT_EQ(shop->GetGoods(0, 13).uiPrice, 0xFFFFFFFFu) << "the highest price";

    // The count comes from the last filled position and not from the number of filled ones:
    // position 18 at six to a page gives 3, whereas the eight filled positions alone would give 2.
    EXPECT_EQ(shop->GetPageCount_of_CurTab(), 3) << "the empty second page counts";
    EXPECT_EQ(shop->GetPageText(), L"1 / 3");
    EXPECT_FALSE(shop->GetPrePageButton()->IsClickEnable());
    EXPECT_TRUE(shop->GetNextPageButton()->IsClickEnable());
    // Starting on page 0, the first two clicks lead to 1 and 2 and the third has to change
    // nothing. GetCurPage counts from 0 and the page text from 1, hence 2 beside \"3 / 3\".
    shop->ClickedNextPageButton();
    shop->ClickedNextPageButton();
    shop->ClickedNextPageButton();
    EXPECT_EQ(shop->GetCurPage(), 2) << "no page after the last";
    EXPECT_EQ(shop->GetPageText(), L"3 / 3");
    EXPECT_TRUE(shop->GetPrePageButton()->IsClickEnable());
    EXPECT_FALSE(shop->GetNextPageButton()->IsClickEnable());
}

TEST_F(ExchangeShopTest, ARightClickOnAGoodAsksForItsExchange)
{
    shop->OpenShop(kExchangeNpc, &npc);
    // The drag manager exists only for this case. One row of the table picks up an icon with it,
    // and it is deleted again at the end so the next test starts without one.
    CIconMoveManager::CreateInstance(Screen());
    CIconMoveManager* drag = CIconMoveManager::GetInstance();
    const auto good = [this](int panel) { return Centre(shop->GetGoodsSlot(panel)); };
    struct Case {
        const char* what;
        int page;
        std::function<void()> act;
        int asked;
        int position;
    };
    // Each row names the page to show, the mouse actions, how many requests they may raise and the
    // entry asked for. The position is meaningful only where a request is expected, so the other
    // rows leave it at 0.
    const Case cases[] = {
        {"the pendant", 0, [&] { ClickGood(1, 0); }, 1, 0},
        {"the first good of the third page", 2, [&] { ClickGood(1, 0); }, 1, 12},
        {"a left click", 0, [&] { ClickGood(0, 0); }, 0, 0},
        {"released over another good", 0,
         [&] {
             Press(1, good(0));
             Release(1, good(1));
         },
         0, 0},
        {"released off the goods, then a release on the good", 0,
         [&] {
             // The release on the title must end the press. If the shop kept it, the second
             // release, back on the good, would look like the end of a complete click and ask for
             // the exchange.
             Press(1, good(0));
             Release(1, Title());
             Release(1, good(0));
         },
         0, 0},
        {"an empty panel", 0, [&] { ClickGood(1, 3); }, 0, 0},
        {"while an icon is dragged", 0,
         [&] {
             // An ASSERT inside a lambda leaves only the lambda. If the icon could not be picked
             // up, the failure is recorded but the loop still goes on to check this row.
             ASSERT_TRUE(drag->IconMovePickUp(0x7E01, 2, 2, 1, nullptr));
             ClickGood(1, 0);
             drag->IconMoveEnd();
         },
         0, 0},
    };
    for (const Case& c : cases) {
        // The page is carried over from the row before, so it is stepped in whichever direction is
        // needed: the second row goes forward from 0 to 2 and the third back to 0.
        while (shop->GetCurPage() > c.page)
            shop->ClickedPrePageButton();
        while (shop->GetCurPage() < c.page)
            shop->ClickedNextPageButton();
        // A recorder made anew for each row counts only that row's messages. The event is copied
        // inside the callback so its fields can still be compared after the click has returned.
        sltest::Recorder asked({&g_EventShop});
        SVyrEventShop event{};
        asked.onMessage = [&event](RWS::CMsg& msg) { event = *static_cast<const SVyrEventShop*>(msg.pData); };
        c.act();
        // This is checked for every row, also where nothing is asked, because a press that
        // outlived its release would spill into the next row.
        EXPECT_EQ(shop->PressedPanel(), -1) << c.what << ": a release ends the press";
        ASSERT_EQ(asked.Count(g_EventShop), c.asked) << c.what;
        if (!c.asked)
            continue;
        EXPECT_EQ(event.iType, 2) << c.what;
        EXPECT_EQ(event.nPlace, 0) << c.what;
        // The panel is turned into an entry of the whole tab. On the third page that means 2 pages
        // * 6 goods + panel 0 = 12.
        EXPECT_EQ(event.nSlotIdx, c.position) << c.what;
        EXPECT_EQ(event.nOverlapCount, 1) << c.what;
        EXPECT_EQ(event.uiValue, c.position == 0 ? 2u : 0u) << c.what << ": the shards asked";
    }
    EXPECT_TRUE(sender.packets.empty()) << "the cart sends the exchange once the player confirms it";
    CIconMoveManager::DeleteInstance();
}

// The exchange command of an NPC's menu, as the menu raises it: an exchanger is asked for its exchange
// shop, a tournament merchant for its own shop, and while a shop is open only another NPC's command asks
// anything, the end of the open one. A start still awaiting its answer is not asked again.
TEST_F(ExchangeShopTest, TheExchangeCommandAsksTheServerForTheRightShop)
{
    // The second NPC is created below. For the third handle no NPC is created, so the command
    // finds no record behind it.
    constexpr std::uint32_t kOtherNpc = 0x1B01, kNoRecordNpc = 0x1B02;
    CQelPacketLockManager lockManager;
    // The global points to a local object. It is set back to null at the end of the test, before
    // that object goes out of scope.
    g_pPacketLocker = &lockManager;
    CQelSob* exchanger = CQelSLEventGenerator::SobNpcCreate(3, kExchangeNpc, {}, {0, 0, 1}, nullptr, nullptr, 0, 0);
    // Both NPCs share the fixture's record, so the job set for a row applies to either of them and
    // only the handle tells them apart.
    static_cast<CQelSobNpcAttr*>(exchanger->GetSobAttr())->SetNpcTbl(&npc);
    CQelSob* other = CQelSLEventGenerator::SobNpcCreate(3, kOtherNpc, {}, {0, 0, 1}, nullptr, nullptr, 0, 0);
    static_cast<CQelSobNpcAttr*>(other->GetSobAttr())->SetNpcTbl(&npc);
    // Raises the same message the NPC's menu does. The packets are checked straight after it
    // returns, so the command has to be handled within the call.
    const auto ask = [](std::uint32_t handle, int dialog) {
        SVyrNPCDialogOpen open{handle, dialog};
        RWS::CMsg msg(g_EventNPCDialogOpen, &open);
        RWS::_SendMsg(msg);
    };
    // The first two bytes are the command, lowest byte first, so E0 0F reads as 0x0FE0. Both start
    // requests go on with the exchanger's handle, while the end request carries nothing more.
    const std::vector<std::uint8_t> exchange{0xE0, 0x0F, 0x00, 0x1B, 0x00, 0x00, 1},
        tournament{0x54, 0x10, 0x00, 0x1B, 0x00, 0x00}, end{0xE3, 0x0F};
    struct Case {
        const char* what;
        std::uint8_t job;
        bool shopOpen;
        std::uint32_t handle;
        int dialog;
        int asks;
        std::vector<std::uint8_t> sent;
    };
    // The table separates the reasons for asking or staying silent: the NPC's job, the dialog
    // named by the command, an NPC without a record and an open shop. The repeated row asks twice
    // and still expects one packet, as the first request holds its lock until an answer comes.
    const Case cases[] = {
        {"an exchanger", 255, false, kExchangeNpc, CItemSwapGui::kDialogId, 1, exchange},
        {"an exchanger asked twice before its answer", 255, false, kExchangeNpc, CItemSwapGui::kDialogId, 2,
         exchange},
        {"a merchant of job 36", 36, false, kExchangeNpc, CItemSwapGui::kDialogId, 1, tournament},
        {"a merchant of job 60", 60, false, kExchangeNpc, CItemSwapGui::kDialogId, 1, tournament},
        {"a merchant of job 61", 61, false, kExchangeNpc, CItemSwapGui::kDialogId, 1, tournament},
        {"another dialog's command", 255, false, kExchangeNpc, 100, 1, {}},
        {"an NPC without a record", 255, false, kNoRecordNpc, CItemSwapGui::kDialogId, 1, {}},
        {"another NPC while a shop is open", 255, true, kOtherNpc, CItemSwapGui::kDialogId, 1, end},
        {"the open shop's own NPC", 255, true, kExchangeNpc, CItemSwapGui::kDialogId, 1, {}},
    };
    for (const Case& c : cases) {
        npc.byJob = c.job;
        // The shop is opened directly and not through the server's answer. The packet list is
        // cleared after this step, so what is compared below was sent by the command alone.
        if (c.shopOpen)
            shop->OpenShop(kExchangeNpc, &npc);
        sender.packets.clear();
        for (int i = 0; i < c.asks; ++i)
            ask(c.handle, c.dialog);
        if (c.sent.empty()) {
            EXPECT_TRUE(sender.packets.empty()) << c.what;
        } else {
            ASSERT_EQ(sender.packets.size(), 1u) << c.what;
            EXPECT_EQ(sender.packets[0], c.sent) << c.what;
        }
        // Asking must not open or close anything by itself. A shop that was closed still has no
        // NPC after the request, and an open one still has its own, even when the end has just
        // been asked for.
        EXPECT_EQ(shop->GetNPCHandle(), c.shopOpen ? kExchangeNpc : CItemSwapGui::kNone)
            << c.what << ": the dialog waits for the server";
        // Stands in for the server's answers by releasing the locks a row may have taken. Without
        // it the request of one row would still be pending and would silence the next.
        for (int opcode : {GU_SHOP_START_RES, GU_SHOP_EVENTITEM_START_RES, GU_SHOP_END_RES})
            lockManager.Unlock(opcode);
        // Type 7 is the server's end of the shop. It closes the shop opened for this row, so that
        // the next one again starts from its own shopOpen value.
        if (c.shopOpen)
            CVyrEventGenerator::ShopEvent(7, 0, 0, nullptr, 0, 0, 0, 0);
    }
    g_pPacketLocker = nullptr;
}

TEST_F(ExchangeShopTest, TheShopEndsOnlyOnTheServersEnd)
{
    shop->OpenShop(kExchangeNpc, &npc);
    // This is the request to close the dialog, as its own exit would raise it. It leads only to a
    // packet: the shop stays open with its NPC until the event of type 7 arrives.
    SVyrEventDialog close{0, 0, CItemSwapGui::kDialogId, 0, 0, 0, 0};
    RWS::CMsg closeMsg(g_EventDialog, &close);
    RWS::_SendMsg(closeMsg);
    ASSERT_EQ(sender.packets.size(), 1u);
    EXPECT_EQ(sender.packets[0], (std::vector<std::uint8_t>{0xE3, 0x0F})) << "the end request";
    EXPECT_TRUE(CDialogManager::GetInstance()->IsOpenDialog(CItemSwapGui::kDialogId));
    EXPECT_EQ(shop->GetNPCHandle(), kExchangeNpc);
    CVyrEventGenerator::ShopEvent(7, 0, 0, nullptr, 0, 0, 0, 0);
    EXPECT_FALSE(CDialogManager::GetInstance()->IsOpenDialog(CItemSwapGui::kDialogId));
    EXPECT_EQ(shop->GetNPCHandle(), CItemSwapGui::kNone);
    // The goods are checked as well as the handle, since entries that survived the end would show
    // the old merchant's wares at the next opening.
    EXPECT_EQ(shop->GetGoods(0, 0).uiIndex, CItemSwapGui::kNone) << "cleared";
}

// The message boxes for the length of a case.
struct ExchangeBoxes {
    // The manager is bound to the lifetime of this object, so it is deleted also when an ASSERT
    // leaves the test early.
    ExchangeBoxes() { CMsgBoxManager::CreateInstance(); }
    ~ExchangeBoxes() { CMsgBoxManager::DeleteInstance(); }
};

TEST_F(ExchangeShopTest, TheCartAsksToConfirmEachExchangeAndItsOkSendsIt)
{
    // Declared first and therefore destroyed last, after the parser and the alarm records used to
    // fill the boxes.
    const ExchangeBoxes boxes;
    ASSERT_TRUE(vyr_dialogs_tools::DialogScriptWriter::WriteMsgBox("."));
    // The placeholders take the good's name and count, then the needed item's name and count, then
    // the price. The second text is for goods that need no item and leaves the middle pair out.
    CDisplayParser parser = LoadTexts({{"DST_NPCSHOP_ITEMSWAP_BUY_CONFIRM", L"%s (%d) for %s (%d) and %d?"},
                                       {"DST_NPCSHOP_FREE_ITEMSWAP_BUY_CONFIRM", L"%s (%d) for %d?"},
                                       {"DST_MSG_BTN_OK", L"OK"},
                                       {"DST_MSG_BTN_CANCEL", L"No"}});
    std::vector<vyr_dialogs_tools::AlarmRecord> alarms;
    // Each text key also needs an alarm record, which is what makes a box with an OK and a cancel
    // button out of it. The key is later the name by which the box is looked up.
    for (const char* key : {"DST_NPCSHOP_ITEMSWAP_BUY_CONFIRM", "DST_NPCSHOP_FREE_ITEMSWAP_BUY_CONFIRM"})
        alarms.push_back({key, 1, 0, 0, 0, 0, 0, {{1, "DST_MSG_BTN_OK", ""}, {1, "DST_MSG_BTN_CANCEL", ""}}});
    ASSERT_TRUE(LoadAlarms(parser, alarms));
    auto* cart = new CItemSwapCartGui("ItemSwapCartGui");
    ASSERT_TRUE(cart->Create());
    CQelPLGuiManager::GetInstance()->AddGui(cart);
    CDialogManager::GetInstance()->RegistDialog(CItemSwapCartGui::kDialogId, cart, &CItemSwapCartGui::SwitchDialog);
    CQelSob* exchanger = CQelSLEventGenerator::SobNpcCreate(3, kExchangeNpc, {}, {0, 0, 1}, nullptr, nullptr, 0, 0);
    // The server's answer carries only the handle. The merchant is found through the record
    // attached to this NPC, so it has to be in place before the shop is opened below.
    static_cast<CQelSobNpcAttr*>(exchanger->GetSobAttr())->SetNpcTbl(&npc);

    // The server's yes opens the shop and its cart.
    CVyrEventGenerator::ShopEvent(1, kExchangeNpc, 0, nullptr, 0, 0, 0, 0);
    ASSERT_EQ(shop->GetNPCHandle(), kExchangeNpc);
    EXPECT_TRUE(CDialogManager::GetInstance()->IsOpenDialog(CItemSwapCartGui::kDialogId));
    EXPECT_EQ(cart->GetNPCHandle(), kExchangeNpc);
    EXPECT_FALSE(cart->GetSellButton()->IsClickEnable()) << "nothing to sell yet";

    struct Case {
        const char* what;
        int panel;
        const char* key;
        const wchar_t* text;
        std::uint8_t pos;
    };
    const Case cases[] = {
        {"the pendant for two shards", 0, "DST_NPCSHOP_ITEMSWAP_BUY_CONFIRM", L"Colgante (1) for Trozo (2) and 30?", 0},
        {"a shard for kolda only", 1, "DST_NPCSHOP_FREE_ITEMSWAP_BUY_CONFIRM", L"Trozo (1) for 5?", 1},
    };
    // Each row clicks a good, reads the box and confirms it. The key differs with the good, so
    // finding the box under c.key already proves that the right one of the two texts was chosen.
    for (const Case& c : cases) {
        sender.packets.clear();
        ClickGood(1, c.panel);
        CMsgBoxGui* box = CMsgBoxManager::GetInstance()->GetMsgBox(c.key);
        ASSERT_NE(box, nullptr) << c.what;
        EXPECT_EQ(box->GetText(), c.text) << c.what;
        EXPECT_TRUE(sender.packets.empty()) << c.what << ": nothing before the OK";
        box->OnClickedOk();
        ASSERT_EQ(sender.packets.size(), 1u) << c.what;
        // Only places are sent, neither the price nor the needed item, so what the box showed is
        // not part of the request. For the shard the position byte is 1, its entry within the tab.
        EXPECT_EQ(sender.packets[0], (std::vector<std::uint8_t>{0xC3, 0x10, 0x00, 0x1B, 0x00, 0x00, 0, c.pos, 1}))
            << c.what << ": the exchanger, tab 0, the entry's position, one";
    }

    // The shop's end closes the cart too.
    CVyrEventGenerator::ShopEvent(7, 0, 0, nullptr, 0, 0, 0, 0);
    EXPECT_FALSE(CDialogManager::GetInstance()->IsOpenDialog(CItemSwapCartGui::kDialogId));
    EXPECT_EQ(cart->GetNPCHandle(), CItemSwapCartGui::kNone);
    CDialogManager::GetInstance()->UnRegistDialog(CItemSwapCartGui::kDialogId);
}

TEST_F(ExchangeShopTest, TheCartSellsBagItemsGreyedInTheBagUntilTheirLinesEmpty)
{
    // These are the serials of the two items in the bag. The cart tells its lines apart by serial,
    // while the table index only says what kind of item a line holds.
    constexpr std::uint32_t kShards = 0x7E01, kPendant = 0x7E02;
    const auto add = [](std::uint32_t serial, std::uint32_t tblidx, std::uint8_t place, std::uint8_t slot,
                        std::uint8_t stack) {
        sITEM_OPTION_SET options = CQelSobItemAttr::AllBitsOptionSet();
        CQelSLEventGenerator::SobItemAdd(70, serial, tblidx, &options, place, slot, stack, 0, 0, 9, 9, 0, 0, 0, nullptr,
                                         0, 0, 0);
    };
    // The bag itself goes into the first bag slot before its contents: the shards and the pendant
    // are then added to places 2 and 3 inside it.
    add(500, 1000, CONTAINER_TYPE_BAGSLOT, 0, 1);
    add(kShards, 322, CONTAINER_TYPE_BAG1, 2, 5);
    add(kPendant, 320, CONTAINER_TYPE_BAG1, 3, 1);
    auto* cart = new CItemSwapCartGui("ItemSwapCartGui");
    ASSERT_TRUE(cart->Create());
    CQelPLGuiManager::GetInstance()->AddGui(cart);
    CDialogManager::GetInstance()->RegistDialog(CItemSwapCartGui::kDialogId, cart, &CItemSwapCartGui::SwitchDialog);
    CQelSob* exchanger = CQelSLEventGenerator::SobNpcCreate(3, kExchangeNpc, {}, {0, 0, 1}, nullptr, nullptr, 0, 0);
    static_cast<CQelSobNpcAttr*>(exchanger->GetSobAttr())->SetNpcTbl(&npc);
    CVyrEventGenerator::ShopEvent(1, kExchangeNpc, 0, nullptr, 0, 0, 0, 0);
    ASSERT_EQ(cart->GetNPCHandle(), kExchangeNpc);

    // What the cart tells the bag: grey (1) or give back (2), with the bag, its slot and the serial.
    std::vector<SVyrEventDialog> bag;
    sltest::Recorder said({&g_EventDialog});
    // Messages of this kind can come without data, so the pointer is tested before the event is
    // copied.
    said.onMessage = [&bag](RWS::CMsg& m) {
        if (m.pData)
            bag.push_back(*static_cast<const SVyrEventDialog*>(m.pData));
    };
    // Collects the serials of one type of message in the order they were sent, keeping only those
    // from the cart (10) to the bag (2). The order lets the checks below tell the newest from
    // earlier ones.
    const auto greyed = [&bag](int type) {
        std::vector<std::uint32_t> out;
        for (const SVyrEventDialog& e : bag)
            if (e.iType == type && e.iSrcDialog == 10 && e.iDestDialog == 2) {
                EXPECT_EQ(e.iUserData, 0) << "the first bag";
                out.push_back(e.uiUserData3);
            }
        return out;
    };

    // A right click on the shards puts their whole stack up for sale, once however often it comes.
    CVyrEventGenerator::ShopEvent(4, kShards, 0, nullptr, 2, 2, 5, 0);
    CVyrEventGenerator::ShopEvent(4, kShards, 0, nullptr, 2, 2, 5, 0);
    EXPECT_EQ(cart->GetSerial(0), kShards);
    EXPECT_EQ(cart->GetSerial(1), CItemSwapCartGui::kNone) << "one line for one item";
    EXPECT_EQ(cart->GetLine(0).byPlace, CONTAINER_TYPE_BAG1);
    EXPECT_EQ(cart->GetLine(0).byPos, 2);
    EXPECT_EQ(cart->GetLine(0).byStack, 5);
    // Five shards at 3 each.
    EXPECT_EQ(cart->GetTotal(), 15u);
    EXPECT_TRUE(cart->GetSellButton()->IsClickEnable());
    EXPECT_FALSE(greyed(1).empty());
    EXPECT_EQ(greyed(1).back(), kShards) << "the shards greyed in the bag";

    // No more than the bag holds; down to nothing empties the line and gives the item back.
    cart->AddItem(0, 1, 322);
    // The line already holds all five the bag has, so the extra one is refused and not counted on
    // the way to Max_Stack, which would allow 20.
    EXPECT_EQ(cart->GetLine(0).byStack, 5);
    cart->SubItem(0, 1, 322);
    EXPECT_EQ(cart->GetLine(0).byStack, 4);
    EXPECT_EQ(cart->GetTotal(), 12u);
    // The pendant takes the next free line, 1, and adds its price of 40 to the 12 of the four
    // shards.
    CVyrEventGenerator::ShopEvent(4, kPendant, 0, nullptr, 2, 3, 1, 0);
    EXPECT_EQ(cart->GetTotal(), 52u);
    cart->SubItem(1, 1, 320);
    EXPECT_EQ(cart->GetSerial(1), CItemSwapCartGui::kNone);
    // The whole list is compared, so this also proves that lowering the shards from 5 to 4 gave
    // nothing back: an item returns to the bag only when its line is empty.
    EXPECT_EQ(greyed(2), (std::vector<std::uint32_t>{kPendant}));
    EXPECT_EQ(cart->GetTotal(), 12u);

    // The sale sends the filled lines and changes nothing until the server's yes, which empties the cart.
    sender.packets.clear();
    cart->ClickedSellButton();
    ASSERT_EQ(sender.packets.size(), 1u);
    const auto& sell = sender.packets[0];
    // After the handle comes the number of lines, 1, and then the bag, the slot and the count of
    // each. The emptied pendant line is left out, and the count is the cart's 4 and not the bag's
    // 5.
    EXPECT_EQ(sell, (std::vector<std::uint8_t>{0xE2, 0x0F, 0x00, 0x1B, 0x00, 0x00, 1, CONTAINER_TYPE_BAG1, 2, 4}));
    EXPECT_EQ(cart->GetSerial(0), kShards);
    // Type 6 is the server's yes to a sale. Until it comes the line has to stay as it is, because
    // a refused sale would otherwise lose the player's selection.
    CVyrEventGenerator::ShopEvent(6, 0, 0, nullptr, 0, 0, 0, 0);
    EXPECT_EQ(cart->GetSerial(0), CItemSwapCartGui::kNone);
    EXPECT_EQ(cart->GetTotal(), 0u);
    EXPECT_FALSE(cart->GetSellButton()->IsClickEnable());
    EXPECT_EQ(greyed(2), (std::vector<std::uint32_t>{kPendant, kShards})) << "the shards given back";
    EXPECT_EQ(cart->GetNPCHandle(), kExchangeNpc) << "the shop stays open";
    CDialogManager::GetInstance()->UnRegistDialog(CItemSwapCartGui::kDialogId);
}

} // namespace

namespace {

// A bag item dragged onto the cart's slots, the right button on a slot and the wheel over it: each line's
// count after every step, and what the bag was told.
TEST_F(ExchangeShopTest, DraggedBagItemsLandOnTheCartsSlotsTheRightButtonTakesThemOutAndTheWheelCounts)
{
    constexpr std::uint32_t kShards = 0x7E01, kPendant = 0x7E02;
    const auto add = [](std::uint32_t serial, std::uint32_t tblidx, std::uint8_t place, std::uint8_t slot,
                        std::uint8_t stack) {
        sITEM_OPTION_SET options = CQelSobItemAttr::AllBitsOptionSet();
        CQelSLEventGenerator::SobItemAdd(70, serial, tblidx, &options, place, slot, stack, 0, 0, 9, 9, 0, 0, 0, nullptr,
                                         0, 0, 0);
    };
    add(500, 1000, CONTAINER_TYPE_BAGSLOT, 0, 1);
    add(kShards, 322, CONTAINER_TYPE_BAG1, 2, 5);
    add(kPendant, 320, CONTAINER_TYPE_BAG1, 3, 1);
    // The drops below depend on this manager: the cart learns from it what is being dragged, so it
    // has to exist before the first step.
    CIconMoveManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
    auto* cart = new CItemSwapCartGui("ItemSwapCartGui");
    ASSERT_TRUE(cart->Create());
    CQelPLGuiManager::GetInstance()->AddGui(cart);
    CDialogManager::GetInstance()->RegistDialog(CItemSwapCartGui::kDialogId, cart, &CItemSwapCartGui::SwitchDialog);
    CQelSob* exchanger = CQelSLEventGenerator::SobNpcCreate(3, kExchangeNpc, {}, {0, 0, 1}, nullptr, nullptr, 0, 0);
    static_cast<CQelSobNpcAttr*>(exchanger->GetSobAttr())->SetNpcTbl(&npc);
    CVyrEventGenerator::ShopEvent(1, kExchangeNpc, 0, nullptr, 0, 0, 0, 0);
    ASSERT_TRUE(cart->IsShow());
    CIconMoveManager* moves = CIconMoveManager::GetInstance();

    // Running totals over the whole sequence, never reset between steps. That is why the expected
    // values in the table only grow.
    int greyed = 0, restored = 0;
    sltest::Recorder said({&g_EventDialog});
    said.onMessage = [&](RWS::CMsg& m) {
        const auto* e = static_cast<const SVyrEventDialog*>(m.pData);
        // Only messages from the cart to the bag count. Type 1 is a greying, and every other type
        // from that pair is counted as a return.
        if (e && e->iSrcDialog == 10 && e->iDestDialog == 2)
            (e->iType == 1 ? greyed : restored) += 1;
    };
    // A slot's centre, in the dialog's own coordinates.
    const auto cell = [cart](int slot) {
        // The 16 leads from the slot's corner to a point inside it. The result is relative to the
        // dialog, as its own mouse handlers expect, and needs the window's position added before
        // it can serve as a screen point.
        const CRegularSlotGui& s = cart->GetSlot(slot);
        return CPos{s.GetX_fromParent() + 16, s.GetY_fromParent() + 16};
    };
    // Builds the mouse event the cart's handlers take. They are called directly here, without the
    // GUI manager, so no other window can stand in the way.
    const auto key = [&cell](int button, int slot) {
        CKey k;
        k.m_nID = button;
        const CPos at = slot >= 0 ? cell(slot) : CPos{150, 440};
        k.m_fX = static_cast<float>(at.x);
        k.m_fY = static_cast<float>(at.y);
        return k;
    };
    const CRectangle screen = cart->GetRoot()->GetScreenRect();

    enum class Act { Drop, Right, RightAcross, RightWhileDragging, WheelUp, WheelDown, WheelOutside };
    struct Step {
        const char* what;
        Act act;
        int slot;
        std::uint32_t serial; // the dragged item
        std::uint32_t count;  // and how many of it
        int line0, line1;     // the two lines' counts after it
        int greyedNow, restoredNow;
    };
    // The steps build on one another, so their order is part of the test: every row states both
    // lines as all the rows before it have left them. Adding or moving one means working out the
    // counts after it again.
    const Step steps[] = {
        {"three shards dropped on slot 1", Act::Drop, 1, kShards, 3, 0, 3, 1, 0},
        {"the shards again on their own slot: one more", Act::Drop, 1, kShards, 3, 0, 4, 1, 0},
        {"the shards on another slot while in the cart: nothing", Act::Drop, 0, kShards, 1, 0, 4, 1, 0},
        {"the pendant on the shards' slot: nothing", Act::Drop, 1, kPendant, 1, 0, 4, 1, 0},
        {"the wheel up over the shards: one more", Act::WheelUp, 1, 0, 0, 0, 5, 1, 0},
        {"not beyond the bag's stack", Act::WheelUp, 1, 0, 0, 0, 5, 1, 0},
        {"the wheel down: one less", Act::WheelDown, 1, 0, 0, 0, 4, 1, 0},
        {"the wheel over an empty slot: nothing", Act::WheelUp, 0, 0, 0, 0, 4, 1, 0},
        {"the wheel outside the cart: nothing", Act::WheelOutside, 1, 0, 0, 0, 4, 1, 0},
        {"the pendant on slot 0", Act::Drop, 0, kPendant, 1, 1, 4, 2, 0},
        {"the right button pressed on one slot and let go on another: nothing", Act::RightAcross, 0, 0, 0, 1, 4, 2, 0},
        {"the right button during a drag: nothing", Act::RightWhileDragging, 1, kShards, 1, 1, 4, 2, 0},
        {"the right button on the shards: out, and back in the bag", Act::Right, 1, 0, 0, 1, 0, 2, 1},
        {"the wheel down at one empties the pendant's line", Act::WheelDown, 0, 0, 0, 0, 0, 2, 2},
    };
    for (const Step& s : steps) {
        switch (s.act) {
        case Act::Drop:
            // The slot handed over is the one where the item lies in the bag, 2 for the shards and
            // 3 for the pendant. The count applies only when the drop starts a line: the first
            // drop brings three, while the same three dropped again on their line add one and give
            // 4.
            moves->IconMovePickUp(s.serial, 2, s.serial == kShards ? 2 : 3, s.count, nullptr);
            cart->OnMouseDown(key(0, s.slot));
            cart->OnMouseUp(key(0, s.slot));
            EXPECT_FALSE(moves->IsPickedUp()) << s.what << ": the drop ends the drag";
            break;
        case Act::Right:
            cart->OnMouseDown(key(1, s.slot));
            cart->OnMouseUp(key(1, s.slot));
            break;
        case Act::RightAcross:
            cart->OnMouseDown(key(1, s.slot));
            // Turns slot 0 into 1 and 1 into 0, so the release always lands on the other of the
            // two lines.
            cart->OnMouseUp(key(1, 1 - s.slot));
            break;
        case Act::RightWhileDragging:
            moves->IconMovePickUp(s.serial, 2, 2, s.count, nullptr);
            cart->OnMouseDown(key(1, s.slot));
            cart->OnMouseUp(key(1, s.slot));
            // The right button neither drops nor cancels the drag, so the step ends it itself.
            // Otherwise the icon would still be held during the steps that follow.
            moves->IconMoveEnd();
            break;
        case Act::WheelUp:
        case Act::WheelDown:
        case Act::WheelOutside: {
            // The wheel is reported in screen coordinates, unlike the mouse buttons above, so the
            // window's corner is added to the slot's point. For the step outside, only the
            // horizontal part is moved, 30 beyond the right edge.
            const CPos at = cell(s.slot);
            CPos where{screen.left + at.x, screen.top + at.y};
            if (s.act == Act::WheelOutside)
                where = CPos{screen.right + 30, screen.top + at.y};
            cart->OnCaptureWheelMove(0, s.act == Act::WheelDown ? -1 : 1, where);
            break;
        }
        }
        EXPECT_EQ(cart->GetLine(0).byStack, s.line0) << s.what;
        EXPECT_EQ(cart->GetLine(1).byStack, s.line1) << s.what;
        // A line going from filled to more filled must not be greyed again. Over the whole table
        // that leaves one greying for each time an item enters the cart and one return for each
        // time it leaves.
        EXPECT_EQ(greyed, s.greyedNow) << s.what;
        EXPECT_EQ(restored, s.restoredNow) << s.what;
    }
    EXPECT_EQ(cart->GetTotal(), 0u);
    EXPECT_FALSE(cart->GetSellButton()->IsClickEnable());
    CDialogManager::GetInstance()->UnRegistDialog(CItemSwapCartGui::kDialogId);
    CIconMoveManager::DeleteInstance();
}

// The pointer over a filled sale line frames it and shows its item, the cart's own; over an empty line the
// window stays, off the lines it goes. A press on the cart brings the shop up with it.
TEST_F(ExchangeShopTest, ThePointerOnASaleLineShowsItsItemAndAPressRaisesTheShopWithTheCart)
{
    constexpr std::uint32_t kPendant = 0x7E02;
    sITEM_OPTION_SET options = CQelSobItemAttr::AllBitsOptionSet();
    CQelSLEventGenerator::SobItemAdd(70, 500, 1000, &options, CONTAINER_TYPE_BAGSLOT, 0, 1, 0, 0, 9, 9, 0, 0, 0,
                                     nullptr, 0, 0, 0);
    CQelSLEventGenerator::SobItemAdd(70, kPendant, 320, &options, CONTAINER_TYPE_BAG1, 3, 1, 0, 0, 9, 9, 0, 0, 0,
                                     nullptr, 0, 0, 0);
    // The information window's manager is created by the cases that need it and deleted at their
    // end. It comes before the shop is opened, so it is there for every movement of the pointer.
    ASSERT_TRUE(CInfoWndManager::CreateInstance());
    CInfoWndManager* info = CInfoWndManager::GetInstance();
    auto* cart = new CItemSwapCartGui("ItemSwapCartGui");
    ASSERT_TRUE(cart->Create());
    CQelPLGuiManager::GetInstance()->AddGui(cart);
    CDialogManager::GetInstance()->RegistDialog(CItemSwapCartGui::kDialogId, cart, &CItemSwapCartGui::SwitchDialog);
    // The link makes the shop follow the cart when the cart is pressed, which the last part of
    // this case relies on. It is undone at the end, before the cart is taken out of the dialog
    // manager.
    shop->Link(dynamic_cast<gui::CDialog*>(cart->GetRoot()));
    CQelSob* exchanger = CQelSLEventGenerator::SobNpcCreate(3, kExchangeNpc, {}, {0, 0, 1}, nullptr, nullptr, 0, 0);
    static_cast<CQelSobNpcAttr*>(exchanger->GetSobAttr())->SetNpcTbl(&npc);
    CVyrEventGenerator::ShopEvent(1, kExchangeNpc, 0, nullptr, 0, 0, 0, 0);
    ASSERT_TRUE(cart->IsShow());
    CVyrEventGenerator::ShopEvent(4, kPendant, 0, nullptr, 2, 3, 1, 0);
    ASSERT_EQ(cart->GetSerial(0), kPendant);

    gui::CGUIManager* screen = CQelPLGuiManager::GetInstance()->GetGuiManager();
    const CRectangle at = cart->GetRoot()->GetScreenRect();
    const auto over = [&](int slot) {
        const CRegularSlotGui& s = cart->GetSlot(slot);
        return std::pair{at.left + s.GetX_fromParent() + 16, at.top + s.GetY_fromParent() + 16};
    };
    struct Case {
        const char* what;
        std::pair<int, int> where;
        bool focus;
        int state;
    };
    // The order counts. The empty line comes directly after the filled one, so its expected state
    // is the information left standing from there and not something the empty line brought up
    // itself. The title then clears both the frame and the information.
    const Case cases[] = {
        {"the pendant's line", over(0), true, CInfoWndManager::INFOWND_STATE_ITEM},
        {"an empty line", over(1), true, CInfoWndManager::INFOWND_STATE_ITEM},
        {"the title", {at.left + 20, at.top + 10}, false, CInfoWndManager::INFOWND_STATE_NONE},
    };
    for (const Case& c : cases) {
        screen->OnMouseMove(0, c.where.first, c.where.second);
        EXPECT_EQ(cart->IsFocusShown(), c.focus) << c.what;
        EXPECT_EQ(info->GetInfoWndState(), c.state) << c.what;
        // Who asked for the information is compared only while some is shown.
        if (c.state != CInfoWndManager::INFOWND_STATE_NONE) {
            EXPECT_EQ(info->GetRequestGui(), CItemSwapCartGui::kDialogId) << c.what;
        }
    }

    // A small window of 60 by 60 is laid over the shop's top left corner. It is enough to hide the
    // point probed below and stays clear of the cart, which has to receive the press itself.
    dlgtest::WriteDialogPage("gui/Plain.frm", 60, 60);
    dlgtest::PlainDialog cover("ExchangeCover");
    ASSERT_EQ(cover.Create(), 1);
    const CRectangle shopAt = shop->GetRoot()->GetScreenRect();
    cover.SetPosition(shopAt.left, shopAt.top);
    gui::CComponent* root = shop->GetRoot()->GetParent();
    // Makes sure the cover really is the topmost window at that point. Without this the check
    // after the press could succeed even if nothing had been raised.
    ASSERT_EQ(root->GetChildComponentReverseAt(shopAt.left + 10, shopAt.top + 10), cover.GetRoot());
    screen->OnMouseDown(0, at.left + 20, at.top + 10, 0, false);
    screen->OnMouseUp(0, at.left + 20, at.top + 10, 0);
    EXPECT_EQ(root->GetChildComponentReverseAt(shopAt.left + 10, shopAt.top + 10), shop->GetRoot())
        << "the shop comes up with its cart";
    cover.Destroy();
    shop->UnLink(dynamic_cast<gui::CDialog*>(cart->GetRoot()));
    CDialogManager::GetInstance()->UnRegistDialog(CItemSwapCartGui::kDialogId);
    CInfoWndManager::DeleteInstance();
}

} // namespace

namespace {

// The exchange shop offers the single repair and the identification besides the repair of all: each button
// takes its dialog mode over from the other, and the repair of all says what it would cost.
TEST_F(ExchangeShopTest, TheRepairAndIdentifyButtonsTakeTurnsAtTheirModes)
{
    LoadTexts({{"DST_NPCSHOP_NO_MORE_REPAIR_REG_ITEM", L"Nada que reparar"}});
    shop->OpenShop(kExchangeNpc, &npc);
    CDialogManager* dialogs = CDialogManager::GetInstance();
    ASSERT_NE(shop->GetRepairButton(), nullptr);
    ASSERT_NE(shop->GetIdentifyButton(), nullptr);
    // The player owns nothing in this case, so the tooltip has no cost to state and shows the text
    // for nothing to repair.
    EXPECT_EQ(shop->GetRepairAllButton()->GetToolTip(), L"Nada que reparar");
    struct Step {
        gui::CButton* button;
        CDialogManager::eDialogMode mode;
    };
    // The repair button comes twice in a row on purpose: a second click must keep the mode and not
    // switch it off. The last row returns from identification, so the change is checked in both
    // directions.
    const Step steps[] = {{shop->GetRepairButton(), CDialogManager::DIALOGMODE_ITEM_REPAIR},
                          {shop->GetRepairButton(), CDialogManager::DIALOGMODE_ITEM_REPAIR},
                          {shop->GetIdentifyButton(), CDialogManager::DIALOGMODE_ITEM_IDENTIFICATION2},
                          {shop->GetRepairButton(), CDialogManager::DIALOGMODE_ITEM_REPAIR}};
    for (const Step& s : steps) {
        // Calls the button's click signal directly, so the case does not depend on where the
        // buttons lie on the face.
        s.button->SigClicked().Call(s.button);
        EXPECT_EQ(dialogs->GetMode(), s.mode);
    }
    // The shop's end leaves the mode.
    SVyrEventShop end{};
    // Only the type is filled in and the rest stays zero, which is all the end of a shop needs.
    end.iType = 7;
    RWS::CMsg msg(g_EventShop, &end);
    RWS::_SendMsg(msg);
    EXPECT_EQ(dialogs->GetMode(), CDialogManager::DIALOGMODE_UNKNOWN);
}

// The pointer on a good shows what it is, on its small icon what it asks for, owned by the shop; off them
// the shop's information goes.
TEST_F(ExchangeShopTest, ThePointerOnAGoodOrItsNeededItemShowsWhatItIs)
{
    ASSERT_TRUE(CInfoWndManager::CreateInstance());
    CInfoWndManager* info = CInfoWndManager::GetInstance();
    shop->OpenShop(kExchangeNpc, &npc);
    gui::CGUIManager* screen = CQelPLGuiManager::GetInstance()->GetGuiManager();
    const CItemSwapGui::ShopItem& pendant = shop->GetGoods(0, 0);
    struct Case {
        const char* what;
        std::pair<int, int> at;
        int state;
    };
    // The title comes last so that there is something to clear when the pointer reaches it. The
    // state then falls back to none while the requester still reads as the shop, which is why it
    // is compared in every row.
    const Case cases[] = {
        {"the pendant", Centre(shop->GetGoodsSlot(0)), CInfoWndManager::INFOWND_STATE_TABLE_ITEM},
        {"the shards it asks for", Centre(shop->GetNeedSlot(0)), CInfoWndManager::INFOWND_STATE_TABLE_ITEM},
        {"the title",
         {shop->GetRoot()->GetScreenRect().left + 20, shop->GetRoot()->GetScreenRect().top + 10},
         CInfoWndManager::INFOWND_STATE_NONE},
    };
    for (const Case& c : cases) {
        screen->OnMouseMove(0, c.at.first, c.at.second);
        EXPECT_EQ(info->GetInfoWndState(), c.state) << c.what;
        EXPECT_EQ(info->GetRequestGui(), CItemSwapGui::kDialogId) << c.what;
    }
    screen->OnMouseMove(0, Centre(shop->GetGoodsSlot(0)).first, Centre(shop->GetGoodsSlot(0)).second);
    // Both icons of a panel lead to the same kind of information, so the state alone cannot tell
    // them apart. The target does: 0 is the good of panel 0 and 100 the item that panel asks for.
    EXPECT_EQ(shop->InfoTarget(), 0) << "the pendant's record";
    screen->OnMouseMove(0, Centre(shop->GetNeedSlot(0)).first, Centre(shop->GetNeedSlot(0)).second);
    EXPECT_EQ(shop->InfoTarget(), 100) << "the shards' record";
    EXPECT_NE(pendant.pNeedItemData, nullptr);
    CInfoWndManager::DeleteInstance();
}

} // namespace

namespace {

// The shop opened by the server's yes, with its cart registered and linked to it as the game's window group
// does it.
class ExchangeShopWithCartTest : public ExchangeShopTest
{
protected:
    // The base fixture has to run first, as it makes the shop to link to and the record the NPC is
    // given. The shop is not opened here: each case does so through Opened, after loading whatever
    // texts it needs.
    void SetUp() override
    {
        ExchangeShopTest::SetUp();
        cart = new CItemSwapCartGui("ItemSwapCartGui");
        ASSERT_TRUE(cart->Create());
        CQelPLGuiManager::GetInstance()->AddGui(cart);
        CDialogManager::GetInstance()->RegistDialog(CItemSwapCartGui::kDialogId, cart, &CItemSwapCartGui::SwitchDialog);
        shop->Link(dynamic_cast<gui::CDialog*>(cart->GetRoot()));
        CQelSob* exchanger = CQelSLEventGenerator::SobNpcCreate(3, kExchangeNpc, {}, {0, 0, 1}, nullptr, nullptr, 0, 0);
        static_cast<CQelSobNpcAttr*>(exchanger->GetSobAttr())->SetNpcTbl(&npc);
    }
    // The cart leaves the dialog manager before the base fixture takes the rest down. The test on
    // the pointer covers a setup that did not get as far as making the cart.
    void TearDown() override
    {
        if (cart)
            CDialogManager::GetInstance()->UnRegistDialog(CItemSwapCartGui::kDialogId);
        ExchangeShopTest::TearDown();
    }
    // Raises the server's yes for the exchanger, type 1. The shop and the cart both act on this
    // one event, so a single call opens the pair.
    static void Opened() { CVyrEventGenerator::ShopEvent(1, kExchangeNpc, 0, nullptr, 0, 0, 0, 0); }
    // Compares with the cart's present root. The opening builds the cart again, so a link that
    // still pointed to an earlier root would not be found here.
    bool CartLinked() const
    {
        for (const gui::CDialog* linked : shop->GetLinked())
            if (linked == cart->GetRoot())
                return true;
        return false;
    }

    CItemSwapCartGui* cart = nullptr;
};

// The opening builds the cart again from its scripts beside the shop: it sells under the cart's caption, has
// no exit of its own (the shop's ends both), stays where the shop puts it and is linked to the shop again.
TEST_F(ExchangeShopWithCartTest, TheOpeningGivesTheCartItsSellCaptionNoExitAndItsPlaceBesideTheShop)
{
    LoadTexts({{"DST_TRADECART_SELL", L"Vender todo"}});
    Opened();
    ASSERT_TRUE(cart->IsShow());
    ASSERT_NE(cart->GetSellButton()->GetTextComponent(), nullptr);
    EXPECT_EQ(cart->GetSellButton()->GetTextComponent()->GetText(), L"Vender todo");
    EXPECT_FALSE(cart->GetSellButton()->IsClickEnable()) << "nothing to sell yet";
    EXPECT_FALSE(cart->GetExitButton()->IsVisible());
    // Index 11 is the twelfth line, so its buttons show that the lines far down the cart were
    // built too, not just the first.
    EXPECT_TRUE(cart->GetUpButton(11)->IsVisible());
    EXPECT_TRUE(cart->GetDownButton(11)->IsVisible());
    const auto* root = dynamic_cast<gui::CDialog*>(cart->GetRoot());
    ASSERT_NE(root, nullptr);
    EXPECT_FALSE(root->IsMovable());
    EXPECT_TRUE(CartLinked()) << "the rebuilt cart still follows the shop";
    const CRectangle shopAt = shop->GetRoot()->GetScreenRect(), cartAt = cart->GetRoot()->GetScreenRect();
    // The cart stands to the right of the shop with a gap of 5 and its top edge level with the
    // shop's.
    EXPECT_EQ(cartAt.left, shopAt.right + 5);
    EXPECT_EQ(cartAt.top, shopAt.top);
    // A second opening finds the same: one link, no second cart face.
    CVyrEventGenerator::ShopEvent(7, 0, 0, nullptr, 0, 0, 0, 0);
    Opened();
    EXPECT_TRUE(CartLinked());
    EXPECT_EQ(shop->GetLinked().size(), 1u);
}

// Moving the shop takes its cart along by the same offset and puts away what the information window showed.
TEST_F(ExchangeShopWithCartTest, MovingTheShopMovesItsCartAndHidesTheInformation)
{
    ASSERT_TRUE(CInfoWndManager::CreateInstance());
    CInfoWndManager* info = CInfoWndManager::GetInstance();
    Opened();
    // The second move starts from where the first one ended, so together they carry the pair by 15
    // and 42. The negative step shows that the cart also follows to the left.
    const struct {
        int dx, dy;
    } moves[] = {{40, 30}, {-25, 12}};
    for (const auto& m : moves) {
        // The pointer comes to the good across the face, as from the title the shop was dragged by.
        const auto [tx, ty] = Title();
        Screen()->OnMouseMove(0, tx, ty);
        const auto [x, y] = Centre(shop->GetGoodsSlot(0));
        Screen()->OnMouseMove(0, x, y);
        // The information has to be up and owned by the shop before the move. Otherwise the check
        // that it is gone afterwards would hold without the move having done anything.
        ASSERT_EQ(info->GetRequestGui(), CItemSwapGui::kDialogId);
        ASSERT_EQ(info->GetInfoWndState(), CInfoWndManager::INFOWND_STATE_TABLE_ITEM);
        // Both rectangles are taken anew in each round, just before the move, so the offsets
        // compared are those of this move alone.
        const CRectangle shopAt = shop->GetRoot()->GetScreenRect(), cartAt = cart->GetRoot()->GetScreenRect();
        shop->SetPosition(shopAt.left + m.dx, shopAt.top + m.dy);
        const CRectangle movedCart = cart->GetRoot()->GetScreenRect();
        EXPECT_EQ(movedCart.left, cartAt.left + m.dx) << m.dx;
        EXPECT_EQ(movedCart.top, cartAt.top + m.dy) << m.dx;
        EXPECT_EQ(info->GetInfoWndState(), CInfoWndManager::INFOWND_STATE_NONE) << m.dx;
        // The slots went with the face: the good is still where the pointer finds it.
        EXPECT_EQ(shop->GetGoodsSlot(0).GetParentX(), shopAt.left + m.dx);
    }
    CInfoWndManager::DeleteInstance();
}

// A press on either window brings the shop and its cart up together over a window that covered both.
TEST_F(ExchangeShopWithCartTest, APressOnTheShopOrItsCartRaisesBoth)
{
    Opened();
    // Written at 900 by 600 and placed at the screen's corner, so that one window hides the shop
    // and the cart together.
    dlgtest::WriteDialogPage("gui/Plain.frm", 900, 600);
    const CRectangle shopAt = shop->GetRoot()->GetScreenRect(), cartAt = cart->GetRoot()->GetScreenRect();
    const CRectangle tabsAt = shop->GetTabButton()->GetScreenRect();
    gui::CComponent* root = shop->GetRoot()->GetParent();
    struct Case {
        const char* what;
        std::pair<int, int> at;
    };
    // The three points stand for different receivers: the shop's bare face, a widget lying on it
    // that takes the press for itself, and the cart. Pressing any of them must raise both windows.
    const Case cases[] = {
        {"the shop's title", {shopAt.left + 120, shopAt.top + 10}},
        {"the shop's tab strip", {tabsAt.left + 20, (tabsAt.top + tabsAt.bottom) / 2}},
        {"the cart's foot", {cartAt.left + 6, cartAt.bottom - 6}},
    };
    for (const Case& c : cases) {
        dlgtest::PlainDialog cover("ExchangeCover");
        ASSERT_EQ(cover.Create(), 1);
        cover.SetPosition(0, 0);
        // The rows before have brought the shop and the cart to the front, so the new cover is
        // raised explicitly. The two checks that follow confirm it lies over both before anything
        // is pressed.
        cover.RaiseTop();
        ASSERT_EQ(root->GetChildComponentReverseAt(shopAt.left + 10, shopAt.top + 10), cover.GetRoot()) << c.what;
        ASSERT_EQ(root->GetChildComponentReverseAt(cartAt.left + 10, cartAt.top + 10), cover.GetRoot()) << c.what;
        // Under the cover a press lands on it; the press that counts is the one on the window itself.
        cover.Show(false);
        Press(0, c.at);
        Release(0, c.at);
        // Shown again before the order is examined, as a hidden cover would leave the shop and the
        // cart topmost whether they were raised or not.
        cover.Show(true);
        EXPECT_EQ(root->GetChildComponentReverseAt(shopAt.left + 10, shopAt.top + 10), shop->GetRoot()) << c.what;
        EXPECT_EQ(root->GetChildComponentReverseAt(cartAt.left + 10, cartAt.top + 10), cart->GetRoot()) << c.what;
        cover.Destroy();
    }
}

} // namespace

namespace {

// The cart opened with no shop to stand by still opens, on its own, and says why; a count change for an item
// the tables do not know leaves the line as it was and says so.
TEST_F(ExchangeShopTest, TheCartSaysWhatItCannotFindAndLeavesItsLinesAlone)
{
    sITEM_OPTION_SET options = CQelSobItemAttr::AllBitsOptionSet();
    CQelSLEventGenerator::SobItemAdd(70, 500, 1000, &options, CONTAINER_TYPE_BAGSLOT, 0, 1, 0, 0, 9, 9, 0, 0, 0,
                                     nullptr, 0, 0, 0);
    CQelSLEventGenerator::SobItemAdd(70, 0x7E01, 322, &options, CONTAINER_TYPE_BAG1, 2, 5, 0, 0, 9, 9, 0, 0, 0, nullptr,
                                     0, 0, 0);
    // Taking the shop out of the dialog manager is what leaves the cart without a shop to find.
    // The window itself lives on and is registered again at the end, so the fixture is left as it
    // was set up.
    CDialogManager::GetInstance()->UnRegistDialog(CItemSwapGui::kDialogId);
    auto* cart = new CItemSwapCartGui("ItemSwapCartGui");
    ASSERT_TRUE(cart->Create());
    CQelPLGuiManager::GetInstance()->AddGui(cart);
    CDialogManager::GetInstance()->RegistDialog(CItemSwapCartGui::kDialogId, cart, &CItemSwapCartGui::SwitchDialog);
    CQelSob* exchanger = CQelSLEventGenerator::SobNpcCreate(3, kExchangeNpc, {}, {0, 0, 1}, nullptr, nullptr, 0, 0);
    static_cast<CQelSobNpcAttr*>(exchanger->GetSobAttr())->SetNpcTbl(&npc);
    struct Step {
        const char* what;
        std::function<void()> act;
        const char* said;
        int count;
    };
    // Three of the five shards are put up, which leaves room for one more. The unknown item 999
    // must leave the 3 untouched, and the known one then raises it to 4, showing that the refusal
    // did not block the line.
    const Step steps[] = {
        {"opened with no shop", [] { CVyrEventGenerator::ShopEvent(1, kExchangeNpc, 0, nullptr, 0, 0, 0, 0); },
         "[ASSERT] CItemSwapCartGui::ResetCartTexture, Not exist NPCShop gui", 0},
        {"the shards put up for sale", [] { CVyrEventGenerator::ShopEvent(4, 0x7E01, 0, nullptr, 2, 2, 3, 0); },
         nullptr, 3},
        {"one more of an item no table knows", [cart] { cart->AddItem(0, 1, 999); },
         "[ASSERT] CItemSwapCartGui::AddItemCount, Unknown tblidx 999", 3},
        {"one more of the shards", [cart] { cart->AddItem(0, 1, 322); }, nullptr, 4},
    };
    for (const Step& s : steps) {
        // A new capture for each step, so a message found in it was reported by that step and not
        // by one before.
        rwstest::ReportCapture reports;
        s.act();
        // A null text means the row expects no particular message. What was reported is then not
        // looked at, and only the state of the cart is checked.
        if (s.said) {
            EXPECT_NE(reports.Text().find(s.said), std::string::npos) << s.what;
        }
        EXPECT_TRUE(cart->IsShow()) << s.what;
        EXPECT_EQ(cart->GetNPCHandle(), kExchangeNpc) << s.what;
        EXPECT_EQ(cart->GetLine(0).byStack, s.count) << s.what;
    }
    // The shop is ended while the cart is still registered, so the cart is closed through the same
    // event as in play before it is taken out.
    CVyrEventGenerator::ShopEvent(7, 0, 0, nullptr, 0, 0, 0, 0);
    CDialogManager::GetInstance()->UnRegistDialog(CItemSwapCartGui::kDialogId);
    CDialogManager::GetInstance()->RegistDialog(CItemSwapGui::kDialogId, shop, &CItemSwapGui::SwitchDialog);
}

} // namespace
