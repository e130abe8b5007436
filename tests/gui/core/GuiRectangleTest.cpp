// Rectangle and point arithmetic.
#include <gtest/gtest.h>

#include "gui/core/CRectangle.h"

// The width is the distance between the edges whatever their order, so 10 and 5 give 5. A point
// would have to be at least 10 and below 5 at once to lie inside, so none does.
TEST(GuiRectangle, InvertedRectangleHasWidthButContainsNothing)
{
    const CRectangle rect(10, 0, 5, 10);
    EXPECT_EQ(rect.GetWidth(), 5);
    for (int x = 0; x < 15; ++x)
        EXPECT_FALSE(rect.PtInRect(x, 5)) << x;
}

// With exclusive far edges, rectangles that share an edge never both contain a point on it.
TEST(GuiRectangle, RightAndBottomEdgesAreExclusive)
{
    const CRectangle rect(2, 3, 8, 9);
    EXPECT_TRUE(rect.PtInRect(2, 3));
    EXPECT_FALSE(rect.PtInRect(8, 3));
    EXPECT_FALSE(rect.PtInRect(2, 9));
    EXPECT_TRUE(rect.PtInRect(CPos(7, 8)));
}

TEST(GuiRectangle, CentreRoundsHalvesUp)
{
    int x = 0, y = 0;
    // The middle of 0 and 3 is 1.5, which goes up to 2.
    CRectangle(0, 0, 3, 3).GetCenterPosition(&x, &y);
    EXPECT_EQ(x, 2);
    EXPECT_EQ(y, 2);
}

TEST(GuiRectangle, OffsetSubtractAndCompare)
{
    CRectangle rect(1, 2, 3, 4);
    rect.Offset(10, 20);
    EXPECT_EQ(rect, CRectangle(11, 22, 13, 24));
    RECT other{1, 2, 3, 4};
    // Despite its look, this minus changes rect in place, taking each edge of other from the
    // matching one: 11 - 1, 22 - 2, 13 - 3 and 24 - 4.
    rect - &other;
    EXPECT_EQ(rect, CRectangle(10, 20, 10, 20));
    RECT* asRect = rect;
    EXPECT_EQ(asRect->right, 10);
    EXPECT_EQ(CPos(1, 2) + CPos(3, 4), CPos(4, 6));
}

// The true width is 2^32 - 1 and the true height 2^31, one more than a 32-bit int can hold. Both
// stop at INT32_MAX instead of wrapping negative.
TEST(GuiRectangle, SpansOfTheWholeRangeAreHeldToTheLargestInteger)
{
    const CRectangle rect(INT32_MIN, INT32_MIN, INT32_MAX, 0);
    EXPECT_EQ(rect.GetWidth(), INT32_MAX);
    EXPECT_EQ(rect.GetHeight(), INT32_MAX);
}

TEST(GuiRectangle, OffsetsAndCentresAtTheEndsOfTheRangeHoldToIt)
{
    CRectangle rect(INT32_MAX - 1, INT32_MIN + 1, INT32_MAX, INT32_MIN + 2);
    // Each edge saturates on its own, so the rectangle collapses to an empty one at the corner of
    // the range and its size is lost.
    rect.Offset(10, -10);
    EXPECT_EQ(rect, CRectangle(INT32_MAX, INT32_MIN, INT32_MAX, INT32_MIN));
    int x = 0, y = 0;
    CRectangle(INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX).GetCenterPosition(&x, &y);
    EXPECT_GT(x, 0) << "the sum of the edges does not wrap negative";
    EXPECT_EQ(CRectangle::SaturatingSum(INT32_MIN, -1), INT32_MIN);
    EXPECT_EQ(CRectangle::SaturatingSum(INT32_MAX, 1), INT32_MAX);
}

