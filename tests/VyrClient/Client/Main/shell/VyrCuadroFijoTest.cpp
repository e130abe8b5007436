// The fixed frame time of headless runs, from its variable.
#include "VyrClient/Client/Main/shell/VyrCuadroFijo.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Runs VyrCuadroFijo_Leer against a table of VYR_CUADRO_MS values, each set or cleared in the
// process environment just before the read: a plain number in range comes back in seconds, so 40
// gives 0.04, and the rest give 0.
TEST(VyrCuadroFijo, AFrameTimeInMillisecondsOrTheClockForAnythingElse)
{
    const struct {
        const char* value;
        float seconds;
    } cases[] = {{nullptr, 0.0f}, {"", 0.0f},    {"40", 0.04f},  {"16.5", 0.0165f}, {"0", 0.0f},
                 {"-5", 0.0f},    {"abc", 0.0f}, {"40ms", 0.0f}, {"5000", 0.0f},    {"nan", 0.0f}};
    for (auto c : cases) {
        if (c.value)
            ::setenv("VYR_CUADRO_MS", c.value, 1);
        else
            ::unsetenv("VYR_CUADRO_MS");
        EXPECT_FLOAT_EQ(VyrCuadroFijo_Leer(), c.seconds) << (c.value ? c.value : "(unset)");
    }
    ::unsetenv("VYR_CUADRO_MS");
}

} // namespace
