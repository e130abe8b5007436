/*
 * Tells whether a point lies in a circle or rectangle on the x/z plane, and whether a straight
 * move enters, leaves or passes through it. The script picks the shape with crt, and only that
 * shape's coordinates are read and written. ColCheck filters the kind of crossing through the bits
 * of cct, while InCheck does not look at cct. A shape with a coordinate at FLT_MAX counts as
 * unset, and both checks answer false for it.
 */
#include "VyrShared/VyrTrigger/events/VyrTSColRgn.h"

#include <cmath>
#include <utility>

#include "QelLib/Shared/QelTrigger/QelTSScrFormat.h"

constinit const CQelTSRTTI CVyrTSColRgn::s_RTTI("CVyrTSColRgn", &CQelTSEvent::s_RTTI);

namespace vyrts_colrgn_detail {
struct sPOINT {
    float x, z;
};

// The side of Q against the edge A to B: positive on its left.
float Side(sPOINT a, sPOINT b, sPOINT q)
{
    // With A (0,0) and B (2,0), Q (1,1) gives 2 * 1 - 0 * 1 = 2 and Q (1,-1) gives -2.
    return (b.x - a.x) * (q.z - a.z) - (b.z - a.z) * (q.x - a.x);
}

// k must be 0 to 3. The corners have to follow the outline, since callers join each to the next
// and 3 to 0.
sPOINT Corner(const CVyrTSColRgn::sRectangleData& rect, int k)
{
    const float xs[4] = {rect.x0, rect.x1, rect.x2, rect.x3};
    const float zs[4] = {rect.z0, rect.z1, rect.z2, rect.z3};
    return sPOINT{xs[k], zs[k]};
}
} // namespace vyrts_colrgn_detail

using namespace vyrts_colrgn_detail;

void CVyrTSColRgn::ApplyScriptDataForScript(const CQelTSScrProperty& properties)
{
    QelTSRead(properties, "widx", widx);
    QelTSRead(properties, "cct", cct);
    QelTSRead(properties, "crt", crt);
    auto read = [&](const char* name, float& field) {
        // A coordinate that could not be read is reset to FLT_MAX, so a half-given shape is
        // treated as unset instead of mixing with older values.
        if (!QelTSRead(properties, name, field))
            field = FLT_MAX;
    };
    if (crt == REGION_RECTANGLE) {
        read("x0", rect.x0), read("z0", rect.z0), read("x1", rect.x1), read("z1", rect.z1);
        read("x2", rect.x2), read("z2", rect.z2), read("x3", rect.x3), read("z3", rect.z3);
    } else if (crt == REGION_CIRCLE) {
        read("x", circle.x), read("z", circle.z), read("r", circle.r);
    }
}

void CVyrTSColRgn::TakeScriptDataForScript(CQelTSScrProperty& properties)
{
    QelTSWrite(properties, "widx", widx);
    QelTSWrite(properties, "cct", cct);
    QelTSWrite(properties, "crt", crt);
    if (crt == REGION_RECTANGLE) {
        for (auto [name, value] : {std::pair{"x0", rect.x0},
                                   {"z0", rect.z0},
                                   {"x1", rect.x1},
                                   {"z1", rect.z1},
                                   {"x2", rect.x2},
                                   {"z2", rect.z2},
                                   {"x3", rect.x3},
                                   {"z3", rect.z3}})
            QelTSWrite(properties, name, value);
    } else if (crt == REGION_CIRCLE) {
        QelTSWrite(properties, "x", circle.x);
        QelTSWrite(properties, "z", circle.z);
        QelTSWrite(properties, "r", circle.r);
    }
}

bool CVyrTSColRgn::IsCircleSet() const
{
    return circle.x != FLT_MAX && circle.z != FLT_MAX && circle.r != FLT_MAX;
}

bool CVyrTSColRgn::IsRectangleSet() const
{
    for (float value : {rect.x0, rect.x1, rect.x2, rect.x3, rect.z0, rect.z1, rect.z2, rect.z3}) {
        if (value == FLT_MAX)
            return false;
    }
    return true;
}

// Needs a convex outline. For the square (0,0), (2,0), (2,2), (0,2) the point (1,1) gets 2 from
// the closing edge and 2 from each other edge, so it is inside; (3,1) gets 6 from the closing edge
// but -2 from edge 1 to 2, so it is not.
bool CVyrTSColRgn::IsInRectangle(float x, float z, const sRectangleData& rect)
{
    const sPOINT q{x, z};
    // The closing edge tells the winding; a point on an edge is inside.
    const bool counterClockwise = Side(Corner(rect, 3), Corner(rect, 0), q) > 0;
    for (int k = 0; k < 3; ++k) {
        const float side = Side(Corner(rect, k), Corner(rect, k + 1), q);
        if (counterClockwise ? side < 0 : side > 0)
            return false;
    }
    return true;
}

