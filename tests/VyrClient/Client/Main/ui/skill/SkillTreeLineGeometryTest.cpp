// Where the skill tree's connector lines run: the upgrade bar and arrow, the
// attach points of node sides and the routed option lines, segment by segment.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "VyrClient/Client/Main/ui/skill/SkillTreeLineGeometry.h"

namespace skill_tree {
// Readable failures: the rectangle and sprite of each segment.
void PrintTo(const LineSegment& s, std::ostream* os)
{
    *os << s.normalSurface << " (" << s.rect.left << ", " << s.rect.top << ", " << s.rect.right << ", " << s.rect.bottom
        << ")";
}
} // namespace skill_tree

namespace {

using skill_tree::LineSegment;
using skill_tree::Rect;

// Builds an expected segment for the option lines, whose lit surface is the normal name with
// "Active" added. A row then states the surface once, and both names are compared.
LineSegment SkillLineSeg(const char* surface, Rect rect)
{
    return LineSegment{rect, surface, std::string(surface) + "Active"};
}

// A normal node's panel is 73 by 55 at the node's own position, and its line rim lies 4 pixels
// inside on every side. A mastery node's panel already starts 4 pixels in, is 139 by 45, and
// serves as its own rim.
TEST(SkillTreeLineGeometry, NodePanelsAndTheirLineRims)
{
    struct Row {
        std::int32_t x, y;
        bool mastery;
        Rect panel, lineRect;
    };
    const Row rows[] = {
        {0, 0, false, {0, 0, 73, 55}, {4, 4, 69, 51}},
        {10, 150, false, {10, 150, 83, 205}, {14, 154, 79, 201}},
        {0, 0, true, {4, 4, 143, 49}, {4, 4, 143, 49}},
    };
    // NodeLineRect takes the panel computed just before, so a wrong panel usually fails both
    // checks of its row.
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.x << "," << r.y << " mastery " << r.mastery);
        const Rect panel = skill_tree::NodePanelRect(r.x, r.y, r.mastery);
        EXPECT_EQ(panel, r.panel);
        EXPECT_EQ(skill_tree::NodeLineRect(panel, r.mastery), r.lineRect);
    }
}

// The line joins rim to rim: it starts at the upper node's rim bottom, 51, and ends at the lower
// one's rim top, 150 + 4 = 154. The arrow takes the last 29 pixels and the bar fills 51 to 125.
// Both are 47 wide and centred on the rim, whose middle is 36.5.
TEST(SkillTreeLineGeometry, UpgradeLineRunsFromTheNodeDownIntoTheNext)
{
    const auto segments = skill_tree::UpgradeLine(skill_tree::NodePanelRect(0, 0, false), false,
                                                  skill_tree::NodePanelRect(0, 150, false), false);
    const std::vector<LineSegment> expected = {
        LineSegment{{13, 51, 60, 125}, "srfUpgradeLineBar", "srfUpgradeLineBarActive"},
        LineSegment{{13, 125, 60, 154}, "srfUpgradeLineArrow", "srfUpgradeLineArrowActive"},
    };
    EXPECT_EQ(segments, expected);
}

// An attach point is the top left corner of a 26 pixel wide line centred on the side, with the
// half pixel dropped. For the normal node's upper side that is (4 + 69) / 2 - 13 = 23.5, so 23;
// for its left side (4 + 51) / 2 - 13 = 14.5, so 14. A side that is none of the four keeps its
// number and gets the point (0, 0).
TEST(SkillTreeLineGeometry, AttachPointsOfEachSide)
{
    struct Row {
        std::uint8_t side;
        bool mastery;
        stLINE_PATH point;
    };
    // Normal node at (0, 0): line rim (4, 4, 69, 51); mastery node at (0, 0): (4, 4, 143, 49).
    const Row rows[] = {
        {skill_tree::kLeft, false, {skill_tree::kLeft, 4, 14}},
        {skill_tree::kUp, false, {skill_tree::kUp, 23, 4}},
        {skill_tree::kRight, false, {skill_tree::kRight, 69, 14}},
        {skill_tree::kDown, false, {skill_tree::kDown, 23, 51}},
        {skill_tree::kLeft, true, {skill_tree::kLeft, 4, 13}},
        {skill_tree::kDown, true, {skill_tree::kDown, 60, 49}},
        {255, false, {255, 0, 0}},
    };
    for (const Row& r : rows) {
        // The side is a byte, which a stream would print as a character, hence the int.
        SCOPED_TRACE(testing::Message() << "side " << int(r.side) << " mastery " << r.mastery);
        EXPECT_EQ(skill_tree::GetLinePath(r.side, skill_tree::NodePanelRect(0, 0, r.mastery), r.mastery, 26), r.point);
    }
}

