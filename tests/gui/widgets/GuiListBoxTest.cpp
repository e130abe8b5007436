// The list box on real fonts: scroll bar range and visibility, cut rows and their
// tooltip, selection, wheel and removal rules.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/gui/GuiEngineFixture.h"
#include "gui/core/CComponentOptions.h"
#include "gui/core/CFontManager.h"
#include "gui/core/CGuiFont.h"
#include "gui/core/CKey.h"
#include "gui/widgets/CListBox.h"
#include "gui/widgets/CScrollBar.h"
#include "tests/gui/GuiFontFixture.h"
#include "tests/support/SkipUnlessInstalled.h"

namespace {
// Fixture with the game fonts loaded and a plain root component as the parent of the lists, with
// no manager: tests call the list's signals directly.
class GuiListBox : public GuiEngineFixture
{
protected:
    void SetUp() override
    {
        VYR_SKIP_UNLESS_INSTALLED(gui_test::GameFontsPresent(), "font packages not installed");
        GuiEngineFixture::SetUp();
        vyr_guiscript::GuiFontTableWriter table;
        gui_test::AddGameFonts(table);
        gui_test::LayOutGameFonts(table);
        gui::g_FontMgr.Terminate();
        ASSERT_TRUE(gui::g_FontMgr.Initialize("gui/Font/GuiFont.def"));
    }
    void TearDown() override
    {
        // The lists' parent goes before the fonts they were given.
        root.reset();
        gui::g_FontMgr.Terminate();
        GuiEngineFixture::TearDown();
    }
    // Rows are 20 pixels high and the list is exactly as tall as its visible rows, so a y position
    // divided by 20 is the row. The scroll bar takes 16 of the 200 pixels of width.
    gui::CListBox* List(int visible)
    {
        auto* list = new gui::CListBox(CRectangle(0, 0, 200, 20 * visible), root.get(), nullptr, 1, 0, 0, 16, visible);
        list->CreateFontStd(const_cast<char*>("Default"), 90, 0);
        list->SetItemHeight(20);
        return list;
    }
    std::unique_ptr<gui::CComponent> root = std::make_unique<gui::CComponent>(nullptr, nullptr);
};

TEST_F(GuiListBox, FiveItemsInThreeRowsShowABarOfRangeZeroToTwo)
{
    // Five items in three rows can scroll by 5 - 3 = 2, which is the bar's maximum.
    gui::CListBox* list = List(3);
    for (const wchar_t* item : {L"uno", L"dos", L"tres", L"cuatro", L"cinco"})
        list->AddItem(item, 0);
    EXPECT_TRUE(list->GetScrollBar()->IsVisible());
    EXPECT_EQ(list->GetScrollBar()->GetMinValue(), 0);
    EXPECT_EQ(list->GetScrollBar()->GetMaxValue(), 2);
    EXPECT_EQ(list->GetShownText(0), L"uno");
    EXPECT_EQ(list->GetShownText(2), L"tres");
    // Row 3 is the fourth row and lies outside the list, so it shows nothing although the list has
    // a fourth item.
    EXPECT_TRUE(list->GetShownText(3).empty());
    list->GetScrollBar()->SetValue(2, 1);
    EXPECT_EQ(list->GetTopIndex(), 2);
    EXPECT_EQ(list->GetShownText(0), L"tres");
    // Three items are left and all fit. The bar hides and its value must fall from 2 to 0, or the
    // list would stay scrolled past its items.
    list->RemoveItem(0);
    list->RemoveItem(0);
    EXPECT_FALSE(list->GetScrollBar()->IsVisible());
    EXPECT_EQ(list->GetScrollBar()->GetValue(), 0);
}

TEST_F(GuiListBox, WideRowIsCutAndShownWholeAsTheTooltip)
{
    gui::CListBox* list = List(3);
    const std::wstring wide(60, L'M');
    for (int i = 0; i < 4; ++i)
        list->AddItem(i == 1 ? wide.c_str() : L"corto", 0);
    const std::wstring shown = list->GetShownText(1);
    ASSERT_GE(shown.size(), 3u);
    EXPECT_EQ(shown.substr(shown.size() - 3), L"...");
    gui::CGuiFont* font = gui::g_FontMgr.CreateGuiFont("Default", 90, 0);
    // The width left for text beside the scroll bar, 184 pixels.
    const int textWidth = 200 - 16;
    // The space beside the kept characters must be wider than the dots, so that the cut text and
    // its "..." fit together.
    EXPECT_GT(textWidth - font->GetTextWSize(shown.c_str(), int(shown.size()) - 3).cx,
              font->GetTextWSize(L"...", 3).cx);
    gui::g_FontMgr.DeleteGuiFont(font);
    // y 25 is row 1, the cut one; y 5 is row 0, whose short text fits, so moving there has to
    // empty the tooltip again.
    list->SigMouseMove().Call(0, 10, 25);
    EXPECT_EQ(list->GetToolTip(), wide);
    list->SigMouseMove().Call(0, 10, 5);
    EXPECT_TRUE(list->GetToolTip().empty());
}

TEST_F(GuiListBox, PressSelectsAndWheelScrolls)
{
    gui::CListBox* list = List(3);
    for (int i = 0; i < 10; ++i)
        list->AddItem(std::to_wstring(i).c_str(), unsigned(i * 10));
    std::vector<int> selected;
    struct Tap {
        std::vector<int>* out;
        void On(int i) { out->push_back(i); }
    } tap{&selected};
    gui::CSlot slot = list->SigSelected().Connect(&tap, &Tap::On);
    CKey key;
    // 25 / 20 gives row 1, whose item carries the data 1 * 10. Pressing the same row again signals
    // again, so the value 1 comes twice.
    key.m_fY = 25;
    list->SigMouseDown().Call(key);
    list->SigMouseDown().Call(key);
    EXPECT_EQ(selected, (std::vector<int>{1, 1}));
    EXPECT_EQ(list->GetSelectedItem()->uData, 10u);
    list->GetScrollBar()->SetValue(5, 1);
    CPos pos;
    // A wheel turn of 240 moves the list up by two rows, from 5 to 3.
    list->SigMouseWheel().Call(0, 240, pos);
    EXPECT_EQ(list->GetScrollBar()->GetValue(), 3);
    // The top becomes 7, the furthest that ten items in three rows can scroll; the rows then show
    // 7, 8 and 9, with the selected one among them.
    list->SelectItem(8, true);
    EXPECT_EQ(list->GetTopIndex(), 7);
    EXPECT_EQ(list->GetSelectedItemIndex(), 8);
}

TEST_F(GuiListBox, VisibleCountIsAtLeastOne)
{
    auto* list = new gui::CListBox(root.get(), nullptr);
    gui::CComponentOptions options;
    options.AddOption("width", "100");
    options.AddOption("height", "40");
    options.AddOption("visiblecount", "0");
    // The literal is split because the "a" would otherwise be read as another digit of the hex
    // escape.
    options.AddOption("item", "Espa\xC3\xB1"
                              "a");
    list->SigSetOptions().Call(options);
    EXPECT_EQ(list->GetVisibleCount(), 1);
    EXPECT_EQ(list->GetItemText(0), L"Espa\u00F1a");
    // Neither a count of 0 from the options nor a row height of 0 may bring the visible count
    // below one.
    list->SetItemHeight(0);
    EXPECT_EQ(list->GetVisibleCount(), 1);
}
} // namespace
