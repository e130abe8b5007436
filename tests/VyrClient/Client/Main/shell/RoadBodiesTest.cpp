// The roads' body check on a small picture of the world: a figure under its plate over its shadow passes;
// the plate and the shadow alone, as a character the camera cannot see leaves them, fail; and a strip a
// window covers is too little to tell.
#include "tests/VyrClient/Client/Main/shell/RoadBodies.h"

#include "tools/download/Process.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <filesystem>

namespace {

using road_bodies::BodyAbove;
using road_bodies::ExpectBodyAbove;

constexpr int kW = 400, kH = 400;
// The feet, and the plate over the head.
constexpr int kFeetX = 200, kFeetY = 330;

struct SScene {
    bool body = true;
    bool window = false;
};

class RoadBodiesTest : public ::testing::Test
{
protected:
    void TearDown() override { std::filesystem::remove_all(dir); }

    // Sky over grass, a few tufts of a darker green, the plate's cyan letters, the shadow's dark ellipse
    // at the feet and, with `body`, the demo figure's skin, shirt and trousers between them.
    std::string Picture(const SScene& scene)
    {
        if (dir.empty())
            dir = vyr_tests::FolderTemporary("vyr_bodies_");
        std::vector<unsigned char> rgba(static_cast<std::size_t>(kW * kH * 4), 255);
        const auto put = [&rgba](int x, int y, std::array<int, 3> c) {
            for (int i = 0; i < 3; ++i)
                rgba[static_cast<std::size_t>((y * kW + x) * 4 + i)] = static_cast<unsigned char>(c[i]);
        };
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                std::array<int, 3> c = y < 150 ? std::array<int, 3>{170, 200, 240} : std::array<int, 3>{70, 190, 50};
                if (y >= 150 && (x * 7 + y * 3) % 23 == 0)
                    c = {40, 120, 30};
                const int dx = x - kFeetX, dy = y - kFeetY;
                if (dx * dx * 64 + dy * dy * 1600 < 1600 * 64)
                    c = {28, 76, 20};
                put(x, y, c);
            }
        for (int y = 102; y < 114; ++y)
            for (int x = 182; x < 218; x += 3)
                put(x, y, {110, 230, 220});
        if (scene.body) {
            const auto fill = [&put](int x0, int y0, int x1, int y1, std::array<int, 3> c) {
                for (int y = y0; y < y1; ++y)
                    for (int x = x0; x < x1; ++x)
                        put(x, y, c);
            };
            fill(188, 132, 212, 170, {230, 185, 150});
            fill(174, 170, 226, 250, {60, 90, 210});
            fill(183, 250, 198, 328, {45, 45, 70});
            fill(202, 250, 217, 328, {45, 45, 70});
        }
        const std::string png = dir + "/shot_" + std::to_string(++m_pictures) + ".png";
        EXPECT_NE(stbi_write_png(png.c_str(), kW, kH, 4, rgba.data(), kW * 4), 0);
        std::vector<gui::CTextLayout::SLine> lines{
            {"CQelPLPlayerName", -1, "0x42", 0, CRectangle(180, 100, 220, 116), "Kael"}};
        if (scene.window)
            lines.push_back({"CInventoryGui", 0, "", -1, CRectangle(120, 90, 300, 360), ""});
        EXPECT_TRUE(gui::CTextLayout::Write(gui::CTextLayout::PathBeside(png), lines));
        return png;
    }
    std::string dir;
    int m_pictures = 0;
};

TEST_F(RoadBodiesTest, AFigureUnderItsPlatePassesAndThePlateAndShadowAloneFail)
{
    const std::string drawn = Picture({}), hidden = Picture({.body = false});
    // Found by its plate's serial or, for the avatar, by the plate over its feet.
    for (const std::string serial : {"0x42", ""}) {
        SCOPED_TRACE(serial);
        const road_bodies::SBody b = BodyAbove(drawn, kFeetX, kFeetY, serial);
        EXPECT_TRUE(b.plate);
        EXPECT_GT(b.drawn * 2, b.seen) << b.drawn << " of " << b.seen;
        ExpectBodyAbove(drawn, kFeetX, kFeetY, "avatar", serial);
        const road_bodies::SBody none = BodyAbove(hidden, kFeetX, kFeetY, serial);
        EXPECT_EQ(none.seen, b.seen);
        EXPECT_LT(none.drawn * 20, none.seen) << none.drawn << " of " << none.seen;
        EXPECT_NONFATAL_FAILURE(ExpectBodyAbove(hidden, kFeetX, kFeetY, "avatar", serial), "pixels of its body");
    }
    // Another character's plate is not this one's.
    EXPECT_FALSE(BodyAbove(drawn, kFeetX, kFeetY, "0x62").plate);
}

TEST_F(RoadBodiesTest, AStripUnderAWindowIsTooLittleToTell)
{
    const std::string covered = Picture({.window = true});
    EXPECT_EQ(BodyAbove(covered, kFeetX, kFeetY).seen, 0);
    EXPECT_NONFATAL_FAILURE(ExpectBodyAbove(covered, kFeetX, kFeetY, "avatar"), "too little of it shows");
}

} // namespace
