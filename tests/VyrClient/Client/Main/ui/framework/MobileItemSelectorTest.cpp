// The touch item picker over a real inventory: which bag items each use
// offers, its pages of 24, the stack counts, the exclusions, where it stands
// and what a tap hands back.
#include "tests/VyrClient/Client/Main/ui/framework/AvatarWorld.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"

#include <string>
#include <vector>

#include "VyrClient/Client/Main/ui/framework/CMovilRestilo.h"
#include "VyrClient/Client/Main/ui/framework/CMovilSelectorItems.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Item.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventDef.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobItemAttr.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CPanel.h"
#include "gui/widgets/CStaticBox.h"
#include "shared/tables/TableContainer.h"
#include "tools/dialogs/DialogScriptWriter.h"

namespace {

// Item rows: a bag of 32, a stackable potion, one that may be traded but not
// sold, one that may not be traded.
constexpr std::uint32_t kSelectorBag = 1000, kSelectorPotion = 3000, kSelectorNoSell = 5001, kSelectorNoTrade = 5004;

// Keeps every serial it is handed, in order, instead of just the last, so a test can tell one
// callback from two and see that none came.
struct SelectorChooser final : IMovilElegirItem {
    void ItemElegido(std::uint32_t serial) override { chosen.push_back(serial); }
    std::vector<std::uint32_t> chosen;
};

// Each test gets a fresh table container, an avatar world with one bag, and a hidden selector.
// Tests then place items, open the selector through Open and read its public state directly.
class MobileItemSelectorTest : public dlgtest::GuiFixture
{
protected:
    // The order matters: the item table is loaded and published through the global before the
    // world exists and the first item is added, and the selector is created last. A failed ASSERT
    // leaves the rest of the setup undone.
    void SetUp() override
    {
        dlgtest::GuiFixture::SetUp();
        ASSERT_TRUE(vyr_dialogs_tools::DialogScriptWriter::WriteBackboard("."));
        // Function_Bit_Flag is hexadecimal: 8 no selling, 2 no trading.
        const vyr_tables::TableData items{{"Tblidx", "Validity_Able", "Item_Type", "Equip_Type", "Function_Bit_Flag",
                                           "Max_Stack", "Bag_Size", "Durability"},
                                          {{std::to_string(kSelectorBag), "1", "27", "255", "0", "1", "32", "10"},
                                           {std::to_string(kSelectorPotion), "1", "10", "255", "0", "20", "0", "1"},
                                           {std::to_string(kSelectorNoSell), "1", "10", "255", "8", "1", "0", "1"},
                                           {std::to_string(kSelectorNoTrade), "1", "10", "255", "2", "1", "0", "1"}}};
        ASSERT_TRUE(dlgtest::WriteTable("CItemTable", "table_item_data", items));
        ASSERT_TRUE(dlgtest::LoadTables(tables, {{CTableContainer::TABLE_ITEM, "table_item_data"}}));
        g_pTableContainer = &tables;
        world = std::make_unique<dlgtest::AvatarWorld>();
        // The bag itself sits in slot 0 of the bag slots, and its 32 places hold the items that
        // the tests put in CONTAINER_TYPE_BAG1, slots 0 to 31 at most.
        Add(500, kSelectorBag, CONTAINER_TYPE_BAGSLOT, 0);
        selector = CMovilSelectorItems::Instancia();
        ASSERT_NE(selector, nullptr);
    }
    // Undoes SetUp backwards: the selector goes first, then the world, and the global pointer is
    // cleared while the table container it pointed to is still alive. The check on Existing shows
    // that no selector is carried into the next test.
    void TearDown() override
    {
        CMovilSelectorItems::Destruir();
        EXPECT_EQ(CMovilSelectorItems::Existing(), nullptr);
        world.reset();
        g_pTableContainer = nullptr;
        dlgtest::GuiFixture::TearDown();
    }
    // Adds an item by raising the simulation's own event, so the inventory is filled through event
    // handling rather than by writing to it. The deletions further down pass the same leading 70.
    static void Add(std::uint32_t serial, std::uint32_t tblidx, std::uint8_t place, std::uint8_t slot,
                    std::uint8_t stack = 1)
    {
        sITEM_OPTION_SET options = CQelSobItemAttr::AllBitsOptionSet();
        CQelSLEventGenerator::SobItemAdd(70, serial, tblidx, &options, place, slot, stack, 0, 0, 9, 9, 0, 0, 0, nullptr,
                                         0, 0, 0);
    }
    // Potions 600, 601, ... in the bag's first slots, from slot `from` on.
    static void AddPotions(int count, int from = 0)
    {
        // `count` is the end of the range, not the number to add: AddPotions(25, 1) adds 601 to
        // 624, which is 24 potions. With `from` at or above `count` nothing is added. Serial and
        // slot rise together, so potion 600 + i is always in slot i.
        for (int i = from; i < count; ++i)
            Add(600 + static_cast<std::uint32_t>(i), kSelectorPotion, CONTAINER_TYPE_BAG1,
                static_cast<std::uint8_t>(i));
    }
    // Counts visible cells rather than filled ones, which is what the page tests need: a cell left
    // visible without an item would raise the number.
    int ShownCells() const
    {
        int shown = 0;
        for (int i = 0; i < CMovilSelectorItems::kCells; ++i)
            shown += selector->GetCell(i)->IsVisible() ? 1 : 0;
        return shown;
    }
    void Open(int use, std::vector<std::uint32_t> excluded = {})
    {
        // The fixture's chooser receives the pick. The exclusions are taken by value and moved on,
        // so a caller can pass a braced list of serials.
        selector->Abrir(&chooser, use, std::move(excluded), L"Elige un objeto");
    }