// A route is made of straight runs and 26 by 26 corner pieces that must meet without gap or
// overlap. In "down and across" the end node's rim starts at 165 + 4 = 169, so the corner column
// is 143 to 169. The first run goes from 69 to 143, the vertical one from 40 down to 114, and the
// last corner touches the rim.
TEST(SkillTreeLineGeometry, OptionLinesRouteInRunsAndCorners)
{
    // An empty segment list does not by itself mean an error: down to down draws nothing and
    // reports nothing, while the other unroutable pairs draw nothing and set the message. That is
    // why wrongPosition is a field of its own.
    struct Row {
        const char* name;
        std::int32_t bx, by;
        std::uint8_t beginSide;
        std::int32_t ex, ey;
        std::uint8_t endSide;
        std::vector<LineSegment> segments;
        bool wrongPosition;
    };
    const Row rows[] = {
        {"level run",
         0,
         0,
         skill_tree::kRight,
         165,
         0,
         skill_tree::kLeft,
         {SkillLineSeg("srfOptionLineHorizontal", {69, 14, 169, 40})},
         false},
        {"down and across",
         0,
         0,
         skill_tree::kRight,
         165,
         100,
         skill_tree::kLeft,
         {SkillLineSeg("srfOptionLineHorizontal", {69, 14, 143, 40}),
          SkillLineSeg("srfOptionLineLeftDown", {143, 14, 169, 40}),
          SkillLineSeg("srfOptionLineVertical", {143, 40, 169, 114}),
          SkillLineSeg("srfOptionLineRightUp", {143, 114, 169, 140})},
         false},
        {"left then down",
         200,
         0,
         skill_tree::kLeft,
         0,
         150,
         skill_tree::kUp,
         {SkillLineSeg("srfOptionLineHorizontal", {49, 14, 204, 40}),
          SkillLineSeg("srfOptionLineRightDown", {23, 14, 49, 40}),
          SkillLineSeg("srfOptionLineVertical", {23, 40, 49, 154})},
         false},
        {"straight up",
         0,
         150,
         skill_tree::kUp,
         0,
         0,
         skill_tree::kDown,
         {SkillLineSeg("srfOptionLineVertical", {23, 51, 49, 154})},
         false},
        {"down to down", 0, 0, skill_tree::kDown, 0, 150, skill_tree::kDown, {}, false},
        {"left to left", 200, 0, skill_tree::kLeft, 0, 0, skill_tree::kLeft, {}, true},
        {"up to up", 0, 150, skill_tree::kUp, 0, 0, skill_tree::kUp, {}, true},
        {"right to right", 0, 0, skill_tree::kRight, 200, 0, skill_tree::kRight, {}, true},
        {"backwards", 200, 0, skill_tree::kRight, 0, 0, skill_tree::kLeft, {}, true},
        {"unplaced side", 0, 0, 255, 200, 0, skill_tree::kLeft, {}, true},
        {"unplaced end", 0, 0, skill_tree::kRight, 200, 0, 255, {}, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // A fresh string for each row, so a message from one route cannot be taken for the next
        // one's.
        std::string error;
        const auto segments =
            skill_tree::OptionLine(r.beginSide, skill_tree::NodePanelRect(r.bx, r.by, false), false, r.endSide,
                                   skill_tree::NodePanelRect(r.ex, r.ey, false), false, "LINE_A", error);
        EXPECT_EQ(segments, r.segments);
        // The message carries the line name passed in, LINE_A, and must stay empty for every route
        // that is accepted.
        EXPECT_EQ(error, r.wrongPosition ? "[ LINE_A ] line has wrong position" : "");
    }
}

} // namespace
