// The touch private shop over the shop window while the touch routes are on:
// it takes the window's frame at every opening and gives it back; a visitor
// marks goods only on the server's word, buys them with two taps in one
// request, and sees reserved goods, the total and the money; the owner adds
// bag items through the item picker into the slot chosen or the lowest free
// one, is asked for the price at once, and loses the editing buttons while
// the sale is open; notices stay four seconds.
#include "tests/VyrClient/Client/Main/ui/framework/AvatarWorld.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogsTestSupport.h"

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/events/VyrIconEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrIconEventId.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CInfoWndManager.h"
#include "VyrClient/Client/Main/ui/game/VyrGameDialogsLink.h"
#include "VyrClient/Client/Main/ui/item/CMovilInfoItemGui.h"
#include "VyrClient/Client/Main/ui/touch/MovilVentanas.h"
#include "VyrClient/Client/Main/ui/framework/CMovilSelectorItems.h"
#include "VyrClient/Client/Main/ui/framework/VyrWindowQuestions.h"
#include "VyrClient/Client/Main/ui/shop/CPrivateShopGui.h"
#include "VyrClient/Client/Main/ui/shop/CPrivateShopMovil.h"
#include "VyrClient/Lib/QelSimulation/core/QelPacketLockManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Content.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Item.h"
#include "VyrShared/VyrWire/VyrGameOpcodes.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventDef.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobAvatarAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobItemAttr.h"
#include "gui/core/CGUIManager.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CInputBox.h"
#include "gui/widgets/CPanel.h"
#include "gui/widgets/CStaticBox.h"
#include "shared/tables/ItemTable.h"
#include "shared/tables/TableContainer.h"
#include "tests/VyrClient/Lib/QelSimulation/SLTestSupport.h"
#include "tools/dialogs/DialogScriptWriter.h"
#include "tools/dialogs/GameScriptWriter.h"
#include "tools/tables/TableWriter.h"
#include "tests/support/WrittenOnce.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

// Drives the touch shop through the real GUI manager, dialog manager and item tables, with the
// server played by hand-raised events and the network by a recording sender. A tap enters as a
// mouse press, the shop answers with a packet whose bytes the test reads back, and the test then
// raises the event that the server's answer would cause. Events change the shop's state, while
// labels and cells follow at the window's next Update, so a Frame has to come between an event and
// a check of the widgets. The fixture sets process-wide pointers before each test and clears them
// after it.
extern CQelPacketLockManager* g_pPacketLocker;

