// The multi-item static box on real fonts: items replaced by name in place,
// line feeds, attached items, alignment, blank lines, script items with
// missing values, the content size, and drawing twice without drift.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/gui/GuiEngineFixture.h"
#include "gui/core/CFontManager.h"
#include "gui/core/CGuiFont.h"
#include "gui/widgets/CMDStaticBox.h"
#include "gui/widgets/CMDStaticBox_Item.h"
#include "tests/gui/GuiFontFixture.h"
#include "tests/support/SkipUnlessInstalled.h"

namespace {
// Checks the layout of a multi-item text box against metrics measured from the installed fonts, so
// the expected numbers are built from F, the font height, and digit, the width of "0", not from
// fixed pixels. SetUp writes the font table, restarts the shared font manager on it and measures a
// font with the same arguments that the box then gets through AddFont. The tests fill the box with
// SetItem or script options and call DrawItem before they read an item's place; the content height
// is also read without drawing.
class GuiMDStaticBox : public GuiEngineFixture
{
protected:
    void SetUp() override
    {
        // The skip comes before any other set-up, so a machine without the fonts never reaches the
        // table writer or the asserts below.
        VYR_SKIP_UNLESS_INSTALLED(gui_test::GameFontsPresent(), "font packages not installed");
        GuiEngineFixture::SetUp();
        vyr_guiscript::GuiFontTableWriter table;
        gui_test::AddGameFonts(table);
        gui_test::LayOutGameFonts(table);
        // The font manager is global and outlives a test, so it is emptied before it reads the
        // table just written.
        gui::g_FontMgr.Terminate();
        ASSERT_TRUE(gui::g_FontMgr.Initialize("gui/Font/GuiFont.def"));
        // A throwaway font, created only for its metrics and handed back to the manager at once.
        gui::CGuiFont* font = gui::g_FontMgr.CreateGuiFont("Default", 90, 0);
        F = font->GetHeight();
        digit = font->GetCharWidth(L'0').cx;
        gui::g_FontMgr.DeleteGuiFont(font);
        box = std::make_unique<gui::CMDStaticBox>(CRectangle(0, 0, 0, 0), nullptr, nullptr);
        // The 0 is the font's index, which the tests pass as the third argument of SetItem.
        ASSERT_EQ(box->AddFont("Default", 90, 0), 0);
    }
    void TearDown() override
    {
        // GoogleTest calls TearDown even after a skip in SetUp, when box is still null; reset()
        // does nothing then. The box goes before the manager that its font came from.
        box.reset();
        gui::g_FontMgr.Terminate();
        GuiEngineFixture::TearDown();
    }
    std::unique_ptr<gui::CMDStaticBox> box;
    int F = 0, digit = 0;
};

TEST_F(GuiMDStaticBox, AnItemSetAgainKeepsItsPlaceAndItsOldLinesGo)
{
    // The text holds a backslash and an "n" as two characters, and the box itself turns the pair
    // into a line feed.
    box->SetItem(L"uno\\ndos\\ntres", "A", 0, 0, 0xFFFFFF, 0, 0);
    box->SetItem(L"otro", "B", 0, 0, 0xFFFFFF, 0, 0);
    // Three lines of A and one of B give four heights, with an interval of 5 pixels in each of the
    // three gaps.
    EXPECT_EQ(box->GetContentHeight(), 4 * F + 3 * 5);
    box->SetItem(L"solo", "A", 0, 0, 0xFFFFFF, 0, 0);
    EXPECT_EQ(box->GetFlowItemCount(), 2);
    box->DrawItem();
    EXPECT_EQ(box->FindItem("A")->nY, 0);
    // A has shrunk from three lines to one, so B moves up to the second line.
    EXPECT_EQ(box->FindItem("B")->nY, F + 5);
    EXPECT_EQ(box->GetContentHeight(), 2 * F + 5);
}

TEST_F(GuiMDStaticBox, NarrowItemsKeepBytesThatAreNoSequence)
{
    // The byte 0xFA cannot begin a UTF-8 sequence and is taken as the character U+00FA; the pair
    // C3 BA below is the UTF-8 form of the same character, so both texts come out equal.
    box->SetItem("Com\xFAn", "A", 0, 0, 0xFFFFFF, 0, 0);
    box->SetItem("Com\xC3\xBAn", "B", 0, 0, 0xFFFFFF, 0, 0);
    ASSERT_NE(box->FindItem("A"), nullptr);
    EXPECT_EQ(box->FindItem("A")->strText, L"Com\u00FAn");
    EXPECT_EQ(box->FindItem("B")->strText, L"Com\u00FAn");
}

TEST_F(GuiMDStaticBox, LineFeedsMakeLinesAndEmptyLinesTakeTheirHeight)
{
    box->SetItem(L"a\\n\\nb\\n", "A", 0, 0, 0xFFFFFF, 0, 0);
    const gui::CMDStaticBox_Item* item = box->FindItem("A");
    // The text splits into four lines: the item's own strText keeps the first, and listLines holds
    // only the three that follow.
    ASSERT_EQ(item->listLines.size(), 3u);
    EXPECT_EQ(item->strText, L"a");
    auto it = item->listLines.begin();
    EXPECT_EQ((it++)->strText, L"");
    EXPECT_EQ((it++)->strText, L"b");
    EXPECT_EQ(it->strText, L"") << "a text ending in a line feed has an empty last line";
    EXPECT_EQ(box->GetContentHeight(), 4 * F + 3 * 5);
}

TEST_F(GuiMDStaticBox, AttachedItemsShareALineAndDrawingAgainDoesNotDrift)
{
    box->SetItem(L"00", "Name", 0, 0, 0xFFFFFF, 7, 0);
    // The last argument, 1, attaches the item to the line of the one before; the 3 is its indent,
    // counted from the right edge of "Name".
    box->SetItem(L"0", "Level", 0, 0, 0xFFFFFF, 3, 1);
    box->SetItem(L"0", "Next", 0, 0, 0xFFFFFF, 0, 0);
    box->DrawItem();
    // The indent of 7, two digits, and one pixel that a drawn text takes beyond the sum of its
    // characters.
    const int nameRight = 7 + 2 * digit + 1;
    EXPECT_EQ(box->FindItem("Level")->nDrawX, nameRight + 3);
    EXPECT_EQ(box->FindItem("Level")->nY, 0);
    EXPECT_EQ(box->FindItem("Next")->nY, F + 5) << "the item after an attached one starts a new line";
    box->DrawItem();
    box->DrawItem();
    EXPECT_EQ(box->FindItem("Name")->nDrawX, 7);
    EXPECT_EQ(box->FindItem("Level")->nDrawX, nameRight + 3) << "the indent and the drawn place stay apart";
}

TEST_F(GuiMDStaticBox, AlignmentAndBlankLines)
{
    box->SetItem(L"0", "Short", 0, 0, 0xFFFFFF, 0, 0);
    // Style 0x10 aligns right and 0x08 centres. This item is the widest, so it sets the content
    // width and starts at 0 in spite of its style.
    box->SetItem(L"0000000000", "Wide", 0, 0x10, 0xFFFFFF, 0, 0);
    box->SetItem(L"0", "Right", 0, 0x10, 0xFFFFFF, 0, 0);
    box->SetItem(L"0", "Centre", 0, 0x08, 0xFFFFFF, 0, 0);
    const int before = box->GetContentHeight();
    // A blank line of -1 takes the font height plus the interval.
    box->SetBlankLine(-1);
    EXPECT_EQ(box->GetContentHeight(), before + F + 5);
    box->SetBlankLine(0);
    box->SetItem(L"0", "After", 0, 0, 0xFFFFFF, 0, 0);
    box->DrawItem();
    const int width = box->GetContentWidth();
    EXPECT_EQ(box->FindItem("Wide")->nDrawX, 0);
    EXPECT_EQ(box->FindItem("Right")->nDrawX, width - (digit + 1));
    EXPECT_EQ(box->FindItem("Centre")->nDrawX, (width - (digit + 1)) / 2);
    // Four items and the full blank line take F + 5 each, and the blank line of 0 adds the last 5.
    EXPECT_EQ(box->FindItem("After")->nY, 4 * (F + 5) + (F + 5) + 5) << "a blank line of 0 adds the interval only";
}

TEST_F(GuiMDStaticBox, ScriptItemsTakeDefaultsForMissingValues)
{
    auto* scripted = new gui::CMDStaticBox(nullptr, nullptr);
    gui::CComponentOptions options;
    // The order matters: "text" opens an item and the text_ options after it belong to that item,
    // so the second "text" starts one with no name, colour or style.
    for (const auto& [name, value] : std::vector<std::pair<const char*, const char*>>{{"width", "200"},
                                                                                      {"height", "20"},
                                                                                      {"margin_x", "2"},
                                                                                      {"margin_y", "2"},
                                                                                      {"text", "Espada"},
                                                                                      {"text_name", "SkillName"},
                                                                                      {"text_color_red", "10"},
                                                                                      {"text_color_green", "20"},
                                                                                      {"text_color_blue", "30"},
                                                                                      {"text_style", "middle"},
                                                                                      {"text", "Nivel 3"}})
        options.AddOption(name, value);
    scripted->SigSetOptions().Call(options);
    const gui::CMDStaticBox_Item* skill = scripted->FindItem("SkillName");
    ASSERT_NE(skill, nullptr);
    // Red is the lowest byte: 10, 20 and 30 are 0x0A, 0x14 and 0x1E, which gives 0x1E140A.
    EXPECT_EQ(skill->uColor, 0x1E140Au);
    EXPECT_EQ(skill->uStyle, 0u) << "a style other than left, center and right is 0";
    EXPECT_EQ(scripted->GetFlowItemCount(), 2) << "an item without a name is a new item";
    EXPECT_EQ(scripted->FindItem("")->uColor, 0xFFFFFFu) << "missing colours are white";
    EXPECT_EQ(scripted->GetWidth(), 200) << "content 196 plus the margins";
    scripted->Clear();
    scripted->DrawItem();
    // With no items only the two margins of 2 pixels remain on each axis.
    EXPECT_EQ(scripted->GetWidth(), 4);
    EXPECT_EQ(scripted->GetHeight(), 4);
    delete scripted;
}

TEST_F(GuiMDStaticBox, ItemsNeedAFont)
{
    // The box has a font at index 0 only, so an item asking for index 3 is not added.
    box->SetItem(L"x", "Lost", 3, 0, 0xFFFFFF, 0, 0);
    EXPECT_EQ(box->FindItem("Lost"), nullptr);
}
} // namespace
