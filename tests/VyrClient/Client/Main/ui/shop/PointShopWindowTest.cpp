// The point shop against its tables: the server's start fills its tab from
// merchant 1001 and opens it; a purchase goes out only while the balance
// covers it, a time-limited good goes to its own dialog instead, and the
// shop closes only on the server's end.
#include "tests/VyrClient/Client/Main/ui/framework/AvatarWorld.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogsTestSupport.h"
#include "tests/VyrClient/Client/Main/ui/shop/ShopTestFixture.h"

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/events/VyrDialogEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrDialogEventId.h"
#include "VyrClient/Client/Main/base/events/VyrShopEventId.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/shop/CZinTorShopGui.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "gui/widgets/CButton.h"
#include "shared/tables/TableContainer.h"
#include "tests/VyrClient/Lib/QelSimulation/SLTestSupport.h"
#include "tools/dialogs/GameScriptWriter.h"
#include "tools/tables/TableWriter.h"
#include "tests/support/WrittenOnce.h"

#include <memory>
#include <vector>

namespace {

// Drives the point shop window with three small tables written for the purpose and a balance of
// 1000 points. Each test first sends the start event, which loads the goods; Update then brings
// the cells in line with them, so the tests that press a cell call it beforehand. Clicks are
// imitated by calling the window's handlers directly. Results are read from the window's own
// state, from the dialog manager and from the packets that the recording sender keeps.
class PointShopWindowTest : public shoptest::ShopFixture
{
protected:
    void SetUp() override
    {
        ShopFixture::SetUp();
        vyr_tables::TextData texts;
        // The keys tie the tables together: 210 to 212 are the Name values of the item rows, and 9
        // is the Tab_Name of merchant 1001.
        texts.categories[3] = {{210, "T\u00F3nico de puntos"}, {211, "Amuleto"}, {212, "Alas"}};
        texts.categories[4] = {{9, "Puntos"}};
        ASSERT_TRUE(WriteTexts(texts));
        // The rows differ where the tests need it: 210 stacks to 99 at 300 points, 211 does not
        // stack, and 212 alone has Duration_Type 1.
        ASSERT_TRUE(dlgtest::WriteTable("CItemTable", "table_item_data",
                                        {{"Tblidx", "Validity_Able", "Name", "Item_Type", "Max_Stack", "Common_Point",
                                          "Duration_Type", "Icon_Name"},
                                         {{"210", "1", "210", "10", "99", "300", "0", "objeto_pocion.png"},
                                          {"211", "1", "211", "2", "1", "800", "0", "objeto_anillo.png"},
                                          {"212", "1", "212", "10", "1", "100", "1", "objeto_piedra.png"}}}));
        // The third column holds no item; the fourth an item the table does not know.
        ASSERT_TRUE(dlgtest::WriteTable("CMerchantTable", "table_merchant_data",
                                        {{"Tblidx", "Tab_Name", "Item_Tblidx_1", "Item_Tblidx_2", "Item_Tblidx_3",
                                          "Item_Tblidx_4", "Item_Tblidx_5"},
                                         {{"1001", "9", "210", "211", "0", "999", "212"}}}));
        // The tables are loaded by file name here, so they must all be written before this call.
        ASSERT_TRUE(StartWorld({{CTableContainer::TABLE_TEXT_ALL, "table_text_all_data"},
                                {CTableContainer::TABLE_ITEM, "table_item_data"},
                                {CTableContainer::TABLE_MERCHANT, "table_merchant_data"}}));
        ASSERT_TRUE(AddWindow(shop, "ZinTorShopGui"));
        Logic_SetZinTor(1000);
    }
    // The first argument selects the step: 0 starts the shop here, while the tests below send 3 to
    // accept a purchase and 4 to end the shop.
    static void Started() { CVyrEventGenerator::ZinTorShopEvent(0, 0, 0, nullptr, 0, 0, 0); }

