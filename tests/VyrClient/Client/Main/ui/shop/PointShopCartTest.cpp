// The point shop's cart against its tables and the shop: goods the shop puts
// in it become lines held to their stack and to twenty pieces, the arrows
// change the counts, the buy sends every line in slot order in one request,
// and the server's answers empty it.
#include "tests/VyrClient/Client/Main/ui/framework/AvatarWorld.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogsTestSupport.h"
#include "tests/VyrClient/Client/Main/ui/shop/ShopTestFixture.h"

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/events/VyrShopEventId.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CIconMoveManager.h"
#include "VyrClient/Client/Main/ui/framework/CInfoWndManager.h"
#include "VyrClient/Client/Main/ui/shop/CZinTorShopCartGui.h"
#include "VyrClient/Client/Main/ui/shop/CZinTorShopGui.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "gui/core/CGUIManager.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CDialog.h"
#include "gui/widgets/CStaticBox.h"
#include "shared/tables/TableContainer.h"
#include "tests/VyrClient/Lib/QelSimulation/SLTestSupport.h"
#include "tools/dialogs/GameScriptWriter.h"
#include "tools/tables/TableWriter.h"
#include "tests/support/WrittenOnce.h"

#include <functional>
#include <memory>
#include <vector>

namespace {

// The merchant's positions: a tonic of 99, a charm of 1, a gem of 5, and a good that lasts a while.
constexpr int kTonic = 0, kCharm = 1, kGem = 2, kTimed = 3;
constexpr std::uint32_t kIndex[] = {210, 211, 213, 212};

class PointShopCartTest : public shoptest::ShopFixture
{
protected:
    void SetUp() override
    {
        ShopFixture::SetUp();
        ASSERT_TRUE(dlgtest::WriteTable("CItemTable", "table_item_data",
                                        {{"Tblidx", "Validity_Able", "Name", "Item_Type", "Max_Stack", "Common_Point",
                                          "Duration_Type", "Icon_Name"},
                                         {{"210", "1", "210", "10", "99", "30", "0", "objeto_pocion.png"},
                                          {"211", "1", "211", "2", "1", "800", "0", "objeto_anillo.png"},
                                          {"212", "1", "212", "10", "1", "100", "1", "objeto_piedra.png"},
                                          {"213", "1", "213", "10", "5", "7", "0", "objeto_piedra.png"}}}));
        ASSERT_TRUE(dlgtest::WriteTable(
            "CMerchantTable", "table_merchant_data",
            {{"Tblidx", "Tab_Name", "Item_Tblidx_1", "Item_Tblidx_2", "Item_Tblidx_3", "Item_Tblidx_4"},
             {{"1001", "9", "210", "211", "213", "212"}}}));
        ASSERT_TRUE(StartWorld({{CTableContainer::TABLE_ITEM, "table_item_data"},
                                {CTableContainer::TABLE_MERCHANT, "table_merchant_data"}}));
        ASSERT_TRUE(AddWindow(shop, "ZinTorShopGui"));
        ASSERT_TRUE(AddWindow(cart, "ZinTorShopCartGui"));
        Logic_SetZinTor(100000);
        CVyrEventGenerator::ZinTorShopEvent(0, 0, 0, nullptr, 0, 0, 0);
        shop->Update(0.0f);
    }
    // A registration as the shop raises it: type 1 one piece, type 2 a stack of count.
    static void Register(std::uint8_t type, int pos, int count = 1)
    {
        CVyrEventGenerator::ZinTorShopEvent(type, kIndex[pos], 0, nullptr, 0, pos, count);
    }
    std::vector<std::uint8_t> Lines(std::size_t packet) const
    {
        return {sender.packets[packet].begin() + 2, sender.packets[packet].end()};
    }

