// The touch trade window over the trade cart while the touch routes are on:
// it takes the cart's frame for a trade and gives it back; an item picked in
// the touch item picker is offered whole, once, and only into the partner's
// free bag space; the buttons act on the avatar's own selected item, and the
// counts and money stay within what the avatar holds; any change after an
// acceptance shows both sides unaccepted again.
#include "tests/VyrClient/Client/Main/ui/framework/AvatarWorld.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogsTestSupport.h"

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/protocol/core/VyrPacketHandler.h"
#include "VyrClient/Client/Main/protocol/core/VyrResultAlarm.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CMovilSelectorItems.h"
#include "VyrClient/Client/Main/ui/framework/VyrWindowQuestions.h"
#include "VyrClient/Client/Main/ui/shop/CTradeCart.h"
#include "VyrClient/Client/Main/ui/shop/CTradeMovil.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Item.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventDef.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobAvatarAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobItemAttr.h"
#include "VyrShared/VyrWire/VyrGameOpcodes.h"
#include "gui/core/CGUIManager.h"
#include "engine/RtPortImage.h"
#include "engine/RwImage.h"
#include "gui/widgets/CButton.h"
#include "tests/support/BgraPng.h"
#include "gui/widgets/CPanel.h"
#include "gui/widgets/CStaticBox.h"
#include "shared/tables/TableContainer.h"
#include "tools/dialogs/DialogScriptWriter.h"
#include "tools/dialogs/GameScriptWriter.h"
#include "tests/support/WrittenOnce.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// The fixture creates no object with this serial, so the window has no name to show for the
// partner.
constexpr std::uint32_t kTouchTradePartner = 0xB21;
// Item rows: a bag, a potion in stacks of 20, a sword of one, a ring that may not be traded.
constexpr std::uint32_t kTouchTradeBag = 1000, kTouchTradePotion = 3000, kTouchTradeSword = 3100,
                        kTouchTradeNoTrade = 5004;
// Serials of single items, as against the table rows above. The first three go into the avatar's
// bag in SetUp; the last is known only from the partner's notice.
constexpr std::uint32_t kTouchTradePotions = 0x7C01, kTouchTradeBlade = 0x7C02, kTouchTradeRing = 0x7C03,
                        kTouchTradeTheirs = 0x7C40;

using TouchTradeBody = std::vector<std::uint8_t>;

// The value's type decides how many bytes are written, and the caller must keep them inside the
// body.
template <typename T>
void TouchTradePut(TouchTradeBody& body, std::size_t at, T value)
{
    std::memcpy(body.data() + at, &value, sizeof value);
}

// Copies the four bytes instead of casting the pointer, because fields may stand at offsets that
// are not aligned. The packet must reach at least to at + 4.
std::uint32_t TouchTradeU32(const std::vector<std::uint8_t>& p, std::size_t at)
{
    std::uint32_t v = 0;
    std::memcpy(&v, p.data() + at, 4);
    return v;
}

