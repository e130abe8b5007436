// The scroll bar: range and value rules, the slider's place, page steps, buttons and
// dragging with their signals.
#include <gtest/gtest.h>

#include <vector>

#include "gui/widgets/CButton.h"
#include "gui/core/CComponentOptions.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CKey.h"
#include "gui/widgets/CScrollBar.h"

namespace {
struct ValueLog {
    void Attach(gui::CScrollBar& bar)
    {
        slots.push_back(bar.SigValueChanged().Connect(this, &ValueLog::Changed));
        slots.push_back(bar.SigSliderMoved().Connect(this, &ValueLog::Moved));
    }
    void Changed(int v) { changed.push_back(v); }
    void Moved(int v) { moved.push_back(v); }
    std::vector<int> changed, moved;
    std::vector<gui::CSlot> slots;
};

CKey Left(int x, int y)
{
    CKey key;
    key.m_fX = float(x);
    key.m_fY = float(y);
    return key;
}

// A vertical bar 20 wide and 160 high: buttons of 20, a layout of 120, a slider of 20.
struct VerticalBar {
    gui::CGUIManager root{CRectangle(0, 0, 1024, 768)};
    gui::CScrollBar* bar = new gui::CScrollBar(CRectangle(0, 0, 20, 160), 0, 100, false, &root, nullptr);
    ValueLog log;
    VerticalBar() { log.Attach(*bar); }
};

TEST(GuiScrollBar, RangeAndValueRules)
{
    VerticalBar b;
    b.bar->SetRange(10, 5);
    EXPECT_EQ(b.bar->GetMinValue(), 10);
    EXPECT_EQ(b.bar->GetMaxValue(), 10);
    EXPECT_EQ(b.bar->GetValue(), 10);
    b.bar->SetRange(0, 100);
    b.bar->SetValue(100, 1);
    b.log.changed.clear();
    b.bar->SetValue(150, 1);
    EXPECT_TRUE(b.log.changed.empty());
    b.bar->SetValue(50, 0);
    EXPECT_TRUE(b.log.changed.empty());
    EXPECT_EQ(b.bar->GetSliderRect().top, 50);
}

TEST(GuiScrollBar, SliderPlaceIsTheValuesShareOfTheRange)
{
    VerticalBar b;
    b.bar->SetRange(40, 100);
    b.bar->SetValue(70, 0);
    // (70 - 40) / (100 - 40) of the 100 pixels of travel.
    EXPECT_EQ(b.bar->GetSliderRect().top, 50);
    b.bar->SetValue(40, 0);
    EXPECT_EQ(b.bar->GetSliderRect().top, 0);
    b.bar->SetRange(7, 7);
    EXPECT_EQ(b.bar->GetSliderRect().top, 0);
}

TEST(GuiScrollBar, PageStepIsTheMaximumOverThreeTenthsOfIt)
{
    struct Case {
        int max;
        int step;
    };
    for (const Case c : {Case{100, 3}, Case{5, 5}, Case{4, 4}, Case{6, 6}, Case{7, 3}, Case{8, 4}, Case{9, 4},
                         Case{10, 3}, Case{16, 4}, Case{17, 3}, Case{3, 1}, Case{2, 1}, Case{1000, 3}}) {
        VerticalBar b;
        b.bar->SetRange(0, c.max);
        b.bar->SetValue(0, 0);
        // Pressed through the GUI manager as the player presses. Below the slider: the layout starts at 20,
        // the slider occupies its first 20 pixels.
        b.root.OnMouseDown(0, 10, 130, 0, false);
        b.root.OnMouseUp(0, 10, 130, 0);
        EXPECT_EQ(b.bar->GetValue(), c.step) << c.max;
        // Above the slider once it sits at the end of the track.
        b.bar->SetValue(c.max, 0);
        b.root.OnMouseDown(0, 10, 25, 0, false);
        b.root.OnMouseUp(0, 10, 25, 0);
        EXPECT_EQ(b.bar->GetValue(), c.max - c.step) << c.max;
    }
}

TEST(GuiScrollBar, ButtonsStepByOneAndAnEmptyRangeDisablesThem)
{
    VerticalBar b;
    b.bar->SetValue(10, 0);
    b.bar->GetIncreaseButton()->SigPressed().Call(b.bar->GetIncreaseButton());
    EXPECT_EQ(b.bar->GetValue(), 11);
    b.bar->GetDecreaseButton()->SigPressed().Call(b.bar->GetDecreaseButton());
    EXPECT_EQ(b.bar->GetValue(), 10);
    EXPECT_EQ(b.log.changed, (std::vector<int>{11, 10}));
    b.bar->SetRange(0, 0);
    EXPECT_FALSE(b.bar->GetIncreaseButton()->IsEnabled());
    b.bar->SetMaxValue(10);
    EXPECT_TRUE(b.bar->GetIncreaseButton()->IsEnabled());
}

TEST(GuiScrollBar, DragUsesTheDecreaseButtonsRealLength)
{
    VerticalBar b;
    gui::CComponentOptions options;
    options.AddOption("width", "20");
    options.AddOption("height", "160");
    options.AddOption("button_height", "30");
    b.bar->SigSetOptions().Call(options);
    b.bar->SetValue(0, 0);
    b.log.changed.clear();
    // The slider sits right under the 30-pixel decrease button; grab it 5 pixels in.
    b.bar->SigMouseDown().Call(Left(10, 35));
    ASSERT_TRUE(b.bar->IsMouseCaptured());
    b.bar->SigMouseMove().Call(0, 10, 35);
    EXPECT_TRUE(b.log.moved.empty());
    // Ten pixels down of a travel of 80 (layout 100, slider 20) for a range of 100.
    b.bar->SigMouseMove().Call(0, 10, 45);
    EXPECT_EQ(b.log.moved, (std::vector<int>{12}));
    b.bar->SigMouseUp().Call(Left(10, 45));
    EXPECT_EQ(b.log.changed, (std::vector<int>{12}));
    EXPECT_FALSE(b.bar->IsMouseCaptured());
}

TEST(GuiScrollBar, OrientationOption)
{
    gui::CComponent root(nullptr, nullptr);
    auto* bar = new gui::CScrollBar(&root, nullptr);
    gui::CComponentOptions options;
    options.AddOption("orientation", "Horizontal");
    bar->SigSetOptions().Call(options);
    EXPECT_TRUE(bar->IsVertical());
    options.RemoveOption("orientation");
    options.AddOption("orientation", "1");
    bar->SigSetOptions().Call(options);
    EXPECT_FALSE(bar->IsVertical());
    bar->SetVertical(true);
    EXPECT_FALSE(bar->IsVertical());
}
} // namespace