    CZinTorShopGui* shop = nullptr;
    CZinTorShopCartGui* cart = nullptr;
};

TEST_F(PointShopCartTest, TheShopsChoiceGoesIntoTheCartWhichBuysAllItsLinesAtOnce)
{
    EXPECT_FALSE(CDialogManager::GetInstance()->IsOpenDialog(CZinTorShopCartGui::kDialogId));
    shop->MovilOnCelda(shop->GetMvCell(0));
    shop->MovilOnMas();
    shop->MovilOnMas();
    shop->OnTouchCart();
    EXPECT_TRUE(CDialogManager::GetInstance()->IsOpenDialog(CZinTorShopCartGui::kDialogId));
    shop->MovilOnCelda(shop->GetMvCell(1));
    shop->OnTouchCart();
    shop->MovilOnCelda(shop->GetMvCell(0));
    shop->OnTouchCart();
    EXPECT_TRUE(sender.packets.empty()) << "the cart buys only on its own button";
    EXPECT_EQ(cart->GetSerial(0), 210u);
    EXPECT_EQ(cart->GetLine(0).byStack, 4) << "the tonic's pieces join its line";
    EXPECT_EQ(cart->GetSerial(1), 211u);
    EXPECT_EQ(cart->GetLine(2).byItemPos, CZinTorShopCartGui::kEmptyPos);
    EXPECT_EQ(cart->GetTotal(), 4u * 30 + 800);
    EXPECT_TRUE(cart->GetBuyButton()->IsClickEnable());

    cart->ClickedBuyButton();
    ASSERT_EQ(sender.packets.size(), 1u);
    ASSERT_EQ(sender.packets[0].size(), 39u);
    EXPECT_EQ(sender.packets[0][0] | sender.packets[0][1] << 8, 4214);
    std::vector<std::uint8_t> lines(37, 0);
    lines[0] = 2;
    lines[1] = 0, lines[2] = kTonic, lines[3] = 4;
    lines[4] = 0, lines[5] = kCharm, lines[6] = 1;
    EXPECT_EQ(Lines(0), lines);
    EXPECT_EQ(cart->GetSerial(0), 210u) << "the lines stay until the server's yes";

    CVyrEventGenerator::ZinTorShopEvent(3, 0xFFFFFFFF, 0, nullptr, 0, 0, 0);
    for (int i = 0; i < CZinTorShopCartGui::kSlots; ++i)
        EXPECT_EQ(cart->GetLine(i).byItemPos, CZinTorShopCartGui::kEmptyPos) << i;
    EXPECT_EQ(cart->GetTotal(), 0u);
    EXPECT_FALSE(cart->GetBuyButton()->IsClickEnable());
    cart->ClickedBuyButton();
    EXPECT_EQ(sender.packets.size(), 1u) << "an empty cart sends nothing";
}

TEST_F(PointShopCartTest, ALineKeepsToItsStackAndToTwentyPieces)
{
    struct Case {
        const char* what;
        int pos;
        int ups;
        int expected;
        bool secondLine;
    };
    // A line below its stack takes the next piece even at twenty; a full stack opens a second line.
    const Case cases[] = {
        {"a stack of 99 stops at 20", kTonic, 30, 20, false},
        {"a stack of 5 refuses a sixth piece", kGem, 9, 5, true},
        {"a single good takes no second piece", kCharm, 3, 1, true},
    };
    for (const Case& c : cases) {
        cart->Clear();
        Register(1, c.pos);
        for (int i = 0; i < c.ups; ++i)
            cart->ClickUpButton(cart->GetUpButton(0));
        EXPECT_EQ(cart->GetLine(0).byStack, c.expected) << c.what;
        Register(1, c.pos);
        EXPECT_EQ(cart->GetLine(0).byStack, c.expected) << c.what << ", registered again";
        EXPECT_EQ(cart->GetSerial(1), c.secondLine ? kIndex[c.pos] : CZinTorShopCartGui::kNone) << c.what;
    }
}

TEST_F(PointShopCartTest, TheArrowsChangeOnlyFilledLinesAndTheLastPieceEmptiesOne)
{
    Register(1, kGem);
    Register(1, kTonic);
    Register(1, kTonic);
    cart->ClickDownButton(cart->GetDownButton(5));
    cart->ClickUpButton(cart->GetUpButton(5));
    EXPECT_EQ(cart->GetLine(5).byItemPos, CZinTorShopCartGui::kEmptyPos) << "an empty slot stays empty";
    cart->ClickDownButton(cart->GetDownButton(0));
    EXPECT_EQ(cart->GetLine(0).byItemPos, CZinTorShopCartGui::kEmptyPos) << "the gem's last piece";
    EXPECT_EQ(cart->GetSerial(0), CZinTorShopCartGui::kNone);
    EXPECT_EQ(cart->GetTotal(), 2u * 30);

    // The next piece of another good takes the first empty slot, ahead of the tonic's.
    Register(1, kCharm);
    EXPECT_EQ(cart->GetSerial(0), 211u);
    cart->AddItem(0, 12, 1);
    cart->AddItem(1, 1, 1);
    cart->SubItem(0, -1, 1);
    EXPECT_EQ(cart->GetLine(1).byStack, 2) << "an unknown slot or side changes nothing";
    cart->ClickedBuyButton();
    ASSERT_EQ(sender.packets.size(), 1u);
    EXPECT_EQ((std::vector<std::uint8_t>(sender.packets[0].begin() + 2, sender.packets[0].begin() + 9)),
              (std::vector<std::uint8_t>{2, 0, kCharm, 1, 0, kTonic, 2}));
}

TEST_F(PointShopCartTest, AFullCartTakesNoThirteenthGood)
{
    for (int i = 0; i < CZinTorShopCartGui::kSlots; ++i)
        Register(2, kTonic, 3);
    for (int i = 0; i < CZinTorShopCartGui::kSlots; ++i)
        ASSERT_EQ(cart->GetLine(i).byStack, 3) << "a stack takes an empty slot each time";
    Register(1, kGem);
    Register(2, kGem, 2);
    for (int i = 0; i < CZinTorShopCartGui::kSlots; ++i)
        EXPECT_EQ(cart->GetSerial(i), 210u) << i;
    // A stack that finds no empty slot fills up the good's first line.
    Register(2, kTonic, 1);
    EXPECT_EQ(cart->GetLine(0).byStack, 20);
}

TEST_F(PointShopCartTest, ATimeLimitedGoodGoesToItsOwnDialogAndTheShopsEndEmptiesTheCart)
{
    sltest::Recorder extend({&g_EventCommercialExtendCommand});
    Register(1, kTimed);
    EXPECT_EQ(extend.Count(g_EventCommercialExtendCommand), 1);
    EXPECT_EQ(cart->GetSerial(0), CZinTorShopCartGui::kNone);

    shop->MovilOnCelda(shop->GetMvCell(0));
    shop->OnTouchCart();
    ASSERT_EQ(cart->GetSerial(0), 210u);
    CVyrEventGenerator::ZinTorShopEvent(4, 0xFFFFFFFF, 0, nullptr, 0, 0, 0);
    EXPECT_EQ(cart->GetSerial(0), CZinTorShopCartGui::kNone);
    EXPECT_EQ(cart->GetTotal(), 0u);
    EXPECT_FALSE(CDialogManager::GetInstance()->IsOpenDialog(CZinTorShopCartGui::kDialogId));
}

// The pointer on the shown cart: a right click pressed and let go on a line empties it, a good dragged
// from the point shop and let go on a slot fills it, the wheel changes a count, and a filled line shows
// its good's information, the cart's (as the trade cart's) own.
TEST_F(PointShopCartTest, ThePointerEmptiesFillsCountsAndTellsTheLines)
{
    ASSERT_TRUE(CInfoWndManager::CreateInstance());
    CIconMoveManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
    CIconMoveManager* drag = CIconMoveManager::GetInstance();
    CInfoWndManager* info = CInfoWndManager::GetInstance();
    gui::CGUIManager* screen = CQelPLGuiManager::GetInstance()->GetGuiManager();
    shop->MovilOnCelda(shop->GetMvCell(0));
    shop->OnTouchCart();
    ASSERT_TRUE(CDialogManager::GetInstance()->IsOpenDialog(CZinTorShopCartGui::kDialogId));
    Register(1, kCharm);
    ASSERT_EQ(cart->GetSerial(0), 210u);
    ASSERT_EQ(cart->GetSerial(1), 211u);
    const auto at = [this](int slot) {
        const CRectangle dialog = cart->GetRoot()->GetScreenRect();
        const CRectangle cell = cart->GetSlotRect(slot);
        return std::pair{dialog.left + (cell.left + cell.right) / 2, dialog.top + (cell.top + cell.bottom) / 2};
    };
    const auto press = [&](int button, int from, int to) {
        screen->OnMouseDown(button, at(from).first, at(from).second, 0, false);
        screen->OnMouseUp(button, at(to).first, at(to).second, 0);
    };
    const auto wheel = [&](int slot, short delta) { screen->OnMouseWheel(0, delta, at(slot).first, at(slot).second); };
    struct Case {
        const char* what;
        std::function<void()> act;
        std::uint32_t serial[3];
        int count[3];
    };
    const Case cases[] = {
        {"a right click let go on another line", [&] { press(1, 1, 0); }, {210, 211, 0xFFFFFFFF}, {1, 1, 0}},
        {"the wheel up on the tonic", [&] { wheel(0, 120); }, {210, 211, 0xFFFFFFFF}, {2, 1, 0}},
        {"the wheel down on it", [&] { wheel(0, -120); }, {210, 211, 0xFFFFFFFF}, {1, 1, 0}},
        {"a right click on the charm", [&] { press(1, 1, 1); }, {210, 0xFFFFFFFF, 0xFFFFFFFF}, {1, 0, 0}},
        {"three gems dragged onto an empty slot",
         [&] {
             ASSERT_TRUE(drag->IconMovePickUp(kIndex[kGem], 9, kGem, 3, nullptr, 0, 7));
             screen->OnMouseUp(0, at(2).first, at(2).second, 0);
         },
         {210, 0xFFFFFFFF, 213},
         {1, 0, 3}},
        {"a gem dragged onto the tonic's line",
         [&] {
             ASSERT_TRUE(drag->IconMovePickUp(kIndex[kGem], 9, kGem, 1, nullptr, 0, 7));
             screen->OnMouseUp(0, at(0).first, at(0).second, 0);
         },
         {210, 0xFFFFFFFF, 213},
         {1, 0, 3}},
        {"a gem dragged onto its own line",
         [&] {
             ASSERT_TRUE(drag->IconMovePickUp(kIndex[kGem], 9, kGem, 1, nullptr, 0, 7));
             screen->OnMouseUp(0, at(2).first, at(2).second, 0);
         },
         {210, 0xFFFFFFFF, 213},
         {1, 0, 4}},
    };
    for (const Case& c : cases) {
        c.act();
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(cart->GetSerial(i), c.serial[i]) << c.what << ", slot " << i;
            EXPECT_EQ(cart->GetLine(i).byStack, c.count[i]) << c.what << ", slot " << i;
        }
        EXPECT_FALSE(drag->IsPickedUp()) << c.what << ": the drag ends on the cart";
    }
    EXPECT_EQ(cart->GetLine(2).byItemPos, kGem);
    EXPECT_EQ(cart->GetTotal(), 30u + 4 * 7);

