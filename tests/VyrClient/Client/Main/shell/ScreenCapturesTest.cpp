// The picture each screen leaves in a run: one per screen as it is entered,
// and a screen met again later keeps the picture of its first entry.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "VyrClient/Client/Main/shell/CVyrScreenCaptures.h"

namespace {

class ShotScreens : public ::testing::Test
{
protected:
    void SetUp() override { ::setenv("VYR_SHOTS", "/tmp/shots", 1); }
    void TearDown() override { ::unsetenv("VYR_SHOTS"); }
};

TEST_F(ShotScreens, EachScreenLeavesThePictureOfItsFirstEntry)
{
    CVyrScreenCaptures shots;
    const struct {
        const char* screen;
        const char* path; // empty: no picture now
    } steps[] = {
        {"login", "/tmp/shots/shot_login.png"},
        {"login", ""},
        {"", ""},
        {"servers", "/tmp/shots/shot_servers.png"},
        {"characters", "/tmp/shots/shot_characters.png"},
        {"loading", "/tmp/shots/shot_loading.png"},
        {"game", "/tmp/shots/shot_game.png"},
        // Back to the characters: their screens are not taken again over the first pictures.
        {"servers", ""},
        {"characters", ""},
        {"creation", "/tmp/shots/shot_creation.png"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.screen);
        EXPECT_EQ(shots.ScreenPath(step.screen), step.path);
    }
}

TEST_F(ShotScreens, WithoutAFolderNoScreenIsTaken)
{
    ::unsetenv("VYR_SHOTS");
    CVyrScreenCaptures shots;
    EXPECT_EQ(shots.ScreenPath("login"), "");
}

} // namespace