    CTableContainer tables;
    std::unique_ptr<dlgtest::AvatarWorld> world;
    // Not owned by the fixture: the class keeps the one instance, and Destruir in TearDown ends
    // it, after which this pointer must not be used.
    CMovilSelectorItems* selector = nullptr;
    SelectorChooser chooser;
};

TEST_F(MobileItemSelectorTest, OneSelectorServesEveryOpenerAndStartsHidden)
{
    EXPECT_EQ(CMovilSelectorItems::Instancia(), selector);
    EXPECT_EQ(CMovilSelectorItems::Existing(), selector);
    EXPECT_FALSE(selector->IsShow());
    EXPECT_FALSE(selector->m_bActivo);
    EXPECT_EQ(selector->m_pElegidor, nullptr);
    // An empty selector still counts one page, so the label reads "1 / 1" and never "1 / 0".
    EXPECT_EQ(selector->m_iPaginas, 1);
    for (std::uint32_t cell : selector->m_auiCelda)
        EXPECT_EQ(cell, CMovilSelectorItems::kEmpty);
    EXPECT_EQ(selector->GetRoot()->GetPriority(), 33067);
}

// One step of the paging table: the inventory size, the moves made, and what the selector must
// then show. `controls` covers the previous button, the next button and the page text, which
// appear and vanish together.
struct SelectorPageRow {
    int items;
    int page; // after going forward this many times
    int pages;
    int shown;
    bool controls;
    const wchar_t* label;
};

TEST_F(MobileItemSelectorTest, ItemsFillPagesOfTwentyFourAndThePageControlsShowOnlyForMore)
{
    // Pages are the items divided by 24, rounded up, and at least 1: 24 items fill one page, 25
    // need two. Going forward five times from a two-page list stops at the last page, and 32 items
    // leave 32 - 24 = 8 cells on the second.
    const SelectorPageRow rows[] = {
        {0, 0, 1, 0, false, L"1 / 1"},  {1, 0, 1, 1, false, L"1 / 1"}, {24, 0, 1, 24, false, L"1 / 1"},
        {25, 0, 2, 24, true, L"1 / 2"}, {25, 1, 2, 1, true, L"2 / 2"}, {25, 5, 2, 1, true, L"2 / 2"},
        {32, 1, 2, 8, true, L"2 / 2"},
    };
    // The rows share one inventory, so only the difference from the previous row is added or
    // removed. Going from 25 to 32 adds potions 625 to 631.
    int held = 0;
    for (const SelectorPageRow& row : rows) {
        AddPotions(row.items, held);
        for (int i = row.items; i < held; ++i)
            CQelSLEventGenerator::SobItemDelete(70, 600 + static_cast<std::uint32_t>(i), CONTAINER_TYPE_BAG1,
                                                static_cast<std::uint8_t>(i));
        held = row.items;
        Open(0);
        // The handler is called directly with its own button, in place of a tap on the screen.
        for (int k = 0; k < row.page; ++k)
            selector->OnNext(selector->GetNext());
        const std::string what = std::to_string(row.items) + " items, page " + std::to_string(row.page);
        EXPECT_EQ(selector->m_iPaginas, row.pages) << what;
        EXPECT_EQ(ShownCells(), row.shown) << what;
        EXPECT_EQ(selector->GetPageText()->GetText(), row.label) << what;
        EXPECT_EQ(selector->GetPageText()->IsVisible(), row.controls) << what;
        EXPECT_EQ(selector->GetPrev()->IsVisible(), row.controls) << what;
        EXPECT_EQ(selector->GetNext()->IsVisible(), row.controls) << what;
        EXPECT_EQ(selector->GetEmpty()->IsVisible(), row.items == 0) << what;
        // The first page takes indices 0 to 23, so the second starts at index 24, potion 600 + 24
        // = 624. On the last page the next button stays visible but is disabled, which is a
        // different state from having no page controls at all.
        if (row.items == 25 && row.page > 0) {
            EXPECT_EQ(selector->m_auiCelda[0], 624u) << "the 25th item in the top-left cell";
            EXPECT_TRUE(selector->GetPrev()->IsEnabled());
            EXPECT_FALSE(selector->GetNext()->IsEnabled());
        }
    }
    EXPECT_EQ(selector->GetEmpty()->GetText(), L"No tienes objetos que se puedan usar aquí");
}

TEST_F(MobileItemSelectorTest, EachUseOffersOnlyTheItemsItsRulesAccept)
{
    Add(700, kSelectorPotion, CONTAINER_TYPE_BAG1, 0);
    Add(701, kSelectorNoSell, CONTAINER_TYPE_BAG1, 1);
    Add(702, kSelectorNoTrade, CONTAINER_TYPE_BAG1, 2);
    // The same three items are offered to both uses, so a difference in the list can come only
    // from the rules of the use. Use 0 is the trade.
    Open(CMovilSelectorItems::USE_MAIL_OR_SALE);
    EXPECT_EQ(selector->m_vecItems, (std::vector<std::uint32_t>{700})) << "a mail takes neither unsold nor untraded";
    Open(0);
    EXPECT_EQ(selector->m_vecItems, (std::vector<std::uint32_t>{700, 701})) << "a trade takes the unsold one";
    // Exclusion goes by serial. Taking out 700 leaves 701 and 702, which this use refuses anyway,
    // so the list ends up empty and the notice appears.
    Open(CMovilSelectorItems::USE_MAIL_OR_SALE, {700});
    EXPECT_TRUE(selector->m_vecItems.empty()) << "the attached item is not offered again";
    EXPECT_TRUE(selector->GetEmpty()->IsVisible());
}

TEST_F(MobileItemSelectorTest, StacksAboveOneShowTheirCount)
{
    Add(700, kSelectorPotion, CONTAINER_TYPE_BAG1, 0, 1);
    Add(701, kSelectorPotion, CONTAINER_TYPE_BAG1, 1, 7);
    Open(0);
    // The count labels are indexed by cell, so the size is asserted first: cell 0 is item 700 and
    // cell 1 is item 701, in slot order.
    ASSERT_EQ(selector->m_vecItems.size(), 2u);
    EXPECT_FALSE(selector->GetCount(0)->IsVisible()) << "a stack of 1";
    EXPECT_TRUE(selector->GetCount(1)->IsVisible());
    EXPECT_EQ(selector->GetCount(1)->GetText(), L"7");
}

TEST_F(MobileItemSelectorTest, ATapHandsTheItemBackOnceAndCancelOrAnEmptyCellHandsNothing)
{
    Add(700, kSelectorPotion, CONTAINER_TYPE_BAG1, 0);
    Add(701, kSelectorPotion, CONTAINER_TYPE_BAG1, 1);
    Open(0);
    ASSERT_TRUE(selector->IsShow());
    EXPECT_TRUE(selector->m_bActivo);
    EXPECT_EQ(selector->m_pElegidor, &chooser);
    // Two items fill cells 0 and 1, so cell 5 holds nothing. A tap there must neither call the
    // chooser nor close the selector.
    selector->OnCelda(selector->GetCell(5));
    EXPECT_TRUE(chooser.chosen.empty()) << "an empty cell";
    EXPECT_TRUE(selector->IsShow());

    selector->OnCelda(selector->GetCell(1));
    EXPECT_EQ(chooser.chosen, (std::vector<std::uint32_t>{701}));
    EXPECT_FALSE(selector->IsShow());
    EXPECT_FALSE(selector->m_bActivo);
    // The chooser pointer is dropped on closing, so the selector does not hold on to an opener
    // that may be gone before the next use.
    EXPECT_EQ(selector->m_pElegidor, nullptr);

    // The tap above closed the selector, so it has to be opened again before cancelling can be
    // tested. The single entry in `chosen` is still the one from that tap.
    Open(0);
    selector->OnCerrar(selector->GetCancel());
    EXPECT_FALSE(selector->IsShow());
    EXPECT_EQ(chooser.chosen.size(), 1u) << "cancel calls nothing";
    EXPECT_EQ(selector->GetCancel()->GetPosition().left, 412);
}

TEST_F(MobileItemSelectorTest, WhileOpenItRefreshesAfterFourTenthsOfASecondAndKeepsItsPage)
{
    AddPotions(25);
    Open(0);
    selector->OnNext(selector->GetNext());
    ASSERT_EQ(selector->m_iPagina, 1);
    // The 26th potion arrives while the second page is open. The selector learns of it only at its
    // next refresh, not from the event.
    Add(800, kSelectorPotion, CONTAINER_TYPE_BAG1, 25);
    selector->Update(0.4f);
    EXPECT_EQ(selector->m_vecItems.size(), 25u) << "not yet past 0.4 seconds";
    // The time adds up over the calls: 0.4 alone does not exceed the limit, 0.4 + 0.01 does. The
    // rebuilt list has 26 items, so the second page shows 26 - 24 = 2.
    selector->Update(0.01f);
    EXPECT_EQ(selector->m_vecItems.size(), 26u);
    EXPECT_EQ(selector->m_iPagina, 1);
    EXPECT_EQ(ShownCells(), 2);

    // Only potion 800 is left, so there is one page and the page index 1 no longer exists. Without
    // the clamp the selector would stand on a page with nothing in it.
    for (int i = 0; i < 25; ++i)
        CQelSLEventGenerator::SobItemDelete(70, 600 + static_cast<std::uint32_t>(i), CONTAINER_TYPE_BAG1,
                                            static_cast<std::uint8_t>(i));
    selector->Update(0.5f);
    EXPECT_EQ(selector->m_iPagina, 0) << "clamped when the list shrinks";
    EXPECT_EQ(selector->m_auiCelda[0], 800u);

    selector->Cerrar();
    CQelSLEventGenerator::SobItemDelete(70, 800, CONTAINER_TYPE_BAG1, 25);
    selector->Update(1.0f);
    // The list still names the deleted item 800, so `m_vecItems` can be out of date while the
    // selector is closed and must not be read as the inventory then.
    EXPECT_EQ(selector->m_vecItems.size(), 1u) << "a closed selector does not refresh";
}

TEST_F(MobileItemSelectorTest, ItStandsCentredAndAtTheEdgeOfAScreenTooSmall)
{
    Open(0);
    CRectangle r = selector->GetRoot()->GetScreenRect();
    EXPECT_EQ(r.left, (1024 - 640) / 2);
    EXPECT_EQ(r.top, (768 - 560) / 2);
    EXPECT_EQ(r.right - r.left, 640);
    // On 1000 by 520 the left edge is (1000 - 640) / 2 = 180. The top would be (520 - 560) / 2 =
    // -20 and is held at 0, so the upper part stays on the screen. The selector is opened again to
    // be placed for the new size.
    global->m_iClientWidth = 1000;
    global->m_iClientHeight = 520;
    Open(0);
    r = selector->GetRoot()->GetScreenRect();
    EXPECT_EQ(r.left, 180);
    EXPECT_EQ(r.top, 0);
    // Six cells make a row, so cell 7 is the second cell of the second row: one step of 96 to the
    // right of 36, and one step of 96 below 96.
    EXPECT_EQ(selector->GetCell(7)->GetPosition().left, 36 + 96);
    EXPECT_EQ(selector->GetCell(7)->GetPosition().top, 96 + 96);
}

TEST_F(MobileItemSelectorTest, WithoutTheAvatarTheListIsEmpty)
{
    Add(700, kSelectorPotion, CONTAINER_TYPE_BAG1, 0);
    // The potion was in the bag, but the avatar goes with the world, so opening has to cope with
    // having no inventory to read. TearDown resets the same pointer again, which does nothing on
    // an empty unique_ptr.
    world.reset();
    Open(0);
    EXPECT_TRUE(selector->m_vecItems.empty());
    EXPECT_TRUE(selector->GetEmpty()->IsVisible());
    EXPECT_EQ(ShownCells(), 0);
}

} // namespace