    screen->OnMouseMove(0, at(2).first, at(2).second);
    EXPECT_TRUE(cart->IsFocusShown());
    EXPECT_EQ(info->GetInfoWndState(), CInfoWndManager::INFOWND_STATE_TABLE_ITEM);
    EXPECT_EQ(info->GetRequestGui(), 18);
    screen->OnMouseMove(0, cart->GetRoot()->GetScreenRect().left + 4, cart->GetRoot()->GetScreenRect().top + 4);
    EXPECT_FALSE(cart->IsFocusShown());
    EXPECT_EQ(info->GetInfoWndState(), CInfoWndManager::INFOWND_STATE_NONE) << "off the lines it goes";
    CIconMoveManager::DeleteInstance();
    CInfoWndManager::DeleteInstance();
}

// A press on the point shop brings the cart linked beside it up with it.
TEST_F(PointShopCartTest, APressOnTheShopRaisesTheCartWithIt)
{
    shop->MovilOnCelda(shop->GetMvCell(0));
    shop->OnTouchCart();
    ASSERT_TRUE(cart->IsShow());
    shop->Link(dynamic_cast<gui::CDialog*>(cart->GetRoot()));
    const CRectangle at = cart->GetRoot()->GetScreenRect(), shopAt = shop->GetRoot()->GetScreenRect();
    dlgtest::WriteDialogPage("gui/Plain.frm", 40, 40);
    dlgtest::PlainDialog cover("PointShopCover");
    ASSERT_EQ(cover.Create(), 1);
    cover.SetPosition(at.left, at.top);
    gui::CComponent* root = cart->GetRoot()->GetParent();
    ASSERT_EQ(root->GetChildComponentReverseAt(at.left + 5, at.top + 5), cover.GetRoot());
    gui::CGUIManager* screen = CQelPLGuiManager::GetInstance()->GetGuiManager();
    screen->OnMouseDown(0, shopAt.left + 4, shopAt.bottom - 4, 0, false);
    screen->OnMouseUp(0, shopAt.left + 4, shopAt.bottom - 4, 0);
    EXPECT_EQ(root->GetChildComponentReverseAt(at.left + 5, at.top + 5), cart->GetRoot());
    shop->UnLink(dynamic_cast<gui::CDialog*>(cart->GetRoot()));
    cover.Destroy();
}