namespace {

// In the expected packets this handle appears as the four bytes 20 1A 00 00, low byte first.
constexpr std::uint32_t kTouchShopOwner = 0x1A20;
// Table indexes of the rows written in SetUp. They differ from the serials below: packets about
// the bag use place and slot, while the picker hands over serials.
constexpr std::uint32_t kTouchShopBag = 1000, kTouchShopPotion = 310, kTouchShopNoSale = 311, kTouchShopLong = 312;
// Serials of the two stacks that SetUp puts into the avatar's first bag, the potions at slot 3 and
// the unsellable ring at slot 4.
constexpr std::uint32_t kTouchShopPotions = 0x7D01, kTouchShopRing = 0x7D02;

// Builds one shop good as the server would describe it. The handle is 0x8B00 plus the position, so
// goods at different positions never share one. The position is written twice, in the record and
// at byte 17 of the item data, and both must agree. State 0 is a free good and 1 a reserved one.
sPRIVATESHOP_ITEM_DATA TouchShopItem(std::uint8_t position, std::uint32_t tblidx, std::uint32_t price,
                                     std::uint8_t stack = 1, std::uint8_t state = 0)
{
    sPRIVATESHOP_ITEM_DATA item;
    item.hItem = 0x8B00 + position;
    item.byPrivateShopInventorySlotPos = position;
    // The item data is a plain byte array, so the index is copied in by bytes and lands in the
    // machine's own order. The four bytes at offset 8 are what the shop looks up in the item
    // table.
    std::memcpy(item.abyItemData + 8, &tblidx, 4);
    item.abyItemData[16] = 1;
    item.abyItemData[17] = position;
    item.abyItemData[18] = stack;
    item.dwKolda = price;
    item.byItemState = state;
    return item;
}

// Builds a shop record with the name starting two bytes into the summary, two bytes for each
// UTF-16 unit. No length is checked and no terminator written here, so names passed in must be
// short enough for the array. An empty name copies nothing.
sPRIVATESHOP_SHOP_DATA TouchShopRecord(std::uint32_t owner, const std::u16string& name)
{
    sPRIVATESHOP_SHOP_DATA shop;
    shop.hOwner = owner;
    std::memcpy(shop.abySummary + 2, name.data(), name.size() * 2);
    return shop;
}

// Reads the opcode from the first two bytes, low byte first: 0x24, 0x10 gives 0x1024. The packet
// must hold at least two bytes.
std::uint16_t TouchShopOpcode(const std::vector<std::uint8_t>& p)
{
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

// A touch layer that declines each dialog offered and does nothing else. The dialog manager gets
// something to hold while the shop is tested, and the shop itself has to do the work.
struct TouchShopLayer final : IVyrTouchTaker {
    bool TakeDialog(int) override { return false; }
    void SwitchInventory(bool) override {}
    void ShowToast(const wchar_t*, const wchar_t*, int) override {}
};

// A null label reads as empty text, so a missing widget fails the comparison with its expected
// words instead of crashing the test.
std::wstring TouchShopText(const gui::CStaticBox* label)
{
    return label ? label->GetText() : std::wstring();
}

// Holds a fresh shop, avatar and packet recorder for each test. Tests reach the touch view's own
// fields directly, so they can tell what it stored from what it shows.
class PrivateShopTouchWindowTest : public dlgtest::GuiFixture
{
protected:
    // The order matters: files are written before the tables load, tables are in place before
    // items are added, and the dialog manager exists before the layer and the window are
    // registered with it. A failed ASSERT here makes gtest skip the test body but still run
    // TearDown.
    void SetUp() override
    {
        GuiFixture::SetUp();
        ASSERT_TRUE(
            vyr_tests::WrittenOnce::CopyInto("game set", &vyr_dialogs_tools::GameScriptWriter::WriteGameSet, "."));
        ASSERT_TRUE(vyr_dialogs_tools::DialogScriptWriter::WriteBackboard("."));
        LoadTexts({{"DST_PRIVATESHOP_SHOPNAME_EMPTY", L" (tienda)"},
                   {"DST_PRIVATESHOP_MSG_ITEM_NOT_REG", L"Este objeto no se puede vender."},
                   {"DST_MAILSYSTEM_NOT_IDENTIFICATION_ITEM", L"Sin identificar"}});
        vyr_tables::TextData texts;
        // The keys are those of the Name column in the item table below. Item 311 has name 0 and
        // no entry here, which gives the case of an item without a name text.
        texts.categories[3] = {{310, "Poci\u00F3n"}, {312, "Espada larga del viento norte"}};
        ASSERT_TRUE(vyr_tables::CTableWriter::WriteFile("table_text_all_data.rdf",
                                                        vyr_tables::CTableWriter::TextToBinary(texts)));
        // Function_Bit_Flag is hexadecimal: 2 no trading between players.
        ASSERT_TRUE(dlgtest::WriteTable(
            "CItemTable", "table_item_data",
            {{"Tblidx", "Validity_Able", "Name", "Item_Type", "Equip_Type", "Function_Bit_Flag", "Max_Stack",
              "Bag_Size", "Durability", "Icon_Name"},
             {{std::to_string(kTouchShopBag), "1", "0", "27", "255", "0", "1", "16", "10", "bag.png"},
              {std::to_string(kTouchShopPotion), "1", "310", "10", "255", "0", "20", "0", "1", "potion.png"},
              {std::to_string(kTouchShopNoSale), "1", "0", "10", "255", "2", "1", "0", "1", "ring.png"},
              {std::to_string(kTouchShopLong), "1", "312", "10", "255", "0", "1", "0", "1", "sword.png"}}}));
        ASSERT_TRUE(dlgtest::LoadTables(tables, {{CTableContainer::TABLE_TEXT_ALL, "table_text_all_data"},
                                                 {CTableContainer::TABLE_ITEM, "table_item_data"}}));
        // The global points at a member of this fixture, so TearDown has to clear it before the
        // fixture is destroyed.
        g_pTableContainer = &tables;
        CDialogManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
        CDialogManager::GetInstance()->RegistTouchLayer(&layer);
        world = std::make_unique<dlgtest::AvatarWorld>();
        // The visitor's total is coloured against this sum, and the first test expects it as "Tus
        // kolda: 500".
        static_cast<CQelSobAvatarAttr*>(world->avatar->GetSobAttr())->m_uiKolda = 500;
        // Requests made by the shop are written by this generator into the recording sender, where
        // Sent finds them.
        global->SetGamePacketGenerator(&game);
        // The bag goes in first, at bag slot 0, and only then the two items that lie inside bag 1.
        Add(500, kTouchShopBag, CONTAINER_TYPE_BAGSLOT, 0);
        Add(kTouchShopPotions, kTouchShopPotion, CONTAINER_TYPE_BAG1, 3, 5);
        Add(kTouchShopRing, kTouchShopNoSale, CONTAINER_TYPE_BAG1, 4);
        window = new CPrivateShopGui("PrivateShopGui");
        ASSERT_TRUE(window->Create());
        CQelPLGuiManager::GetInstance()->AddGui(window);
        CDialogManager::GetInstance()->RegistDialog(CPrivateShopGui::kDialogId, window, &CPrivateShopGui::SwitchDialog);
        // Borrowed from the window, which made it in Create. It must not be used once the window
        // is gone.
        touch = window->GetTouch();
        ASSERT_NE(touch, nullptr);
    }
    // Undoes SetUp from the outside in: the dialog is unregistered and the layer withdrawn while
    // the dialog manager still exists, and the packet generator is unhooked before the member it
    // points to dies. The base fixture comes last because the steps before it still use the GUI.
    void TearDown() override
    {
        CDialogManager::GetInstance()->UnRegistDialog(CPrivateShopGui::kDialogId);
        CMovilSelectorItems::Destruir();
        global->SetGamePacketGenerator(nullptr);
        world.reset();
        CDialogManager::GetInstance()->RegistTouchLayer(nullptr);
        CDialogManager::DestoryInstance();
        g_pTableContainer = nullptr;
        GuiFixture::TearDown();
    }
    // Raises the event for an item of avatar 70, the same handle that OwnShop uses as the shop's
    // owner. The serial is what the picker later offers and hands to ItemElegido.
    static void Add(std::uint32_t serial, std::uint32_t tblidx, std::uint8_t place, std::uint8_t slot,
                    std::uint8_t stack = 1)
    {
        // Starts from an option set with all bits on, the item code's own blank value, so that the
        // items carry no options of their own.
        sITEM_OPTION_SET options = CQelSobItemAttr::AllBitsOptionSet();
        CQelSLEventGenerator::SobItemAdd(70, serial, tblidx, &options, place, slot, stack, 0, 0, 9, 9, 0, 0, 0, nullptr,
                                         0, 0, 0);
    }
    // With the default of 0 the widgets are refreshed but no time passes, so a notice keeps its
    // remaining seconds. Tests of timing pass the seconds themselves.
    void Frame(float dt = 0.0f) { window->Update(dt); }
    // Opens the visit first and sends the goods one by one after it, since each good is addressed
    // to the owner of a shop already being visited. The closing Frame fills the cells.
    void Visit(const std::vector<sPRIVATESHOP_ITEM_DATA>& goods)
    {
        const sPRIVATESHOP_SHOP_DATA shop = TouchShopRecord(kTouchShopOwner, u"Bazar");
        CQelSLEventGenerator::PrivateShopStateVisitor(0, &shop);
        for (const sPRIVATESHOP_ITEM_DATA& item : goods)
            CQelSLEventGenerator::PrivateShopItemDataInfo(kTouchShopOwner, item);
        Frame();
    }
    // The record's owner is the avatar's own handle 70, which makes this the owner's view instead
    // of a visit. Later tests move the same shop on with the pairs 2, 1 for an open sale and 1, 2
    // for a closed stall.
    void OwnShop()
    {
        const sPRIVATESHOP_SHOP_DATA created = TouchShopRecord(70, u"Pociones");
        CQelSLEventGenerator::PrivateShopState(0, 0, &created, true);
        Frame();
    }
    // Presses and releases at the middle of the button through the GUI manager, so visibility,
    // enabling and focus all play their part, unlike in a direct call of a handler. A null button
    // fails here, but the ASSERT leaves only this helper and the calling test goes on.
    void Tap(gui::CButton* button)
    {
        ASSERT_NE(button, nullptr);
        gui::CGUIManager* guis = CQelPLGuiManager::GetInstance()->GetGuiManager();
        const CRectangle at = button->GetScreenRect();
        const int x = (at.left + at.right) / 2, y = (at.top + at.bottom) / 2;
        guis->OnMouseDown(0, x, y, 1, false);
        guis->OnMouseUp(0, x, y, 1);
        Frame();
    }
    // The cell showing the shop position, or null.
    gui::CButton* CellOf(int slot) const
    {
        // Only the page on show is searched. With goods at 2 and 7 the slot 7 is found in cell 1;
        // a slot on another page gives null, which Tap reports as a failure.
        for (int c = 0; c < CPrivateShopMovil::kCells; ++c)
            if (touch->m_aiSlotCelda[static_cast<std::size_t>(c)] == slot)
                return touch->m_apBtnCelda[static_cast<std::size_t>(c)];
        return nullptr;
    }
    // Looks through everything recorded since the sender was last cleared, so counts grow over a
    // test: two marks and one release make three select requests.
    std::vector<std::vector<std::uint8_t>> Sent(std::uint16_t opcode) const
    {
        std::vector<std::vector<std::uint8_t>> out;
        for (const auto& p : sender.packets)
            if (TouchShopOpcode(p) == opcode)
                out.push_back(p);
        return out;
    }
    std::wstring Button(gui::CButton* b) const { return b ? TouchShopText(b->GetTextComponent()) : L""; }

    CTableContainer tables;
    TouchShopLayer layer;
    // Declared before the generator, which takes its address, and so also destroyed after it.
    dlgtest::RecordingSender sender;
    CGamePacketGenerator game{&sender};
    std::unique_ptr<dlgtest::AvatarWorld> world;
    CPrivateShopGui* window = nullptr;
    CPrivateShopMovil* touch = nullptr;
};

TEST_F(PrivateShopTouchWindowTest, AVisitTakesTheWindowsFrameAndItsEndGivesItBack)
{
    gui::CButton* desktopClose = window->GetCloseButton();
    Visit({TouchShopItem(2, kTouchShopPotion, 120, 5), TouchShopItem(7, kTouchShopLong, 300)});
    ASSERT_TRUE(touch->EnBase());
    EXPECT_FALSE(desktopClose->IsVisible()) << "the desktop widgets give way";
    EXPECT_TRUE(touch->m_pBtnCerrar->IsVisible());
    EXPECT_EQ(TouchShopText(touch->m_pStbTitulo), L"Bazar");
    EXPECT_EQ(TouchShopText(touch->m_pStbDinero), L"Tus kolda: 500");
    EXPECT_FALSE(touch->m_pInpNombre->IsVisible()) << "a visitor names nothing";
    // A visitor's list holds only the occupied positions, in ascending order and without gaps:
    // goods at 2 and 7 fill cells 0 and 1, and the cells after them hold -1.
    EXPECT_EQ(touch->m_vecListados, (std::vector<int>{2, 7}));
    EXPECT_EQ(touch->m_aiSlotCelda[0], 2);
    EXPECT_EQ(touch->m_aiSlotCelda[1], 7);
    EXPECT_EQ(touch->m_aiSlotCelda[2], -1);
    EXPECT_FALSE(touch->m_apBtnCelda[2]->IsVisible());
    EXPECT_EQ(TouchShopText(touch->m_apStbPrecio[0]), L"120");
    EXPECT_EQ(TouchShopText(touch->m_apStbCantidad[0]), L"5");
    EXPECT_FALSE(touch->m_apStbCantidad[1]->IsVisible()) << "a single item shows no count";
    EXPECT_FALSE(touch->m_apPnlIcono[2]->IsVisible()) << "no icon in an empty cell";
    EXPECT_FALSE(touch->m_pStbPagina->IsVisible()) << "up to 18 goods fit one page";
    EXPECT_FALSE(touch->m_pBtnNext->IsVisible());
    EXPECT_FALSE(touch->m_pStbVacia->IsVisible());
    EXPECT_EQ(Button(touch->m_pBtnPrincipal), L"Comprar (0)");
    EXPECT_FALSE(touch->m_pBtnPrincipal->IsClickEnable());

    // The detail column: a long name over two lines, a short one on the first.
    Tap(CellOf(7));
    EXPECT_EQ(touch->m_iSeleccion, 7);
    EXPECT_EQ(TouchShopText(touch->m_pStbNombre1), L"Espada larga");
    EXPECT_EQ(TouchShopText(touch->m_pStbNombre2), L"del viento norte");
    EXPECT_EQ(TouchShopText(touch->m_pStbPrecio), L"Precio: 300");
    EXPECT_EQ(TouchShopText(touch->m_pStbCantidad), L"");
    EXPECT_TRUE(touch->m_pPnlSeleccion->IsVisible());
    Tap(CellOf(2));
    EXPECT_EQ(TouchShopText(touch->m_pStbNombre1), L"Poción");
    EXPECT_EQ(TouchShopText(touch->m_pStbNombre2), L"");
    EXPECT_EQ(TouchShopText(touch->m_pStbCantidad), L"Cantidad: 5");
    EXPECT_EQ(Button(touch->m_pBtnA), L"Marcar para comprar");

    // The X asks to leave; the window goes with the server's answer.
    Tap(touch->m_pBtnCerrar);
    const auto leave = Sent(UG_PRIVATESHOP_LEAVE_REQ);
    ASSERT_EQ(leave.size(), 1u);
    EXPECT_TRUE(touch->EnBase()) << "the window waits for the server";
    // State 1 without a shop ends the visit. No Frame follows, so the window's frame must be given
    // back by the event itself and not at the next update.
    CQelSLEventGenerator::PrivateShopStateVisitor(1, nullptr);
    EXPECT_FALSE(touch->EnBase());
    EXPECT_FALSE(touch->m_pBtnCerrar->IsVisible());
}

TEST_F(PrivateShopTouchWindowTest, WithoutTheTouchRoutesTheDesktopWindowServes)
{
    // The routes are switched off before the visit, because the choice between touch and desktop
    // is made when the shop opens.
    CDialogManager::GetInstance()->SetTouchRoutesOn(false);
    Visit({TouchShopItem(0, kTouchShopPotion, 120)});
    EXPECT_TRUE(window->IsShow());
    EXPECT_FALSE(touch->EnBase());
    EXPECT_TRUE(window->GetCloseButton()->IsVisible());
    EXPECT_FALSE(touch->m_pBtnPrincipal->IsVisible());
}

TEST_F(PrivateShopTouchWindowTest, PagesFollowTheGoodsAndAnEmptyShopHasNothingToBuy)
{
    struct Case {
        int goods;
        bool paging;
        int pages;
    };
    // The cases sit on the edges of an 18-cell page: 0 goods still count as one page, 18 fill it
    // exactly, 19 need a second, and 36 fill two.
    for (const Case c : {Case{0, false, 1}, Case{18, false, 1}, Case{19, true, 2}, Case{36, true, 2}}) {
        SCOPED_TRACE(c.goods);
        std::vector<sPRIVATESHOP_ITEM_DATA> goods;
        for (int p = 0; p < c.goods; ++p)
            goods.push_back(TouchShopItem(static_cast<std::uint8_t>(p), kTouchShopPotion, 10));
        Visit(goods);
        EXPECT_EQ(touch->m_pStbPagina->IsVisible(), c.paging);
        EXPECT_EQ(touch->m_pBtnPrev->IsVisible(), c.paging);
        // The text is checked even when the label is hidden, so "1 / 1" must be kept up to date
        // for a shop without paging.
        EXPECT_EQ(TouchShopText(touch->m_pStbPagina), L"1 / " + std::to_wstring(c.pages));
        EXPECT_EQ(touch->m_pStbVacia->IsVisible(), c.goods == 0);
        EXPECT_EQ(Button(touch->m_pBtnPrincipal), L"Comprar (0)");
        EXPECT_FALSE(touch->m_pBtnPrincipal->IsClickEnable());
        if (c.paging) {
            EXPECT_FALSE(touch->m_pBtnPrev->IsClickEnable());
            Tap(touch->m_pBtnNext);
            EXPECT_EQ(touch->m_iPagina, 1);
            EXPECT_EQ(touch->m_aiSlotCelda[0], 18);
            EXPECT_FALSE(touch->m_pBtnNext->IsClickEnable());
            // Selling all of the second page brings the visitor back to the first.
            std::vector<sPRIVATESHOP_ITEM_DATA> sold;
            // At most 12 goods are sold at once, the size of one purchase. From 19 goods only
            // position 18 is sold, leaving 18 and one page. From 36 the positions 18 to 29 go, 24
            // remain, and the second page still exists.
            for (int p = 18; p < c.goods && sold.size() < 12; ++p)
                sold.push_back(TouchShopItem(static_cast<std::uint8_t>(p), kTouchShopPotion, 10));
            // The buyer is neither the avatar nor the owner, so this is another visitor's purchase
            // seen from outside.
            CQelSLEventGenerator::PrivateShopItemBuying(0x1A99, false, sold.data(),
                                                        static_cast<std::uint8_t>(sold.size()));
            if (c.goods - static_cast<int>(sold.size()) <= 18) {
                Frame();
                EXPECT_EQ(touch->m_iPagina, 0) << "the page moves to the last one left";
            }
        }
        // Ends the visit so that the next case starts from an empty shop on its first page.
        CQelSLEventGenerator::PrivateShopStateVisitor(1, nullptr);
    }
}

TEST_F(PrivateShopTouchWindowTest, AVisitorMarksOnTheServersWordAndBuysWithTwoTaps)
{
    Visit({TouchShopItem(1, kTouchShopPotion, 200), TouchShopItem(4, kTouchShopPotion, 150),
           TouchShopItem(9, kTouchShopPotion, 90, 1, 1)});
    // A reserved good: "Reservado" in red, and its mark button disabled.
    EXPECT_EQ(TouchShopText(touch->m_apStbPrecio[2]), L"Reservado");
    // Colours keep red in the low byte, then green, then blue: 100, 110, 255 makes 0x646EFF, a
    // light red.
    EXPECT_EQ(touch->m_apStbPrecio[2]->GetTextColor(), 100u << 16 | 110u << 8 | 255u);
    Tap(CellOf(9));
    EXPECT_EQ(Button(touch->m_pBtnA), L"Reservado");
    EXPECT_FALSE(touch->m_pBtnA->IsClickEnable());
    // The button is disabled, so a tap would not reach the handler. Calling it directly shows that
    // the handler refuses a reserved good by itself and sends nothing.
    touch->OnBtnA(nullptr);
    EXPECT_EQ(TouchShopText(touch->m_pStbAviso), L"Otro jugador ya lo reservó.");
    EXPECT_TRUE(Sent(UG_PRIVATESHOP_ITEM_SELECT_REQ).empty());

    // Marking asks the server; the mark comes with its notification only.
    Tap(CellOf(4));
    Tap(touch->m_pBtnA);
    auto select = Sent(UG_PRIVATESHOP_ITEM_SELECT_REQ);
    ASSERT_EQ(select.size(), 1u);
    // Opcode 0x1024, the owner's handle in four bytes, then slot 4 and the action 1 for marking.
    EXPECT_EQ(select[0], (std::vector<std::uint8_t>{0x24, 0x10, 0x20, 0x1A, 0, 0, 4, 1}));
    EXPECT_FALSE(touch->m_abMarcado[4]);
    CVyrEventGenerator::PrivateShopSelectNfy(4, 1);
    Frame();
    EXPECT_TRUE(touch->m_abMarcado[4]);
    EXPECT_TRUE(touch->m_apPnlMarca[1]->IsVisible());
    EXPECT_EQ(touch->m_apStbPrecio[1]->GetTextColor(), 130u << 16 | 235u << 8 | 120u) << "a marked price in green";
    EXPECT_EQ(Button(touch->m_pBtnA), L"Quitar marca");
    EXPECT_EQ(TouchShopText(touch->m_pStbTotal), L"Total: 150");
    EXPECT_EQ(Button(touch->m_pBtnPrincipal), L"Comprar (1)");
    Tap(CellOf(1));
    Tap(touch->m_pBtnA);
    CVyrEventGenerator::PrivateShopSelectNfy(1, 1);
    Frame();
    // Within the avatar's 500, in gold; above its money, red, and buying stays allowed.
    EXPECT_EQ(TouchShopText(touch->m_pStbTotal), L"Total: 350");
    EXPECT_EQ(touch->m_pStbTotal->GetTextColor(), 130u << 16 | 205u << 8 | 255u);
    // Writing the attribute directly raises no event, so the view has to be marked dirty by hand
    // or the next Frame would keep the old colour. The total of 200 + 150 = 350 was within 500 and
    // is now above 300.
    static_cast<CQelSobAvatarAttr*>(world->avatar->GetSobAttr())->m_uiKolda = 300;
    touch->m_bSucio = true;
    Frame();
    EXPECT_EQ(touch->m_pStbTotal->GetTextColor(), 100u << 16 | 110u << 8 | 255u) << "more than the money: red";
    EXPECT_TRUE(touch->m_pBtnPrincipal->IsClickEnable()) << "the server decides";

    // The first tap only arms; a cell tap disarms; two taps send one request, slots ascending, 255 after.
    Tap(touch->m_pBtnPrincipal);
    EXPECT_EQ(Button(touch->m_pBtnPrincipal), L"¿Seguro? Comprar");
    EXPECT_TRUE(Sent(UG_PRIVATESHOP_ITEM_BUYING_REQ).empty());
    // Choosing a cell takes back the armed purchase but keeps both marks, so the count stays at 2
    // and two further taps are needed.
    Tap(CellOf(4));
    EXPECT_EQ(Button(touch->m_pBtnPrincipal), L"Comprar (2)");
    Tap(touch->m_pBtnPrincipal);
    Tap(touch->m_pBtnPrincipal);
    const auto buying = Sent(UG_PRIVATESHOP_ITEM_BUYING_REQ);
    ASSERT_EQ(buying.size(), 1u);
    // After opcode and owner come twelve slot bytes: 1 and 4, then ten of 255 for the unused
    // places. Slot 4 was marked first, so the order comes from the slot number and not from the
    // marking.
    EXPECT_EQ(buying[0], (std::vector<std::uint8_t>{0x21, 0x10, 0x20, 0x1A, 0, 0, 1, 4, 255, 255, 255, 255, 255, 255,
                                                    255, 255, 255, 255}));

    // Releasing keeps the mark until the reply; the buying reply unmarks what it sold.
    Tap(CellOf(1));
    Tap(touch->m_pBtnA);
    select = Sent(UG_PRIVATESHOP_ITEM_SELECT_REQ);
    // The third request follows the two marks made above, for slots 4 and 1.
    ASSERT_EQ(select.size(), 3u);
    EXPECT_EQ(select[2], (std::vector<std::uint8_t>{0x24, 0x10, 0x20, 0x1A, 0, 0, 1, 2})) << "a release";
    EXPECT_TRUE(touch->m_abMarcado[1]);
    CQelSLEventGenerator::PrivateShopItemSelect(1, 0);
    Frame();
    EXPECT_FALSE(touch->m_abMarcado[1]);
    const sPRIVATESHOP_ITEM_DATA bought[] = {TouchShopItem(4, kTouchShopPotion, 150)};
    // The buyer is the avatar itself this time. Slot 4 leaves the list and loses its mark, the
    // choice stays on slot 1, and with no mark left the total is hidden.
    CQelSLEventGenerator::PrivateShopItemBuying(70, false, bought, 1);
    Frame();
    EXPECT_FALSE(touch->m_abMarcado[4]);
    EXPECT_EQ(touch->m_vecListados, (std::vector<int>{1, 9}));
    EXPECT_EQ(touch->m_iSeleccion, 1);
    EXPECT_FALSE(touch->m_pStbTotal->IsVisible());
}

TEST_F(PrivateShopTouchWindowTest, AThirteenthMarkIsRefusedWithANotice)
{
    std::vector<sPRIVATESHOP_ITEM_DATA> goods;
    for (int p = 0; p < 13; ++p)
        goods.push_back(TouchShopItem(static_cast<std::uint8_t>(p), kTouchShopPotion, 10));
    Visit(goods);
    // The marks come straight from notifications, so no select request has been sent and the empty
    // list below speaks for the thirteenth alone. Twelve is also the number of slot bytes in a
    // buying request.
    for (std::uint8_t p = 0; p < 12; ++p)
        CVyrEventGenerator::PrivateShopSelectNfy(p, 1);
    Frame();
    Tap(CellOf(12));
    Tap(touch->m_pBtnA);
    EXPECT_TRUE(Sent(UG_PRIVATESHOP_ITEM_SELECT_REQ).empty());
    EXPECT_EQ(TouchShopText(touch->m_pStbAviso), L"Máximo 12 artículos por compra.");
    // The notice goes after four seconds; a second one starts them again.
    Frame(3.0f);
    // Three seconds have passed and one is left. The repeated refusal sets it to four again, so
    // after three more seconds the notice still stands, where without the restart it would be
    // gone. Another 1.5 go past the end, and the time stops at exactly 0, not below.
    touch->OnBtnA(nullptr);
    Frame(3.0f);
    EXPECT_EQ(TouchShopText(touch->m_pStbAviso), L"Máximo 12 artículos por compra.");
    Frame(1.5f);
    EXPECT_EQ(TouchShopText(touch->m_pStbAviso), L"");
    EXPECT_EQ(touch->m_fTiempoAviso, 0.0f);
}

TEST_F(PrivateShopTouchWindowTest, TheOwnerAddsThroughThePickerAndIsAskedThePriceAtOnce)
{
    OwnShop();
    ASSERT_TRUE(touch->EnBase());
    EXPECT_EQ(TouchShopText(touch->m_pStbTitulo), L"Mi tienda");
    EXPECT_EQ(std::wstring(touch->m_pInpNombre->GetText()), L"Pociones") << "the shop's name copied in";
    EXPECT_EQ(TouchShopText(touch->m_pStbInfo), L"Nombre de la tienda  -  Artículos: 0/36");
    // Unlike a visitor, the owner sees all 36 slots, free ones too, because a free slot has to be
    // tapped to choose where an item goes.
    EXPECT_EQ(touch->m_vecListados.size(), 36u);
    EXPECT_EQ(TouchShopText(touch->m_pStbPagina), L"1 / 2") << "the owner always has two pages";
    EXPECT_EQ(Button(touch->m_pBtnAusente), L"Ausente: No");
    EXPECT_FALSE(touch->m_pBtnPrecio->IsVisible());

    // A free slot chosen takes the item; the picker offers only what may be sold.
    Tap(touch->m_apBtnCelda[5]);
    EXPECT_EQ(TouchShopText(touch->m_pStbNombre1), L"Ranura libre");
    // Starts counting before the picker opens, so the single price question found later covers the
    // whole way from the choice to the server's answer.
    sltest::Recorder asked({&g_EventCalcPopupShow});
    Tap(touch->m_pBtnA);
    CMovilSelectorItems* picker = CMovilSelectorItems::Existing();
    ASSERT_NE(picker, nullptr);
    ASSERT_EQ(picker->m_pElegidor, touch);
    EXPECT_EQ(picker->m_iUso, CMovilSelectorItems::USE_MAIL_OR_SALE);
    // Hands over the ring without the picker, which would not offer it. The shop must check the
    // item again itself and refuse it with a notice.
    touch->ItemElegido(kTouchShopRing);
    EXPECT_TRUE(Sent(UG_PRIVATESHOP_ITEM_INSERT_REQ).empty()) << "an item that may not be sold";
    EXPECT_EQ(TouchShopText(touch->m_pStbAviso), L"Este objeto no se puede vender.");
    // The picker offers the potions, not the ring; a tap on them closes it and hands them over.
    gui::CButton* potions = nullptr;
    for (int i = 0; i < CMovilSelectorItems::kCells; ++i) {
        EXPECT_NE(picker->m_auiCelda[static_cast<std::size_t>(i)], kTouchShopRing);
        if (picker->m_auiCelda[static_cast<std::size_t>(i)] == kTouchShopPotions)
            potions = picker->GetCell(i);
    }
    ASSERT_NE(potions, nullptr);
    Tap(potions);
    EXPECT_FALSE(picker->m_bActivo);
    auto insert = Sent(UG_PRIVATESHOP_ITEM_INSERT_REQ);
    ASSERT_EQ(insert.size(), 1u);
    // Opcode 0x101F, the shop slot 5 chosen above, then where the potions lie: bag 1, slot 3.
    EXPECT_EQ(insert[0], (std::vector<std::uint8_t>{0x1F, 0x10, 5, CONTAINER_TYPE_BAG1, 3}));
    // The awaited slot is remembered until the server confirms it. The item arriving at that same
    // slot is chosen, its price is asked for, and the field goes back to -1.
    EXPECT_EQ(touch->m_iPendiente, 5);
    CQelSLEventGenerator::PrivateShopItem(0, TouchShopItem(5, kTouchShopPotion, 0, 5));
    Frame();
    EXPECT_EQ(touch->m_iSeleccion, 5);
    EXPECT_EQ(touch->m_iPendiente, -1);
    EXPECT_EQ(asked.Count(g_EventCalcPopupShow), 1) << "the price asked without a further tap";
    EXPECT_TRUE(touch->m_pBtnPrecio->IsVisible());
    EXPECT_TRUE(touch->m_pBtnQuitar->IsVisible());

    // With an occupied slot chosen, the lowest free one takes the next item.
    touch->ItemElegido(kTouchShopPotions);
    insert = Sent(UG_PRIVATESHOP_ITEM_INSERT_REQ);
    ASSERT_EQ(insert.size(), 2u);
    // Byte 2 is the target slot, right after the opcode. Slot 5 is still chosen but now occupied,
    // so the item goes to 0.
    EXPECT_EQ(insert[1][2], 0);

    // Price and removal go to the server for the chosen slot.
    SVyrEventCalcPopupResult price{5, CPrivateShopGui::kPlace, 75};
    RWS::CMsg priceMsg(g_EventCalcPopupResult, &price);
    RWS::_SendMsg(priceMsg);
    ASSERT_EQ(Sent(UG_PRIVATESHOP_ITEM_UPDATE_REQ).size(), 1u);
    // Opcode 0x101E, the slot, then the price in four bytes: 75, 0, 0, 0.
    EXPECT_EQ(Sent(UG_PRIVATESHOP_ITEM_UPDATE_REQ).back(), (std::vector<std::uint8_t>{0x1E, 0x10, 5, 75, 0, 0, 0}));
    Tap(touch->m_apBtnCelda[5]);
    // Tapping the chosen cell again keeps the choice, so the removal below still has its slot.
    EXPECT_EQ(touch->m_iSeleccion, 5);
    Tap(touch->m_pBtnQuitar);
    ASSERT_EQ(Sent(UG_PRIVATESHOP_ITEM_DELETE_REQ).size(), 1u);
    EXPECT_EQ(Sent(UG_PRIVATESHOP_ITEM_DELETE_REQ)[0], (std::vector<std::uint8_t>{0x20, 0x10, 5}));
}

TEST_F(PrivateShopTouchWindowTest, AFullShopTakesNoMoreAndAnOpenSaleLocksTheEditing)
{
    OwnShop();
    // All 36 positions are confirmed as the server would do it, without the picker, so no insert
    // request has to be answered first.
    for (std::uint8_t p = 0; p < 36; ++p)
        CQelSLEventGenerator::PrivateShopItem(0, TouchShopItem(p, kTouchShopPotion, 10));
    Frame();
    EXPECT_EQ(touch->ContarItems(), 36);
    Tap(touch->m_pBtnA);
    EXPECT_EQ(TouchShopText(touch->m_pStbAviso), L"La tienda está llena.");
    CMovilSelectorItems* picker = CMovilSelectorItems::Existing();
    // Both outcomes count as closed: a picker that was never made and one that exists but is not
    // active.
    EXPECT_TRUE(!picker || !picker->m_bActivo) << "the picker stays closed";

    // The away mark goes with the open request; the name typed here is the shop's.
    Tap(touch->m_pBtnAusente);
    EXPECT_TRUE(window->IsAway());
    EXPECT_EQ(Button(touch->m_pBtnAusente), L"Ausente: Sí");
    touch->m_pInpNombre->SetText(L"Gangas");
    Tap(touch->m_pBtnPrincipal);
    // The main button carries the typed name over into the desktop window's own field before the
    // shop is opened.
    EXPECT_EQ(std::wstring(window->GetShopNameInput()->GetText()), L"Gangas");

    const sPRIVATESHOP_SHOP_DATA selling = TouchShopRecord(70, u"Gangas");
    CQelSLEventGenerator::PrivateShopState(2, 1, &selling, true);
    Frame();
    Tap(touch->m_apBtnCelda[0]);
    EXPECT_FALSE(touch->m_pBtnA->IsVisible());
    EXPECT_FALSE(touch->m_pBtnPrecio->IsVisible());
    EXPECT_FALSE(touch->m_pBtnQuitar->IsVisible());
    EXPECT_FALSE(touch->m_pBtnAusente->IsVisible());
    EXPECT_TRUE(touch->m_pBtnInfo->IsVisible());
    EXPECT_FALSE(touch->m_pInpNombre->IsEnabled()) << "read-only while selling";
    EXPECT_EQ(Button(touch->m_pBtnPrincipal), L"Cerrar tienda");
    // The hidden buttons cannot be tapped, so the handlers are called directly to prove that they
    // refuse during a sale. The away mark is read beforehand and compared with itself, whatever
    // value the opening left in it.
    const bool away = window->IsAway();
    touch->OnQuitar(nullptr);
    touch->OnAusente(nullptr);
    EXPECT_TRUE(Sent(UG_PRIVATESHOP_ITEM_DELETE_REQ).empty());
    EXPECT_EQ(window->IsAway(), away) << "no away change while selling";
}

// The owner's X asks to end the stall at the first tap, whether the name field
// holds the typing or a sale is open; the window goes with the server's answer.
TEST_F(PrivateShopTouchWindowTest, TheOwnersXEndsTheStallAtTheFirstTap)
{
    // Both rounds share one fixture. The recorder is cleared at the start of each, so that the
    // exit request counted is this round's own, and the stall is closed at the end so that OwnShop
    // can open it anew.
    for (const bool selling : {false, true}) {
        SCOPED_TRACE(selling ? "selling" : "preparing");
        sender.packets.clear();
        OwnShop();
        ASSERT_TRUE(touch->EnBase());
        Tap(touch->m_apBtnCelda[0]);
        if (selling) {
            const sPRIVATESHOP_SHOP_DATA open = TouchShopRecord(70, u"Pociones");
            CQelSLEventGenerator::PrivateShopState(2, 1, &open, true);
            Frame();
        } else {
            // Focus in the name field turns on the global typing flag. The press on the X must
            // take the focus away and still count as a tap, not be used up by leaving the field.
            CQelPLGuiManager::GetInstance()->GetGuiManager()->SetFocus(touch->m_pInpNombre);
            ASSERT_TRUE(global->m_bTextInputFocus) << "the name field holds the typing";
        }
        Tap(touch->m_pBtnCerrar);
        EXPECT_EQ(Sent(UG_PRIVATESHOP_EXIT_REQ).size(), 1u);
        EXPECT_FALSE(global->m_bTextInputFocus) << "the X took the typing from the field";
        const sPRIVATESHOP_SHOP_DATA closed = TouchShopRecord(70, u"");
        CQelSLEventGenerator::PrivateShopState(1, 2, &closed, true);
        Frame();
        EXPECT_FALSE(CDialogManager::GetInstance()->IsOpenDialog(CPrivateShopGui::kDialogId));
        EXPECT_FALSE(touch->EnBase());
    }
}

// The X while another answer of its lock group is awaited (a dice roll's,
// here): the leave is held, and it goes once that answer has come, not lost.
TEST_F(PrivateShopTouchWindowTest, AnXHeldByTheLockGoesOnceTheLockClears)
{
    CQelPacketLockManager lockManager;
    // The global points to a local of this test and must be cleared before it returns. The checks
    // written here are EXPECTs, which do not leave the test, so the last line is reached even
    // after a failure; an ASSERT in between could skip it.
    g_pPacketLocker = &lockManager;
    CQelPacketLockManager* locks = API_GetSLPacketLockManager();
    Visit({TouchShopItem(2, kTouchShopPotion, 120, 5)});
    locks->Lock(GU_DICE_ROLL_RES);
    Tap(touch->m_pBtnCerrar);
    EXPECT_TRUE(Sent(UG_PRIVATESHOP_LEAVE_REQ).empty()) << "held by the lock";
    // The held leave is tried again from the window's Update, so frames have to run while the lock
    // stands and after it clears.
    Frame(0.1f);
    EXPECT_TRUE(Sent(UG_PRIVATESHOP_LEAVE_REQ).empty()) << "still held";
    locks->Unlock(GU_DICE_ROLL_RES);
    Frame(0.1f);
    EXPECT_EQ(Sent(UG_PRIVATESHOP_LEAVE_REQ).size(), 1u) << "sent once the lock cleared";
    Frame(0.1f);
    EXPECT_EQ(Sent(UG_PRIVATESHOP_LEAVE_REQ).size(), 1u) << "and only once";
    // The reply is played by an event and not by a packet, so the wait for it is ended by hand
    // before the visit closes.
    locks->Unlock(GU_PRIVATESHOP_LEAVE_RES);
    CQelSLEventGenerator::PrivateShopStateVisitor(1, nullptr);
    EXPECT_FALSE(touch->EnBase());
    g_pPacketLocker = nullptr;
}

// A visitor's X after a tapped cell: the goods' information stands beside the
// stall, and the X asks to leave at its first tap.
TEST_F(PrivateShopTouchWindowTest, TheVisitorsXLeavesAtTheFirstTapWithTheInformationShown)
{
    // The makers have to be linked before the manager is created, because it builds its
    // information windows through them.
    CInfoWndManager::LinkMakers(Vyr_GameInfoWndMakers());
    ASSERT_TRUE(CInfoWndManager::CreateInstance());
    Visit({TouchShopItem(2, kTouchShopPotion, 120, 5)});
    Tap(CellOf(2));
    ASSERT_NE(CMovilInfoItemGui::Existing(), nullptr);
    EXPECT_TRUE(CMovilInfoItemGui::Existing()->EstaAbierta());
    Tap(touch->m_pBtnCerrar);
    EXPECT_EQ(Sent(UG_PRIVATESHOP_LEAVE_REQ).size(), 1u);
    CQelSLEventGenerator::PrivateShopStateVisitor(1, nullptr);
    EXPECT_FALSE(touch->EnBase());
    EXPECT_FALSE(CMovilInfoItemGui::Existing()->EstaAbierta()) << "the information goes with the stall";
    // The checks on the information window come before this, since the touch windows are destroyed
    // here. The makers are unlinked last, so that later tests start without them.
    CInfoWndManager::DeleteInstance();
    MovilVentanas_Destruir();
    CInfoWndManager::LinkMakers({});
}

TEST_F(PrivateShopTouchWindowTest, ItemNamesComeFromTheItemTextTable)
{
    EXPECT_EQ(MovilW::NombreItemTabla(Logic_GetItemDataFromTable(kTouchShopPotion)), L"Poci\u00F3n");
    // An item whose name key has no text gives a single space, not an empty string, and a null row
    // gives the text for an unidentified item.
    EXPECT_EQ(MovilW::NombreItemTabla(Logic_GetItemDataFromTable(kTouchShopNoSale)), L" ") << "no name text";
    EXPECT_EQ(MovilW::NombreItemTabla(nullptr), L"Sin identificar");
}

} // namespace

namespace {

// The visitor's total is the whole sum of the marked prices, however many of the dearest are marked: it never
// wraps round to look affordable.
TEST_F(PrivateShopTouchWindowTest, TheTotalOfTheDearestGoodsIsTheirWholeSum)
{
    struct Case {
        int marked;
        std::wstring total;
    };
    // One mark shows that the highest price is 1,000,000,000, which fits in 32 bits. Five make
    // 5,000,000,000, above the unsigned limit of 4,294,967,295, where a 32-bit sum would show
    // 705,032,704. Twelve is the most that one purchase takes.
    const Case cases[] = {{1, L"Total: 1,000,000,000"}, {5, L"Total: 5,000,000,000"}, {12, L"Total: 12,000,000,000"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.marked);
        std::vector<sPRIVATESHOP_ITEM_DATA> goods;
        for (int p = 0; p < 12; ++p)
            goods.push_back(TouchShopItem(static_cast<std::uint8_t>(p), kTouchShopPotion, CPrivateShopGui::kMostPrice));
        Visit(goods);
        for (int p = 0; p < c.marked; ++p)
            CVyrEventGenerator::PrivateShopSelectNfy(static_cast<std::uint8_t>(p), 1);
        Frame();
        EXPECT_EQ(TouchShopText(touch->m_pStbTotal), c.total);
        // Each case is far above the avatar's 500, so even the single mark is red, while buying
        // stays possible because the server has the last word.
        EXPECT_EQ(touch->m_pStbTotal->GetTextColor(), 100u << 16 | 110u << 8 | 255u) << "more than the money: red";
        EXPECT_TRUE(touch->m_pBtnPrincipal->IsClickEnable());
        CQelSLEventGenerator::PrivateShopStateVisitor(1, nullptr);
        Frame();
    }
}

} // namespace
