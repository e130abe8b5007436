// The touch inventory without items, where it stands on small screens, and
// the bag requests the switcher turns into it; its pages over two bags.
#include "tests/VyrClient/Client/Main/ui/framework/AvatarWorld.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"

#include <functional>

#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/hud/CQuickSlotGui.h"
#include "VyrClient/Client/Main/ui/shop/CMovilAlmacenGui.h"
#include "VyrClient/Client/Main/ui/status/CMovilEquipoGui.h"
#include "VyrClient/Client/Main/ui/skill/CMovilHabilidadesGui.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobIcon.h"
#include "VyrClient/Client/Main/ui/item/CMovilInventarioGui.h"
#include "VyrClient/Client/Main/ui/options/CMovilMapaGui.h"
#include "VyrClient/Client/Main/ui/touch/CMovilMenuGui.h"
#include "VyrClient/Client/Main/ui/quest/CMovilMisionesGui.h"
#include "VyrClient/Client/Main/ui/options/CMovilOpcionesGui.h"
#include "VyrClient/Client/Main/ui/community/CMovilSocialGui.h"
#include "VyrClient/Client/Main/ui/touch/MovilVentanas.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CStaticBox.h"
#include "presentation/core/QelPLEvent.h"
#include "tools/dialogs/GameScriptWriter.h"
#include "tests/support/WrittenOnce.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Item.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventDef.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobItemAttr.h"
#include "shared/tables/TableContainer.h"