// The cart opens whole on a 720-high screen as on a 768-high one: its script's height, its buy button
// inside it.
TEST_F(PointShopCartTest, TheCartFitsTheScreensHeight)
{
    const struct {
        int screen, height;
    } kCases[] = {{768, CZinTorShopCartGui::kHeight}, {720, CZinTorShopCartGui::kHeight}};
    for (const auto& testCase : kCases) {
        global->m_iClientHeight = testCase.screen;
        cart->SwitchDialog(true);
        const CRectangle root = cart->GetComponent("dlgMain")->GetScreenRect();
        const CRectangle buy = cart->GetBuyButton()->GetScreenRect();
        EXPECT_EQ(root.GetHeight(), testCase.height) << testCase.screen;
        EXPECT_LE(root.GetHeight(), testCase.screen - 24) << testCase.screen;
        EXPECT_GE(buy.top, root.top) << testCase.screen;
        EXPECT_LE(buy.bottom, root.bottom) << testCase.screen << ": the buy button inside the cart";
        cart->SwitchDialog(false);
    }
}

// The cart opens beside the shop, level with its top; a shop standing lower than the cart's height leaves
// room for lifts the cart so that its foot, with the buy button, stays on the screen.
TEST_F(PointShopCartTest, TheCartBesideTheShopKeepsItsFootOnTheScreen)
{
    global->m_iClientWidth = 1280;
    global->m_iClientHeight = 720;
    cart->SwitchDialog(true);
    cart->SwitchDialog(false);
    ASSERT_EQ(cart->GetHeight(), CZinTorShopCartGui::kHeight);
    const struct {
        int shopTop, cartTop;
    } kCases[] = {{0, 0}, {12, 12}, {300, 720 - CZinTorShopCartGui::kHeight}};
    for (const auto& testCase : kCases) {
        shop->SetPosition(484, testCase.shopTop);
        CVyrEventGenerator::ZinTorShopEvent(0, 0, 0, nullptr, 0, 0, 0);
        EXPECT_EQ(cart->GetPosition().top, testCase.cartTop) << testCase.shopTop;
        EXPECT_LE(cart->GetPosition().top + cart->GetHeight(), 720) << testCase.shopTop;
    }
}

} // namespace

