// The window kept in the preferences: read back as it was left, a damaged
// size falls back to the default, full screen keeps the windowed size.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "VyrClient/Client/Main/shell/VyrSavedWindow.h"
#include "port/basics/VyrConfig.h"
#include "tests/support/TempFolder.h"

namespace {

// Checks that the window's size, place and full-screen mode survive a save to the preferences and
// a fresh read, and that unusable values give way to defaults. The fixture points VYR_PREF_DIR at
// its own folder; a test saves with VyrWindow_Save or writes raw text under [Ventana], then goes
// through Reread, which calls Download before VyrWindow_Read. Two further calls work on the value
// read: one judges its place against the screens, the other settles the size to open with.
class WindowSaved : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ::setenv("VYR_PREF_DIR", prefs.Path().c_str(), 1);
        vyr_config_detail::Download();
    }
    void TearDown() override
    {
        // The variable still names the test's folder here; called after the unset, Download would
        // run against whatever folder applies without it.
        vyr_config_detail::Download();
        ::unsetenv("VYR_PREF_DIR");
    }
    // The store as the next process finds it.
    static SVyrWindow Reread()
    {
        vyr_config_detail::Download();
        return VyrWindow_Read();
    }
    // As a member it is built before SetUp takes its path and destroyed after TearDown, so it
    // outlasts the use of VYR_PREF_DIR.
    TempFolder prefs{"vyr_ventana_", TempFolder::Stay};
};

TEST_F(WindowSaved, TheWindowComesBackAsItWasLeft)
{
    const SVyrWindow nothing = VyrWindow_Read();
    EXPECT_EQ(nothing.ancho, 1024);
    EXPECT_EQ(nothing.alto, 768);
    EXPECT_FALSE(nothing.full);

    VyrWindow_Save(1280, 800, false);
    SVyrWindow v = Reread();
    EXPECT_EQ(v.ancho, 1280);
    EXPECT_EQ(v.alto, 800);
    EXPECT_FALSE(v.full);

    // Full screen: the mode is kept, the size stays the windowed one.
    VyrWindow_Save(1920, 1080, true);
    v = Reread();
    EXPECT_EQ(v.ancho, 1280);
    EXPECT_EQ(v.alto, 800);
    EXPECT_TRUE(v.full);
}

TEST_F(WindowSaved, ASizeThatNoWindowCanHaveIsNotKeptNorRead)
{
    // One bad side discards both: 100 x 800 reads back as 1024 x 768, not 1024 x 800. The raw text
    // goes in through vyr_config::Set because VyrWindow_Save turns down a size such as 320 x 200
    // by itself.
    const struct {
        const char* width;
        const char* height;
    } caseRows[] = {{"100", "800"}, {"1280", "-5"}, {"99999", "800"}, {"ancho", "800"}, {"", ""}};
    for (const auto& c : caseRows) {
        SCOPED_TRACE(std::string(c.width) + "x" + c.height);
        vyr_config::Set("Ventana", "Ancho", c.width);
        vyr_config::Set("Ventana", "Alto", c.height);
        const SVyrWindow v = Reread();
        EXPECT_EQ(v.ancho, 1024);
        EXPECT_EQ(v.alto, 768);
    }
    VyrWindow_Save(1280, 800, false);
    VyrWindow_Save(320, 200, false);
    EXPECT_EQ(Reread().ancho, 1280) << "a size too small to use is not written over a good one";
}

// The place is kept with the size and given back only while the window's top
// edge is on a screen: a window saved on a screen since unplugged, or above
// the top, is placed by the window manager.
TEST_F(WindowSaved, TheSavedPlaceIsUsedOnlyWhileItsTopEdgeIsOnAScreen)
{
    EXPECT_FALSE(VyrWindow_Read().hasPosition) << "nothing saved: the window manager places it";
    EXPECT_FALSE(VyrWindow_UsablePosition(VyrWindow_Read(), {{0, 0, 1920, 1080}}));

    VyrWindow_Save(1024, 768, false, 200, 120);
    SVyrWindow v = Reread();
    ASSERT_TRUE(v.hasPosition);
    EXPECT_EQ(v.x, 200);
    EXPECT_EQ(v.y, 120);
    VyrWindow_Save(1920, 1080, true, 0, 0);
    EXPECT_EQ(Reread().x, 200) << "full screen keeps the windowed place";

    const std::vector<SVyrDisplay> dos{{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}};
    // A sliver on a screen is not enough. To the left, x -980 fails and -900 passes; at the bottom
    // of the 1080-high screen, y 1070 leaves 10 pixels and fails while 1040 leaves 40 and passes;
    // x 3150 leaves 50 before the second screen's edge at 3200 and fails. Any y above the top
    // fails, even by 5.
    const struct {
        int x, y;
        bool usable;
    } caseRows[] = {
        {0, 0, true},       {200, 120, true},   {2000, 300, true}, {-1, -20, false},
        {100, -5, false},   {-980, 100, false}, {-900, 100, true}, {3150, 100, false},
        {100, 1070, false}, {5000, 100, false}, {100, 1040, true},
    };
    for (const auto& c : caseRows) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        SVyrWindow w;
        w.hasPosition = true;
        w.x = c.x;
        w.y = c.y;
        EXPECT_EQ(VyrWindow_UsablePosition(w, dos), c.usable);
    }
    SVyrWindow w;
    w.hasPosition = true;
    EXPECT_FALSE(VyrWindow_UsablePosition(w, {})) << "no screen known";
}

