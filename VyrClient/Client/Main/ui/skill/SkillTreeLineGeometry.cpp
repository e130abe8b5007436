// Node rectangles and line routing of the skill tree.
#include "VyrClient/Client/Main/ui/skill/SkillTreeLineGeometry.h"

#include <cstdlib>

namespace skill_tree {
namespace {

// Turns node positions into rectangles and routes the lines between them as lists of sprite
// segments. OptionLine takes a start and a target point from GetLinePath, then calls CalcLinePath
// until it reports the end; each call appends pieces and moves the current point, while the target
// stays fixed. UpgradeLine needs no routing and builds its two pieces directly. Errors are added
// to the caller's string, and the segments drawn before one are kept.
enum class Corner { RightDown, RightUp, LeftDown, LeftUp };

// The active twin's name is the normal name with "Active" added, so both sprites must exist under
// that pattern.
void AddSegment(std::vector<LineSegment>& segments, const Rect& rect, const char* surface)
{
    const std::string name = surface;
    segments.push_back(LineSegment{rect, name, name + "Active"});
}

void Horizontal(std::vector<LineSegment>& segments, std::int32_t left, std::int32_t top, std::int32_t right,
                std::int32_t bottom)
{
    AddSegment(segments, Rect{left, top, right, bottom}, "srfOptionLineHorizontal");
}

void Vertical(std::vector<LineSegment>& segments, std::int32_t left, std::int32_t top, std::int32_t right,
              std::int32_t bottom)
{
    AddSegment(segments, Rect{left, top, right, bottom}, "srfOptionLineVertical");
}

void AddCorner(std::vector<LineSegment>& segments, Corner corner, std::int32_t x, std::int32_t y, std::int32_t w)
{
    // Indexed by the value of Corner, so the names must stay in the order of the enum: LeftDown is
    // 2 and picks the third name.
    static constexpr const char* kNames[] = {"srfOptionLineRightDown", "srfOptionLineRightUp", "srfOptionLineLeftDown",
                                             "srfOptionLineLeftUp"};
    AddSegment(segments, Rect{x, y, x + w, y + w}, kNames[static_cast<int>(corner)]);
}

// The point is the edge where the next piece begins. Heading right or down, that is its left or
// top edge; heading left or up, it is its right or bottom edge. The other coordinate is the near
// side of the band, which spans w from there.
void MoveTo(stLINE_PATH& p, std::uint8_t heading, std::int32_t x, std::int32_t y)
{
    p.byHeading = heading;
    p.nX = x;
    p.nY = y;
}

} // namespace

Rect NodePanelRect(std::int32_t x, std::int32_t y, bool mastery)
{
    // A mastery node comes out 139 by 45 and already inset by 4, a normal one 73 by 55 with its
    // rim still on. NodeLineRect relies on this difference.
    if (mastery)
        return Rect{x + 4, y + 4, x + 143, y + 49};
    return Rect{x, y, x + 73, y + 55};
}

bool NodeFitsWindow(std::int32_t x, std::int32_t y, bool mastery, std::int32_t windowWidth)
{
    constexpr std::int64_t kLowestBottom = 32767;
    // Uses the same far edges as NodePanelRect, so the two must change together. The sums are
    // 64-bit because x or y near the 32-bit limit would overflow before the comparison.
    const std::int64_t right = std::int64_t{x} + (mastery ? 143 : 73);
    const std::int64_t bottom = std::int64_t{y} + (mastery ? 49 : 55);
    return x >= 0 && y >= 0 && right <= windowWidth && bottom <= kLowestBottom;
}

Rect NodeLineRect(const Rect& panel, bool mastery)
{
    if (mastery)
        return panel;
    return Rect{panel.left + 4, panel.top + 4, panel.right - 4, panel.bottom - 4};
}

std::vector<LineSegment> UpgradeLine(const Rect& beginPanel, bool beginMastery, const Rect& endPanel, bool endMastery)
{
    const Rect b = NodeLineRect(beginPanel, beginMastery);
    const Rect e = NodeLineRect(endPanel, endMastery);
    // Half the end node's width is measured from the begin node's left edge. Two normal nodes at x
    // = 100 have line rectangles from 104 to 169, so cx is 104 + 32 = 136 and the pieces run from
    // 113 to 160.
    const std::int32_t cx = b.left + (e.right - b.left) / 2;
    // The arrow takes the last 29 pixels above the end node and the bar fills what is left, so the
    // nodes must stand more than 29 apart for the bar to have any height.
    return {
        LineSegment{Rect{cx - 23, b.bottom, cx + 24, e.top - 29}, "srfUpgradeLineBar", "srfUpgradeLineBarActive"},
        LineSegment{Rect{cx - 23, e.top - 29, cx + 24, e.top}, "srfUpgradeLineArrow", "srfUpgradeLineArrowActive"},
    };
}

// Gives the point where a band of the given width sits centred on the side. A normal node at (0,
// 0) has the line rectangle 4, 4, 69, 51; with width 26 its right side gives (69, 14), since (47 -
// 26) / 2 is 10, and its lower side gives (23, 51).
stLINE_PATH GetLinePath(std::uint8_t side, const Rect& panel, bool mastery, std::int32_t width)
{
    const Rect r = NodeLineRect(panel, mastery);
    const std::int32_t w = r.right - r.left;
    const std::int32_t h = r.bottom - r.top;
    stLINE_PATH p;
    p.byHeading = side;
    switch (side) {
    case kLeft: p.nX = r.left, p.nY = r.top + (h - width) / 2; break;
    case kUp: p.nX = r.left + (w - width) / 2, p.nY = r.top; break;
    case kRight: p.nX = r.right, p.nY = r.top + (h - width) / 2; break;
    case kDown: p.nX = r.left + (w - width) / 2, p.nY = r.bottom; break;
    default: break;
    }
    return p;
}

void LineError(const std::string& lineName, std::string& error)
{
    error += "[ " + lineName + " ] line has wrong position";
}

// Picks the case by the side P leaves from and the side T is entered at. Returning false means P
// has been moved past a new corner and another call is needed; true means joined or failed, and
// only the error text tells these apart.
bool CalcLinePath(stLINE_PATH& P, const stLINE_PATH& T, std::int32_t w, std::vector<LineSegment>& out,
                  const std::string& lineName, std::string& error)
{
    const auto fail = [&] {
        LineError(lineName, error);
        return true;
    };
    switch (P.byHeading) {
    case kLeft:
        switch (T.byHeading) {
        case kUp:
            // The corner is w tall and starts at P.nY, so the target's top must lie at least w
            // lower for the line to come down on it.
            if (T.nY - w < P.nY)
                return fail();
            // With P at (200, 100), T at (100, 200) and w 26, the band runs from x 126 to 200, the
            // corner sits at (100, 100) and P becomes down at (100, 126). The next call draws the
            // vertical piece to y 200 and ends.
            if (T.nX + w < P.nX) {
                Horizontal(out, T.nX + w, P.nY, P.nX, P.nY + w);
                AddCorner(out, Corner::RightDown, T.nX, P.nY, w);
                MoveTo(P, kDown, T.nX, P.nY + w);
            } else {
                // The target is not far enough to the left for a straight run, so the line turns
                // right beside the node and the next call sorts out the sideways offset.
                AddCorner(out, Corner::RightDown, P.nX - w, P.nY, w);
                MoveTo(P, kDown, P.nX - w, P.nY + w);
            }
            return false;
        case kRight:
            if (P.nX < T.nX)
                return fail();
            // Offsets below the line's own width leave no room for two corners, so one straight
            // band at P's height is taken as joined.
            if (std::abs(T.nY - P.nY) < w) {
                // A route that turned in exactly at the target arrives with both points equal; the
                // test avoids a segment of no width.
                if (T.nX != P.nX)
                    Horizontal(out, T.nX, P.nY, P.nX, P.nY + w);
                return true;
            }
            if (T.nX + w < P.nX)
                Horizontal(out, T.nX + w, P.nY, P.nX, P.nY + w);
            if (P.nY < T.nY) {
                AddCorner(out, Corner::RightDown, T.nX, P.nY, w);
                MoveTo(P, kDown, T.nX, P.nY + w);
            } else {
                AddCorner(out, Corner::RightUp, T.nX, P.nY, w);
                MoveTo(P, kUp, T.nX, P.nY);
            }
            return false;
        case kDown:
            if (P.nY < T.nY)
                return fail();
            if (T.nX + w < P.nX) {
                Horizontal(out, T.nX + w, P.nY, P.nX, P.nY + w);
                AddCorner(out, Corner::RightUp, T.nX, P.nY, w);
                MoveTo(P, kUp, T.nX, P.nY);
            } else {
                AddCorner(out, Corner::RightUp, P.nX - w, P.nY, w);
                MoveTo(P, kUp, P.nX - w, P.nY);
            }
            return false;
        default: return fail();
        }
    case kUp:
        switch (T.byHeading) {
        case kLeft:
            if (T.nX < P.nX + w)
                return fail();
            // If the target is not above the row of the corner, the line turns at once, and the
            // following right-to-left step handles any remaining height. Otherwise it first climbs
            // to just below T.nY + w, leaving the corner level with the target.
            if (P.nY - w <= T.nY) {
                AddCorner(out, Corner::RightDown, P.nX, P.nY - w, w);
                MoveTo(P, kRight, P.nX + w, P.nY - w);
            } else {
                Vertical(out, P.nX, T.nY + w, P.nX + w, P.nY);
                AddCorner(out, Corner::RightDown, P.nX, T.nY, w);
                MoveTo(P, kRight, P.nX + w, T.nY);
            }
            return false;
        case kRight:
            if (P.nX < T.nX)
                return fail();
            if (P.nY - w <= T.nY) {
                AddCorner(out, Corner::LeftDown, P.nX, P.nY - w, w);
                MoveTo(P, kLeft, P.nX, P.nY - w);
            } else {
                Vertical(out, P.nX, T.nY + w, P.nX + w, P.nY);
                AddCorner(out, Corner::LeftDown, P.nX, T.nY, w);
                MoveTo(P, kLeft, P.nX, T.nY);
            }
            return false;
        case kDown:
            if (P.nY < T.nY)
                return fail();
            if (std::abs(T.nX - P.nX) < w) {
                if (T.nY != P.nY)
                    Vertical(out, P.nX, T.nY, P.nX + w, P.nY);
                return true;
            }
            if (T.nY + w < P.nY)
                Vertical(out, P.nX, T.nY + w, P.nX + w, P.nY);
            // The corner is placed level with the target's lower edge, and P then runs sideways.
            // The next call turns it up again under the target.
            if (T.nX <= P.nX) {
                AddCorner(out, Corner::LeftDown, P.nX, T.nY, w);
                MoveTo(P, kLeft, P.nX, T.nY);
            } else {
                AddCorner(out, Corner::RightDown, P.nX, T.nY, w);
                MoveTo(P, kRight, P.nX + w, T.nY);
            }
            return false;
        default: return fail();
        }
    case kRight:
        switch (T.byHeading) {
        case kLeft:
            if (T.nX < P.nX)
                return fail();
            if (std::abs(T.nY - P.nY) < w) {
                if (T.nX != P.nX)
                    Horizontal(out, P.nX, P.nY, T.nX, P.nY + w);
                return true;
            }
            // The run stops w short of the target, because the corner takes the last w pixels
            // before it.
            if (P.nX + w < T.nX)
                Horizontal(out, P.nX, P.nY, T.nX - w, P.nY + w);
            if (P.nY < T.nY) {
                AddCorner(out, Corner::LeftDown, T.nX - w, P.nY, w);
                MoveTo(P, kDown, T.nX - w, P.nY + w);
            } else {
                AddCorner(out, Corner::LeftUp, T.nX - w, P.nY, w);
                MoveTo(P, kUp, T.nX - w, P.nY);
            }
            return false;
        case kUp:
            if (T.nY - w < P.nY)
                return fail();
            // Past this distance the corner can stand right over the target; nearer than that it
            // stands at P and the next call corrects the offset.
            if (P.nX + w < T.nX) {
                Horizontal(out, P.nX, P.nY, T.nX, P.nY + w);
                AddCorner(out, Corner::LeftDown, T.nX, P.nY, w);
                MoveTo(P, kDown, T.nX, P.nY + w);
            } else {
                AddCorner(out, Corner::LeftDown, P.nX, P.nY, w);
                MoveTo(P, kDown, P.nX, P.nY + w);
            }
            return false;
        case kDown:
            if (P.nY < T.nY)
                return fail();
            if (T.nX <= P.nX + w) {
                AddCorner(out, Corner::LeftUp, P.nX, P.nY, w);
                MoveTo(P, kUp, P.nX, P.nY);
            } else {
                Horizontal(out, P.nX, P.nY, T.nX, P.nY + w);
                AddCorner(out, Corner::LeftUp, T.nX, P.nY, w);
                MoveTo(P, kUp, T.nX, P.nY);
            }
            return false;
        default: return fail();
        }
    case kDown:
        switch (T.byHeading) {
        case kLeft:
            if (T.nX < P.nX + w)
                return fail();
            if (T.nY <= P.nY) {
                AddCorner(out, Corner::RightUp, P.nX, P.nY, w);
                MoveTo(P, kRight, P.nX + w, P.nY);
            } else {
                Vertical(out, P.nX, P.nY, P.nX + w, T.nY);
                AddCorner(out, Corner::RightUp, P.nX, T.nY, w);
                MoveTo(P, kRight, P.nX + w, T.nY);
            }
            return false;
        case kUp:
            if (T.nY < P.nY)
                return fail();
            if (std::abs(T.nX - P.nX) < w) {
                if (T.nY != P.nY)
                    Vertical(out, P.nX, P.nY, P.nX + w, T.nY);
                return true;
            }
            // The last w rows above the target are kept for the sideways run. From (100, 100) to
            // (200, 200) the vertical ends at y 174, a corner turns right at (100, 174), the next
            // call runs to x 200 and turns down, and the third finds both points equal and ends.
            if (P.nY < T.nY - w)
                Vertical(out, P.nX, P.nY, P.nX + w, T.nY - w);
            if (P.nX < T.nX) {
                AddCorner(out, Corner::RightUp, P.nX, T.nY - w, w);
                MoveTo(P, kRight, P.nX + w, T.nY - w);
            } else {
                AddCorner(out, Corner::LeftUp, P.nX, T.nY - w, w);
                MoveTo(P, kLeft, P.nX, T.nY - w);
            }
            return false;
        case kRight:
            if (P.nX < T.nX)
                return fail();
            if (T.nY <= P.nY) {
                AddCorner(out, Corner::LeftUp, P.nX, P.nY, w);
                MoveTo(P, kLeft, P.nX, P.nY);
            } else {
                Vertical(out, P.nX, P.nY, P.nX + w, T.nY);
                AddCorner(out, Corner::LeftUp, P.nX, T.nY, w);
                MoveTo(P, kLeft, P.nX, T.nY);
            }
            return false;
        // This pair ends the route with nothing drawn and no message, unlike the other pairs of
        // equal sides, which fail.
        case kDown: return true;
        default: return fail();
        }
    default:
        // An unplaced side cannot be routed.
        return fail();
    }
}

std::vector<LineSegment> OptionLine(std::uint8_t beginSide, const Rect& beginPanel, bool beginMastery,
                                    std::uint8_t endSide, const Rect& endPanel, bool endMastery,
                                    const std::string& lineName, std::string& error)
{
    std::vector<LineSegment> segments;
    stLINE_PATH current = GetLinePath(beginSide, beginPanel, beginMastery, kOptionLineWidth);
    const stLINE_PATH target = GetLinePath(endSide, endPanel, endMastery, kOptionLineWidth);
    for (int step = 0; step < kMaxRouteSteps; ++step) {
        if (CalcLinePath(current, target, kOptionLineWidth, segments, lineName, error))
            return segments;
    }
    // Reached when 16 steps did not join the points; the pieces drawn so far are still returned.
    LineError(lineName, error);
    return segments;
}

} // namespace skill_tree
