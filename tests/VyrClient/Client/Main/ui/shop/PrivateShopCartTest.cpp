// The visitor's cart beside a private shop: confirmed selections fill the
// first empty slot (or the slot a shop icon was dropped on) once per shop
// position, the total is the whole stacks' prices, a sale notice marks a line
// sold, the own purchase empties the reserved lines, and the one buy request
// carries the positions packed in slot order.
#include "tests/VyrClient/Client/Main/ui/framework/AvatarWorld.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogsTestSupport.h"

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CIconMoveManager.h"
#include "VyrClient/Client/Main/ui/shop/CPrivateShopCartGui.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Content.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CKey.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CDialog.h"
#include "shared/rules/VyrPrivateShopData.h"
#include "gui/widgets/CStaticBox.h"
#include "shared/tables/TableContainer.h"
#include "tools/dialogs/GameScriptWriter.h"
#include "tools/tables/TableWriter.h"
#include "tests/support/WrittenOnce.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr std::uint32_t kPCartOwner = 0x1A10;

class PrivateShopCartTest : public dlgtest::GuiFixture
{
protected:
    void SetUp() override
    {
        GuiFixture::SetUp();
        ASSERT_TRUE(
            vyr_tests::WrittenOnce::CopyInto("game set", &vyr_dialogs_tools::GameScriptWriter::WriteGameSet, "."));
        ASSERT_TRUE(dlgtest::WriteTable("CItemTable", "table_item_data",
                                        {{"Tblidx", "Validity_Able", "Name", "Item_Type", "Max_Stack", "Icon_Name"},
                                         {{"310", "1", "310", "10", "20", "objeto_pocion.png"}}}));
        tables = std::make_unique<CTableContainer>();
        ASSERT_TRUE(dlgtest::LoadTables(*tables, {{CTableContainer::TABLE_ITEM, "table_item_data"}}));
        g_pTableContainer = tables.get();
        CDialogManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
        world = std::make_unique<dlgtest::AvatarWorld>();
        global->SetGamePacketGenerator(&game);
        cart = new CPrivateShopCartGui("PrivateShopCartGui");
        ASSERT_TRUE(cart->Create());
        CQelPLGuiManager::GetInstance()->AddGui(cart);
        CDialogManager::GetInstance()->RegistDialog(CPrivateShopCartGui::kDialogId, cart,
                                                    &CPrivateShopCartGui::SwitchDialog);
        sPRIVATESHOP_SHOP_DATA shop;
        shop.hOwner = kPCartOwner;
        CQelSLEventGenerator::PrivateShopStateVisitor(0, &shop);
    }
    void TearDown() override
    {
        CDialogManager::GetInstance()->UnRegistDialog(CPrivateShopCartGui::kDialogId);
        global->SetGamePacketGenerator(nullptr);
        world.reset();
        CDialogManager::DestoryInstance();
        g_pTableContainer = nullptr;
        tables.reset();
        GuiFixture::TearDown();
    }
    static void Reg(std::uint32_t position, std::uint32_t price, std::uint32_t count = 1, std::uint32_t place = 14,
                    std::uint32_t tblidx = 310)
    {
        static std::array<std::uint8_t, 132> data{};
        CVyrEventGenerator::RegPrivateShopCartItem(tblidx, place, position, count, price, data.data());
    }
    std::vector<int> Positions() const
    {
        std::vector<int> out;
        for (int i = 0; i < CPrivateShopCartGui::kSlots; ++i)
            out.push_back(cart->GetSlot(i).byShopPos);
        return out;
    }
    static void Sold(bool own, std::vector<std::uint8_t> positions)
    {
        sPRIVATESHOP_ITEM_DATA items[kPrivateShopSlots];
        for (std::size_t i = 0; i < positions.size(); ++i)
            items[i].byPrivateShopInventorySlotPos = positions[i];
        CQelSLEventGenerator::PrivateShopItemBuying(own ? 70 : 0x1A01, own, items,
                                                    static_cast<std::uint8_t>(positions.size()));
    }

    std::unique_ptr<CTableContainer> tables;
    dlgtest::RecordingSender sender;
    CGamePacketGenerator game{&sender};
    std::unique_ptr<dlgtest::AvatarWorld> world;
    CPrivateShopCartGui* cart = nullptr;
};

constexpr int kE = CPrivateShopCartGui::kNoPosition;

