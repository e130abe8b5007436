// The progress line: megabytes, speed and remaining time.
#include "port/download/FormatearAvance.h"
#include <gtest/gtest.h>

namespace {
constexpr int64_t MiB = 1048576;
// The separator in UTF-8 is two blanks, the middle dot U+00B7 and two blanks.
const std::string kPoint = "  \xC2\xB7  ";
} // namespace

TEST(FormatearAvance, TextParts)
{
    // 50 MiB in 10 s is 5.0 MB/s, so the other 50 MiB take 10 s.
    EXPECT_EQ(vyr::FormatearAvance(50 * MiB, 100 * MiB, 10.0),
              "50 de 100 MB" + kPoint + "5.0 MB/s" + kPoint + "faltan 10 s");
    // 990 MiB left at 10 MiB/s take 99 s, shown as whole minutes with the rest dropped: 1 min.
    EXPECT_EQ(vyr::FormatearAvance(10 * MiB, 1000 * MiB, 1.0),
              "10 de 1000 MB" + kPoint + "10.0 MB/s" + kPoint + "faltan 1 min");
}

TEST(FormatearAvance, TimeLeft)
{
    // At 1 MiB/s the remaining seconds equal the remaining MiB.
    const struct {
        int64_t rest;
        const char* fin;
    } caseRows[] = {{59, "59 s"}, {60, "1 min"}, {3599, "59 min"}, {3600, "1 h 0 min"}, {3725, "1 h 2 min"}};
    for (const auto& c : caseRows) {
        const std::string t = vyr::FormatearAvance(MiB, MiB + c.rest * MiB, 1.0);
        EXPECT_TRUE(t.ends_with(std::string("faltan ") + c.fin)) << t;
    }
}

TEST(FormatearAvance, WithoutProgressTheLeastSpeedIsOneBytePerSecond)
{
    // With nothing received the measured speed would be zero; at the floor, 45 bytes left take 45
    // s.
    EXPECT_TRUE(vyr::FormatearAvance(0, 45, 0.0).ends_with("faltan 45 s"));
    EXPECT_TRUE(vyr::FormatearAvance(0, 7200, 3.0).ends_with("faltan 2 h 0 min"));
}
