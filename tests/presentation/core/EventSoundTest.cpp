// The pitch an animation's sound event plays at.
#include "presentation/core/QelPLEventSound.h"
#include "presentation/core/QelTypeAnimData.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// The range runs from the smaller of the two up by a random share of the maximum's distance from it, so a
// minimum above its maximum always plays the maximum.
TEST(EventSoundTest, ThePitchRunsFromTheSmallerUpToTheMaximum)
{
    constexpr unsigned int kSeed = 11;
    std::srand(kSeed);
    const float r = static_cast<float>(std::rand()) / 2147483648.0f;
    struct Case {
        float min, max, expected;
    };
    const Case cases[] = {
        {1.0f, 1.0f, 1.0f},
        {0.8f, 1.2f, 0.8f + r * 0.4f},
        {1.5f, 0.5f, 0.5f},
        {2.0f, 1.25f, 1.25f},
        {0.5f, 0.5f, 0.5f},
    };
    for (const Case& c : cases) {
        SEventSound event;
        event.fSoundPitchMin = c.min;
        event.fSoundPitchMax = c.max;
        std::srand(kSeed);
        EXPECT_FLOAT_EQ(QelPLEventSoundPitch(event), c.expected) << c.min << " to " << c.max;
    }
}

} // namespace
