// The presentation helpers: the script texts, fields, file names and grey level.
#include <cstring>

#include <gtest/gtest.h>

#include "presentation/core/QelPLHelpers.h"

namespace {

// Feeds short texts, buffers and colours to the free helper functions and compares the results
// with values worked out by hand. The vector, colour and split helpers share a rule: a field past
// the end of the text takes the last field there is. The final test also installs a process-wide
// colour callback and removes it again.
TEST(PresentationHelpers, VectorTextsRepeatTheirLastField)
{
    struct Case {
        const char* text;
        float x, y, z;
    };
    // A fourth field is ignored, and a field that is no number reads as 0 without disturbing the
    // next.
    const Case cases[] = {{"5", 5, 5, 5}, {"1;2", 1, 2, 2}, {"1;2;3;4", 1, 2, 3}, {nullptr, 0, 0, 0}, {"a;2", 0, 2, 2}};
    for (const Case& c : cases) {
        const RwV3d v = Helper_String2V3D(c.text);
        EXPECT_EQ(v.x, c.x) << (c.text ? c.text : "null");
        EXPECT_EQ(v.y, c.y);
        EXPECT_EQ(v.z, c.z);
    }
    // A field is cut to seven characters before it is converted, so "12345678.5" is read as
    // "1234567".
    EXPECT_EQ(Helper_String2V2D("12345678.5;1").x, 1234567.0f);
    EXPECT_EQ(Helper_String2V2D(L"2.5;4").y, 4.0f);
}

TEST(PresentationHelpers, ColourTextsKeepTheLowByte)
{
    RwRGBA c = Helper_String2RGBA("255");
    EXPECT_EQ(c.red, 255);
    EXPECT_EQ(c.alpha, 255);
    c = Helper_String2RGBA("255;128;64");
    EXPECT_EQ(c.green, 128);
    EXPECT_EQ(c.alpha, 64);
    // 300 - 256 = 44: the value wraps and is not clamped to 255.
    EXPECT_EQ(Helper_String2RGBA("300;0;0;255").red, 44);
}

TEST(PresentationHelpers, SplitCopiesOneBoundedField)
{
    struct Case {
        int index;
        std::size_t size;
        const char* expected;
    };
    // The size includes the terminator, so size 3 keeps two characters, "1.". Index -1 gives the
    // last field.
    const Case cases[] = {{1, 10, "2"}, {5, 10, "3"}, {0, 3, "1."}, {-1, 10, "3"}, {2, 10, "3"}};
    for (const Case& c : cases) {
        char out[16] = "untouched";
        Helper_StringSplit("1.5;2;3", out, c.size, ";", c.index);
        EXPECT_STREQ(out, c.expected) << c.index << "/" << c.size;
    }
    char out[4] = "xyz";
    Helper_StringSplit("1;2", out, 0, ";", 0);
    // With size 0 not even a terminator is written.
    EXPECT_STREQ(out, "xyz");
    Helper_StringSplit(nullptr, out, 4, ";", 0);
    EXPECT_STREQ(out, "xyz");
}

TEST(PresentationHelpers, FileNamesGreyAndTheDogiLink)
{
    char path[] = "Object\\a/tree.dff";
    EXPECT_STREQ(Helper_AbstractFileName(path), "tree.dff");
    char bare[] = "tree.dff";
    // Compares addresses: the result points into the caller's buffer and is no copy.
    EXPECT_EQ(Helper_AbstractFileName(bare), bare);
    unsigned char r = 100, g = 50, b = 10;
    EXPECT_EQ(Helper_RGB2Gray(r, g, b), 60); // 60.39 truncated
    EXPECT_EQ(Logic_GetDogiColorIndex(3), 255);
    LinkCallback_GetDogiColorIndex([](unsigned int id) { return static_cast<unsigned char>(id + 1); });
    EXPECT_EQ(Logic_GetDogiColorIndex(3), 4);
    LinkCallback_GetDogiColorIndex(nullptr);
}

} // namespace
