// The world map's arithmetic, as tables: map pixels and the visible area,
// landmark filtering and label placement, headings, party marks, the fog's
// fade, the transparency and the clicks between the overview and a zone.
#include "VyrClient/Client/Main/ui/options/WorldMapLogic.h"

#include <gtest/gtest.h>

namespace {

using namespace vyr_worldmap;

// Exercises plain functions over plain structs, with no window, table file or server behind them.
// A frame, made of the panel's corner, a world position and a scale, turns world coordinates into
// map pixels, and the party and camp marks follow the same arithmetic. The tests walk tables of
// rows, and many checks print the row's input so that a failure names its case. The click test
// also carries one navigation state from a press to its release, because a click counts only when
// both agree.
TEST(WorldMapLogic, WorldToMapAndTheVisibleArea)
{
    // ToMap is the corner plus (frame position - world position) * scale, cut to whole pixels. For
    // x = 95, (100 - 95) * 2 = 10 gives 109 + 10 = 119; for z = 195, (200 - 195) * 2 = 10 gives 81
    // + 10 = 91.
    const SMapFrame frame{{109, 81}, 100.0f, 200.0f, 2.0f};
    const struct {
        float x, z;
        SPoint at;
        bool visible;
    } rows[] = {
        {100.0f, 200.0f, {109, 81}, false},  // the origin lies outside the 10-pixel margin
        {95.0f, 195.0f, {119, 91}, true},    // the margin's corner, included
        {95.25f, 195.0f, {118, 91}, false},  // 9.5 truncates to 9
        {-298.0f, -97.5f, {905, 676}, true}, // origin + 796, origin + 595: the far corner
        {-298.5f, -97.5f, {906, 676}, false}, {105.0f, 200.0f, {99, 81}, false}, // the world's x runs right to left
    };
    for (const auto& row : rows) {
        const SPoint p = ToMap(frame, row.x, row.z);
        EXPECT_EQ(p, row.at) << row.x << " " << row.z;
        // Visibility is judged on the pixel after the cut, with both ends of the range included:
        // 95.25 lands on 9 and falls out, and -298.5 lands on 797, one pixel past the last column.
        EXPECT_EQ(InVisibleArea(frame.origin, p), row.visible) << row.x << " " << row.z;
    }
    // The corner centres a panel of 806 x 606: (1024 - 806) / 2 = 109 and (768 - 606) / 2 = 81.
    // The second screen gives 474 / 2 = 237 and 418 / 2 = 209.
    EXPECT_EQ(MapOrigin(1024, 768), (SPoint{109, 81}));
    EXPECT_EQ(MapOrigin(1280, 1024), (SPoint{237, 209}));
    // The zone is the two digits before the last three: 200112345 / 1000 = 200112, which ends in
    // 12. With 00 in that place the zone is 0.
    EXPECT_EQ(ZoneOfMapNameCode(200112345), 12u);
    EXPECT_EQ(ZoneOfMapNameCode(200100000), 0u);
}

TEST(WorldMapLogic, LandmarksByModeAndMap)
{
    const struct {
        std::uint8_t flag;
        // One column per mode. Mode 0 needs the 4 in the flag, mode 1 the 2 and mode 2 the 1,
        // while modes 3 and 4 take a flag of 0 as well. So 6 = 4 + 2 shows in modes 0 and 1 but
        // not in 2.
        bool modes[5];
    } rows[] = {
        {6, {true, true, false, true, true}},   {0, {false, false, false, true, true}},
        {1, {false, false, true, true, true}},  {4, {true, false, false, true, true}},
        {2, {false, true, false, true, true}},  {7, {true, true, true, true, true}},
        {38, {true, true, false, true, true}}, // taken modulo 32
        {8, {false, false, false, true, true}},
    };
    for (const auto& row : rows)
        for (std::uint8_t mode = 0; mode < 5; ++mode)
            EXPECT_EQ(LandmarkInMode(mode, row.flag), row.modes[mode]) << int(row.flag) << " mode " << int(mode);
    // A mode past the last one shows nothing, even when the flag has all three bits.
    EXPECT_FALSE(LandmarkInMode(5, 7));
    // The number carries world and zone: 2001 12 007 is world 1, zone 12. 112999 and 113000 stand
    // on either side of the zone's end, and 2015 12 001 shows that an equal zone is not enough
    // when the world differs.
    EXPECT_TRUE(LandmarkOfMap(200112007, 1, 12));
    EXPECT_TRUE(LandmarkOfMap(200112999, 1, 12));
    EXPECT_FALSE(LandmarkOfMap(200113000, 1, 12));
    EXPECT_FALSE(LandmarkOfMap(201512001, 1, 12));
    EXPECT_TRUE(LandmarkOfMap(201512001, 15, 12));
}

TEST(WorldMapLogic, LandmarkLabelsStayInsideThePanel)
{
    const SPoint origin{109, 81};
    const struct {
        // The icon's centre, then the label's size. Below the icon the label is centred on it: 400
        // - 100 / 2 = 350. Beside it, the icon's half size is the gap: 400 + 16 = 416 to the
        // right, or 600 - 32 - 100 = 468 to the left for size 2.
        int x, y, w, h;
        std::uint8_t size;
        SPoint at;
    } rows[] = {
        {400, 300, 100, 14, 1, {350, 316}},   // under the icon, 16 below
        {400, 300, 100, 14, 0, {350, 300}},   // no gap for the smallest
        {400, 660, 100, 14, 1, {416, 660}},   // too low: right of an icon left of 512
        {600, 660, 100, 14, 2, {468, 660}},   // and left of one right of it
        {129, 300, 300, 14, 1, {119, 316}},   // pulled right to origin + 10
        {1100, 300, 100, 14, 1, {1023, 316}}, // pushed left to origin + 1014
    };
    // The limits hold the label's edges, not its centre. 1100 - 50 = 1050 would end at 1150, so
    // the label moves to 1023, where its right edge is 1123 = 109 + 1014. On the left, 129 - 150 =
    // -21 becomes 119.
    for (const auto& row : rows)
        EXPECT_EQ(LandmarkLabelAt(origin, row.x, row.y, row.w, row.h, row.size), row.at) << row.x << " " << row.y;
}

TEST(WorldMapLogic, LandmarkHits)
{
    const SPoint at{300, 300};
    const struct {
        // Sizes 1, 2 and 3 reach 16, 32 and 64 pixels from the centre, with the left and top edge
        // inside and the right and bottom edge outside: size 1 at 300 covers 284 to 315. Sizes 0
        // and 4 are not hit even at their centre.
        std::uint8_t size;
        SPoint pointer;
        bool hit;
    } rows[] = {
        {0, {300, 300}, false}, {1, {284, 284}, true}, {1, {316, 300}, false}, {1, {315, 315}, true},
        {2, {331, 269}, true},  {3, {236, 363}, true}, {3, {364, 300}, false}, {4, {300, 300}, false},
    };
    for (const auto& row : rows)
        EXPECT_EQ(LandmarkHit(at, row.size, row.pointer), row.hit)
            << int(row.size) << " " << row.pointer.x << "," << row.pointer.y;
}

TEST(WorldMapLogic, HeadingsAndBusDirections)
{
    const struct {
        float dx, dz;
        int angle;
        std::uint32_t direction;
    } rows[] = {
        {0.0f, 1.0f, 0, 0},  {-1.0f, 0.0f, -90, 2},   {0.0f, -1.0f, 180, 4}, {1.0f, 1.0f, 45, 7},
        {1.0f, 0.0f, 90, 6}, {-1.0f, -1.0f, -135, 3}, {-1.0f, 1.0f, -45, 1}, {1.0f, -1.0f, 135, 5},
    };
    for (const auto& row : rows) {
        // Degrees measured from +z and growing towards +x, so (1, 1) is 45 and (-1, 0) is -90.
        // Straight back comes out as 180, not -180.
        const float angle = HeadingAngle(row.dx, row.dz);
        EXPECT_NEAR(angle, row.angle, 0.01f) << row.dx << " " << row.dz;
        // The eight directions count against the angle in steps of 45: -45 is 1, -90 is 2, and 45
        // wraps round to 7.
        EXPECT_EQ(BusDirection(angle), row.direction) << row.dx << " " << row.dz;
    }
    // Sectors change on whole degrees: 22.9 is still 0 and 23 is already 7, so a limit of 22.5
    // would fail here. -180 has to give 4 as 180 does, being the same heading.
    const struct {
        float angle;
        std::uint32_t direction;
    } edges[] = {{22.0f, 0},  {22.9f, 0},  {23.0f, 7},  {-22.0f, 0}, {-23.0f, 1},  {67.0f, 7},   {68.0f, 6},
                 {112.0f, 6}, {113.0f, 5}, {157.0f, 5}, {158.0f, 4}, {-157.0f, 3}, {-158.0f, 4}, {-180.0f, 4}};
    for (const auto& edge : edges)
        EXPECT_EQ(BusDirection(edge.angle), edge.direction) << edge.angle;
}

TEST(WorldMapLogic, PartyMarks)
{
    const SMapFrame frame{{109, 81}, 100.0f, 200.0f, 2.0f};
    const std::vector<SMember> party = {
        {70, 1, kNone, 0.0f, 0.0f},                              // the avatar
        {71, 1, kNone, 90.0f, 180.0f}, {72, 1, 900, 0.0f, 0.0f}, // rides a bus
        {73, 2, kNone, 0.0f, 0.0f},                              // another world
        {74, 1, kNone, 80.0f, 190.0f}, {75, 1, kNone, 70.0f, 190.0f},
        {76, 1, kNone, 60.0f, 190.0f}, {77, 1, kNone, 50.0f, 190.0f}, // a fifth fellow: no slot left
    };
    const std::vector<SPartyMark> marks = PartyMarks(frame, party, 70, 1, 1);
    ASSERT_EQ(marks.size(), 4u);
    // Marks keep the party's order and refer to it by index. Member 7 would lie at (100, 20), well
    // inside the panel, and is missing only because the four slots are taken.
    const std::size_t members[] = {1, 4, 5, 6};
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(marks[i].member, members[i]);
    // A party mark is a float offset from the panel's corner: (100 - 90) * 2 = 20 and (200 - 180)
    // * 2 = 40. The corner is not added, unlike in a camp mark's position.
    EXPECT_FLOAT_EQ(marks[0].x, 20.0f);
    EXPECT_FLOAT_EQ(marks[0].y, 40.0f);
    EXPECT_TRUE(PartyMarks(frame, party, 70, 1, 15).empty()) << "another world shown";
}

// A scramble's players: only inside the panel (10 to 796 across, 10 to 595
// down from its corner), the enemy by the other guild's switch, the own side
// and the party by the own side's.
TEST(WorldMapLogic, CampMarks)
{
    const SMapFrame frame{{109, 81}, 100.0f, 200.0f, 2.0f};
    // After the position, the first flag tells an enemy and the second a party member.
    const std::vector<SScramblePlayer> players = {
        {90.0f, 180.0f, false, true},    // a party member at (20, 40)
        {80.0f, 190.0f, false, false},   // the own side at (40, 20)
        {70.0f, 180.0f, true, false},    // the enemy at (60, 40)
        {96.0f, 190.0f, true, false},    // 8 across: outside the panel
        {-298.0f, 190.0f, false, false}, // 796 across: the edge is inside
        {-300.0f, 190.0f, false, false}, // 800 across: outside
    };
    const std::vector<SCampMark> all = CampMarks(frame, players, true, true);
    ASSERT_EQ(all.size(), 4u);
    // The corner is included here: 109 + 20 and 81 + 40.
    EXPECT_EQ(all[0].pos, (SPoint{129, 121}));
    // Kind 0 is the party, 1 the own side and 2 the enemy; the marks follow the order of the
    // players, with the two outside the panel skipped.
    const int kinds[] = {0, 1, 2, 1};
    const std::size_t which[] = {0, 1, 2, 4};
    for (std::size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(all[i].kind, kinds[i]) << i;
        EXPECT_EQ(all[i].player, which[i]) << i;
    }
    const std::vector<SCampMark> ours = CampMarks(frame, players, true, false);
    EXPECT_EQ(ours.size(), 3u) << "the enemy switched off";
    const std::vector<SCampMark> theirs = CampMarks(frame, players, false, true);
    ASSERT_EQ(theirs.size(), 1u);
    EXPECT_EQ(theirs[0].kind, 2);
}

TEST(WorldMapLogic, AlphasAndTips)
{
    const struct {
        std::uint8_t slider;
        int alpha;
    } alphas[] = {{0, 70}, {255, 255}, {128, 162}, {1, 70}, {2, 71}};
    // The slider's 0 to 255 is spread over 70 to 255, rounding down: 128 * 185 / 255 = 92, so 162.
    // A slider of 1 adds less than one and stays at 70.
    for (const auto& row : alphas)
        EXPECT_EQ(DialogAlpha(row.slider), row.alpha) << int(row.slider);
    const struct {
        float t;
        int alpha;
    } fades[] = {{3.0f, 255}, {3.5f, 255}, {5.0f, 127}, {6.5f, 0}, {7.0f, 0}};
    // Opaque up to 3.5 seconds, then linear to nothing at 6.5: at 5.0 half of 255 is left, cut to
    // 127.
    for (const auto& row : fades)
        EXPECT_EQ(FogFadeAlpha(row.t), row.alpha) << row.t;
    EXPECT_EQ(NextQuestTip(L"[Q12] Habla con Rin"), L" Habla con Rin");
    EXPECT_EQ(NextQuestTip(L"Habla con Rin"), L"Habla con Rin");
    // The cut falls after the first closing bracket, whether or not one was opened, and the space
    // behind it stays.
    EXPECT_EQ(NextQuestTip(L"a]b]c"), L"b]c");
}

TEST(WorldMapLogic, ClicksBetweenTheOverviewAndAZone)
{
    struct Step {
        EButton button;
        // Chooses the call for the step; the expected change is compared for releases only.
        bool press;
        bool inside, fog;
        bool changed;
    };
    const struct {
        const char* what;
        SNavigation start;
        std::vector<Step> steps;
        std::uint8_t mode;
        std::uint32_t world, zone;
        bool manual;
    } rows[] = {
        {"a left click on a hovered region enters its zone",
         {0, 1, 0, false, 7, 1},
         {{EButton::Left, true, true, false, false}, {EButton::Left, false, true, false, true}},
         1,
         1,
         7,
         true},
        {"a right click on a zone of world 15 goes to world 1's overview",
         {1, 15, 12, false},
         {{EButton::Right, true, true, false, false}, {EButton::Right, false, true, false, true}},
         0,
         1,
         0,
         true},
        {"the dojo map takes no clicks",
         {3, 1, 4, false},
         {{EButton::Right, true, true, false, false}, {EButton::Right, false, true, false, false}},
         3,
         1,
         4,
         false},
        {"not while the fog is lifting",
         {1, 1, 4, false},
         {{EButton::Right, true, true, true, false}, {EButton::Right, false, true, false, false}},
         1,
         1,
         4,
         false},
        {"not on the frame outside the visible area",
         {0, 1, 0, false, 7, 1},
         {{EButton::Left, true, false, false, false}, {EButton::Left, false, true, false, false}},
         0,
         1,
         0,
         false},
        {"a release over another region enters nothing",
         {0, 1, 0, false, 7, 1},
         {{EButton::Left, true, true, false, false}},
         0,
         1,
         0,
         false},
        {"a right click on the overview stays there",
         {0, 1, 0, false},
         {{EButton::Right, true, true, false, false}, {EButton::Right, false, true, false, false}},
         0,
         1,
         0,
         false},
        {"the middle button does nothing",
         {1, 1, 4, false},
         {{EButton::Middle, true, true, false, false}, {EButton::Middle, false, true, false, false}},
         1,
         1,
         4,
         false},
    };
    for (const auto& row : rows) {
        SNavigation nav = row.start;
        // The state is carried over between steps: a press refused for fog or for lying outside
        // leaves nothing for the later release to complete, even though that release is itself
        // allowed.
        for (std::size_t i = 0; i < row.steps.size(); ++i) {
            const Step& s = row.steps[i];
            if (s.press) {
                PressButton(nav, s.button, s.inside, s.fog);
            } else {
                EXPECT_EQ(ReleaseButton(nav, s.button, s.inside, s.fog), s.changed) << row.what;
            }
        }
        // Finishes the one row that holds a press alone, because the hovered region has to change
        // from 7 to 8 between press and release, which a step cannot express. The text is compared
        // as a string, since equal literals need not share an address.
        if (std::string(row.what) == "a release over another region enters nothing") {
            nav.hoveredZone = 8;
            EXPECT_FALSE(ReleaseButton(nav, EButton::Left, true, false));
        }
        EXPECT_EQ(nav.mode, row.mode) << row.what;
        EXPECT_EQ(nav.world, row.world) << row.what;
        EXPECT_EQ(nav.zone, row.zone) << row.what;
        EXPECT_EQ(nav.manual, row.manual) << row.what;
        // Whatever the outcome, no pressed region may remain, or a later release could complete an
        // old click.
        EXPECT_EQ(nav.pressedZone, kNone) << row.what;
    }
}

} // namespace
