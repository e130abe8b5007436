// Where a skill tree's nodes sit and how the lines between them run, apart
// from the widgets that draw them: a line is a list of segments, each a
// rectangle in tree-container coordinates stretched over by one sprite of the
// skill tree surface page (a normal look and an active twin).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace skill_tree {

struct Rect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;
    bool operator==(const Rect&) const = default;
};

struct LineSegment {
    Rect rect;
    std::string normalSurface;
    std::string activeSurface;
    bool operator==(const LineSegment&) const = default;
};

// The routing point of an option line.
enum Heading : std::uint8_t { kLeft = 0, kUp = 1, kRight = 2, kDown = 3 };

// Option lines are this wide.
inline constexpr std::int32_t kOptionLineWidth = 26;
// Bounds a route read from outside data, which could otherwise turn forever.
inline constexpr int kMaxRouteSteps = 16;

// The node panel of a node placed at (x, y) in the container.
Rect NodePanelRect(std::int32_t x, std::int32_t y, bool mastery);
// Whether a node placed at (x, y) lies inside a window this wide: the tree may
// run below the window, which scrolls, but not past the GUI's 16-bit coordinates.
bool NodeFitsWindow(std::int32_t x, std::int32_t y, bool mastery, std::int32_t windowWidth);
// The rectangle lines attach to: a normal node's panel less its 4-pixel rim.
Rect NodeLineRect(const Rect& panel, bool mastery);

// The bar and arrow from a node down to the node it upgrades into.
std::vector<LineSegment> UpgradeLine(const Rect& beginPanel, bool beginMastery, const Rect& endPanel, bool endMastery);

} // namespace skill_tree

struct stLINE_PATH {
    std::uint8_t byHeading = skill_tree::kLeft;
    std::int32_t nX = 0;
    std::int32_t nY = 0;
    bool operator==(const stLINE_PATH&) const = default;
};

namespace skill_tree {

// The point where a line leaves or enters a node side; a side outside 0-3 only
// sets the heading.
stLINE_PATH GetLinePath(std::uint8_t side, const Rect& panel, bool mastery, std::int32_t width);

// One routing step from `current` towards `target`, appending what it draws to
// `segments`; true when routing is over. A pair of sides that cannot be joined
// appends the wrong-position message for `lineName` to `error`.
bool CalcLinePath(stLINE_PATH& current, const stLINE_PATH& target, std::int32_t width,
                  std::vector<LineSegment>& segments, const std::string& lineName, std::string& error);

// A whole option line between two node sides.
std::vector<LineSegment> OptionLine(std::uint8_t beginSide, const Rect& beginPanel, bool beginMastery,
                                    std::uint8_t endSide, const Rect& endPanel, bool endMastery,
                                    const std::string& lineName, std::string& error);

void LineError(const std::string& lineName, std::string& error);

} // namespace skill_tree