TEST_F(PrivateShopCartTest, TheCartFollowsTheVisitHiddenAndBuysTheReservedPositionsPackedInSlotOrder)
{
    EXPECT_EQ(cart->GetOwner(), kPCartOwner);
    EXPECT_FALSE(cart->IsShow()) << "the touch shop window is the face";
    EXPECT_FALSE(cart->GetBuyButton()->IsClickEnable());

    Reg(7, 100);
    Reg(2, 500, 20);
    Reg(2, 500, 20);
    Reg(30, 40);
    Reg(9, 1, 1, 2);
    Reg(9, 1, 1, 14, 0xFFFFFFFF);
    EXPECT_EQ(Positions(), (std::vector<int>{7, 2, 30, kE, kE, kE, kE, kE, kE, kE, kE, kE}))
        << "once each, other places and unknown items ignored";
    EXPECT_EQ(cart->GetTotal(), 640u) << "a stack of 20 at 500 adds 500";
    EXPECT_EQ(std::wstring(cart->GetTotalLabel()->GetText()), L"640");
    EXPECT_TRUE(cart->GetBuyButton()->IsClickEnable());

    cart->OnBuyButtonClicked();
    ASSERT_EQ(sender.packets.size(), 1u);
    EXPECT_EQ(sender.packets[0], (std::vector<std::uint8_t>{0x21, 0x10, 0x10, 0x1A, 0, 0, 7, 2, 30, 255, 255, 255, 255,
                                                            255, 255, 255, 255, 255}));
}

TEST_F(PrivateShopCartTest, ASaleMarksItsLineSoldAndTheOwnPurchaseEmptiesOnlyTheReservedOnes)
{
    Reg(7, 100);
    Reg(2, 500);
    Sold(false, {2, 255});
    EXPECT_EQ(cart->GetSlot(1).uiSold, 1u);
    EXPECT_EQ(cart->GetSlot(1).byShopPos, kE);
    EXPECT_EQ(cart->GetTotal(), 100u) << "the sold line leaves the total";
    Sold(true, {7});
    EXPECT_EQ(Positions(), std::vector<int>(12, kE));
    EXPECT_EQ(cart->GetSlot(1).uiSold, 1u) << "the sold mark stays";
    EXPECT_FALSE(cart->GetBuyButton()->IsClickEnable()) << "nothing reserved";

    // The right button gives a reserved line back with a release, a sold one without.
    Reg(4, 10);
    sender.packets.clear();
    cart->ClickSlot(1, 1);
    EXPECT_TRUE(sender.packets.empty());
    EXPECT_EQ(cart->GetSlot(1).uiSold, 0u);
    cart->ClickSlot(0, 1);
    ASSERT_EQ(sender.packets.size(), 1u);
    EXPECT_EQ(sender.packets[0], (std::vector<std::uint8_t>{0x24, 0x10, 0x10, 0x1A, 0, 0, 4, 2}));
    EXPECT_EQ(Positions(), std::vector<int>(12, kE));
}

TEST_F(PrivateShopCartTest, ARegistrationGoesToTheFirstEmptySlotOrTheDropTargetOnce)
{
    CIconMoveManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
    // Slot 0 empty and slot 1 holding 12: the walk stops at the first empty slot.
    Reg(3, 1);
    Reg(12, 1);
    cart->ClickSlot(0, 1);
    sender.packets.clear();
    Reg(12, 1);
    EXPECT_EQ(Positions()[0], 12) << "the walk stops at the first empty slot";

    // A shop icon dropped on an empty slot selects its position and waits there.
    CIconMoveManager* moves = CIconMoveManager::GetInstance();
    ASSERT_NE(moves, nullptr);
    moves->IconMovePickUp(310, 14, 5, 1, nullptr);
    cart->ClickSlot(4, 0);
    ASSERT_EQ(sender.packets.size(), 1u);
    EXPECT_EQ(sender.packets[0], (std::vector<std::uint8_t>{0x24, 0x10, 0x10, 0x1A, 0, 0, 5, 1}));
    EXPECT_EQ(cart->GetDropTarget(), 4);
    EXPECT_FALSE(moves->IsPickedUp()) << "the drop ends the drag";
    Reg(5, 60);
    EXPECT_EQ(Positions()[4], 5);
    EXPECT_EQ(cart->GetDropTarget(), -1);

    // A drop target waiting for a position the cart already holds is forgotten with no change.
    moves->IconMovePickUp(310, 14, 12, 1, nullptr);
    cart->ClickSlot(6, 0);
    Reg(12, 1);
    EXPECT_EQ(cart->GetDropTarget(), -1);
    EXPECT_EQ(Positions()[6], kE);

    // A drop on a filled slot ends the drag and sends nothing.
    sender.packets.clear();
    moves->IconMovePickUp(310, 14, 8, 1, nullptr);
    cart->ClickSlot(4, 0);
    EXPECT_TRUE(sender.packets.empty());
    EXPECT_FALSE(moves->IsPickedUp());
    CIconMoveManager::DeleteInstance();
}