namespace {

// The shop's opening gives the cart its shop layout: it buys under the shop's caption, has no exit of its
// own (the shop's ends both) and stays where the shop put it.
TEST_F(PointShopCartTest, TheShopsOpeningGivesTheCartItsBuyCaptionAndNoExit)
{
    LoadTexts({{"DST_TRADECART_BUY", L"Adquirir"}});
    CVyrEventGenerator::ZinTorShopEvent(0, 0, 0, nullptr, 0, 0, 0);
    ASSERT_NE(cart->GetBuyButton()->GetTextComponent(), nullptr);
    EXPECT_EQ(cart->GetBuyButton()->GetTextComponent()->GetText(), L"Adquirir");
    EXPECT_FALSE(cart->GetBuyButton()->IsClickEnable()) << "nothing to buy yet";
    EXPECT_TRUE(cart->GetBuyButton()->IsVisible());
    EXPECT_FALSE(cart->GetExitButton()->IsVisible());
    const auto* root = dynamic_cast<gui::CDialog*>(cart->GetRoot());
    ASSERT_NE(root, nullptr);
    EXPECT_FALSE(root->IsMovable());
}

// A line filled again under a resting pointer shows its good once the pointer stirs: the purchase and the
// cart's close forget the line the pointer was on along with its information.
TEST_F(PointShopCartTest, ALineRefilledUnderTheRestingPointerShowsItsGood)
{
    ASSERT_TRUE(CInfoWndManager::CreateInstance());
    CInfoWndManager* info = CInfoWndManager::GetInstance();
    gui::CGUIManager* screen = CQelPLGuiManager::GetInstance()->GetGuiManager();
    cart->SwitchDialog(true);
    const auto at = [this] {
        const CRectangle dialog = cart->GetRoot()->GetScreenRect();
        const CRectangle cell = cart->GetSlotRect(0);
        return std::pair{dialog.left + (cell.left + cell.right) / 2, dialog.top + (cell.top + cell.bottom) / 2};
    };
    struct Case {
        const char* what;
        std::function<void()> empty;
    };
    const Case cases[] = {
        {"the purchase", [] { CVyrEventGenerator::ZinTorShopEvent(3, 0, 0, nullptr, 0, 0, 0); }},
        {"the cart closed and opened",
         [this] {
             cart->SwitchDialog(false);
             cart->SwitchDialog(true);
         }},
    };
    for (const Case& c : cases) {
        Register(1, kTonic);
        screen->OnMouseMove(0, at().first, at().second);
        ASSERT_EQ(info->GetInfoWndState(), CInfoWndManager::INFOWND_STATE_TABLE_ITEM) << c.what;
        c.empty();
        EXPECT_EQ(info->GetInfoWndState(), CInfoWndManager::INFOWND_STATE_NONE) << c.what;
        CVyrEventGenerator::ZinTorShopEvent(3, 0, 0, nullptr, 0, 0, 0);
        Register(1, kCharm);
        ASSERT_EQ(cart->GetSerial(0), kIndex[kCharm]) << c.what;
        screen->OnMouseMove(0, at().first, at().second);
        EXPECT_EQ(info->GetInfoWndState(), CInfoWndManager::INFOWND_STATE_TABLE_ITEM) << c.what << ": the charm shown";
        EXPECT_EQ(info->GetRequestGui(), 18) << c.what;
        CVyrEventGenerator::ZinTorShopEvent(3, 0, 0, nullptr, 0, 0, 0);
    }
    CInfoWndManager::DeleteInstance();
}

// The arrows stand where the player finds them under each slot, two columns of six: a click on the up
// arrow of a line adds a piece, on its down arrow takes one, at the first line and at the last.
TEST_F(PointShopCartTest, TheArrowsUnderEachSlotCountItsLine)
{
    for (int i = 0; i < CZinTorShopCartGui::kSlots; ++i)
        Register(2, kTonic, 2);
    ASSERT_EQ(cart->GetLine(11).byStack, 2);
    cart->SwitchDialog(true);
    gui::CGUIManager* screen = CQelPLGuiManager::GetInstance()->GetGuiManager();
    const CRectangle at = cart->GetRoot()->GetScreenRect();
    const auto click = [&](int x, int y) {
        screen->OnMouseDown(0, at.left + x, at.top + y, 0, false);
        screen->OnMouseUp(0, at.left + x, at.top + y, 0);
    };
    struct Case {
        const char* what;
        int slot;
        bool up;
        int count;
    };
    const Case cases[] = {
        {"up under the first slot", 0, true, 3},
        {"down under the first slot", 0, false, 2},
        {"up under the last slot", 11, true, 3},
        {"down under the last slot", 11, false, 2},
    };
    for (const Case& c : cases) {
        const int column = c.slot % 2, row = c.slot / 2;
        // The up arrow from 16 + 42 column, the down arrow from 35 + 42 column, 93 + 57 row down, 15 high.
        click((c.up ? 16 : 35) + 42 * column + 9, 93 + 57 * row + 7);
        EXPECT_EQ(cart->GetLine(c.slot).byStack, c.count) << c.what;
    }
    EXPECT_EQ(cart->GetSlotRect(10).top, 342) << "the last row";
    cart->SwitchDialog(false);
}

} // namespace