    // Null until SetUp passes it to AddWindow. The tests use it unchecked because a failed ASSERT
    // in SetUp keeps the test body from running.
    CZinTorShopGui* shop = nullptr;
};

TEST_F(PointShopWindowTest, TheStartFillsTheTabFromItsMerchantAndOpensTheShop)
{
    Started();
    EXPECT_TRUE(CDialogManager::GetInstance()->IsOpenDialog(CZinTorShopGui::kDialogId));
    EXPECT_TRUE(shop->IsTabPresent(0));
    EXPECT_FALSE(shop->IsTabPresent(1)) << "merchants 1002-1004 are missing";
    EXPECT_EQ(shop->GetMvTab(), 0);
    EXPECT_EQ(shop->GetGoods(0, 0).uiPoint, 300u);
    EXPECT_EQ(shop->GetGoods(0, 2).uiIndex, CZinTorShopGui::kNone) << "an empty column";
    EXPECT_EQ(shop->GetGoods(0, 3).pItemData, nullptr) << "an unknown item";
    shop->Update(0.0f);
    // The shown list closes the gaps left by columns 2 and 3, so a cell's number is not its
    // column: cell 2 stands for column 4, and cell 3 has nothing to show.
    EXPECT_EQ(shop->GetMvShown(), (std::vector<int>{0, 1, 4}));
    EXPECT_TRUE(shop->GetMvCell(2)->IsVisible());
    EXPECT_FALSE(shop->GetMvCell(3)->IsVisible());
}

TEST_F(PointShopWindowTest, APurchaseGoesOutOnlyWhileTheBalanceCoversIt)
{
    Started();
    shop->Update(0.0f);
    shop->MovilOnCelda(shop->GetMvCell(0));
    shop->MovilOnMax();
    EXPECT_EQ(shop->GetMvCount(), 20) << "a stack of 99 buys at most 20";
    EXPECT_FALSE(shop->GetMvBuy()->IsClickEnable()) << "6000 points are more than 1000";
    // The handler is called although the button is disabled, which proves that the purchase itself
    // is refused and not just the click.
    shop->MovilOnComprar();
    EXPECT_TRUE(sender.packets.empty());

    shop->MovilOnMenos();
    // With the press above this makes 17 steps down, from 20 to 3. Three cost 900 points, within
    // the 1000; a fourth would bring the price to 1200.
    for (int i = 0; i < 16; ++i)
        shop->MovilOnMenos();
    EXPECT_EQ(shop->GetMvCount(), 3);
    EXPECT_TRUE(shop->GetMvBuy()->IsClickEnable());
    shop->MovilOnComprar();
    ASSERT_EQ(sender.packets.size(), 1u);
    ASSERT_EQ(sender.packets[0].size(), 39u);
    // The packet opens with its number, low byte first: 0x76 and 0x10 give 0x1076, which is 4214.
    // In the bytes compared next, the closing 3 is the chosen count.
    EXPECT_EQ(sender.packets[0][0] | sender.packets[0][1] << 8, 4214);
    EXPECT_EQ((std::vector<std::uint8_t>(sender.packets[0].begin() + 2, sender.packets[0].begin() + 6)),
              (std::vector<std::uint8_t>{1, 0, 0, 3}));

    // The server's yes brings the count back to one.
    CVyrEventGenerator::ZinTorShopEvent(3, 0xFFFFFFFF, 0, nullptr, 0, 0, 0);
    shop->Update(0.0f);
    EXPECT_EQ(shop->GetMvCount(), 1);
}

TEST_F(PointShopWindowTest, ATimeLimitedGoodGoesToItsOwnDialog)
{
    Started();
    // The recorder has to exist before the purchase, or the event would go by uncounted.
    sltest::Recorder extend({&g_EventCommercialExtendCommand});
    // Column 4 holds item 212. At 100 points apiece the balance is no obstacle, so the missing
    // packet comes from its duration type.
    shop->Purchase(0, 4, 5);
    EXPECT_TRUE(sender.packets.empty());
    EXPECT_EQ(extend.Count(g_EventCommercialExtendCommand), 1);
}

TEST_F(PointShopWindowTest, TheShopClosesOnlyOnTheServersEnd)
{
    Started();
    // The two events differ only in the third field, the dialog they are meant for. The messages
    // take their addresses, so both must outlive the sends.
    SVyrEventDialog other{0, 0, 100, 0, 0, 0, 0}, close{0, 0, CZinTorShopGui::kDialogId, 0, 0, 0, 0};
    RWS::CMsg otherMsg(g_EventDialog, &other), closeMsg(g_EventDialog, &close);
    RWS::_SendMsg(otherMsg);
    EXPECT_TRUE(sender.packets.empty()) << "a close request for another dialog";
    RWS::_SendMsg(closeMsg);
    ASSERT_EQ(sender.packets.size(), 1u);
    EXPECT_EQ(sender.packets[0], (std::vector<std::uint8_t>{0x77, 0x10}));
    // Asking to close only sends the request, the two bytes of 0x1077; the window stays open until
    // the end event below arrives.
    EXPECT_TRUE(CDialogManager::GetInstance()->IsOpenDialog(CZinTorShopGui::kDialogId));
    CVyrEventGenerator::ZinTorShopEvent(4, 0xFFFFFFFF, 0, nullptr, 0, 0, 0);
    EXPECT_FALSE(CDialogManager::GetInstance()->IsOpenDialog(CZinTorShopGui::kDialogId));
    EXPECT_EQ(shop->GetGoods(0, 0).pItemData, nullptr) << "cleared";
}

// At 1280 x 720, the size the touch layout is made for, the chosen good's "Al carrito" stands whole inside
// the panel, on the screen, clear of "Comprar" and the X.
TEST_F(PointShopWindowTest, TheCartButtonStandsInsideThePanelOnTheDemosScreen)
{
    // The size is set before the shop opens and updates, so that the layout is worked out for this
    // screen.
    global->m_iClientWidth = 1280;
    global->m_iClientHeight = 720;
    Started();
    shop->Update(0.0f);
    shop->MovilOnCelda(shop->GetMvCell(0));
    // Stops here if the button is hidden, since the position of a hidden button would prove
    // nothing.
    ASSERT_TRUE(shop->GetMvCart()->IsVisible());
    const CRectangle panel = shop->GetComponent("dlgMain")->GetScreenRect();
    const CRectangle button = shop->GetMvCart()->GetScreenRect();
    // The panel ends 12 pixels above the foot of the 720 high screen, so a button inside it cannot
    // run off the bottom.
    EXPECT_EQ(panel.bottom, 708);
    EXPECT_GE(button.left, panel.left);
    EXPECT_GE(button.top, panel.top);
    EXPECT_LE(button.right, panel.right);
    EXPECT_LE(button.bottom, panel.bottom) << "cut by the panel's foot";
    // Two rectangles are apart when one lies wholly beyond a side of the other. Touching edges
    // count as apart: a button ending at 500 is clear of one starting at 500.
    const auto apart = [&button](const CRectangle& another) {
        return button.right <= another.left || another.right <= button.left || button.bottom <= another.top ||
               another.bottom <= button.top;
    };
    EXPECT_TRUE(apart(shop->GetMvBuy()->GetScreenRect()));
    EXPECT_TRUE(apart(shop->GetMvClose()->GetScreenRect()));
}

} // namespace
