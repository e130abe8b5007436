// Surrogate pairs: the edges of both halves and of the planes they cover.
#include "port/basics/VyrUtf16.h"

#include <gtest/gtest.h>

// Checks the split of code points into surrogate pairs, the way back, and the range tests at their
// edges. Each table row is split and then combined again, so both directions must agree.
TEST(VyrUtf16, SplitsAndCombinesAtThePlaneEdges)
{
    struct Case {
        std::uint32_t cp;
        std::uint16_t high, low;
    };
    // 0x1F600 less 0x10000 is 0xF600: its upper ten bits, 0x3D, give 0xD83D and its lower ten,
    // 0x200, give 0xDE00. From 0x103FF to 0x10400 the low half wraps and the high half goes up by
    // one.
    const Case cases[] = {
        {0x10000, 0xD800, 0xDC00}, {0x1F600, 0xD83D, 0xDE00}, {0x10FFFF, 0xDBFF, 0xDFFF},
        {0x103FF, 0xD800, 0xDFFF}, {0x10400, 0xD801, 0xDC00},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(vyr_utf16::NeedsPair(c.cp));
        EXPECT_EQ(vyr_utf16::HighSurrogate(c.cp), c.high) << std::hex << c.cp;
        EXPECT_EQ(vyr_utf16::LowSurrogate(c.cp), c.low) << std::hex << c.cp;
        EXPECT_EQ(vyr_utf16::Combine(c.high, c.low), c.cp);
    }
    EXPECT_FALSE(vyr_utf16::NeedsPair(0xFFFF));
}

TEST(VyrUtf16, ClassifiesUnitsAndScalars)
{
    EXPECT_FALSE(vyr_utf16::IsHighSurrogate(0xD7FF));
    EXPECT_TRUE(vyr_utf16::IsHighSurrogate(0xD800));
    EXPECT_TRUE(vyr_utf16::IsHighSurrogate(0xDBFF));
    EXPECT_FALSE(vyr_utf16::IsHighSurrogate(0xDC00));
    EXPECT_TRUE(vyr_utf16::IsLowSurrogate(0xDC00));
    EXPECT_TRUE(vyr_utf16::IsLowSurrogate(0xDFFF));
    EXPECT_FALSE(vyr_utf16::IsLowSurrogate(0xE000));
    EXPECT_TRUE(vyr_utf16::IsSubstitute(0xDABC));
    EXPECT_TRUE(vyr_utf16::EsEscalar(0));
    // Scalars run from 0 to 0x10FFFF with the surrogates 0xD800 to 0xDFFF left out.
    EXPECT_TRUE(vyr_utf16::EsEscalar(0xD7FF));
    EXPECT_FALSE(vyr_utf16::EsEscalar(0xD800));
    EXPECT_FALSE(vyr_utf16::EsEscalar(0xDFFF));
    EXPECT_TRUE(vyr_utf16::EsEscalar(0xE000));
    EXPECT_TRUE(vyr_utf16::EsEscalar(0x10FFFF));
    EXPECT_FALSE(vyr_utf16::EsEscalar(0x110000));
    EXPECT_FALSE(vyr_utf16::EsEscalar(-1));
}