bool CVyrTSColRgn::InCheck(float x, float z) const
{
    if (crt == REGION_CIRCLE && IsCircleSet()) {
        const float dx = x - circle.x;
        const float dz = z - circle.z;
        // Comparing squares saves the root. A point right on the circle is inside, which matches
        // the test in ColCheck.
        return dx * dx + dz * dz <= circle.r * circle.r;
    }
    if (crt == REGION_RECTANGLE && IsRectangleSet())
        return IsInRectangle(x, z, rect);
    return false;
}

// Only the two ends of the move and the straight line between them count. A move that stays inside
// gives false whatever cct holds.
bool CVyrTSColRgn::ColCheck(float x0, float z0, float x1, float z1) const
{
    if (crt == REGION_RECTANGLE && IsRectangleSet())
        return (ColCheck_Retangle(x0, z0, x1, z1) & cct) != 0;
    if (crt != REGION_CIRCLE || !IsCircleSet())
        return false;
    const float r2 = circle.r * circle.r;
    auto outside = [&](float x, float z) {
        const float dx = x - circle.x;
        const float dz = z - circle.z;
        return r2 < dx * dx + dz * dz;
    };
    const bool beginOut = outside(x0, z0);
    const bool endOut = outside(x1, z1);
    if (!beginOut && !endOut)
        return false;
    if (beginOut && !endOut)
        return (cct & COL_CHECK_ENTER) != 0;
    if (!beginOut && endOut)
        return (cct & COL_CHECK_LEAVE) != 0;
    // Both outside: through when the centre's foot lies on the move within r.
    const float mx = x1 - x0;
    const float mz = z1 - z0;
    const float length = std::sqrt(mx * mx + mz * mz);
    // A move of no length cannot pass through, and it would divide by zero below.
    if (length == 0.0f)
        return false;
    const float cx = circle.x - x0;
    const float cz = circle.z - z0;
    // For a circle at (0,0) with r 5 and a move from (-10,3) to (10,3), along is 200 / 20 = 10,
    // within the length of 20. The squared distance to the line is 109 - 100 = 9, not above 25, so
    // the move goes through.
    const float along = (mx * cx + mz * cz) / length;
    const bool through = along >= 0.0f && along <= length && cx * cx + cz * cz - along * along <= r2;
    return through && (cct & COL_CHECK_THROUGH) != 0;
}

// Returns one crossing bit or 0 and leaves the test against cct to ColCheck. The edges are
// searched only when both ends are outside.
std::uint32_t CVyrTSColRgn::ColCheck_Retangle(float x0, float z0, float x1, float z1) const
{
    const bool beginIn = IsInRectangle(x0, z0, rect);
    const bool endIn = IsInRectangle(x1, z1, rect);
    if (beginIn && endIn)
        return 0;
    if (!beginIn && endIn)
        return COL_CHECK_ENTER;
    if (beginIn && !endIn)
        return COL_CHECK_LEAVE;
    if (x0 == x1 && z0 == z1)
        return 0;
    const float mx = x1 - x0;
    const float mz = z1 - z0;
    const float length = std::sqrt(mx * mx + mz * mz);
    const float ux = mx / length;
    const float uz = mz / length;
    auto side = [&](sPOINT a) { return ux * (a.z - z0) - uz * (a.x - x0); };
    auto along = [&](sPOINT a) { return ux * (a.x - x0) + uz * (a.z - z0); };
    // The closing edge first, then around the outline.
    const int edges[4][2] = {{3, 0}, {0, 1}, {1, 2}, {2, 3}};
    for (const auto& edge : edges) {
        const sPOINT a = Corner(rect, edge[0]);
        const sPOINT b = Corner(rect, edge[1]);
        // Two corners on the same spot form an edge of no length, which has nothing to cross.
        if (a.x == b.x && a.z == b.z)
            continue;
        const float sa = side(a);
        const float sb = side(b);
        // Only an edge with its ends on different sides of the move's line can be crossed. This
        // also keeps sb - sa from being zero below.
        if (!((sa < 0) != (sb < 0)))
            continue;
        // t is how far along the move the edge is met. For the square (0,0) to (2,2) and a move
        // from (-1,1) to (3,1), the closing edge has sides 1 and -1 and both its ends lie at 1, so
        // t is 1, within the length of 4.
        const float t = along(b) + sb * (along(a) - along(b)) / (sb - sa);
        if (t >= 0.0f && t <= length)
            return COL_CHECK_THROUGH;
    }
    return 0;
}