TEST_F(WindowSaved, APlaceThatNoScreenCanHaveIsNotReadAndSaysWhy)
{
    for (const char* value : {"x", "", "12px", "99999", "-99999", "2147483647"}) {
        SCOPED_TRACE(value);
        vyr_config::Set("Ventana", "X", value);
        vyr_config::Set("Ventana", "Y", "10");
        // The complaint is written during the read, so the capture starts before Reread. Y is good
        // in each round, which leaves X alone to decide.
        testing::internal::CaptureStderr();
        EXPECT_FALSE(Reread().hasPosition);
        const std::string said = testing::internal::GetCapturedStderr();
        // An empty value is no place kept at all: nothing to say.
        if (*value)
            EXPECT_NE(said.find(std::string("[Ventana] X = '") + value + "' is no place on any screen"),
                      std::string::npos)
                << said;
        else
            EXPECT_EQ(said.find("is no place"), std::string::npos) << said;
    }
}

TEST_F(WindowSaved, WithoutAKeptSizeOnAScreenTheWindowTakesTheDisplaysRuledSize)
{
    const std::vector<SVyrDisplay> fullHd{{0, 0, 1920, 1050}}, small{{0, 0, 1024, 740}}, portable{{0, 0, 1366, 740}},
        dos{{0, 0, 1920, 1050}, {1920, 0, 2560, 1410}};
    // The choice goes in order: a kept size that fits one of the displays, then the ruled size,
    // then 1024 x 768. The ruled size must fit a display and be no narrower than 1024: 1366 x 768
    // is too tall for 740 and 900 x 720 too narrow, but 1152 x 720 is taken although it is lower
    // than 768.
    const struct {
        const char* testCase;
        bool saved;
        int width, height;
        std::vector<SVyrDisplay> displays;
        int ruleWidth, ruleHeight;
        int expectedWidth, expectedHigh;
    } caseRows[] = {
        {"1920 x 1080, nothing kept", false, 0, 0, fullHd, 1280, 720, 1280, 720},
        {"a kept size that fits stays", true, 1100, 800, fullHd, 1280, 720, 1100, 800},
        {"kept on the second screen only", true, 2400, 1300, dos, 1280, 720, 2400, 1300},
        {"a kept size larger than every screen", true, 2400, 1300, fullHd, 1280, 720, 1280, 720},
        {"a display no larger than the default", false, 0, 0, small, 1024, 768, 1024, 768},
        {"the ruled size taller than the usable area", false, 0, 0, portable, 1366, 768, 1024, 768},
        {"a 5:4 display: 900 x 720 is narrower than the default",
         false,
         0,
         0,
         {{0, 0, 1280, 1024}},
         900,
         720,
         1024,
         768},
        {"1280 x 800 without panels", false, 0, 0, {{0, 0, 1280, 800}}, 1152, 720, 1152, 720},
        {"no display mode", false, 0, 0, fullHd, 0, 0, 1024, 768},
        {"no screen known", false, 0, 0, {}, 1280, 720, 1024, 768},
    };
    for (const auto& c : caseRows) {
        SCOPED_TRACE(c.testCase);
        SVyrWindow v;
        if (c.saved) {
            VyrWindow_Save(c.width, c.height, false);
            v = Reread();
            EXPECT_TRUE(v.hasSize);
        } else {
            EXPECT_FALSE(v.hasSize);
        }
        VyrWindow_InitialSize(v, c.displays, c.ruleWidth, c.ruleHeight);
        EXPECT_EQ(v.ancho, c.expectedWidth);
        EXPECT_EQ(v.alto, c.expectedHigh);
    }
    EXPECT_FALSE(SVyrWindow{}.hasSize);
    vyr_config_detail::Download();
    std::error_code error;
    // The last saved row left 2400 x 1300 in the store, so only the emptied folder can make
    // hasSize false.
    std::filesystem::remove_all(prefs.Path(), error);
    std::filesystem::create_directories(prefs.Path());
    EXPECT_FALSE(Reread().hasSize) << "nothing kept: nothing read";
}

} // namespace