namespace {

// Every test gets its own copy of the game's dialog set, a dialog manager and an avatar. The touch
// windows are not made here: a test brings them up through the MovilVentanas calls or a window's
// Instancia(), and TearDown destroys them.
class InventoryWindowTest : public dlgtest::GuiFixture
{
protected:
    void SetUp() override
    {
        dlgtest::GuiFixture::SetUp();
        // On failure the ASSERT leaves SetUp at once, so neither the dialog manager nor the avatar
        // is made; gtest then skips the test body but still runs TearDown.
        ASSERT_TRUE(
            vyr_tests::WrittenOnce::CopyInto("game set", &vyr_dialogs_tools::GameScriptWriter::WriteGameSet, "."));
        CDialogManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
        world = std::make_unique<dlgtest::AvatarWorld>();
    }
    void TearDown() override
    {
        // The windows go first, while the avatar and the dialog manager they were opened with
        // still exist; the rest follows in the reverse order of SetUp. The paging test has already
        // made this call by the time it gets here, so a second call must do no harm.
        MovilVentanas_Destruir();
        EXPECT_EQ(CMovilInventarioGui::Existing(), nullptr);
        world.reset();
        CDialogManager::DestoryInstance();
        dlgtest::GuiFixture::TearDown();
    }
    std::unique_ptr<dlgtest::AvatarWorld> world;
};

TEST_F(InventoryWindowTest, EmptyBagsShowTheHintAndNoActionsAndTheBagRequestToggles)
{
    EXPECT_TRUE(MovilVentanas_Alternar(EGameTouchWindow::Inventory));
    CMovilInventarioGui* avatarInventory = CMovilInventarioGui::Existing();
    ASSERT_NE(avatarInventory, nullptr);
    ASSERT_TRUE(avatarInventory->EstaAbierta());
    EXPECT_TRUE(avatarInventory->GetItems().empty());
    // No items still count as one page, not zero. With a single page there is nothing to turn, so
    // the page text and the arrow are hidden.
    EXPECT_EQ(avatarInventory->GetPages(), 1);
    EXPECT_FALSE(avatarInventory->GetPageText()->IsVisible());
    EXPECT_FALSE(avatarInventory->GetNext()->IsVisible());
    // An empty cell reports kNone rather than a serial, and its button is hidden, so there is
    // nothing to tap.
    for (int i = 0; i < CMovilInventarioGui::kCells; ++i) {
        EXPECT_EQ(avatarInventory->GetCell(i), CMovilInventarioGui::kNone);
        EXPECT_FALSE(avatarInventory->GetCellButton(i)->IsVisible());
    }
    EXPECT_TRUE(avatarInventory->GetHint()->IsVisible());
    EXPECT_EQ(avatarInventory->GetHint()->GetText(), L"Toca un objeto");
    for (gui::CButton* b : {avatarInventory->GetUse(), avatarInventory->GetEquip(), avatarInventory->GetInfoButton(),
                            avatarInventory->GetAssign(), avatarInventory->GetDrop()})
        EXPECT_FALSE(b->IsVisible());
    // rfind with start position 0 can only match at the very beginning, so this checks the label
    // and leaves the amount open.
    EXPECT_EQ(avatarInventory->GetMoney()->GetText().rfind(L"Kolda: ", 0), 0u);
    // On a client 1024 wide the left edge is 1024 - 796 = 228. With 16 left free at the right, the
    // window spans 228 to 1008, which makes it 780 wide.
    EXPECT_EQ(avatarInventory->GetRoot()->GetScreenRect().left, 1024 - 796) << "16 from the right edge";

    // The global client size and the resize event carry the same 700 x 500, so the layout comes
    // out the same whichever of the two it reads. The globals are set first because the handlers
    // run on the message.
    global->m_iClientWidth = 700;
    global->m_iClientHeight = 500;
    SQelPLEventResize resize{700, 500, 0};
    RWS::CMsg msg(g_EventResize, &resize);
    RWS::_SendMsg(msg);
    const CRectangle r = avatarInventory->GetRoot()->GetScreenRect();
    // The rule for wide clients would give 700 - 796 = -96, off the screen, so the left edge stops
    // at 0.
    EXPECT_EQ(r.left, 0) << "narrower than 796: from the left edge";
    // Measured from the real height the bottom would be 500 - 12 = 488. The layout takes at least
    // 624 as the height, which gives 612.
    EXPECT_EQ(r.bottom, 624 - 12) << "lower than 624: laid out as 624 high";

    // The result is true for closing as well as for opening: it tells that the request was taken,
    // not that the window is now shown.
    EXPECT_TRUE(MovilVentanas_Alternar(EGameTouchWindow::Inventory));
    EXPECT_FALSE(avatarInventory->EstaAbierta()) << "a second bag request closes it";
    EXPECT_TRUE(MovilVentanas_Alternar(EGameTouchWindow::Menu));
    // Unlike Alternar this call names the wanted state, so true opens the bags and false closes
    // them. It has to work with the menu requested just before.
    MovilVentanas_Inventario(true);
    EXPECT_TRUE(avatarInventory->EstaAbierta());
    EXPECT_FALSE(MovilVentanas_AlgunaAbierta() && !avatarInventory->EstaAbierta());
    MovilVentanas_Inventario(false);
    EXPECT_FALSE(avatarInventory->EstaAbierta());
}

// The touch HUD hides while any of the nine mobile windows is shown; the
// three still to come take their requests and count as closed.
TEST_F(InventoryWindowTest, EveryMobileWindowCountsAsOpenWhileItIsShown)
{
    MovilVentanas_EntrarMundo();
    // Shown as the window itself shows, whatever its own opening asks for.
    const auto shown = [](auto* window) {
        window->Show(true);
        return window->EstaAbierta();
    };
    const struct {
        const char* window;
        std::function<bool()> show; // null: not built yet
        // Also tells the warehouse's row from the others after the closing below.
        EGameTouchWindow touch;
    } cases[] = {
        {"inventory",
         [] {
             CMovilInventarioGui::Instancia()->Abrir();
             return CMovilInventarioGui::Instancia()->EstaAbierta();
         },
         EGameTouchWindow::Inventory},
        {"skills", [&] { return shown(CMovilHabilidadesGui::Instancia()); }, EGameTouchWindow::Skills},
        {"equipment", [&] { return shown(CMovilEquipoGui::Instancia()); }, EGameTouchWindow::Equipment},
        {"map", [&] { return shown(CMovilMapaGui::Instancia()); }, EGameTouchWindow::Map},
        {"menu", [&] { return shown(CMovilMenuGui::Instancia()); }, EGameTouchWindow::Menu},
        {"quests", [&] { return shown(CMovilMisionesGui::Instancia()); }, EGameTouchWindow::Quests},
        {"warehouse",
         [] {
             // The warehouse is opened by its request through the switcher, not by a direct Show
             // like most of the other rows.
             MovilVentanas_Alternar(EGameTouchWindow::Warehouse);
             return CMovilAlmacenGui::Instancia()->EstaAbierta();
         },
         EGameTouchWindow::Warehouse},
        {"social", [&] { return shown(CMovilSocialGui::Instancia()); }, EGameTouchWindow::SocialParty},
        {"options", [&] { return shown(CMovilOpcionesGui::Instancia()); }, EGameTouchWindow::Options},
    };
    for (const auto& c : cases) {
        // Each row must start with nothing open. This also proves that the row before it was fully
        // closed, so a window that survives its closing is reported under the next row's name.
        EXPECT_FALSE(MovilVentanas_AlgunaAbierta()) << c.window;
        if (!c.show) {
            EXPECT_TRUE(MovilVentanas_Alternar(c.touch)) << c.window << ": its request is taken";
            EXPECT_FALSE(MovilVentanas_AlgunaAbierta()) << c.window;
            continue;
        }
        ASSERT_TRUE(c.show()) << c.window;
        EXPECT_TRUE(MovilVentanas_AlgunaAbierta()) << c.window;
        MovilVentanas_CerrarTodas();
        // The warehouse stays open through the others' closing: only its X or the server ends it.
        if (CMovilAlmacenGui* storage = CMovilAlmacenGui::Existing(); storage && storage->EstaAbierta()) {
            // This is reached only if the storage window outlived the closing of all windows,
            // which may happen in its own row alone.
            EXPECT_EQ(c.touch, EGameTouchWindow::Warehouse);
            // The same request opened the bags over the menu in the first test; with the warehouse
            // open it must be refused.
            MovilVentanas_Inventario(true);
            EXPECT_FALSE(CMovilInventarioGui::Instancia()->EstaAbierta()) << "no bags over the warehouse";
            // Without this the warehouse would still count as open, and the next row's first check
            // would fail.
            storage->Cerrar();
        }
    }
    EXPECT_FALSE(MovilVentanas_AlgunaAbierta());
}

// The numbered buttons name the quick slots of the bar on show: where the
// item already is, which are free and which hold something else.
TEST_F(InventoryWindowTest, TheShortcutButtonsTellWhereTheItemIsAndWhichSlotsAreFree)
{
    CQuickSlotGui bar("QuickSlotGui");
    // The test never hands the bar to the inventory; registering it as dialog 4 makes it known to
    // the dialog manager.
    CDialogManager::GetInstance()->RegistDialog(4, &bar, &CQuickSlotGui::SwitchDialog);
    CQelSob potion, other;
    potion.SetSerialID(300);
    other.SetSerialID(301);
    CQelSobIcon potionIcon, otherIcon;
    potionIcon.SetClassID(21);
    potionIcon.SetSobObj(&potion);
    otherIcon.SetClassID(21);
    otherIcon.SetSobObj(&other);
    bar.LoadQuickSlot();
    // Bars and slots count from 0 here but from 1 on screen: (0, 0) and (0, 2) are read back below
    // as 1 and 3, and (2, 9) as "barra 3: 10". Slot (0, 3) gets another item's serial, so it must
    // not be listed for 300.
    bar.SetIconToQuickSlot(0, 0, 300, &potionIcon);
    bar.SetIconToQuickSlot(0, 2, 300, &potionIcon);
    bar.SetIconToQuickSlot(0, 3, 301, &otherIcon);
    bar.SetIconToQuickSlot(2, 9, 300, &potionIcon);

    ASSERT_TRUE(MovilVentanas_Alternar(EGameTouchWindow::Inventory));
    CMovilInventarioGui* avatarInventory = CMovilInventarioGui::Existing();
    ASSERT_NE(avatarInventory, nullptr);
    // The avatar has no items in this test, so the serial is passed in directly instead of tapping
    // a cell; the answer comes from what the quick slots hold.
    avatarInventory->ActualizarAtajos(300);
    EXPECT_TRUE(avatarInventory->GetShortcutText()->IsVisible());
    // Slots of the bar on show come first and without a bar number; a slot on another bar is named
    // with its bar.
    EXPECT_EQ(avatarInventory->GetShortcutText()->GetText(), L"En atajo: 1, 3; barra 3: 10");
    // Brackets mark a slot that holds this item, a star one that holds something else, and a bare
    // number a free one. The loop indexes this array up to kShortcuts, so it needs a caption for
    // each shortcut.
    const wchar_t* captions[] = {L"[1]", L"2", L"[3]", L"4*", L"5", L"6", L"7", L"8", L"9", L"10"};
    for (int k = 0; k < CMovilInventarioGui::kShortcuts; ++k)
        EXPECT_EQ(avatarInventory->GetShortcutLabel(k), captions[k]) << k;
    // Serial 999 is in no slot. Slot 1, bracketed a moment ago, now holds something else from this
    // item's view and gets the star.
    avatarInventory->ActualizarAtajos(999);
    EXPECT_EQ(avatarInventory->GetShortcutText()->GetText(), L"Sin atajo");
    EXPECT_EQ(avatarInventory->GetShortcutLabel(0), L"1*");
    // The bar is a local object and the dialog manager lives on until TearDown, so the
    // registration must end before the bar does.
    CDialogManager::GetInstance()->UnRegistDialog(4);
}

// Two bags of 16 hold 26 potions, one page of 25 and one of a single item.
// An arrow at its end stays drawn and takes its tap (with the refusal's sound)
// without turning the page; the other turns it; a page whose items are gone
// gives way to the last one left.
TEST_F(InventoryWindowTest, TwentySixItemsMakeTwoPagesWhoseEndArrowsTakeNoTurn)
{
    // The first two are table indexes, the last is a serial. The potions take serials 0x700 to
    // 0x719 (1792 to 1817), clear of the bags' 500 and 501.
    constexpr std::uint32_t kBag = 1000, kPotion = 3000, kFirstPotion = 0x700;
    const vyr_tables::TableData rows{
        {"Tblidx", "Validity_Able", "Item_Type", "Equip_Type", "Function_Bit_Flag", "Max_Stack", "Bag_Size",
         "Durability"},
        {{std::to_string(kBag), "1", "27", "255", "0", "1", "16", "10"},
         {std::to_string(kPotion), "1", "10", "255", "0", "20", "0", "1"}}};
    CTableContainer tables;
    ASSERT_TRUE(dlgtest::WriteTable("CItemTable", "table_item_data", rows));
    ASSERT_TRUE(dlgtest::LoadTables(tables, {{CTableContainer::TABLE_ITEM, "table_item_data"}}));
    g_pTableContainer = &tables;
    sITEM_OPTION_SET options = CQelSobItemAttr::AllBitsOptionSet();
    // The bags go into bag slots 0 and 1 before the potions that are placed inside them.
    for (std::uint8_t bag = 0; bag < 2; ++bag)
        CQelSLEventGenerator::SobItemAdd(70, 500 + bag, kBag, &options, CONTAINER_TYPE_BAGSLOT, bag, 1, 0, 0, 9, 9,
                                         0, 0, 0, nullptr, 0, 0, 0);
    // Potions 0 to 15 fill the first bag; 16 to 25 take slots 0 to 9 of the second. Each is a
    // separate stack of 3, so 26 serials make 26 cells. The last one, k = 25, lands in the second
    // bag's slot 9, where it is deleted further down.
    for (std::uint32_t k = 0; k < 26; ++k)
        CQelSLEventGenerator::SobItemAdd(70, kFirstPotion + k, kPotion, &options,
                                         static_cast<std::uint8_t>(CONTAINER_TYPE_BAG1 + k / 16),
                                         static_cast<std::uint8_t>(k % 16), 3, 0, 0, 9, 9, 0, 0, 0, nullptr, 0, 0, 0);

    ASSERT_TRUE(MovilVentanas_Alternar(EGameTouchWindow::Inventory));
    CMovilInventarioGui* avatarInventory = CMovilInventarioGui::Existing();
    ASSERT_NE(avatarInventory, nullptr);
    ASSERT_EQ(avatarInventory->GetItems().size(), 26u);
    gui::CGUIManager* screen = CQelPLGuiManager::GetInstance()->GetGuiManager();
    // Taps go through the screen's mouse handling, so the arrow's own state decides what happens.
    // The rectangle is read anew for every tap.
    const auto tap = [&](gui::CButton* b) {
        const CRectangle r = b->GetScreenRect();
        screen->OnMouseDown(0, r.left + 10, r.top + 10, 1, false);
        screen->OnMouseUp(0, r.left + 10, r.top + 10, 0);
    };
    // The rows run in order on one window, each starting from the page the last one left. Pages
    // count from 0 here and from 1 in the page text.
    const struct {
        const char* step;
        bool prevArrow; // the arrow tapped
        int page;       // the page shown after it
        std::uint32_t firstCell;
        bool prevTakes, nextTakes;
    } cases[] = {
        {"previous on the first page", true, 0, kFirstPotion, false, true},
        {"next", false, 1, kFirstPotion + 25, true, false},
        {"next on the last page", false, 1, kFirstPotion + 25, true, false},
        {"previous", true, 0, kFirstPotion, false, true},
    };
    for (const auto& c : cases) {
        tap(c.prevArrow ? avatarInventory->GetPrev() : avatarInventory->GetNext());
        EXPECT_EQ(avatarInventory->GetPage(), c.page) << c.step;
        EXPECT_EQ(avatarInventory->GetPages(), 2) << c.step;
        // A page holds 25 items, so page 0 shows potions 0 to 24 and page 1 starts with potion 25,
        // its only one; cell 1 is therefore empty there.
        EXPECT_EQ(avatarInventory->GetCell(0), c.firstCell) << c.step;
        EXPECT_EQ(avatarInventory->GetCell(1), c.page == 0 ? kFirstPotion + 1 : CMovilInventarioGui::kNone)
            << c.step;
        EXPECT_EQ(avatarInventory->GetPageText()->GetText(), c.page == 0 ? L"1 / 2" : L"2 / 2") << c.step;
        for (const auto& [arrow, takes] : {std::pair{avatarInventory->GetPrev(), c.prevTakes},
                                           std::pair{avatarInventory->GetNext(), c.nextTakes}}) {
            EXPECT_TRUE(arrow->IsVisible()) << c.step;
            EXPECT_TRUE(arrow->IsEnabled()) << c.step << ": an end arrow still holds its tap";
            // IsEnabled stays true at both ends, and this separate flag alone tells whether a tap
            // turns the page.
            EXPECT_EQ(arrow->IsClickEnable() != 0, takes) << c.step;
        }
    }

    // The last row ended on page 0, so the second page is opened again before its only item is
    // removed.
    tap(avatarInventory->GetNext());
    ASSERT_EQ(avatarInventory->GetPage(), 1);
    CQelSLEventGenerator::SobItemDelete(70, kFirstPotion + 25, CONTAINER_TYPE_BAG2, 9);
    // The pages are read after an Update; no time has to pass for the deleted item to drop out.
    avatarInventory->Update(0.0f);
    EXPECT_EQ(avatarInventory->GetPages(), 1);
    EXPECT_EQ(avatarInventory->GetPage(), 0) << "the page that is gone gives way to the last";
    EXPECT_FALSE(avatarInventory->GetPageText()->IsVisible());
    EXPECT_FALSE(avatarInventory->GetPrev()->IsVisible());
    // The windows and the avatar's items go before the table pointer is cleared, and all of it
    // happens here because the table is a local that is gone by the time TearDown runs.
    MovilVentanas_Destruir();
    world.reset();
    g_pTableContainer = nullptr;
}

} // namespace
