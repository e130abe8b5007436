// Fixed-size bit set.
#include "shared/rules/QelBitFlagManager.h"

#include <gtest/gtest.h>

namespace {
// Ten flags accept indices 0 to 9. Bit 9 sits in byte 9 / 8 = 1 under mask 1 << (9 % 8) = 0x02,
// which is why the raw bytes further down describe the same set.
TEST(QelBitFlagManager, BitsLiveLeastSignificantFirstWithinTheCount)
{
    CQelBitFlagManager flags;
    ASSERT_TRUE(flags.Create(10));
    EXPECT_TRUE(flags.Set(9));
    EXPECT_TRUE(flags.Set(0));
    // Index 10 would still fall inside the second byte, so the limit being checked is the bit
    // count and not the byte size.
    EXPECT_FALSE(flags.Set(10));
    EXPECT_TRUE(flags.IsSet(9));
    EXPECT_TRUE(flags.IsSet(0));
    EXPECT_FALSE(flags.IsSet(8));
    EXPECT_FALSE(flags.IsSet(10));
    EXPECT_FALSE(flags.IsSet(0xFFFFFFFFu));

    unsigned char raw[2] = {0x01, 0x02}; // bit 0 and bit 9
    CQelBitFlagManager fromBytes;
    ASSERT_TRUE(fromBytes.Create(raw, 10));
    for (unsigned i = 0; i < 10; ++i)
        EXPECT_EQ(fromBytes.IsSet(i), flags.IsSet(i)) << i;
}

TEST(QelBitFlagManager, SecondCreateFailsAndKeepsTheBits)
{
    CQelBitFlagManager flags;
    ASSERT_TRUE(flags.Create(16));
    flags.Set(3);
    EXPECT_FALSE(flags.Create(32));
    EXPECT_FALSE(flags.Create(nullptr, 32));
    EXPECT_TRUE(flags.IsSet(3));
    // Index 16 is refused because the first count still holds; had either failed Create stored 32,
    // this Set would succeed.
    EXPECT_FALSE(flags.Set(16));
}

TEST(QelBitFlagManager, UncreatedAndEmptySetsAnswerFalse)
{
    CQelBitFlagManager never;
    EXPECT_FALSE(never.IsSet(0));
    EXPECT_FALSE(never.Set(0));
    CQelBitFlagManager copyOfNever(&never);
    EXPECT_FALSE(copyOfNever.IsSet(0));
    ASSERT_TRUE(copyOfNever.Create(4)); // still uncreated, so it can be created

    CQelBitFlagManager empty;
    // A null source is accepted with a count of zero, and index 0 is then already past the end.
    ASSERT_TRUE(empty.Create(nullptr, 0));
    EXPECT_FALSE(empty.Set(0));
    EXPECT_FALSE(empty.IsSet(0));
}

TEST(QelBitFlagManager, CopyHasTheSameBitsAndItsOwnStorage)
{
    CQelBitFlagManager flags;
    flags.Create(20);
    flags.Set(17);
    CQelBitFlagManager copy(&flags);
    EXPECT_TRUE(copy.IsSet(17));
    copy.Set(2);
    EXPECT_FALSE(flags.IsSet(2));
    // The copy takes over the count of 20 along with the bits.
    EXPECT_FALSE(copy.Set(20));
}
} // namespace
