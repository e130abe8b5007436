// Intersection tests of segments, spheres and boxes against triangles, and of
// segments against spheres.
#include "engine/RtIntersection.h"

#include <algorithm>
#include <cmath>

namespace rtintersection_detail {
RwV3d sub(const RwV3d& a, const RwV3d& b)
{
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
RwV3d add(const RwV3d& a, const RwV3d& b)
{
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
RwV3d scale(const RwV3d& a, float s)
{
    return {a.x * s, a.y * s, a.z * s};
}
float dot(const RwV3d& a, const RwV3d& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
RwV3d cross(const RwV3d& a, const RwV3d& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
// Picks a component by number so that tests can loop over the axes; any index other than 0 or 1
// gives z.
float axis(const RwV3d& v, int i)
{
    return i == 0 ? v.x : (i == 1 ? v.y : v.z);
}

// The point of triangle abc nearest p, by its Voronoi regions.
RwV3d closestPoint(const RwV3d& p, const RwV3d& a, const RwV3d& b, const RwV3d& c)
{
    const RwV3d ab = sub(b, a), ac = sub(c, a), ap = sub(p, a);
    const float d1 = dot(ab, ap), d2 = dot(ac, ap);
    // Behind a along both edges, so the corner a itself is nearest. The tests for b and c work the
    // same way.
    if (d1 <= 0 && d2 <= 0)
        return a;
    const RwV3d bp = sub(p, b);
    const float d3 = dot(ab, bp), d4 = dot(ac, bp);
    if (d3 >= 0 && d4 <= d3)
        return b;
    // vc, vb and va are the unscaled weights of c, b and a. One that is not positive puts p on or
    // beyond the opposite edge. With a at the origin, b = (4,0,0), c = (0,4,0) and p = (1,-2,0),
    // d1 is 4, d3 is -12 and vc is -128, so the point lies 4 / 16 = 0.25 along ab, at (1,0,0).
    const float vc = d1 * d4 - d3 * d2;
    if (vc <= 0 && d1 >= 0 && d3 <= 0)
        return add(a, scale(ab, d1 / (d1 - d3)));
    const RwV3d cp = sub(p, c);
    const float d5 = dot(ab, cp), d6 = dot(ac, cp);
    if (d6 >= 0 && d5 <= d6)
        return c;
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0)
        return add(a, scale(ac, d2 / (d2 - d6)));
    const float va = d3 * d6 - d5 * d4;
    if (va <= 0 && (d4 - d3) >= 0 && (d5 - d6) >= 0)
        return add(b, scale(sub(c, b), (d4 - d3) / ((d4 - d3) + (d5 - d6))));
    // p lies over the face, and the weights are scaled to sum to 1. Their sum is the squared
    // length of the triangle's normal, so this needs a triangle with area;
    // RtIntersectionSphereTriangle turns the others away first.
    const float denom = 1.0f / (va + vb + vc);
    return add(a, add(scale(ab, vb * denom), scale(ac, vc * denom)));
}

// Gives two bits per axis, the lower for above sup and the higher for below inf: too high in y
// sets 4, too low in y sets 8. Zero means inside or on a face.
uint32_t outcode(const RwV3d& v, const RwBBox& box)
{
    uint32_t code = 0;
    for (int i = 0; i < 3; ++i) {
        if (axis(v, i) > axis(box.sup, i))
            code |= 1u << (2 * i);
        if (axis(v, i) < axis(box.inf, i))
            code |= 2u << (2 * i);
    }
    return code;
}
} // namespace rtintersection_detail

bool RtIntersectionLineTriangle(const RwV3d* lineStart, const RwV3d* lineDelta, const RwV3d* v0, const RwV3d* v1,
                                const RwV3d* v2, float* outDistance)
{
    using namespace rtintersection_detail;
    const RwV3d e1 = sub(*v1, *v0), e2 = sub(*v2, *v0);
    const RwV3d p = cross(*lineDelta, e2);
    const float det = dot(e1, p);
    // The determinant is positive only when the segment runs against the normal of v0, v1, v2, so
    // back faces, parallel segments and triangles without area stop here. The negated form turns
    // away NaN as well.
    if (!(det > 1e-8f))
        return false;
    // u, v and t stay multiplied by det, which puts off the division, so the tolerance is scaled
    // by det too. It lets a segment through a shared edge hit despite rounding.
    const float tol = 1e-5f * det;
    const RwV3d s = sub(*lineStart, *v0);
    const float u = dot(s, p);
    if (u < -tol || u > det + tol)
        return false;
    const RwV3d q = cross(s, e1);
    const float v = dot(*lineDelta, q);
    if (v < -tol || u + v > det + tol)
        return false;
    // The result is a fraction of lineDelta, not a length: det = 8 and t = 4 give 0.5, halfway
    // along. It is written before the range check, so use it only when the function returns true.
    const float t = dot(e2, q);
    *outDistance = t / det;
    return t >= -tol && t <= det + tol;
}

bool RtIntersectionSphereTriangle(const RwSphere* sphere, const RwV3d* v0, const RwV3d* v1, const RwV3d* v2,
                                  RpCollisionTriangle* outTriangle, float* outDistance)
{
    using namespace rtintersection_detail;
    const RwV3d& c = sphere->center;
    const float r = sphere->radius;
    // Cheap rejection: all three corners lie more than the radius beyond the centre, on the same
    // side along one axis.
    for (int i = 0; i < 3; ++i) {
        const float ci = axis(c, i);
        if (axis(*v0, i) - ci > r && axis(*v1, i) - ci > r && axis(*v2, i) - ci > r)
            return false;
        if (ci - axis(*v0, i) > r && ci - axis(*v1, i) > r && ci - axis(*v2, i) > r)
            return false;
    }
    RwV3d n = cross(sub(*v1, *v0), sub(*v2, *v0));
    const float length2 = dot(n, n);
    // A triangle without area has no normal to scale to unit length.
    if (!(length2 > 0))
        return false;
    n = scale(n, 1.0f / std::sqrt(length2));
    // Only the normal is filled in; point, index and vertices are left as they were. It is written
    // before the remaining tests, so it can change even when the result is false.
    outTriangle->normal = n;
    // Signed distance from the plane, negative when the centre is behind the face. Both sides can
    // hit, unlike in the segment test.
    const float d = dot(n, sub(c, *v0));
    if (d < -r || d > r)
        return false;
    *outDistance = d;
    // Being near the plane is not enough, as the sphere may pass beside the triangle. The nearest
    // point decides, and mere touching counts as a hit.
    const RwV3d nearest = closestPoint(c, *v0, *v1, *v2);
    const RwV3d gap = sub(nearest, c);
    return dot(gap, gap) <= r * r;
}

bool RtIntersectionBBoxTriangle(const RwBBox* box, const RwV3d* v0, const RwV3d* v1, const RwV3d* v2)
{
    using namespace rtintersection_detail;
    const uint32_t c0 = outcode(*v0, *box), c1 = outcode(*v1, *box), c2 = outcode(*v2, *box);
    if (c0 == 0 || c1 == 0 || c2 == 0)
        return true;
    // A shared bit means all three corners are beyond the same box face: codes 1, 5 and 1 share
    // bit 1. Without one, the triangle may still cut the box with every corner outside, so the
    // separating axes below are needed.
    if ((c0 & c1 & c2) != 0)
        return false;
    // Moving the box's centre to the origin makes its extent along any axis symmetric, from
    // -radius to radius.
    const RwV3d centre = scale(add(box->sup, box->inf), 0.5f);
    const RwV3d half = scale(sub(box->sup, box->inf), 0.5f);
    const RwV3d p[3] = {sub(*v0, centre), sub(*v1, centre), sub(*v2, centre)};
    const RwV3d edges[3] = {sub(p[1], p[0]), sub(p[2], p[1]), sub(p[0], p[2])};
    const RwV3d axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (const RwV3d& boxAxis : axes) {
        for (const RwV3d& edge : edges) {
            // Nine candidate axes, each triangle edge crossed with each box axis. An edge parallel
            // to the box axis gives a zero vector, for which all values are 0 and nothing is
            // rejected.
            const RwV3d a = cross(edge, boxAxis);
            const float q0 = dot(p[0], a), q1 = dot(p[1], a), q2 = dot(p[2], a);
            const float lo = std::min({q0, q1, q2}), hi = std::max({q0, q1, q2});
            const float radius = half.x * std::fabs(a.x) + half.y * std::fabs(a.y) + half.z * std::fabs(a.z);
            if (lo > radius || hi < -radius)
                return false;
        }
    }
    const RwV3d n = cross(edges[0], sub(p[2], p[0]));
    const float d = dot(n, p[0]);
    // The box corner farthest along the normal; the opposite corner is its negative. The plane
    // cuts the box only if its offset d lies between the two.
    const RwV3d most{n.x >= 0 ? half.x : -half.x, n.y >= 0 ? half.y : -half.y, n.z >= 0 ? half.z : -half.z};
    const float hi = dot(n, most), lo = -hi;
    return d >= lo && d <= hi;
}

bool RtLineSphereIntersectionTest(const RwLine* line, const RwSphere* sphere, float* outDistance)
{
    using namespace rtintersection_detail;
    RwV3d dir = sub(line->end, line->start);
    const float length = std::sqrt(dot(dir, dir));
    // A line without length has no direction, so it misses even when it starts inside the sphere.
    if (!(length > 0))
        return false;
    dir = scale(dir, 1.0f / length);
    const RwV3d w = sub(sphere->center, line->start);
    const float w2 = dot(w, w);
    // By Pythagoras, w2 - proj * proj is the squared distance from the centre to the line. From
    // the origin to (2,0,0), with centre (10,1,0) and radius 2, w2 is 101 and proj is 10; the
    // difference 1 is below 4, so it hits and outDistance is 20.
    const float proj = dot(w, dir);
    // Only where the line starts and which way it runs matter: a sphere past
    // the end is met too (the forward skill area reaches beyond its target).
    if (w2 > sphere->radius * sphere->radius && (proj < 0 || w2 - proj * proj > sphere->radius * sphere->radius))
        return false;
    *outDistance = length * proj;
    return true;
}
