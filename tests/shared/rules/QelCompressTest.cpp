// Worked examples of the position and direction wire forms.
#include "shared/rules/QelCompress.h"

#include <cmath>
#include <cstring>
#include <gtest/gtest.h>

namespace {

// Encodes v as the x axis with y and z at zero and returns the decoded x. When axisOut is given it
// receives the encoded form, so a test can check both directions of one value.
float roundTripLocation(float v, _compressedLocationAxis* axisOut = nullptr)
{
    _compressedLocation c;
    std::memset(&c, 0, sizeof c);
    QelLocationCompress(&c, v, 0.0f, 0.0f);
    if (axisOut)
        *axisOut = c.x;
    float x, y, z;
    QelLocationDecompress(&c, &x, &y, &z);
    return x;
}

TEST(QelCompress, LocationTruncatesTowardZero)
{
    _compressedLocationAxis a;
    // 1.239 * 100 = 123.9 is cut to 123 hundredths.
    EXPECT_FLOAT_EQ(roundTripLocation(1.239f, &a), 1.23f);
    EXPECT_EQ(a.byHigh, 0);
    EXPECT_EQ(a.wLow, 123);
    // The negative value keeps the magnitude 123 and carries its sign as the top bit of byHigh; it
    // is not two's complement.
    EXPECT_FLOAT_EQ(roundTripLocation(-1.239f, &a), -1.23f);
    EXPECT_EQ(a.byHigh, 0x80);
    EXPECT_EQ(a.wLow, 123);
    // -0.4 hundredths is cut to zero before the sign is taken, so no sign bit is left behind.
    EXPECT_EQ(roundTripLocation(-0.004f, &a), 0.0f);
    EXPECT_EQ(a.byHigh, 0);
}

TEST(QelCompress, LocationRangeEdges)
{
    _compressedLocationAxis a;
    EXPECT_FLOAT_EQ(roundTripLocation(83886.07f, &a), 83886.07f);
    // 83886.07 is 8388607 hundredths, or 0x7FFFFF, which fills all 23 magnitude bits.
    EXPECT_EQ(a.byHigh, 0x7F);
    EXPECT_EQ(a.wLow, 0xFFFF);
    const float over = roundTripLocation(83886.08f, &a);
    // One hundredth more is 0x800000: the carry lands in the sign bit and leaves a magnitude of
    // zero.
    EXPECT_EQ(a.byHigh, 0x80);
    EXPECT_EQ(a.wLow, 0);
    EXPECT_EQ(over, 0.0f);
    // Negative zero compares equal to zero, so the sign has to be checked separately.
    EXPECT_TRUE(std::signbit(over));
}

TEST(QelCompress, LocationIgnoresReservedByteAndHandlesAllAxes)
{
    _compressedLocation c;
    std::memset(&c, 0, sizeof c);
    QelLocationCompress(&c, 12.5f, -300.25f, 7.0f);
    c.x.byReserved = 0xAB;
    c.y.byReserved = 0xFF;
    float x, y, z;
    QelLocationDecompress(&c, &x, &y, &z);
    EXPECT_FLOAT_EQ(x, 12.5f);
    EXPECT_FLOAT_EQ(y, -300.25f);
    EXPECT_FLOAT_EQ(z, 7.0f);
    const auto* bytes = reinterpret_cast<const unsigned char*>(&c);
    EXPECT_EQ(bytes[4], 0x80); // y sign in the group's first byte
}

TEST(QelCompress, DirectionFloorsAndWraps)
{
    _compressedDirection d;
    QelDirectionCompress(&d, 0.70710677f, -0.00001f, 1.0f);
    EXPECT_EQ(d.x, 7071);
    // -0.1 is floored to -1, where truncation would give 0; directions and locations round
    // differently.
    EXPECT_EQ(d.y, -1);
    EXPECT_EQ(d.z, 10000);
    float x, y, z;
    QelDirectionDecompress(&d, &x, &y, &z);
    EXPECT_FLOAT_EQ(y, -0.0001f);
    QelDirectionCompress(&d, -1.0f, 3.3f, 0.0f);
    EXPECT_EQ(d.x, -10000);
    EXPECT_EQ(d.y, static_cast<std::int16_t>(33000 - 65536)); // wraps past 16 bits
}

} // namespace
