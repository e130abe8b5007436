// The countdown counter: whole seconds in the style of their range, the digit
// scale for long times, the clock's ticks and the pie display's first frame.
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"

#include "VyrClient/Client/Main/ui/hud/CCounterGui.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "gui/core/CSurfaceManager.h"
#include "tools/dialogs/GameScriptWriter.h"
#include "tests/support/WrittenOnce.h"

namespace {

// Feeds a CCounterGui made-up elapsed times through Update() and reads back its state, so no
// result depends on the real clock. SetUp puts the common pages in the working directory and adds
// the digit page before a test calls Create(). Each test creates the counter with its own display
// type and time. TearDown destroys it while the GUI base fixture is still up.
class CounterTest : public dlgtest::GuiFixture
{
protected:
    void SetUp() override
    {
        dlgtest::GuiFixture::SetUp();
        ASSERT_TRUE(vyr_tests::WrittenOnce::CopyInto("common pages",
                                                       &vyr_dialogs_tools::GameScriptWriter::WriteCommonPages, "."));
        CQelPLGuiManager::GetInstance()->GetSurfaceManager()->AddPage("gui\\CommonNumber.srf");
    }
    void TearDown() override
    {
        counter.Destroy();
        dlgtest::GuiFixture::TearDown();
    }
    CCounterGui counter{"CounterGui"};
};

TEST_F(CounterTest, LongTimesShrinkTheDigitsAndTheLastMinuteShowsInTheSecondsStyle)
{
    ASSERT_TRUE(counter.Create(COUNTER_DISPLAY_1, 400.0f));
    counter.m_iAutoScale = 1;
    counter.Show(true);
    struct Step {
        float elapsed;
        float rate;
    };
    // The elapsed times add up, starting from 400: 399.5 left gives rate 0.5, 299.5 gives 0.7 and
    // 59.5 gives the full 1.0.
    const Step steps[] = {{0.5f, 0.5f}, {100.0f, 0.7f}, {240.0f, 1.0f}};
    for (const Step& s : steps) {
        counter.Update(s.elapsed);
        EXPECT_FLOAT_EQ(counter.GetRate(), s.rate) << counter.m_fSeconds;
    }
    EXPECT_FLOAT_EQ(counter.GetBack().GetWidth(), 120.0f);

    // Halves are exact in binary, so one step lands on exactly 60.0, the edge between the two
    // styles. Each style has its own number object, and comparing addresses therefore shows which
    // one is in use.
    counter.m_fSeconds = 60.5f;
    counter.Update(0.5f);
    CNumberGui* minute = &counter.ShownNumber();
    EXPECT_EQ(minute->GetDigitCount(), 2) << "60 in the minutes' style";
    counter.Update(0.5f);
    EXPECT_NE(&counter.ShownNumber(), minute) << "59.5 shows in the seconds' style";
    EXPECT_EQ(counter.ShownNumber().GetDigitCount(), 2);
    // 59.5 minus 100 would be -40.5; the remaining time is clamped instead of going negative.
    counter.Update(100.0f);
    EXPECT_FLOAT_EQ(counter.m_fSeconds, 0.0f) << "it holds at 0";
    counter.m_bStop = 1;
    counter.m_fSeconds = 5.0f;
    counter.Update(1.0f);
    EXPECT_FLOAT_EQ(counter.m_fSeconds, 5.0f) << "a stopped counter does not count";
}

TEST_F(CounterTest, TheClockTicksOnceAWholeSecondBelowItsThreshold)
{
    ASSERT_TRUE(counter.Create(COUNTER_DISPLAY_1, 10.0f));
    counter.m_bClockSound = 1;
    counter.m_fSoundThreshold = 10.0f;
    counter.Show(true);
    std::vector<int> ticks;
    // Fifty frames of 0.25 make 12.5 seconds, 2.5 more than the counter has. The first frame
    // leaves 9.75 and ticks for 9; the tick for 0 comes at 0.75 and must not repeat while the
    // counter rests at zero.
    for (int frame = 0; frame < 50; ++frame) {
        // The last sound's name stays set between frames. Replacing it here means that a match
        // after Update() is a tick of this very frame.
        Logic_PlayGUISound("");
        counter.Update(0.25f);
        if (Logic_GetLastGUISound() == "System\\GENERAL_Clock_Second.wav")
            ticks.push_back(counter.m_iLastSoundSecond);
    }
    EXPECT_EQ(ticks, (std::vector<int>{9, 8, 7, 6, 5, 4, 3, 2, 1, 0}));
}

TEST_F(CounterTest, AWrongQuadrantChangesNothingAndThePieWaitsForItsMovie)
{
    ASSERT_TRUE(counter.Create(COUNTER_DISPLAY_1, 30.0f, COUNTER_QUADRANT_1));
    counter.SetQuadrant(static_cast<eCounterQuadrant>(7));
    EXPECT_EQ(counter.GetQuadrant(), COUNTER_QUADRANT_1);
    // The same object is created a second time below, so its first display is taken down before
    // that.
    counter.Destroy();
    ASSERT_TRUE(counter.Create(COUNTER_DISPLAY_2, 10.0f));
    EXPECT_FALSE(counter.IsMovieReady()) << "no digits before the first frame";
    // The test calls the movie's frame callback by hand; this call is what turns the display
    // ready.
    counter.OnFrameCallback_Display2("", "");
    EXPECT_TRUE(counter.IsMovieReady());
    CCounterGui wrong("Wrong");
    // Create() reports a display type it does not know by returning false, and Destroy() is still
    // called on the counter that failed.
    EXPECT_FALSE(wrong.Create(static_cast<eCounterDisplayType>(2), 10.0f));
    wrong.Destroy();
}

} // namespace
