// Icon slots: where the icon, its marks and its count sit inside the parent,
// the press effect and the hit test; what the count label shows for the item
// tables' stacks and for icons given by name; the type lock and the reset.
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"

#include "VyrClient/Client/Main/ui/framework/CRegularSlotGui.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/widgets/CStaticBox.h"
#include "shared/rules/QelBitFlagManager.h"
#include "shared/tables/TableContainer.h"
#include "shared/tables/TableFileNameList.h"
#include "engine/RtPortImage.h"
#include "engine/RwImage.h"
#include "tests/gui/GuiFontFixture.h"
#include "tests/support/BgraPng.h"
#include "tools/dialogs/GameScriptWriter.h"
#include "tools/tables/TableSchema.h"
#include "tools/tables/TableWriter.h"
#include "tests/support/WrittenOnce.h"

namespace {

// Places a regular slot inside a parent dialog and checks its icon, count label, hit test and type
// lock. SetUp supplies the shared surfaces and one default icon file, so a slot can get a texture
// whatever icon name it is given. Tests that show items by number call LoadItems first, which
// writes an item table, loads it and publishes it through the global table pointer. Each slot is
// created under the parent's root and destroyed before the fixture takes the parent down.
class SlotGuiTest : public dlgtest::GuiFixture
{
protected:
    void SetUp() override
    {
        dlgtest::GuiFixture::SetUp();
        ASSERT_TRUE(vyr_tests::WrittenOnce::CopyInto("common pages",
                                                       &vyr_dialogs_tools::GameScriptWriter::WriteCommonPages, "."));
        // The page has to be copied into the working folder before the surface manager can load
        // it.
        CQelPLGuiManager::GetInstance()->GetSurfaceManager()->AddPage("gui\\GameCommon.srf");
        // The one icon file: every missing icon falls back to it.
        ASSERT_TRUE(RwImageRegisterImageFormat("png", RtPNGImageRead, RtPNGImageWrite));
        std::filesystem::create_directories("texture/gui/icon");
        // 16 * 16 pixels of 4 bytes, each byte 255. The tests ask whether a texture was found, not
        // what it looks like.
        const std::vector<std::uint8_t> red(16 * 16 * 4, 255);
        ASSERT_TRUE(writeBgraPng("texture/gui/icon/DEF_QEL_ICO.png", red, 16, 16));
        parent = MakeDialog("SlotParent");
    }
    void TearDown() override
    {
        // The global pointer is cleared before the tables are freed, so nothing can reach them
        // through it afterwards.
        g_pTableContainer = nullptr;
        tables.reset();
        dlgtest::GuiFixture::TearDown();
    }
    // Potions stacking to 20 (1), a ring that does not stack (2).
    void LoadItems()
    {
        // The two rows differ where it matters to the count label: one item stacks to 20, the
        // other holds 1.
        vyr_tables::TableData rows{{"Tblidx", "Validity_Able", "Icon_Name", "Max_Stack"},
                                   {{"1", "1", "potion.png", "20"}, {"2", "1", "ring.png", "1"}}};
        const vyr_tables::TableSchema* schema = vyr_tables::FindTableSchema("CItemTable");
        ASSERT_NE(schema, nullptr);
        ASSERT_TRUE(
            vyr_tables::CTableWriter::WriteFile("table_item_data.rdf", vyr_tables::CTableWriter::ToRdf(*schema, rows)));
        tables = std::make_unique<CTableContainer>();
        ASSERT_TRUE(dlgtest::LoadTables(*tables, {{CTableContainer::TABLE_ITEM, "table_item_data"}}));
        // Published after the load has succeeded, so the slots do not see a half-filled container.
        g_pTableContainer = tables.get();
    }
    dlgtest::PlainDialog* parent = nullptr;
    std::unique_ptr<CTableContainer> tables;
};

TEST_F(SlotGuiTest, TheIconSitsAtTheParentPlusItsOffsetAndPressesInByTwo)
{
    CRegularSlotGui slot;
    ASSERT_EQ(slot.Create(parent->GetRoot(), 5, REGULAR_SLOT_ITEM_TABLE, 7), 1);
    slot.SetPosition_fromParent(10, 20);
    // The icon's place is the sum of the two: 100 + 10 and 200 + 20, with 32 added for the right
    // and bottom edges.
    slot.SetParentPosition(100, 200);
    const CRectangle icon = slot.GetIconSurface().GetRect();
    EXPECT_EQ(icon.left, 110);
    EXPECT_EQ(icon.top, 220);
    EXPECT_EQ(icon.right, 142);
    EXPECT_EQ(icon.bottom, 252);
    ASSERT_NE(slot.GetCountLabel(), nullptr);
    // The label keeps the offset inside the parent, 10 and 20, and not the screen position the
    // icon surface uses.
    EXPECT_EQ(slot.GetCountLabel()->GetPosition().left, 10);
    EXPECT_EQ(slot.GetCountLabel()->GetPosition().top, 20);
    // Pressing draws the icon in by 2 on each side: the left edge goes from 110 to 112 and the
    // width from 32 to 28.
    slot.ClickEffect(1);
    EXPECT_EQ(slot.GetIconSurface().GetRect().left, 112);
    EXPECT_EQ(slot.GetIconSurface().GetRect().top, 222);
    EXPECT_EQ(slot.GetIconSurface().GetWidth(), 28);
    EXPECT_EQ(slot.GetIconSurface().GetHeight(), 28);
    slot.ClickEffect(0);
    EXPECT_EQ(slot.GetIconSurface().GetWidth(), 32);
    // The point is given relative to the parent: 10 + 32 = 42 and 20 + 32 = 52 are the far edges,
    // and one further to the right is outside.
    EXPECT_EQ(slot.PtInRect(42, 52), 1) << "edges are inside";
    EXPECT_EQ(slot.PtInRect(43, 52), 0);
    // The slot grows by 16, and the label moves down by the same 16, from 20 to 36.
    slot.SetSize(48);
    EXPECT_EQ(slot.GetCountLabel()->GetPosition().top, 20 + 48 - 32) << "the count stays on the bottom edge";
    slot.Destroy();
}

TEST_F(SlotGuiTest, TheCountShowsWhatAStackCanHoldAndIconsByNameShowTheirs)
{
    LoadItems();
    CRegularSlotGui slot;
    slot.Create(parent->GetRoot(), 5, REGULAR_SLOT_ITEM_TABLE, CSlotGui::FLAG_COUNT);
    struct Case {
        unsigned int item, count;
        bool shown;
        const wchar_t* text;
    };
    // A count is shown from 1 up to what the item stacks to. 25 is above the 20 of item 1, 0 is
    // nothing to count, and item 2 does not stack, so these three hide the label.
    for (const Case& c : {Case{1, 5, true, L"5"}, Case{1, 7, true, L"7"}, Case{1, 25, false, nullptr},
                          Case{1, 0, false, nullptr}, Case{2, 1, false, nullptr}}) {
        SCOPED_TRACE(c.count);
        // Setting the icon succeeds in all five cases; a count that cannot be shown hides the
        // label but does not refuse the item.
        EXPECT_EQ(slot.SetIcon(c.item, c.count), 1);
        EXPECT_EQ(slot.GetCountLabel()->IsVisible(), c.shown);
        if (c.text) {
            EXPECT_EQ(slot.GetCountLabel()->GetText(), c.text);
        }
        EXPECT_NE(slot.GetTexture(), nullptr) << "the default icon stands in for a missing file";
    }
    // Item 2 is still in the slot. Its serial is read by the item type, so changing the type now
    // would make it mean something else.
    EXPECT_EQ(slot.SetSerialType(REGULAR_SLOT_SKILL_TABLE), 0) << "not while it shows something";
    EXPECT_EQ(slot.GetSerialType(), REGULAR_SLOT_ITEM_TABLE);
    EXPECT_EQ(slot.SetIcon(99, 1), 0) << "no such item";
    // A failed SetIcon also empties the slot; the item that was there before does not stay.
    EXPECT_EQ(slot.GetSerial(), CRegularSlotGui::INVALID_SERIAL);
    EXPECT_EQ(slot.GetTexture(), nullptr);

    // A name has no table row and so no stack size to check the count against.
    EXPECT_EQ(slot.SetIcon("quest.png", 3), 1);
    EXPECT_EQ(slot.IsOnlyUsableIcon(), 1);
    EXPECT_TRUE(slot.GetCountLabel()->IsVisible()) << "an icon by name shows its count";
    EXPECT_EQ(slot.GetCountLabel()->GetText(), L"3");
    // The cast picks the overload that takes a name; a null name is refused.
    EXPECT_EQ(slot.SetIcon(static_cast<const char*>(nullptr), 1), 0);
    slot.Clear();
    EXPECT_EQ(slot.GetOwner(), 255u);
    EXPECT_FALSE(slot.GetCountLabel()->IsVisible());
    // The same change that was refused above goes through once the slot is empty.
    EXPECT_EQ(slot.SetSerialType(REGULAR_SLOT_SKILL_TABLE), 1);
    slot.Destroy();
}

} // namespace
