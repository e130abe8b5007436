// The slider: the thumb's place from the value's share of the range, drags,
// page steps on the track, option clamping and the release signals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/core/CGUIManager.h"
#include "gui/core/CKey.h"
#include "gui/widgets/CSliderBar.h"
#include "gui/widgets/CSliderBar_Generic.h"

namespace {
// Writes the signals down as text in the order they arrive, so one comparison checks kinds, values
// and order. The connections call this object by its address, so it must not be copied or moved
// after Attach.
struct SliderLog {
    void Attach(gui::CSliderBar_Generic& slider)
    {
        slots.push_back(slider.m_SigValueChanged.Connect(this, &SliderLog::Changed));
        slots.push_back(slider.m_SigSliderMoved.Connect(this, &SliderLog::Moved));
        slots.push_back(slider.m_SigSliderReleased.Connect(this, &SliderLog::Released));
    }
    void Changed(int v) { log.push_back("changed " + std::to_string(v)); }
    void Moved(int v) { log.push_back("moved " + std::to_string(v)); }
    void Released() { log.push_back("released"); }
    std::vector<std::string> log;
    std::vector<gui::CSlot> slots;
};

class GuiSliderBar : public ::testing::Test
{
protected:
    // The options go in as strings through SigSetOptions, so the tests cover parsing and clamping
    // too. The slider's parent is m_manager, and the tests never delete the returned pointer.
    gui::CSliderBar* Slider(std::vector<std::pair<const char*, const char*>> entries)
    {
        auto* slider = new gui::CSliderBar(&m_manager, nullptr);
        gui::CComponentOptions options;
        for (const auto& [name, value] : entries)
            options.AddOption(name, value);
        slider->SigSetOptions().Call(options);
        return slider;
    }
    // A 200 wide track and a 20 wide thumb leave 180 pixels of travel, so the thumb's left edge is
    // (value - min) * 180 / (max - min).
    gui::CSliderBar* Horizontal(const char* min, const char* max, const char* value)
    {
        return Slider({{"x", "0"},
                       {"y", "0"},
                       {"width", "200"},
                       {"height", "20"},
                       {"orientation", "horizontal"},
                       {"min", min},
                       {"max", max},
                       {"value", value},
                       {"slider_width", "20"},
                       {"slider_height", "20"}});
    }
    // The casts are explicit because brace initialisation refuses to narrow a non-constant int to
    // float.
    static CKey Left(int x, int y) { return CKey{0, 0, 1, float(x), float(y)}; }

