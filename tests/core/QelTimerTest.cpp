// The application timer over a clock the test moves.
#include "core/QelTimer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The time in nanoseconds that the timer sees. It moves when a test changes it, so results do not
// depend on the speed of the machine.
std::int64_t g_now = 0;
std::int64_t TestClock()
{
    return g_now;
}

constexpr std::int64_t Ms(double ms)
{
    return std::int64_t(ms * 1e6);
}

class TimerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Starting at one second rather than zero keeps absolute time and application time apart.
        // The timer reset follows SetClock, so application time starts from this value.
        g_now = Ms(1000);
        CQelTimer::Reset();
        CQelTimer::SetClock(TestClock);
        CQelTimer::DXUtil_Timer(CQelTimer::TIMER_RESET);
    }
    void TearDown() override
    {
        CQelTimer::SetClock(nullptr);
        CQelTimer::Reset();
    }
    // Moves the clock one frame on, then asks for the time since the previous request. Each call
    // therefore ends one frame and begins the next.
    float Frame(double ms)
    {
        g_now += Ms(ms);
        return CQelTimer::DXUtil_Timer(CQelTimer::TIMER_GETELAPSEDTIME);
    }
};

TEST_F(TimerTest, ApplicationTimeHoldsWhileStoppedAndContinuesAfter)
{
    g_now += Ms(5000);
    CQelTimer::DXUtil_Timer(CQelTimer::TIMER_STOP);
    EXPECT_NEAR(CQelTimer::DXUtil_Timer(CQelTimer::TIMER_GETAPPTIME), 5.0, 1e-6);
    g_now += Ms(2000);
    EXPECT_NEAR(CQelTimer::DXUtil_Timer(CQelTimer::TIMER_GETAPPTIME), 5.0, 1e-6);
    // Absolute time is 1 s at the start + 5 s running + 2 s stopped = 8 s. Application time leaves
    // out the stopped part, and after the restart it goes from 5 to 6.
    EXPECT_NEAR(CQelTimer::DXUtil_Timer(CQelTimer::TIMER_GETABSOLUTETIME), 8.0, 1e-6) << "absolute time runs on";
    CQelTimer::StartTimer();
    EXPECT_NEAR(CQelTimer::DXUtil_Timer(CQelTimer::TIMER_GETAPPTIME), 5.0, 1e-6);
    g_now += Ms(1000);
    EXPECT_NEAR(CQelTimer::DXUtil_Timer(CQelTimer::TIMER_GETAPPTIME), 6.0, 1e-6);
}

TEST_F(TimerTest, AdvanceMovesAStoppedTimerByATenth)
{
    g_now += Ms(1000);
    CQelTimer::DXUtil_Timer(CQelTimer::TIMER_STOP);
    CQelTimer::DXUtil_Timer(CQelTimer::TIMER_ADVANCE);
    EXPECT_NEAR(CQelTimer::DXUtil_Timer(CQelTimer::TIMER_GETAPPTIME), 1.1, 1e-6);
    // A command value outside the known ones returns -1.
    EXPECT_FLOAT_EQ(CQelTimer::DXUtil_Timer(static_cast<CQelTimer::TIMER_COMMAND>(9)), -1.0f);
}

TEST_F(TimerTest, WithoutSmoothingElapsedTimeIsRaw)
{
    EXPECT_NEAR(Frame(16), 0.016, 1e-6);
    EXPECT_NEAR(Frame(116), 0.116, 1e-6);
}

TEST_F(TimerTest, SmoothingPaysASpikeOutOverFortyFrames)
{
    CQelTimer::ActiveInterpolation(true);
    // 200 equal frames settle the average at 0.016, which the figures below rely on.
    for (int i = 0; i < 200; ++i)
        EXPECT_NEAR(Frame(16), 0.016, 1e-5);
    // Average 0.016 s: a 0.116 s frame reports 0.016 + 0.1 / 40, the rest is debt.
    EXPECT_NEAR(Frame(116), 0.0185, 1e-5);
    EXPECT_NEAR(Frame(16), 0.0185, 1e-5);
    // The spike leaves 0.1 - 0.0025 = 0.0975 to pay, at 0.0025 per frame. The spike frame, the one
    // after it, these 37 and the last one make 40.
    for (int i = 0; i < 37; ++i)
        EXPECT_NEAR(Frame(16), 0.0185, 1e-5) << i;
    // What remains of the debt goes out with the 40th frame; then frames are raw.
    const float last = Frame(16);
    EXPECT_NEAR(last, 0.0185, 1e-4);
    EXPECT_NEAR(Frame(16), 0.016, 1e-5);
}

TEST_F(TimerTest, LongFramePassesThroughWithTheRemainingDebt)
{
    CQelTimer::ActiveInterpolation(true);
    for (int i = 0; i < 200; ++i)
        Frame(16);
    Frame(116); // debt 0.0975
    // A frame this long is not spread out. It is reported in full, and the outstanding debt is
    // added at once: 1.5975.
    EXPECT_NEAR(Frame(1500), 1.5 + 0.0975, 1e-4);
    EXPECT_NEAR(Frame(16), 0.016, 1e-5) << "debt cleared";
}

TEST_F(TimerTest, SwitchingSmoothingOffDropsTheDebt)
{
    CQelTimer::ActiveInterpolation(true);
    for (int i = 0; i < 200; ++i)
        Frame(16);
    Frame(116);
    CQelTimer::ActiveInterpolation(false);
    EXPECT_NEAR(Frame(16), 0.016, 1e-6);
    CQelTimer::ActiveInterpolation(true);
    // Switching smoothing back on must not bring the old debt back, or this frame would report
    // more than 0.016.
    EXPECT_NEAR(Frame(16), 0.016, 1e-5);
}

TEST_F(TimerTest, FrameRateComesAfterMoreThanOneSecond)
{
    g_now = 0;
    float fps = -1.0f;
    // Ten frames of 0.1 s reach exactly one second and leave fps untouched, so it keeps its
    // starting -1. The eleventh makes 1.1 s, and 11 / 1.1 gives 10 frames per second.
    for (int i = 0; i < 10; ++i) {
        g_now += Ms(100);
        CQelTimer::UpdateFrame(fps);
    }
    EXPECT_FLOAT_EQ(fps, -1.0f) << "exactly one second is not yet more";
    g_now += Ms(100);
    CQelTimer::UpdateFrame(fps);
    EXPECT_NEAR(fps, 11 / 1.1, 1e-3);
}

TEST_F(TimerTest, UpdateTimerFillsTheThreeValues)
{
    g_now += Ms(2000);
    CQelTimer::UpdateTimer();
    EXPECT_NEAR(CQelTimer::GetAppTime(), 2.0, 1e-6);
    // No elapsed time was requested since the reset, so it equals the application time. Two
    // seconds is also more than the one second a frame rate needs.
    EXPECT_NEAR(CQelTimer::GetElapsedTime(), 2.0, 1e-6);
    EXPECT_GT(CQelTimer::GetFps(), 0.0f);
}

TEST(TimerClock, MonotonicNanosecondsFromFirstUse)
{
    const std::int64_t a = vyr_time_detail::real_ns();
    const std::int64_t b = vyr_time_detail::real_ns();
    EXPECT_GE(a, 0);
    EXPECT_GE(b, a);
}

} // namespace