// Closing a displayed cart empties its lines and forgets the owner, but a shop icon dropped before still waits
// for its confirmation, which then lands where it was dropped.
TEST_F(PrivateShopCartTest, ClosingTheCartEmptiesItsLinesButTheDropTargetStillWaits)
{
    CIconMoveManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
    CIconMoveManager* moves = CIconMoveManager::GetInstance();
    ASSERT_NE(moves, nullptr);
    Reg(3, 1);
    moves->IconMovePickUp(310, 14, 5, 1, nullptr);
    cart->ClickSlot(4, 0);
    ASSERT_EQ(cart->GetDropTarget(), 4);

    cart->Show(true);
    EXPECT_EQ(CDialogManager::GetInstance()->CloseDialog(CPrivateShopCartGui::kDialogId), 1);
    EXPECT_EQ(Positions(), std::vector<int>(12, kE));
    EXPECT_EQ(cart->GetOwner(), CPrivateShopCartGui::kNone);
    EXPECT_EQ(cart->GetDropTarget(), 4) << "the drop waits for the next registration";

    Reg(5, 60);
    EXPECT_EQ(Positions(), (std::vector<int>{kE, kE, kE, kE, 5, kE, kE, kE, kE, kE, kE, kE}))
        << "the confirmed item goes where it was dropped, not into the first empty slot";
    EXPECT_EQ(cart->GetDropTarget(), -1);
    EXPECT_EQ(cart->GetTotal(), 60u);
    CIconMoveManager::DeleteInstance();
}

} // namespace

namespace {

// A stand-in for the private shop: a window of its own whose root the cart's press raises.
class StandInShop : public CQelPLGui
{
public:
    explicit StandInShop(gui::CComponent* parent) : CQelPLGui("StandInShop")
    {
        m_pRoot = new gui::CDialog(CRectangle(600, 0, 800, 200), parent,
                                   CQelPLGuiManager::GetInstance()->GetSurfaceManager(), false);
    }
    ~StandInShop() override { delete m_pRoot; }
    int SwitchDialog(bool) { return 1; }
};

gui::CComponent* Topmost(gui::CComponent* parent)
{
    return parent->GetChildren().empty() ? nullptr : parent->GetChildren().front();
}

} // namespace

// A press on the shown cart raises the shop with it; a press where another window lies over the cart raises
// nothing, and neither does a press outside the cart.
TEST_F(PrivateShopCartTest, APressOnTheUncoveredCartRaisesTheShop)
{
    gui::CComponent* cartRoot = cart->GetRoot();
    gui::CComponent* parent = cartRoot->GetParent();
    ASSERT_NE(parent, nullptr);
    StandInShop shop(parent);
    CDialogManager::GetInstance()->RegistDialog(61, &shop, &StandInShop::SwitchDialog);
    cart->Show(true);
    cartRoot->SetPosition(CRectangle(100, 100, 300, 400));
    auto* cover = new gui::CDialog(CRectangle(100, 100, 200, 200), parent,
                                   CQelPLGuiManager::GetInstance()->GetSurfaceManager(), false);
    cover->Raise();
    // A press as the GUI manager offers it to every window before it routes it.
    const auto press = [](float x, float y) {
        CKey key;
        key.m_fX = x;
        key.m_fY = y;
        CQelPLGuiManager::GetInstance()->GetGuiManager()->SigCaptureMouseDown().Call(key);
    };
    press(150, 150);
    EXPECT_EQ(Topmost(parent), cover) << "the window over the cart took the press";
    press(500, 500);
    EXPECT_EQ(Topmost(parent), cover) << "outside the cart";
    press(250, 300);
    EXPECT_EQ(Topmost(parent), shop.GetRoot()) << "the shop comes to the top";
    delete cover;
    CDialogManager::GetInstance()->UnRegistDialog(61);
}