    gui::CGUIManager m_manager{CRectangle(0, 0, 1024, 768)};
};

TEST_F(GuiSliderBar, ValueFiftyPutsTheThumbAtNinetyAndADragReadsTheValueBack)
{
    gui::CSliderBar* slider = Horizontal("0", "100", "50");
    EXPECT_EQ(slider->GetSliderRect(), CRectangle(90, 0, 110, 20));
    SliderLog log;
    // Attached after the options were applied, so the initial value is not logged. The press at 95
    // grips the thumb 5 pixels from its left edge; moving to 50 puts that edge at 45, and 45 * 100
    // / 180 is 25.
    log.Attach(*slider->GetImpl());
    slider->SigMouseDown().Call(Left(95, 10));
    EXPECT_TRUE(slider->IsMouseCaptured());
    slider->SigMouseMove().Call(0, 50, 10);
    EXPECT_EQ(slider->GetValue(), 25);
    EXPECT_EQ(slider->GetSliderRect().left, 45);
    slider->SigMouseUp().Call(Left(50, 10));
    EXPECT_EQ(log.log, (std::vector<std::string>{"moved 25", "changed 25", "released"}));
    EXPECT_FALSE(slider->IsMouseCaptured());
}

TEST_F(GuiSliderBar, TrackPressesStepAndStopAtTheEnds)
{
    gui::CSliderBar* slider = Horizontal("0", "100", "50");
    SliderLog log;
    log.Attach(*slider->GetImpl());
    // The thumb covers 90 to 110, so 180 is track after it and adds a step of 3, while 5 is track
    // before it and takes 3 off.
    slider->SigMouseDown().Call(Left(180, 10));
    EXPECT_EQ(slider->GetValue(), 53);
    slider->SigMouseDown().Call(Left(5, 10));
    EXPECT_EQ(slider->GetValue(), 50);
    gui::CSliderBar* top = Horizontal("0", "100", "98");
    SliderLog quiet;
    quiet.Attach(*top->GetImpl());
    // At 98 the thumb covers 176 to 196, so 199 is still track; 98 + 3 would be 101.
    top->SigMouseDown().Call(Left(199, 10));
    EXPECT_EQ(top->GetValue(), 100) << "the step is clamped to the maximum";
    top->GetImpl()->SetValue(103, false);
    EXPECT_EQ(quiet.log, (std::vector<std::string>{"changed 100"})) << "a clamped value that stays raises nothing";
}

// A press on the track steps by the maximum divided by three tenths of itself, whatever the minimum.
TEST_F(GuiSliderBar, ATrackPressStepsByTheMaximumNotTheRange)
{
    const struct {
        const char *min, *max, *value;
        int after;
    } cases[] = {
        {"10", "15", "10", 13}, // 15 / 4 = 3, where the range 5 would step 5
        {"10", "16", "10", 14}, // 16 / 4 = 4, where the range 6 would step 6
        {"0", "5", "0", 5},
        {"0", "100", "0", 3},
        {"90", "100", "90", 93},
    };
    // Three tenths of the maximum is cut to a whole number before dividing: 5 gives 1 and a step
    // of 5, 100 gives 30 and a step of 3. Each case starts at its minimum, so 199 lies beyond the
    // thumb.
    for (const auto& c : cases) {
        gui::CSliderBar* slider = Horizontal(c.min, c.max, c.value);
        slider->SigMouseDown().Call(Left(199, 10));
        EXPECT_EQ(slider->GetValue(), c.after) << c.min << ".." << c.max << " from " << c.value;
    }
}

TEST_F(GuiSliderBar, TheRangeNotTheMaximumScalesTheThumb)
{
    // An empty range leaves the thumb at 0 instead of dividing by zero, 500 is clamped to 100, and
    // a minimum above the maximum reads as the minimum.
    const struct {
        const char *min, *max, *value;
        int value_read, left;
    } cases[] = {
        {"10", "110", "60", 60, 90},   {"10", "110", "10", 10, 0}, {"0", "0", "0", 0, 0},
        {"0", "100", "500", 100, 180}, {"50", "20", "7", 50, 0},
    };
    for (const auto& c : cases) {
        gui::CSliderBar* slider = Horizontal(c.min, c.max, c.value);
        EXPECT_EQ(slider->GetValue(), c.value_read) << c.min << ".." << c.max << " " << c.value;
        EXPECT_EQ(slider->GetSliderRect().left, c.left) << c.min << ".." << c.max << " " << c.value;
    }
}

TEST_F(GuiSliderBar, OrientationAndThumbCutAcrossTheTrack)
{
    // An unknown orientation word does not turn the slider horizontal, and a thumb 40 wide is cut
    // to the 20 of the track.
    gui::CSliderBar* odd = Slider({{"width", "20"},
                                   {"height", "200"},
                                   {"orientation", "sideways"},
                                   {"max", "10"},
                                   {"slider_width", "40"},
                                   {"slider_height", "30"}});
    EXPECT_EQ(odd->GetSliderRect(), CRectangle(0, 0, 20, 30)) << "kept vertical, the thumb cut to the width";
    gui::CSliderBar* absent = Slider({{"width", "200"}, {"height", "20"}, {"max", "10"}});
    EXPECT_EQ(absent->GetSliderRect().GetHeight(), 0) << "without orientation it is horizontal";
}
} // namespace
