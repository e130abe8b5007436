// The fixed frame time of headless runs, from its variable.
#include "VyrClient/Client/Main/shell/VyrFixedFrame.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

TEST(VyrFixedFrame, AFrameTimeInMillisecondsOrTheClockForAnythingElse)
{
    const struct {
        const char* value;
        float seconds;
    } cases[] = {{nullptr, 0.0f}, {"", 0.0f},    {"40", 0.04f},  {"16.5", 0.0165f}, {"0", 0.0f},
                 {"-5", 0.0f},    {"abc", 0.0f}, {"40ms", 0.0f}, {"5000", 0.0f},    {"nan", 0.0f}};
    for (auto c : cases) {
        if (c.value)
            ::setenv("VYR_FRAME_MS", c.value, 1);
        else
            ::unsetenv("VYR_FRAME_MS");
        EXPECT_FLOAT_EQ(VyrFixedFrame_Read(), c.seconds) << (c.value ? c.value : "(unset)");
    }
    ::unsetenv("VYR_FRAME_MS");
}

// The guard and a pause under fixed frames: the frames whose game time first reaches the milliseconds.
TEST(VyrFixedFrame, TheFramesThatMakeATime)
{
    const struct {
        long long ms;
        float frame;
        long long frames;
    } cases[] = {{20000, 0.016f, 1250}, {1500, 0.016f, 94},   {100, 0.016f, 7},     {16, 0.016f, 1},
                 {17, 0.016f, 2},       {1650, 0.0165f, 100}, {1651, 0.0165f, 101}, {1000, 1.0f, 1},
                 {0, 0.016f, 0},        {-5, 0.016f, 0},      {500, 0.0f, 0}};
    for (auto c : cases)
        EXPECT_EQ(VyrFixedFrame_Frames(c.ms, c.frame), c.frames) << c.ms << " ms of " << c.frame << " s";
}

} // namespace
