// Dump target growth and appends.
#include "core/QelDumpTarget.h"

#include <gtest/gtest.h>

#include <string>

namespace {
TEST(QelDumpTarget, GrowsBy1024WhenTheTextDoesNotFit)
{
    // The 95 characters of the first append fit in 100, so the capacity stays put. The next 10
    // make 105, which does not fit, and one step gives 100 + 1024 = 1124.
    CQelDumpTarget target(100);
    const std::string start(95, 's');
    target << start.c_str();
    EXPECT_EQ(target.GetCapacity(), 100);
    target << "0123456789";
    EXPECT_EQ(target.GetCapacity(), 1124);
    EXPECT_EQ(target.GetLength(), 105);
    EXPECT_EQ(std::string(target.GetBuffer(), 105), start + "0123456789");
    EXPECT_EQ(target.GetBuffer()[105], '\0'); // the rest of the new buffer is zero-filled
}

TEST(QelDumpTarget, GrowsUntilALongTextFits)
{
    CQelDumpTarget target(100);
    target << "head ";
    const std::string big(3000, 'b');
    target << big.c_str();
    EXPECT_EQ(target.GetLength(), 3005);
    // The text needs 3005 bytes. Two steps give 2148, still too small, and the third gives 3172.
    EXPECT_EQ(target.GetCapacity(), 100 + 3 * 1024);
    EXPECT_EQ(std::string(target.GetBuffer(), 3005), "head " + big);
}

TEST(QelDumpTarget, NumbersAndTextForms)
{
    CQelDumpTarget target(64);
    char mutableText[] = "id : ";
    // 4000000000 is above the largest signed 32-bit value, so formatting it as signed would print
    // a negative number.
    target << mutableText << 4000000000u << "\n";
    EXPECT_EQ(std::string(target.GetBuffer(), target.GetLength()), "id : 4000000000\n");
}

TEST(QelDumpTarget, WithoutABufferNothingIsAppended)
{
    CQelDumpTarget target;
    target << "text" << 5u;
    EXPECT_EQ(target.GetLength(), 0);
    EXPECT_EQ(target.GetBuffer(), nullptr);
}
} // namespace