// The low byte comes first: 0x0D, 0x10 reads as 0x100D. The packet needs two bytes or more.
std::uint16_t TouchTradeOpcode(const std::vector<std::uint8_t>& p)
{
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

// The default of -1 means no result field, as in the partner's item notice. With an offset the
// result is written there as two bytes, and the rest of the body stays zero until the caller fills
// it.
TouchTradeBody TouchTradeReply(std::uint16_t opcode, std::size_t size, int resultAt = -1)
{
    TouchTradeBody body(size, 0);
    TouchTradePut(body, 0, opcode);
    if (resultAt >= 0)
        TouchTradePut(body, static_cast<std::size_t>(resultAt), std::uint16_t{500});
    return body;
}

void TouchTradeFeed(void (*handler)(void*, int), TouchTradeBody body)
{
    handler(body.data(), static_cast<int>(body.size()));
}

// A touch layer that takes no dialog and ignores the rest, so the trade has to be shown by the
// cart's own touch window and not by the layer.
struct TouchTradeLayer final : IVyrTouchTaker {
    bool TakeDialog(int) override { return false; }
    void SwitchInventory(bool) override {}
    void ShowToast(const wchar_t*, const wchar_t*, int) override {}
};

// A missing label reads as empty text, so a comparison fails with a message instead of crashing
// the test.
std::wstring TouchTradeText(gui::CStaticBox* label)
{
    return label ? std::wstring(label->GetText()) : std::wstring();
}

// The cart is driven from two ends: replies go straight into the packet handlers, taps go through
// the GUI manager, and requests are read back from sender. Replies are fed by the tests
// themselves, so nothing is confirmed until a test says so.
class TradeTouchWindowTest : public dlgtest::GuiFixture
{
protected:
    void SetUp() override
    {
        GuiFixture::SetUp();
        ASSERT_TRUE(
            vyr_tests::WrittenOnce::CopyInto("game set", &vyr_dialogs_tools::GameScriptWriter::WriteGameSet, "."));
        ASSERT_TRUE(vyr_dialogs_tools::DialogScriptWriter::WriteBackboard("."));
        // Function_Bit_Flag is hexadecimal: 2 no trading.
        const vyr_tables::TableData items{
            {"Tblidx", "Validity_Able", "Item_Type", "Equip_Type", "Function_Bit_Flag", "Max_Stack", "Bag_Size",
             "Durability", "Icon_Name"},
            {{std::to_string(kTouchTradeBag), "1", "27", "255", "0", "1", "16", "10", "bag.png"},
             {std::to_string(kTouchTradePotion), "1", "10", "255", "0", "20", "0", "1", "potion.png"},
             {std::to_string(kTouchTradeSword), "1", "10", "255", "0", "1", "0", "1", "sword.png"},
             {std::to_string(kTouchTradeNoTrade), "1", "10", "255", "2", "1", "0", "1", "ring.png"}}};
        // The rows are written to disk and loaded back into tables before any item is added, since
        // Add names its item by the row's Tblidx.
        ASSERT_TRUE(dlgtest::WriteTable("CItemTable", "table_item_data", items));
        ASSERT_TRUE(dlgtest::LoadTables(tables, {{CTableContainer::TABLE_ITEM, "table_item_data"}}));
        g_pTableContainer = &tables;
        CDialogManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
        // The layer is in place before the cart is created. SetUp does not switch the touch routes
        // on itself; the tests count on their being on, and one turns them off.
        CDialogManager::GetInstance()->RegistTouchLayer(&layer);
        world = std::make_unique<dlgtest::AvatarWorld>();
        // The upper limit for the money test: an answer of 900 is sent as 500.
        static_cast<CQelSobAvatarAttr*>(world->avatar->GetSobAttr())->m_uiKolda = 500;
        global->SetGamePacketGenerator(&game);
        SVyrDialogLink link;
        link.pfnIsOpenDialog = [](int id) {
            CDialogManager* dialogs = CDialogManager::GetInstance();
            return dialogs && dialogs->IsOpenDialog(id) != 0;
        };
        Vyr_LinkDialogs(link);
        // The bag comes first, in the first bag slot; the three items below then lie inside it. No
        // test names the bag, so its serial has no constant.
        Add(500, kTouchTradeBag, CONTAINER_TYPE_BAGSLOT, 0);
        // Five out of a possible twenty. The gap matters to the count test: "+1" must stop at the
        // five held, not at the stack's limit.
        Add(kTouchTradePotions, kTouchTradePotion, CONTAINER_TYPE_BAG1, 0, 5);
        Add(kTouchTradeBlade, kTouchTradeSword, CONTAINER_TYPE_BAG1, 1);
        Add(kTouchTradeRing, kTouchTradeNoTrade, CONTAINER_TYPE_BAG1, 2);
        ASSERT_TRUE(cart.Create());
        CDialogManager::GetInstance()->RegistDialog(CTradeCart::kShopCartDialog, &cart, &CTradeCart::SwitchDialog);
        // Handed out by the cart and only borrowed here; the fixture does not free it.
        touch = cart.GetTouch();
        ASSERT_NE(touch, nullptr);
    }
    void TearDown() override
    {
        // Several tests end in the middle of a trade, so the cart may still be registered for
        // either dialog.
        CDialogManager::GetInstance()->UnRegistDialog(CTradeCart::kTradeDialog);
        CDialogManager::GetInstance()->UnRegistDialog(CTradeCart::kShopCartDialog);
        cart.Destroy();
        // The picker is shared and outlives a test's own objects; dropping it here keeps its cells
        // and its link to this cart's window out of the next test.
        CMovilSelectorItems::Destruir();
        Vyr_LinkDialogs({});
        global->SetGamePacketGenerator(nullptr);
        world.reset();
        // layer and tables are members of the fixture, so the manager and the global table pointer
        // must let go of them before they are destroyed.
        CDialogManager::GetInstance()->RegistTouchLayer(nullptr);
        CDialogManager::DestoryInstance();
        g_pTableContainer = nullptr;
        GuiFixture::TearDown();
    }
    // Puts an item into the avatar's holdings through the same event the simulation uses: place is
    // the container, slot the position in it. Without a stack it is a single item.
    static void Add(std::uint32_t serial, std::uint32_t tblidx, std::uint8_t place, std::uint8_t slot,
                    std::uint8_t stack = 1)
    {
        sITEM_OPTION_SET options = CQelSobItemAttr::AllBitsOptionSet();
        CQelSLEventGenerator::SobItemAdd(70, serial, tblidx, &options, place, slot, stack, 0, 0, 9, 9, 0, 0, 0, nullptr,
                                         0, 0, 0);
    }
    // Starts a trade with the given number of free slots on the partner's side. That number limits
    // how many items the avatar can offer, so tests about room pass a small one.
    void Start(std::uint8_t partnerFree = 12)
    {
        TouchTradeBody start = TouchTradeReply(GU_TRADE_START_NFY, 13, 10);
        TouchTradePut(start, 6, kTouchTradePartner);
        start[12] = partnerFree;
        TouchTradeFeed(&PacketHandler_GSTradeStartNfy, start);
        // The window takes up the cart's new state in its update. Zero seconds lets it do so
        // without using up the time of a notice being shown, which is why the helpers all pass
        // 0.0f.
        touch->Actualizar(0.0f);
    }
    // The server's word that the avatar's item is in the trade. The window shows an offered item
    // only after this, not after the request.
    void MineAdded(std::uint32_t item, std::uint8_t count)
    {
        TouchTradeBody add = TouchTradeReply(GU_TRADE_ADD_RES, 9, 7);
        TouchTradePut(add, 2, item);
        add[6] = count;
        TouchTradeFeed(&PacketHandler_GSTradeAddRes, add);
        touch->Actualizar(0.0f);
    }
    void TheirsAdded(std::uint32_t tblidx)
    {
        TouchTradeBody add = TouchTradeReply(GU_TRADE_ADD_NFY, 139);
        TouchTradePut(add, 2, kTouchTradeTheirs);
        TouchTradePut(add, 6 + 8, tblidx);
        // The count is the last of the 139 bytes, so the body's size and this index go together.
        add[138] = 3;
        TouchTradeFeed(&PacketHandler_GSTradeAddNfy, add);
        touch->Actualizar(0.0f);
    }
    // Both kinds are sent with the flag set. No test here takes an acceptance back by a reply; it
    // is lost through a change instead.
    void Accepted(bool mine)
    {
        if (mine) {
            TouchTradeBody end = TouchTradeReply(GU_TRADE_END_RES, 13, 10);
            end[12] = 1;
            TouchTradeFeed(&PacketHandler_GSTradeEndRes, end);
        } else {
            TouchTradeBody end = TouchTradeReply(GU_TRADE_END_NFY, 9, 6);
            end[8] = 1;
            TouchTradeFeed(&PacketHandler_GSTradeEndNfy, end);
        }
        touch->Actualizar(0.0f);
    }
    // Presses and releases at the middle of the button's screen rectangle: edges at 100 and 140
    // give 120. A failed ASSERT leaves only this helper, so the calling test runs on and fails at
    // its own checks as well.
    void Tap(gui::CButton* button)
    {
        ASSERT_NE(button, nullptr);
        gui::CGUIManager* guis = CQelPLGuiManager::GetInstance()->GetGuiManager();
        const CRectangle at = button->GetScreenRect();
        const int x = (at.left + at.right) / 2, y = (at.top + at.bottom) / 2;
        guis->OnMouseDown(0, x, y, 1, false);
        guis->OnMouseUp(0, x, y, 1);
        touch->Actualizar(0.0f);
    }
    // A tap through the GUI manager at the button's middle: only a shown, clickable button takes it.
    void Pick(std::uint32_t serial)
    {
        // The button brings up the item picker. The check on m_pElegidor makes sure that a tapped
        // cell reports back to this window and not to another user of the picker.
        Tap(touch->AddButton());
        CMovilSelectorItems* selector = CMovilSelectorItems::Existing();
        ASSERT_NE(selector, nullptr);
        ASSERT_EQ(selector->m_pElegidor, touch);
        // Finds the item by serial, not by position, so the picker's order does not matter to the
        // tests.
        for (int i = 0; i < CMovilSelectorItems::kCells; ++i)
            if (selector->m_auiCelda[static_cast<std::size_t>(i)] == serial) {
                Tap(selector->GetCell(i));
                return;
            }
        touch->ItemElegido(serial); // not offered by the picker: handed back all the same
        touch->Actualizar(0.0f);
    }
    // Counts one kind of request, so that others sent in between do not disturb the figure.
    std::size_t Sent(std::uint16_t opcode) const
    {
        std::size_t n = 0;
        for (const auto& p : sender.packets)
            n += TouchTradeOpcode(p) == opcode ? 1 : 0;
        return n;
    }

    CTableContainer tables;
    TouchTradeLayer layer;
    CQelWorldConcept concepts;
    // Must stay above game, which takes its address on construction.
    dlgtest::RecordingSender sender;
    CGamePacketGenerator game{&sender};
    std::unique_ptr<dlgtest::AvatarWorld> world;
    CTradeCart cart;
    // Null until SetUp has created the cart.
    CTradeMovil* touch = nullptr;
};

TEST_F(TradeTouchWindowTest, ATradeTakesTheCartsFrameAndItsEndGivesItBack)
{
    gui::CComponent* exit = cart.GetComponent("ExitButton");
    ASSERT_NE(exit, nullptr);
    // Remembered, not assumed: after the trade the button must be back to whatever it was.
    const bool exitShown = exit->IsVisible();
    Start();
    ASSERT_TRUE(touch->Entered());
    EXPECT_TRUE(cart.IsShow());
    EXPECT_FALSE(exit->IsVisible()) << "the desktop widgets give way";
    EXPECT_TRUE(touch->AcceptButton()->IsVisible());
    // Ends in a space because the partner's name would follow, and here there is none.
    EXPECT_EQ(TouchTradeText(touch->Title()), L"Intercambio con ");
    EXPECT_EQ(TouchTradeText(touch->Header(CTradeMovil::kMine)), L"Tu oferta");
    EXPECT_EQ(TouchTradeText(touch->Header(CTradeMovil::kTheirs)), L"Oferta del otro") << "a partner out of sight";
    EXPECT_EQ(TouchTradeText(touch->Accept(CTradeMovil::kMine)), L"Sin aceptar");
    EXPECT_EQ(TouchTradeText(touch->Accept(CTradeMovil::kTheirs)), L"Pensando...");
    EXPECT_EQ(TouchTradeText(touch->Aviso()), L"Los dos deben aceptar para completar el intercambio.");
    // The window fits the 1024 x 768 screen and stands centred on it.
    EXPECT_EQ(touch->BaseWidth(), 1000);
    EXPECT_EQ(touch->BaseHeight(), 700);
    // Half of what the window leaves free: (1024 - 1000) / 2 = 12 across and (768 - 700) / 2 = 34
    // down.
    EXPECT_EQ(cart.GetRoot()->GetPosition().left, 12);
    EXPECT_EQ(cart.GetRoot()->GetPosition().top, 34);

    // The partner's three potions: their count in the right column's first cell (the icons: the road's pictures).
    TheirsAdded(kTouchTradePotion);
    EXPECT_EQ(TouchTradeText(touch->CellCount(CTradeMovil::kTheirs, 0)), L"3");
    // Selecting the partner's cell is allowed and shows its details, but must not offer any way to
    // change it.
    Tap(touch->Cell(CTradeMovil::kTheirs, 0));
    EXPECT_EQ(touch->ChosenSide(), CTradeMovil::kTheirs);
    EXPECT_EQ(TouchTradeText(touch->DetailCount(CTradeMovil::kTheirs)), L"Cantidad: 3");
    EXPECT_FALSE(touch->Quitar()->IsVisible()) << "the partner's item is not the avatar's to withdraw";

    // The tap only sends the request. The trade stays open until the reply below, so a window
    // closing on the tap would fail here.
    Tap(touch->CancelButton());
    ASSERT_FALSE(sender.packets.empty());
    EXPECT_EQ(TouchTradeOpcode(sender.packets.back()), UG_TRADE_CANCEL_REQ);
    EXPECT_TRUE(touch->Entered()) << "the window waits for the server's cancel";
    TouchTradeFeed(&PacketHandler_GSTradeCancelRes, TouchTradeReply(GU_TRADE_CANCEL_RES, 8, 6));
    EXPECT_FALSE(touch->Entered());
    EXPECT_FALSE(touch->AcceptButton()->IsVisible());
    EXPECT_EQ(exit->IsVisible(), exitShown) << "the desktop widgets as they were";
}

TEST_F(TradeTouchWindowTest, WithoutTheTouchRoutesTheDesktopCartTrades)
{
    // Switched off before the start, so that the whole trade begins on the desktop cart; the touch
    // window must stay out even though it exists.
    CDialogManager::GetInstance()->SetTouchRoutesOn(false);
    Start();
    EXPECT_TRUE(cart.IsTrading());
    EXPECT_FALSE(touch->Entered());
}

TEST_F(TradeTouchWindowTest, APickedItemIsOfferedWholeAndOnce)
{
    Start();
    Pick(kTouchTradePotions);
    CMovilSelectorItems* selector = CMovilSelectorItems::Existing();
    ASSERT_NE(selector, nullptr);
    EXPECT_EQ(TouchTradeText(selector->GetTitle()), L"Elige un objeto para ofrecer");
    ASSERT_EQ(Sent(UG_TRADE_ADD_REQ), 1u);
    // A reference into sender.packets, read before the next request is sent, since a growing
    // vector may move its elements. The layout is the opcode, the partner at 2, the item at 6 and
    // the count at 10.
    const auto& add = sender.packets.back();
    EXPECT_EQ(TouchTradeU32(add, 2), kTouchTradePartner);
    EXPECT_EQ(TouchTradeU32(add, 6), kTouchTradePotions);
    EXPECT_EQ(add[10], 5) << "the whole stack";
    EXPECT_FALSE(touch->CellCount(CTradeMovil::kMine, 0)->IsVisible()) << "shown once the server confirms it";
    MineAdded(kTouchTradePotions, 5);
    EXPECT_EQ(TouchTradeText(touch->CellCount(CTradeMovil::kMine, 0)), L"5");

    // Offered already: the picker leaves it out, and handed back anyway it sends nothing.
    Tap(touch->AddButton());
    // The cells hold serials, so it is enough that none of them names the offered potions.
    for (std::uint32_t cell : selector->m_auiCelda)
        EXPECT_NE(cell, kTouchTradePotions);
    // Goes past the picker to the window's own check, which has to refuse a second offer by
    // itself.
    touch->ItemElegido(kTouchTradePotions);
    EXPECT_EQ(Sent(UG_TRADE_ADD_REQ), 1u);
    // An item that may not be traded is refused, and so is one that is gone.
    touch->ItemElegido(kTouchTradeRing);
    // No item with this serial was ever added, which stands for one that left the bag while the
    // picker was open.
    touch->ItemElegido(0x7CFF);
    EXPECT_EQ(Sent(UG_TRADE_ADD_REQ), 1u);
}

TEST_F(TradeTouchWindowTest, OnlyThePartnersFreeBagSpaceTakesItems)
{
    // One free slot: cell 0 can be used and cell 1 is already past the limit.
    Start(1);
    EXPECT_TRUE(touch->Cell(CTradeMovil::kMine, 0)->IsClickEnable());
    EXPECT_FALSE(touch->Cell(CTradeMovil::kMine, 1)->IsClickEnable()) << "past the partner's one free slot";
    Pick(kTouchTradePotions);
    // The confirmation fills the only slot; from here there is room for none.
    MineAdded(kTouchTradePotions, 5);
    ASSERT_EQ(Sent(UG_TRADE_ADD_REQ), 1u);
    // The sword itself could be traded, so only the missing room can stop this request.
    Pick(kTouchTradeBlade);
    EXPECT_EQ(Sent(UG_TRADE_ADD_REQ), 1u) << "no room left";
    EXPECT_EQ(TouchTradeText(touch->Aviso()), L"La bolsa del otro jugador no tiene más espacio.");
    // Half a second before the notice runs out it must still stand. The 0.6 seconds after that
    // bring the total to 0.1 past the limit, and the standing advice returns. The earlier updates
    // of zero seconds took nothing off.
    touch->Actualizar(CTradeMovil::kNoticeSeconds - 0.5f);
    EXPECT_EQ(TouchTradeText(touch->Aviso()), L"La bolsa del otro jugador no tiene más espacio.");
    touch->Actualizar(0.6f);
    EXPECT_EQ(TouchTradeText(touch->Aviso()), L"Los dos deben aceptar para completar el intercambio.");
}

// The cells past the partner's free bag space show the cart's marker there, and only they.
TEST_F(TradeTouchWindowTest, TheCellsPastThePartnersRoomShowTheMarker)
{
    // The marker's picture is a PNG, so the image library needs its reader registered before the
    // picture can be loaded.
    ASSERT_TRUE(RwImageRegisterImageFormat("png", RtPNGImageRead, RtPNGImageWrite));
    std::filesystem::create_directories("texture/gui/icon");
    // An image of 8 by 8 pixels with four bytes each, 256 bytes in all; its content does not
    // matter, only that it loads. It is written before the trade starts, when the marker is
    // wanted.
    ASSERT_TRUE(writeBgraPng("texture/gui/icon/Unable_Slot.png", std::vector<std::uint8_t>(8 * 8 * 4, 200), 8, 8));
    Start(3);
    for (int i = 0; i < CTradeMovil::kCells; ++i) {
        const bool marked = i >= 3;
        // The avatar's offer is the cart's right side and the window's kMine side, so the two are
        // compared cell by cell. With three free slots, cells 0 to 2 are plain and cell 3 is the
        // first marked one.
        ASSERT_EQ(cart.Slot(CTradeCart::kRight, i).IsOnlyUsableIcon() != 0, marked) << i;
        EXPECT_EQ(touch->Icon(CTradeMovil::kMine, i)->IsVisible(), marked) << i;
        // Nothing is offered yet, so no cell has a count, marked or not.
        EXPECT_FALSE(touch->CellCount(CTradeMovil::kMine, i)->IsVisible()) << i;
    }
    EXPECT_NE(cart.Slot(CTradeCart::kRight, 3).GetTexture(), nullptr) << "the marker has its picture";
}

TEST_F(TradeTouchWindowTest, CountsStayWithinTheBagsStackAndTheLastOneWithdraws)
{
    Start();
    MineAdded(kTouchTradePotions, 5);
    MineAdded(kTouchTradeBlade, 1);
    // The sword is one of a kind: it can be withdrawn, not counted.
    Tap(touch->Cell(CTradeMovil::kMine, 1));
    // Withdrawing makes sense for a single item; a count that could only be one gets no buttons.
    EXPECT_TRUE(touch->Quitar()->IsVisible());
    EXPECT_FALSE(touch->Mas()->IsVisible());
    EXPECT_FALSE(touch->Minus()->IsVisible());
    // All five potions offered: one more than the bag holds sends nothing, one less a new count.
    Tap(touch->Cell(CTradeMovil::kMine, 0));
    ASSERT_TRUE(touch->Mas()->IsVisible());
    // Emptied before each tap, so that the packets seen afterwards come from that tap alone.
    sender.packets.clear();
    // The offer is five and the bag holds five, so six would be more than there is, although the
    // stack could take twenty.
    Tap(touch->Mas());
    EXPECT_TRUE(sender.packets.empty()) << "five is the whole stack";
    // 5 - 1 = 4 goes out as a new count. It is only a request; the cart still says five until a
    // reply changes it.
    Tap(touch->Minus());
    ASSERT_EQ(sender.packets.size(), 1u);
    EXPECT_EQ(TouchTradeOpcode(sender.packets[0]), UG_TRADE_MODIFY_REQ);
    EXPECT_EQ(TouchTradeU32(sender.packets[0], 6), kTouchTradePotions);
    EXPECT_EQ(sender.packets[0][10], 4);
    // At one, "-1" withdraws the item.
    TouchTradeBody recount = TouchTradeReply(GU_TRADE_MODIFY_RES, 13, 11);
    TouchTradePut(recount, 2, kTouchTradePartner);
    TouchTradePut(recount, 6, kTouchTradePotions);
    // The reply sets the count straight to one, which saves tapping down through four, three and
    // two.
    recount[10] = 1;
    TouchTradeFeed(&PacketHandler_GSTradeModifyRes, recount);
    touch->Actualizar(0.0f);
    ASSERT_EQ(cart.GiveSlot(0).byCount, 1);
    sender.packets.clear();
    // 1 - 1 = 0 must not go out as a count of zero: the window asks for the item's removal
    // instead.
    Tap(touch->Minus());
    ASSERT_EQ(sender.packets.size(), 1u);
    EXPECT_EQ(TouchTradeOpcode(sender.packets[0]), UG_TRADE_DEL_REQ);
    // The withdrawal confirmed, the selection goes and the pane asks for a tap again.
    TouchTradeBody gone = TouchTradeReply(GU_TRADE_DEL_RES, 8, 6);
    TouchTradePut(gone, 2, kTouchTradePotions);
    TouchTradeFeed(&PacketHandler_GSTradeDelRes, gone);
    touch->Actualizar(0.0f);
    // The chosen item is gone, so a selection left behind would let the buttons act on an empty
    // cell.
    EXPECT_EQ(touch->ChosenSide(), CTradeMovil::kNoSide);
    EXPECT_TRUE(touch->Elige(CTradeMovil::kMine)->IsVisible());
    EXPECT_FALSE(touch->Quitar()->IsVisible());
}

TEST_F(TradeTouchWindowTest, TheMoneyAnswerIsHeldToWhatTheAvatarHas)
{
    Start();
    // One answer typed into the money popup, whether a request follows, with what amount, and what
    // the server then confirms.
    struct Row {
        std::uint32_t answer;
        bool sends;
        std::uint32_t amount;
        std::uint32_t nowOffered; // as the server then confirms
    };
    // The order counts. 900 is cut to 500 and confirmed; 500 is then what is already offered, so
    // nothing is sent; 0 differs again and takes the money back.
    const Row rows[] = {{900, true, 500, 500}, {500, false, 0, 500}, {0, true, 0, 0}};
    for (const Row& row : rows) {
        sender.packets.clear();
        // Answers the popup through the event its closing raises, so no popup has to be shown.
        CVyrEventGenerator::CalcPopupResult(0xFFFFFFFF, CTradeMovil::kKoldaPopup, row.answer);
        ASSERT_EQ(sender.packets.size(), row.sends ? 1u : 0u) << row.answer;
        // Without a request there is no confirmation either, and the offer stays at 500 for the
        // next row.
        if (!row.sends)
            continue;
        EXPECT_EQ(TouchTradeOpcode(sender.packets[0]), UG_TRADE_KOLDA_UPDATE_REQ);
        EXPECT_EQ(TouchTradeU32(sender.packets[0], 6), row.amount) << row.answer;
        // Confirms the amount, so that the next answer is compared with it and not with the old
        // offer.
        TouchTradeBody money = TouchTradeReply(GU_TRADE_KOLDA_UPDATE_RES, 12, 10);
        TouchTradePut(money, 6, row.nowOffered);
        TouchTradeFeed(&PacketHandler_GSTradeKoldaUpdateRes, money);
    }
    // Another window's popup is not the trade's.
    sender.packets.clear();
    // 100 is within the avatar's money and differs from the 0 now offered, so only the popup's id
    // can keep it from being sent.
    CVyrEventGenerator::CalcPopupResult(0xFFFFFFFF, 41, 100);
    EXPECT_TRUE(sender.packets.empty());
}

TEST_F(TradeTouchWindowTest, AChangeAfterAnAcceptanceShowsBothSidesUnacceptedAgain)
{
    Start();
    MineAdded(kTouchTradeBlade, 1);
    // The trade is not locked by the tap: the labels change only after the reply fed below.
    Tap(touch->AcceptButton());
    ASSERT_EQ(Sent(UG_TRADE_END_REQ), 1u);
    // Byte 10 is the flag, after the opcode, the partner's serial and the counter of the partner's
    // changes.
    EXPECT_EQ(sender.packets.back()[10], 1) << "accepting";
    Accepted(true);
    EXPECT_EQ(TouchTradeText(touch->Accept(CTradeMovil::kMine)), L"Aceptaste");
    EXPECT_EQ(touch->AcceptText(), L"Retirar");
    // This request gets no reply here, so the avatar still counts as having accepted when the
    // partner's item arrives.
    Tap(touch->AcceptButton());
    EXPECT_EQ(sender.packets.back()[10], 0) << "the same button takes the acceptance back";
    // The partner adds an item before accepting: the avatar's acceptance goes with it.
    TheirsAdded(kTouchTradeSword);
    EXPECT_EQ(TouchTradeText(touch->Accept(CTradeMovil::kMine)), L"Sin aceptar");
    EXPECT_EQ(TouchTradeText(touch->Accept(CTradeMovil::kTheirs)), L"Pensando...");
    // The button's caption follows the state back as well; left at "Retirar" it would offer to
    // withdraw an acceptance that no longer exists.
    EXPECT_EQ(touch->AcceptText(), L"Aceptar");
    // The partner accepts after the change, with the avatar's earlier acceptance gone, so this is
    // the first of the two and must not end the trade.
    Accepted(false);
    EXPECT_EQ(TouchTradeText(touch->Accept(CTradeMovil::kTheirs)), L"Aceptó");
    EXPECT_TRUE(cart.IsTrading()) << "only the partner accepts what both last saw";
    // Both accept: the trade ends and the window with it.
    Accepted(true);
    // The second valid acceptance closes the cart, and the update inside Accepted lets the window
    // follow it.
    EXPECT_FALSE(cart.IsTrading());
    EXPECT_FALSE(touch->Entered());
}

} // namespace
