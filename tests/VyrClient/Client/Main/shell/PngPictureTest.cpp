// The pixel counts of the pictures' checks against a small picture of known pixels, and a box past its
// pixels failing the case that asks for it.
#include "tests/VyrClient/Client/Main/shell/PngPicture.h"

#include "tools/download/Process.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <filesystem>

namespace {

using vyr_tests::PngPicture;

class PngPictureTest : public ::testing::Test
{
protected:
    // 4 x 3: a red top row, a dark blue middle row with one white pixel, a grey bottom row.
    void SetUp() override
    {
        dir = vyr_tests::FolderTemporary("vyr_png_");
        const unsigned char red[3] = {250, 10, 10}, blueColor[3] = {20, 30, 200}, white[3] = {255, 255, 255},
                            gray[3] = {128, 128, 128};
        const unsigned char* rows[3][4] = {
            {red, red, red, red}, {blueColor, blueColor, white, blueColor}, {gray, gray, gray, gray}};
        unsigned char rgba[3 * 4 * 4];
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 4; ++x)
                for (int c = 0; c < 4; ++c)
                    rgba[(y * 4 + x) * 4 + c] = c < 3 ? rows[y][x][c] : 255;
        ASSERT_NE(stbi_write_png((dir + "/p.png").c_str(), 4, 3, 4, rgba, 4 * 4), 0);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::string dir;
};

TEST_F(PngPictureTest, CountsTheBoxesPixels)
{
    const PngPicture p(dir + "/p.png");
    ASSERT_EQ(p.w, 4);
    ASSERT_EQ(p.h, 3);
    EXPECT_EQ(p.At(2, 1), (std::array<int, 3>{255, 255, 255}));
    EXPECT_EQ(p.Near(0, 0, 4, 3, {250, 10, 10, 255}, 5), 4);
    EXPECT_EQ(p.Near(0, 1, 4, 2, {20, 30, 200, 255}, 5), 3);
    EXPECT_EQ(p.Bright(0, 0, 4, 3, {200, 200, 200}), 1);
    EXPECT_EQ(p.Bright(0, 0, 4, 3, {100, 0, 0}), 9) << "the red row, the white pixel and the grey row";
    EXPECT_EQ(p.Blues(0, 0, 4, 3, 255), 3);
    EXPECT_EQ(p.Blues(0, 0, 4, 3, 150), 0);
    // Cloth: a 2 x 2 square of the colour; the red row has none, the grey row's squares reach the row below.
    EXPECT_EQ(p.Cloth(0, 0, 4, 3, {250, 10, 10, 255}, 5), 0);
    EXPECT_EQ(p.Cloth(0, 0, 4, 2, {20, 30, 200, 255}, 5), 0);
    EXPECT_EQ(p.Cloth(0, 1, 2, 3, {20, 30, 200, 255}, 200), 1) << "blue and grey within a wide tolerance";
    const PngPicture other(dir + "/p.png");
    EXPECT_EQ(p.Different(other, 0, 0, 4, 3, 0), 0);
    // A row runs on into the next one, as the counts always have.
    EXPECT_EQ(p.Near(3, 0, 5, 1, {20, 30, 200, 255}, 5), 1);
}

TEST_F(PngPictureTest, ABoxPastThePixelsFailsTheCase)
{
    const PngPicture p(dir + "/p.png");
    ASSERT_EQ(p.w, 4);
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(p.Near(0, 2, 4, 4, {128, 128, 128, 255}, 5), 0), "outside the 4 x 3 picture");
    EXPECT_NONFATAL_FAILURE(p.At(4, 2), "pixel (4,2) outside");
    EXPECT_NONFATAL_FAILURE(p.At(-1, 0), "outside");
    const PngPicture none(dir + "/none.png");
    EXPECT_EQ(none.w, 0);
    EXPECT_NONFATAL_FAILURE(none.Bright(0, 0, 1, 1, {0, 0, 0}), "outside the 0 x 0 picture");
    // An empty box reads nothing.
    EXPECT_EQ(none.Bright(0, 0, 0, 0, {0, 0, 0}), 0);
}

} // namespace
