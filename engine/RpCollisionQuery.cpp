// Collision queries. Lines walk the world's partition and the collision
// trees in the order the segment meets them; spheres and boxes walk them by
// overlap, and tree regions inside a sphere's or box's inner box are
// reported whole. Atomics are met once per query through their stamps.
// Nothing is allocated: stacks and triangle records are locals.
#include "engine/RpCollisionQuery.h"

#include <algorithm>
#include <cmath>

#include "engine/RpAtomic.h"
#include "engine/RpCollision.h"
#include "engine/RpGeometry.h"
#include "engine/RpWorld.h"
#include "engine/RpWorldObject.h"
#include "engine/RwFrame.h"
#include "engine/RwMatrixOps.h"
#include "engine/RwVectorOps.h"

namespace rpcollisionquery_detail {
enum class Shape { Line, Sphere, Box };

// The shape a query tests, already in the space of what it tests.
struct Probe {
    // Selects which of the members below counts; the callers zero the rest.
    Shape shape;
    RwLine line;
    RwSphere sphere;
    RwBBox box;
};

// The triangles of a geometry, a sector, or an atomic between two morph targets.
struct Triangles {
    const RpTriangle* triangles;
    RwV3d* vertices;
    int32_t count;
    // Null unless the triangles lie between two morph targets. Then `factor` blends from
    // `vertices` at 0 to these at 1.
    const RwV3d* endVertices = nullptr;
    float factor = 0;
};

// Where triangle hits go.
struct Sink {
    RpIntersection* intersection;
    // One callback is set and the other null: world queries fill worldCallBack, geometry and
    // atomic queries this one.
    RpIntersectionCallBackGeometryTriangle geometryCallBack;
    RpIntersectionCallBackWorldTriangle worldCallBack;
    RpWorldSector* sector;
    void* data;
    // Set once a callback returns null; the loops over slots, tree nodes and sectors look at it
    // and end the query.
    bool stopped = false;
};

// A walk pops one entry and pushes at most two, so a tree nested d splits deep needs d + 1
// entries: 33 for the depth of 32 that PortCollTreeValid allows.
constexpr int kTreeStack = 33;
constexpr int kBspStack = 64;
// Half side of the inner cube for a sphere of radius 1. Its corners lie at 0.57 * sqrt(3), about
// 0.987, so the cube stays within the sphere. From about 0.578 on, triangles outside the sphere
// could be reported untested.
constexpr float kInnerSphere = 0.57f;

// An axis other than 0 or 1 reads z, so an odd axis code cannot index out of range.
float axisOf(const RwV3d& v, int axis)
{
    return axis == 0 ? v.x : axis == 1 ? v.y : v.z;
}

float& axisRef(RwV3d& v, int axis)
{
    return axis == 0 ? v.x : axis == 1 ? v.y : v.z;
}

RwV3d sub(const RwV3d& a, const RwV3d& b)
{
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

float dot(const RwV3d& a, const RwV3d& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// Cross product of the two edges from a, so swapping b and c flips the result: (0,0,0), (1,0,0),
// (0,1,0) gives (0,0,1). A triangle without area keeps a zero normal, as there is no length to
// divide by.
RwV3d unitNormal(const RwV3d& a, const RwV3d& b, const RwV3d& c)
{
    const RwV3d e1 = sub(b, a), e2 = sub(c, a);
    RwV3d n{e1.y * e2.z - e1.z * e2.y, e1.z * e2.x - e1.x * e2.z, e1.x * e2.y - e1.y * e2.x};
    const float length2 = dot(n, n);
    if (length2 > 0) {
        const float inverse = 1.0f / std::sqrt(length2);
        n = {n.x * inverse, n.y * inverse, n.z * inverse};
    }
    return n;
}

RwBBox boxAround(const RwSphere& s)
{
    return RwBBox{{s.center.x + s.radius, s.center.y + s.radius, s.center.z + s.radius},
                  {s.center.x - s.radius, s.center.y - s.radius, s.center.z - s.radius}};
}

// Adds up the squared gaps between the centre and the box, axis by axis; an axis on which the
// centre lies within the box adds nothing. With the centre 2 beyond one face and radius 2, 4 <= 4
// holds, so touching counts. Radius 0 makes it a point-in-box test.
bool sphereTouchesBox(const RwSphere& s, const RwBBox& box)
{
    float gap2 = 0;
    for (int a = 0; a < 3; ++a) {
        const float c = axisOf(s.center, a);
        const float below = axisOf(box.inf, a) - c, above = c - axisOf(box.sup, a);
        if (below > 0)
            gap2 += below * below;
        else if (above > 0)
            gap2 += above * above;
    }
    return gap2 <= s.radius * s.radius;
}

// One axis with a gap is enough to rule out an overlap; boxes that share just a face still count
// as overlapping.
bool boxesOverlap(const RwBBox& a, const RwBBox& b)
{
    for (int k = 0; k < 3; ++k)
        if (axisOf(a.inf, k) > axisOf(b.sup, k) || axisOf(a.sup, k) < axisOf(b.inf, k))
            return false;
    return true;
}

// The three corners of a triangle; for an atomic between morph targets,
// interpolated into `scratch`.
void corners(const Triangles& t, int32_t index, RwV3d* scratch, RwV3d* out[3])
{
    const RpTriangle& tri = t.triangles[index];
    for (int k = 0; k < 3; ++k) {
        RwV3d* v = &t.vertices[tri.vertIndex[k]];
        if (t.endVertices != nullptr) {
            const RwV3d& e = t.endVertices[tri.vertIndex[k]];
            // Between x = 4 and x = 8 a factor of 0.25 gives 5.
            scratch[k] = {v->x + (e.x - v->x) * t.factor, v->y + (e.y - v->y) * t.factor,
                          v->z + (e.z - v->z) * t.factor};
            // The corner now points into the caller's scratch array, so it lives only as long as
            // that array does.
            v = &scratch[k];
        }
        out[k] = v;
    }
}

RwBBox probeBox(const Probe& p)
{
    if (p.shape == Shape::Sphere)
        return boxAround(p.sphere);
    if (p.shape == Shape::Box)
        return p.box;
    // The ends can come in either order, so the corners are taken per axis.
    const RwV3d &a = p.line.start, &b = p.line.end;
    return RwBBox{{std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)},
                  {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)}};
}

RwBBox widened(RwBBox box)
{
    for (int k = 0; k < 3; ++k) {
        // The margin grows with the coordinates, as float rounding does: a span from -4 to 9
        // widens by 0.001 * (1 + 9) = 0.01 on both sides. The added 1 keeps a margin near the
        // origin.
        const float margin = 1e-3f * (1.0f + std::max(std::fabs(axisOf(box.sup, k)), std::fabs(axisOf(box.inf, k))));
        axisRef(box.sup, k) += margin;
        axisRef(box.inf, k) -= margin;
    }
    return box;
}

bool triangleMayMeet(const Triangles& t, int32_t index, const RwBBox& reach)
{
    // `vertices` holds the start pose alone, which cannot rule out a triangle that has moved
    // towards the other morph target.
    if (t.endVertices != nullptr)
        return true;
    const RpTriangle& tri = t.triangles[index];
    const RwV3d &a = t.vertices[tri.vertIndex[0]], &b = t.vertices[tri.vertIndex[1]], &c = t.vertices[tri.vertIndex[2]];
    // The exact tests take points a little outside the triangle (a 1e-5 share of
    // its edges), so the triangle's box grows by its own extent's share as well.
    auto misses = [](float p, float q, float r, float low, float high) {
        const float slack = 2e-5f * (std::max({p, q, r}) - std::min({p, q, r}));
        low -= slack;
        high += slack;
        // Ruled out only when all three corners lie beyond the same side. A triangle that
        // straddles the range goes on to the exact test, so this filter can cost work but not a
        // hit.
        return (p > high && q > high && r > high) || (p < low && q < low && r < low);
    };
    return !misses(a.x, b.x, c.x, reach.inf.x, reach.sup.x) && !misses(a.z, b.z, c.z, reach.inf.z, reach.sup.z) &&
           !misses(a.y, b.y, c.y, reach.inf.y, reach.sup.y);
}

// Passes a hit to whichever callback is set. The record is a local, and the corners of a morphing
// triangle are locals of the caller, so a callback has to copy what it wants to keep.
void report(Sink& sink, int32_t index, RwV3d* const v[3], float distance, const RwV3d* normal)
{
    RpCollisionTriangle triangle{};
    triangle.index = index;
    for (int k = 0; k < 3; ++k)
        triangle.vertices[k] = v[k];
    // A corner of the triangle, which lies on its plane; it is not the point of contact.
    triangle.point = *v[0];
    triangle.normal = normal ? *normal : unitNormal(*v[0], *v[1], *v[2]);
    const bool goOn =
        sink.worldCallBack
            ? sink.worldCallBack(sink.intersection, sink.sector, &triangle, distance, sink.data) != nullptr
            : sink.geometryCallBack(sink.intersection, &triangle, distance, sink.data) != nullptr;
    sink.stopped = !goOn;
}

void testTriangle(Sink& sink, const Triangles& t, const Probe& p, int32_t index)
{
    RwV3d scratch[3];
    RwV3d* v[3];
    corners(t, index, scratch, v);
    float distance = 0;
    if (p.shape == Shape::Line) {
        // The line test takes a start and an offset, not two end points.
        const RwV3d delta = sub(p.line.end, p.line.start);
        if (RtIntersectionLineTriangle(&p.line.start, &delta, v[0], v[1], v[2], &distance))
            report(sink, index, v, distance, nullptr);
    } else if (p.shape == Shape::Sphere) {
        RpCollisionTriangle plane{};
        // The distance is passed on in radii. A probe of radius 0 keeps the raw value, as it
        // cannot be divided by.
        if (RtIntersectionSphereTriangle(&p.sphere, v[0], v[1], v[2], &plane, &distance))
            report(sink, index, v, p.sphere.radius > 0 ? distance / p.sphere.radius : distance, &plane.normal);
    } else if (RtIntersectionBBoxTriangle(&p.box, v[0], v[1], v[2])) {
        report(sink, index, v, 0.0f, nullptr);
    }
}

// A triangle inside the inner box: reported with its plane distance, untested.
void reportUntested(Sink& sink, const Triangles& t, const Probe& p, int32_t index)
{
    RwV3d scratch[3];
    RwV3d* v[3];
    corners(t, index, scratch, v);
    const RwV3d normal = unitNormal(*v[0], *v[1], *v[2]);
    float distance = 0;
    if (p.shape == Shape::Sphere) {
        // Signed distance from the triangle's plane, positive on the side that the normal points
        // to: 1.5 in front with radius 3 is reported as 0.5. Box probes keep 0.
        distance = dot(sub(p.sphere.center, *v[0]), normal);
        if (p.sphere.radius > 0)
            distance /= p.sphere.radius;
    }
    report(sink, index, v, distance, &normal);
}

// Without a map, slot numbers are the triangle numbers themselves.
int32_t slotTriangle(const RpCollTree* tree, uint32_t slot)
{
    return tree->map ? tree->map[slot] : int32_t(slot);
}

void testSlots(Sink& sink, const Triangles& t, const Probe& p, const RpCollTree* tree, uint32_t first, uint32_t end,
               bool tested)
{
    // `end` is excluded, and the stop flag is looked at before each triangle, so no callback
    // follows one that returned null.
    for (uint32_t s = first; s < end && !sink.stopped; ++s) {
        const int32_t index = slotTriangle(tree, s);
        // Skips a slot whose triangle the object does not have, before the index reaches the
        // triangle array.
        if (index >= t.count)
            continue;
        if (tested)
            testTriangle(sink, t, p, index);
        else
            reportUntested(sink, t, p, index);
    }
}

// The children a segment over [t0, t1] reaches at a plane of left value L
// and right value R, in the order it meets them.
struct LineVisit {
    bool left;
    float t0, t1;
};
// The left child holds coordinates up to L and the right one those from R on; the two may overlap
// or leave a gap. For a segment from 0 to 10 with L = 6 and R = 4, the left child is visited over
// [0, 0.6] and the right over [0.4, 1], each a tolerance wider. Returns 1 or 2, the number of
// visits filled in.
int splitLine(const RwLine& line, int axis, float L, float R, float t0, float t1, LineVisit out[2])
{
    const float s = axisOf(line.start, axis), d = axisOf(line.end, axis) - s;
    // With d at 0 the slope is 0 too, so the clipping terms below vanish and t0 and t1 stay as
    // they are.
    const float r = d != 0 ? 1.0f / d : 0.0f;
    // Scaled to the coordinates, so that rounding does not lose a child whose plane the segment
    // just touches.
    const float e = 1e-6f * std::max(std::fabs(s), std::fabs(axisOf(line.end, axis)));
    const float p0 = s + t0 * d, p1 = s + t1 * d;
    if (d > 0) {
        if (p1 < R - e) {
            out[0] = {true, t0, t1};
            return 1;
        }
        if (p0 > L + e) {
            out[0] = {false, t0, t1};
            return 1;
        }
        // t1 moves back to where the segment leaves the left range, and for the next visit t0
        // moves up to where it enters the right one.
        out[0] = {true, t0, L + e < p1 ? t1 + r * (L + e - p1) : t1};
        out[1] = {false, p0 < R - e ? t0 + r * (R - e - p0) : t0, t1};
        return 2;
    }
    // The segment runs down the axis from here on, so the right child comes first. A segment
    // parallel to the plane also lands here, with p0 equal to p1: past L it goes right, short of R
    // left, and otherwise to both with its range unchanged.
    if (p1 > L + e) {
        out[0] = {false, t0, t1};
        return 1;
    }
    if (p0 < R - e) {
        out[0] = {true, t0, t1};
        return 1;
    }
    out[0] = {false, t0, p1 < R - e ? t1 + r * (R - e - p1) : t1};
    out[1] = {true, L + e < p0 ? t0 + r * (L + e - p0) : t0, t1};
    return 2;
}

// The segment clipped to the tree's box widened by e per axis: false when it misses.
bool clipToBox(const RwLine& line, const RwBBox& box, float* t0, float* t1)
{
    *t0 = 0;
    *t1 = 1;
    // Narrows [t0, t1] axis by axis to the part between the box's two faces. Starting at -5 with
    // length 10 and faces at 0 and 2, that part is 0.5 to 0.7. Once t0 passes t1, no point lies
    // between all the faces.
    for (int axis = 0; axis < 3; ++axis) {
        const float s = axisOf(line.start, axis), d = axisOf(line.end, axis) - s;
        const float e = 1e-6f * std::max(std::fabs(s), std::fabs(axisOf(line.end, axis)));
        const float lo = axisOf(box.inf, axis) - e, hi = axisOf(box.sup, axis) + e;
        // A parallel segment has no crossing to compute: it lies between the faces for its whole
        // length or misses the box.
        if (d == 0) {
            if (s < lo || s > hi)
                return false;
            continue;
        }
        float a = (lo - s) / d, b = (hi - s) / d;
        // A segment running down the axis meets the upper face first.
        if (a > b)
            std::swap(a, b);
        *t0 = std::max(*t0, a);
        *t1 = std::min(*t1, b);
        if (*t0 > *t1)
            return false;
    }
    return true;
}

int splitAxis(const RpCollTreeSplit& split)
{
    // Drops the two low bits, which the axis does not use: type 5 gives 5 >> 2 = 1, the y axis.
    return (split.leftNode.type >> 2) & 3;
}

// Depth first, with each child limited to the part of the segment that reaches it. Nearer children
// come first, but their ranges can overlap and a leaf is tested in slot order, so a callback that
// wants the nearest hit has to compare distances.
void walkTreeLine(Sink& sink, const Triangles& t, const Probe& p, const RpCollTree* tree, float t0, float t1)
{
    // `splits` is null in such a tree, so its slots are tested as one leaf.
    if (tree->numSplits == 0) {
        testSlots(sink, t, p, tree, 0, tree->numTriangles, true);
        return;
    }
    struct Entry {
        const RpCollTreeHalf* half; // null: the root split
        float t0, t1;
    };
    Entry stack[kTreeStack];
    int top = 0;
    stack[top++] = {nullptr, t0, t1};
    while (top > 0 && !sink.stopped) {
        const Entry e = stack[--top];
        if (e.half != nullptr && e.half->child != rpCOLLTREECHILDISSPLIT) {
            testSlots(sink, t, p, tree, e.half->index, e.half->index + e.half->child, true);
            continue;
        }
        const RpCollTreeSplit& split = tree->splits[e.half ? e.half->index : 0];
        LineVisit visits[2];
        const int n =
            splitLine(p.line, splitAxis(split), split.leftNode.value, split.rightNode.value, e.t0, e.t1, visits);
        // Keeps the pushes inside the array. A tree that PortCollTreeValid accepts does not reach
        // this limit.
        if (top + n > kTreeStack)
            continue;
        // Pushed in reverse, so that the child met first is popped first.
        for (int i = n - 1; i >= 0; --i)
            stack[top++] = {visits[i].left ? &split.leftNode : &split.rightNode, visits[i].t0, visits[i].t1};
    }
}

// The slots under a half: trees keep every subtree's slots contiguous.
void slotRange(const RpCollTree* tree, const RpCollTreeHalf* half, uint32_t* first, uint32_t* end)
{
    // The leftmost leaf gives the first slot and the rightmost leaf the end. Under a split with
    // leaves at slots 4 to 6 and 7 to 8 the range is [4, 9). For a leaf both descents stop at
    // once. `guard` bounds them should the links not end.
    const RpCollTreeHalf* low = half;
    for (int guard = 0; low->child == rpCOLLTREECHILDISSPLIT && guard < kTreeStack; ++guard)
        low = &tree->splits[low->index].leftNode;
    const RpCollTreeHalf* high = half;
    for (int guard = 0; high->child == rpCOLLTREECHILDISSPLIT && guard < kTreeStack; ++guard)
        high = &tree->splits[high->index].rightNode;
    *first = low->child == rpCOLLTREECHILDISSPLIT ? 0 : low->index;
    *end = high->child == rpCOLLTREECHILDISSPLIT ? 0 : uint32_t(high->index) + high->child;
}

// Follows the regions that the outer box reaches and keeps track of the sides on which a region
// may still stick out of the inner box. A region with no such side left is reported without tests.
// For a box probe the inner and outer boxes are the same.
void walkTreeVolume(Sink& sink, const Triangles& t, const Probe& p, const RpCollTree* tree)
{
    const RwBBox outer = p.shape == Shape::Box ? p.box : boxAround(p.sphere);
    const RwBBox inner =
        p.shape == Shape::Box ? p.box : boxAround(RwSphere{p.sphere.center, kInnerSphere * p.sphere.radius});
    // Two bits per axis: the lower for sticking out below the inner box, the upper for sticking
    // out above it. The y axis uses 4 and 8; 0 means wholly inside.
    uint32_t bits = 0;
    for (int a = 0; a < 3; ++a) {
        if (axisOf(tree->box.inf, a) < axisOf(inner.inf, a))
            bits |= 1u << (2 * a);
        if (axisOf(inner.sup, a) < axisOf(tree->box.sup, a))
            bits |= 2u << (2 * a);
    }
    if (tree->numSplits == 0) {
        testSlots(sink, t, p, tree, 0, tree->numTriangles, bits != 0);
        return;
    }
    struct Entry {
        const RpCollTreeHalf* half;
        uint32_t bits;
    };
    Entry stack[kTreeStack];
    int top = 0;
    stack[top++] = {nullptr, bits};
    while (top > 0 && !sink.stopped) {
        const Entry e = stack[--top];
        // `half` is null for the root, so even a tree wholly inside opens its root once; the
        // children inherit 0 and are then taken whole.
        if (e.half != nullptr && (e.half->child != rpCOLLTREECHILDISSPLIT || e.bits == 0)) {
            uint32_t first = 0, end = 0;
            slotRange(tree, e.half, &first, &end);
            testSlots(sink, t, p, tree, first, end, e.bits != 0);
            continue;
        }
        const RpCollTreeSplit& split = tree->splits[e.half ? e.half->index : 0];
        const int axis = splitAxis(split);
        const float L = split.leftNode.value, R = split.rightNode.value;
        // Both can be false, when the shape lies in the gap between L and R; nothing is pushed
        // then.
        const bool right = R <= axisOf(outer.sup, axis), left = L >= axisOf(outer.inf, axis);
        Entry l{&split.leftNode, e.bits}, r{&split.rightNode, e.bits};
        // The left child ends at L, so with L at or below the inner box's upper side it cannot
        // stick out there; the same goes for R and the lower side. When one child alone is
        // reached, its bits stay as they are, which costs some tests but loses no triangle.
        if (left && right) {
            if (L <= axisOf(inner.sup, axis))
                l.bits &= ~(2u << (2 * axis));
            if (R >= axisOf(inner.inf, axis))
                r.bits &= ~(1u << (2 * axis));
        }
        if (top + 2 > kTreeStack)
            continue;
        // The right child goes in first, so the left one is popped first.
        if (right)
            stack[top++] = r;
        if (left)
            stack[top++] = l;
    }
}

// Every triangle `p` touches, through the tree when there is one; a line
// over the tree starts with [t0, t1] (clipped to the box when `clip`).
void queryTriangles(Sink& sink, const Triangles& t, const Probe& p, const RpCollTree* tree, float t0, float t1,
                    bool clip)
{
    if (tree == nullptr) {
        // A geometry without a tree (a terrain sector) is walked whole, every frame for the camera: a
        // triangle whose box misses the probe's (a little wider than the exact tests' tolerance) is
        // skipped before them.
        const RwBBox reach = widened(probeBox(p));
        for (int32_t i = 0; i < t.count && !sink.stopped; ++i)
            if (triangleMayMeet(t, i, reach))
                testTriangle(sink, t, p, i);
        return;
    }
    // Sector walks pass in the range that bspLine has already narrowed and do not clip; geometry
    // queries start from [0, 1] and clip to the tree's box.
    if (p.shape == Shape::Line) {
        if (!clip || clipToBox(p.line, tree->box, &t0, &t1))
            walkTreeLine(sink, t, p, tree, t0, t1);
        return;
    }
    // Refused up front, because the walk compares split values alone and would reach leaves even
    // for a shape far from the tree's box.
    if (p.shape == Shape::Box && !boxesOverlap(p.box, tree->box))
        return;
    if (p.shape == Shape::Sphere &&
        (!sphereTouchesBox(p.sphere, tree->box) || !boxesOverlap(boxAround(p.sphere), tree->box)))
        return;
    walkTreeVolume(sink, t, p, tree);
}

// World sectors a box reaches, depth first, left before right.
template <typename Visit>
void bspBox(RpSector* root, const RwBBox& box, Visit visit)
{
    RpSector* stack[kBspStack];
    int top = 0;
    RpSector* sector = root;
    while (sector != nullptr) {
        // The kind of sector has to be known before the cast, since both kinds are handled through
        // the same pointer type.
        if (rpSectorIsAtomic(sector)) {
            // False from `visit` ends the whole walk, not just this branch.
            if (!visit(reinterpret_cast<RpWorldSector*>(sector)))
                return;
            sector = top > 0 ? stack[--top] : nullptr;
            continue;
        }
        auto* plane = reinterpret_cast<RpPlaneSector*>(sector);
        // The plane's type counts in fours: 0, 4 and 8 become axes 0, 1 and 2.
        const int axis = plane->type / 4;
        const bool right = plane->rightValue <= axisOf(box.sup, axis);
        const bool left = plane->leftValue >= axisOf(box.inf, axis);
        // Only a second branch needs the stack, as the left one is followed directly. The size
        // test keeps the write within the array.
        if (left && right && top < kBspStack)
            stack[top++] = plane->rightSubTree;
        // If the box lies between the two plane values it reaches neither side, and the walk goes
        // on with the last branch put aside.
        sector = left ? plane->leftSubTree : right ? plane->rightSubTree : (top > 0 ? stack[--top] : nullptr);
    }
}

// World sectors a segment reaches, in the order it meets them.
template <typename Visit>
void bspLine(RpSector* root, const RwLine& line, Visit visit)
{
    struct Entry {
        RpSector* sector;
        float t0, t1;
    };
    Entry stack[kBspStack];
    int top = 0;
    if (root != nullptr)
        stack[top++] = {root, 0.0f, 1.0f};
    while (top > 0) {
        const Entry e = stack[--top];
        if (rpSectorIsAtomic(e.sector)) {
            // The visitor also gets the part of the segment that lies in this sector, so its tree
            // is walked over that part alone.
            if (!visit(reinterpret_cast<RpWorldSector*>(e.sector), e.t0, e.t1))
                return;
            continue;
        }
        auto* plane = reinterpret_cast<RpPlaneSector*>(e.sector);
        LineVisit visits[2];
        const int n = splitLine(line, plane->type / 4, plane->leftValue, plane->rightValue, e.t0, e.t1, visits);
        if (top + n > kBspStack)
            continue;
        // In reverse, as in walkTreeLine, so sectors come out in the order the segment meets them.
        for (int i = n - 1; i >= 0; --i)
            stack[top++] = {visits[i].left ? plane->leftSubTree : plane->rightSubTree, visits[i].t0, visits[i].t1};
    }
}

// Sectors a sphere reaches: by its box, then each cell against the sphere.
template <typename Visit>
void bspSphere(RpSector* root, const RwSphere& sphere, Visit visit)
{
    // The sphere's box can reach cells at its corners that the sphere itself misses. For those the
    // lambda answers true, meaning carry on, without calling `visit`.
    bspBox(root, boxAround(sphere),
           [&](RpWorldSector* sector) { return !sphereTouchesBox(sphere, sector->boundingBox) || visit(sector); });
}

// Copies the intersection's shape into the probe, or gives false for a type the caller cannot use.
// Atomic queries take a point as a sphere of radius 0; triangle queries refuse points.
bool probeOf(const RpIntersection* i, bool pointAsSphere, Probe* p)
{
    switch (i->type) {
    case rpINTERSECTLINE:
        p->shape = Shape::Line;
        p->line = i->t.line;
        return true;
    case rpINTERSECTPOINT:
        if (!pointAsSphere)
            return false;
        p->shape = Shape::Sphere;
        p->sphere = RwSphere{i->t.point, 0};
        return true;
    case rpINTERSECTSPHERE:
        p->shape = Shape::Sphere;
        p->sphere = i->t.sphere;
        return true;
    case rpINTERSECTBOX:
        p->shape = Shape::Box;
        p->box = i->t.box;
        return true;
    case rpINTERSECTATOMIC:
        if (i->t.object == nullptr)
            return false;
        p->shape = Shape::Sphere;
        // An atomic is represented by its world bounding sphere, copied by value, not by its
        // triangles.
        p->sphere = *RpAtomicGetWorldBoundingSphere(i->t.object);
        return true;
    default: return false;
    }
}

Triangles sectorTriangles(RpWorldSector* sector)
{
    return Triangles{sector->triangles, sector->vertices, sector->numTriangles};
}

bool hasTriangles(const RpWorldSector* sector)
{
    return sector->triangles != nullptr && sector->vertices != nullptr && sector->numTriangles > 0;
}

void worldTriangles(RpWorld* world, const Probe& p, Sink& sink)
{
    auto inSector = [&](RpWorldSector* sector, float t0, float t1) {
        const RpCollTree* tree = RpCollisionWorldSectorGetTree(sector);
        // A sector without a tree is passed over, unlike a geometry without one, which
        // queryTriangles scans whole. True keeps the walk going.
        if (tree == nullptr || !hasTriangles(sector))
            return true;
        // Set before the triangles are tested, because report hands it to the callback along with
        // the hit.
        sink.sector = sector;
        queryTriangles(sink, sectorTriangles(sector), p, tree, t0, t1, false);
        return !sink.stopped;
    };
    if (p.shape == Shape::Line)
        bspLine(world->rootSector, p.line, inSector);
    else if (p.shape == Shape::Box)
        bspBox(world->rootSector, p.box, [&](RpWorldSector* s) { return inSector(s, 0, 1); });
    else
        bspSphere(world->rootSector, p.sphere, [&](RpWorldSector* s) { return inSector(s, 0, 1); });
}

// Checks the vertices of the first morph target, the ones that geometryTriangles uses. Its demand
// for at least one morph target also keeps the clamp in morphedTriangles valid.
bool geometryUsable(const RpGeometry* g)
{
    return g != nullptr && g->numMorphTargets >= 1 && g->morphTarget != nullptr && g->morphTarget[0].verts != nullptr &&
           g->triangles != nullptr;
}

Triangles geometryTriangles(RpGeometry* g)
{
    return Triangles{g->triangles, g->morphTarget[0].verts, g->numTriangles};
}

// Atomic queries: each atomic is met once, by its stamp.
struct AtomicQuery {
    RpIntersection* intersection;
    Probe probe;
    // The atomic that asks, or null; testAtomic keeps it from being reported as its own hit.
    RpAtomic* self;
    QelAtomicSphereCallBack sphereCallBack;
    void* sphereData;
    RpIntersectionCallBackAtomic callBack;
    void* data;
    // This query's number, compared with the atomics' stamps.
    int32_t counter;
    RpWorldSector* sector = nullptr;
    bool stopped = false;
};

// A custom callback may answer null, in which case testAtomic skips the atomic.
const RwSphere* sphereOf(const AtomicQuery& q, RpAtomic* atomic)
{
    return q.sphereCallBack ? q.sphereCallBack(atomic, q.sphereData) : RpAtomicGetWorldBoundingSphere(atomic);
}

// I / D tells where the line passes closest to the centre, as a share of the segment. H is D times
// radius squared minus that closest gap squared, so it is negative when even the endless line
// misses. From the origin to (10, 0, 0), with a sphere of radius 5 at (4, 3, 0): I = 40, D = 100,
// H = 2500 - 900 = 1600, a hit at distance 0.4.
bool lineMeetsSphere(const RwLine& line, const RwSphere& s, float* distance)
{
    const RwV3d d = sub(line.end, line.start), w = sub(s.center, line.start);
    const float I = dot(w, d), D = dot(d, d);
    const float H = D * s.radius * s.radius - (D * dot(w, w) - I * I);
    *distance = D > 0 ? I / D : 0;
    if (H < 0)
        return false;
    if (I < 0 && H < I * I)
        return false;
    if (I > D && H < (I - D) * (I - D))
        return false;
    return true;
}

RpAtomic* testAtomic(RpAtomic* atomic, void* data)
{
    auto& q = *static_cast<AtomicQuery*>(data);
    int32_t* stamp = _rpCollisionAtomicStamp(atomic);
    // An atomic can turn up in several sectors; one that already bears this query's number is
    // passed over. Returning the atomic keeps the sector's loop going. The stamp is set ahead of
    // the sphere test, so a miss is settled once as well.
    if (*stamp == q.counter || !(atomic->object.object.objectFlags & AtomicCollisionTest))
        return atomic;
    *stamp = q.counter;
    if (atomic == q.self)
        return atomic;
    const RwSphere* s = sphereOf(q, atomic);
    if (s == nullptr)
        return atomic;
    float distance = 0;
    bool hit = false;
    if (q.probe.shape == Shape::Line) {
        hit = lineMeetsSphere(q.probe.line, *s, &distance);
    } else if (q.probe.shape == Shape::Sphere) {
        const RwV3d between = sub(q.probe.sphere.center, s->center);
        // Touching counts as a hit. The distance is the gap between the centres over the sum of
        // the radii: radii 1 and 3 with centres 2 apart give 0.5, and spheres that just touch give
        // 1. Two radii of 0 give 0 instead of a division by zero.
        const float reach = q.probe.sphere.radius + s->radius;
        hit = dot(between, between) <= reach * reach;
        distance = reach > 0 ? std::sqrt(dot(between, between) / (reach * reach)) : 0;
    } else {
        hit = sphereTouchesBox(*s, q.probe.box);
    }
    if (hit && q.callBack(q.intersection, q.sector, atomic, distance, q.data) == nullptr) {
        // The null ends the loop over this sector's atomics; the flag makes atomicsInSector end
        // the walk over the sectors.
        q.stopped = true;
        return nullptr;
    }
    return atomic;
}

bool atomicsInSector(AtomicQuery& q, RpWorldSector* sector)
{
    // Reaches the callback with the hit: for an atomic in several sectors, that is the first one
    // the walk meets.
    q.sector = sector;
    RpWorldSectorForAllAtomics(sector, &testAtomic, &q);
    return !q.stopped;
}

void atomicWalk(RpWorld* world, AtomicQuery& q)
{
    if (q.probe.shape == Shape::Line)
        bspLine(world->rootSector, q.probe.line, [&](RpWorldSector* s, float, float) { return atomicsInSector(q, s); });
    else if (q.probe.shape == Shape::Box)
        bspBox(world->rootSector, q.probe.box, [&](RpWorldSector* s) { return atomicsInSector(q, s); });
    else
        bspSphere(world->rootSector, q.probe.sphere, [&](RpWorldSector* s) { return atomicsInSector(q, s); });
}

int32_t nextQuery()
{
    // The frame sync comes before the walk that looks at the atomics.
    _rwFrameSyncDirty();
    // A new number makes earlier stamps stale without touching the atomics: after 6 comes 7, and
    // those stamped 6 can be met again. It has to be drawn once per query.
    return ++*_rpCollisionQueryCounter();
}

RpWorld* atomicQuery(RpWorld* world, RpIntersection* intersection, QelAtomicSphereCallBack sphereCallBack,
                     void* sphereData, RpIntersectionCallBackAtomic callBack, void* data)
{
    if (world == nullptr || intersection == nullptr || callBack == nullptr)
        return world;
    Probe probe{};
    if (!probeOf(intersection, true, &probe))
        return world;
    RpAtomic* self = intersection->type == rpINTERSECTATOMIC ? intersection->t.object : nullptr;
    // The asking atomic is measured by the same custom spheres as the others. With none for it,
    // the query ends without a callback.
    if (self != nullptr && sphereCallBack != nullptr) {
        const RwSphere* own = sphereCallBack(self, sphereData);
        if (own == nullptr)
            return world;
        probe.sphere = *own;
    }
    // nextQuery is called here, after the early returns, so a refused query uses up no number.
    AtomicQuery q{intersection, probe, self, sphereCallBack, sphereData, callBack, data, nextQuery()};
    atomicWalk(world, q);
    return world;
}

// The atomic's triangles between its interpolator's morph targets.
Triangles morphedTriangles(RpAtomic* atomic)
{
    RpGeometry* g = atomic->geometry;
    const RpInterpolator& in = atomic->interpolator;
    // Targets out of range are clamped to the geometry's own: with 3 morph targets, an end of 5
    // becomes 2.
    const int32_t last = g->numMorphTargets - 1;
    const int32_t start = std::clamp<int32_t>(in.startMorphTarget, 0, last);
    const int32_t end = std::clamp<int32_t>(in.endMorphTarget, 0, last);
    Triangles t{g->triangles, g->morphTarget[start].verts, g->numTriangles};
    // With equal targets there is nothing to blend: endVertices stays null and the triangles are
    // tested as still ones.
    if (end != start && g->morphTarget[end].verts != nullptr) {
        t.endVertices = g->morphTarget[end].verts;
        // Share of the way to the end target: position 1 with recipTime 0.25 gives 0.25.
        t.factor = in.position * in.recipTime;
    }
    return t;
}
} // namespace rpcollisionquery_detail

RpWorld* RpWorldForAllWorldSectorIntersections(RpWorld* world, RpIntersection* intersection,
                                               RpIntersectionCallBackWorldSector callBack, void* data)
{
    using namespace rpcollisionquery_detail;
    if (world == nullptr || intersection == nullptr || callBack == nullptr)
        return world;
    auto visit = [&](RpWorldSector* sector) { return callBack(intersection, sector, data) != nullptr; };
    switch (intersection->type) {
    case rpINTERSECTLINE:
        bspLine(world->rootSector, intersection->t.line, [&](RpWorldSector* s, float, float) { return visit(s); });
        break;
    case rpINTERSECTPOINT: {
        // A box of no size. A point lying right on a shared plane value reaches the sectors on
        // both sides.
        const RwBBox at{intersection->t.point, intersection->t.point};
        bspBox(world->rootSector, at, visit);
        break;
    }
    case rpINTERSECTBOX: bspBox(world->rootSector, intersection->t.box, visit); break;
    case rpINTERSECTSPHERE:
        WorldForAllSectorsIntsecSphere(world, &intersection->t.sphere, intersection, callBack, data);
        break;
    case rpINTERSECTATOMIC:
        // A missing object is no error: the query finds nothing and returns the world as usual.
        if (intersection->t.object != nullptr)
            WorldForAllSectorsIntsecSphere(world, RpAtomicGetWorldBoundingSphere(intersection->t.object), intersection,
                                           callBack, data);
        break;
    default: break;
    }
    return world;
}

RpWorld* WorldForAllSectorsIntsecSphere(RpWorld* world, const RwSphere* sphere, RpIntersection* intersection,
                                        RpIntersectionCallBackWorldSector callBack, void* data)
{
    using namespace rpcollisionquery_detail;
    // World, sphere and callback are used unchecked, so the caller has to pass valid ones; the
    // intersection is just handed on to the callback.
    bspSphere(world->rootSector, *sphere,
              [&](RpWorldSector* sector) { return callBack(intersection, sector, data) != nullptr; });
    return world;
}

RpWorld* RpCollisionWorldForAllIntersections(RpWorld* world, RpIntersection* intersection,
                                             RpIntersectionCallBackWorldTriangle callBack, void* data)
{
    using namespace rpcollisionquery_detail;
    if (world == nullptr || intersection == nullptr || callBack == nullptr)
        return world;
    Probe probe{};
    if (!probeOf(intersection, false, &probe))
        return world;
    // Spheres and atomics both arrive here as a sphere probe, which leaves lines and boxes for the
    // walk below.
    if (probe.shape == Shape::Sphere)
        return WorldForAllTriIntsecSphere(world, &probe.sphere, intersection, callBack, data);
    Sink sink{intersection, nullptr, callBack, nullptr, data};
    worldTriangles(world, probe, sink);
    return world;
}

RpWorld* WorldForAllTriIntsecSphere(RpWorld* world, const RwSphere* sphere, RpIntersection* intersection,
                                    RpIntersectionCallBackWorldTriangle callBack, void* data)
{
    using namespace rpcollisionquery_detail;
    Probe probe{};
    probe.shape = Shape::Sphere;
    probe.sphere = *sphere;
    Sink sink{intersection, nullptr, callBack, nullptr, data};
    worldTriangles(world, probe, sink);
    return world;
}

RpWorld* RpWorldForAllAtomicIntersections(RpWorld* world, RpIntersection* intersection,
                                          RpIntersectionCallBackAtomic callBack, void* data)
{
    return rpcollisionquery_detail::atomicQuery(world, intersection, nullptr, nullptr, callBack, data);
}

RpWorld* QelWorldForAllAtomicIntersections_CustomBBox(RpWorld* world, RpIntersection* intersection,
                                                      QelAtomicSphereCallBack sphereCallBack, void* sphereData,
                                                      RpIntersectionCallBackAtomic callBack, void* data)
{
    return rpcollisionquery_detail::atomicQuery(world, intersection, sphereCallBack, sphereData, callBack, data);
}

RpWorld* QelWorldForAllAtomicsIntsecSphere(RpWorld* world, const RwSphere* sphere, RpIntersection* intersection,
                                           QelAtomicSphereCallBack sphereCallBack, void* sphereData,
                                           RpIntersectionCallBackAtomic callBack, void* data)
{
    using namespace rpcollisionquery_detail;
    Probe probe{};
    probe.shape = Shape::Sphere;
    probe.sphere = *sphere;
    // The sphere comes from the caller, but an atomic intersection still names the atomic to leave
    // out. A null intersection is accepted here and handed on as it is.
    RpAtomic* self = intersection && intersection->type == rpINTERSECTATOMIC ? intersection->t.object : nullptr;
    AtomicQuery q{intersection, probe, self, sphereCallBack, sphereData, callBack, data, nextQuery()};
    atomicWalk(world, q);
    return world;
}

RpWorld* WorldForAllAtomicsIntsecSphere(RpWorld* world, const RwSphere* sphere, RpIntersection* intersection,
                                        RpIntersectionCallBackAtomic callBack, void* data)
{
    return QelWorldForAllAtomicsIntsecSphere(world, sphere, intersection, nullptr, nullptr, callBack, data);
}

RpGeometry* RpCollisionGeometryForAllIntersections(RpGeometry* geometry, RpIntersection* intersection,
                                                   RpIntersectionCallBackGeometryTriangle callBack, void* data)
{
    using namespace rpcollisionquery_detail;
    if (!geometryUsable(geometry) || intersection == nullptr || callBack == nullptr)
        return geometry;
    Probe probe{};
    if (!probeOf(intersection, false, &probe))
        return geometry;
    Sink sink{intersection, callBack, nullptr, nullptr, data};
    // No transform is applied, so the shape is compared with the vertices as they are stored;
    // RpAtomicForAllIntersections is the entry that converts from world space.
    queryTriangles(sink, geometryTriangles(geometry), probe, RpCollisionGeometryGetTree(geometry), 0, 1, true);
    return geometry;
}

RpGeometry* GeometryForAllTriIntsecLine(RpGeometry* geometry, const RwLine* line, RpIntersection* intersection,
                                        RpIntersectionCallBackGeometryTriangle callBack, void* data)
{
    using namespace rpcollisionquery_detail;
    if (!geometryUsable(geometry))
        return geometry;
    Probe probe{};
    probe.shape = Shape::Line;
    // The line tested is this one; `intersection` goes to the callback untouched and may describe
    // the shape in another space.
    probe.line = *line;
    Sink sink{intersection, callBack, nullptr, nullptr, data};
    queryTriangles(sink, geometryTriangles(geometry), probe, RpCollisionGeometryGetTree(geometry), 0, 1, true);
    return geometry;
}

RpGeometry* GeometryForAllTriIntsecSphere(RpGeometry* geometry, const RwSphere* sphere, RpIntersection* intersection,
                                          RpIntersectionCallBackGeometryTriangle callBack, void* data)
{
    using namespace rpcollisionquery_detail;
    if (!geometryUsable(geometry))
        return geometry;
    Probe probe{};
    probe.shape = Shape::Sphere;
    probe.sphere = *sphere;
    Sink sink{intersection, callBack, nullptr, nullptr, data};
    queryTriangles(sink, geometryTriangles(geometry), probe, RpCollisionGeometryGetTree(geometry), 0, 1, true);
    return geometry;
}

RpAtomic* AtomicForAllTriIntsecSphere(RpAtomic* atomic, const RwSphere* sphere, RpIntersection* intersection,
                                      RpIntersectionCallBackGeometryTriangle callBack, void* data)
{
    using namespace rpcollisionquery_detail;
    if (!geometryUsable(atomic->geometry))
        return atomic;
    Probe probe{};
    probe.shape = Shape::Sphere;
    probe.sphere = *sphere;
    Sink sink{intersection, callBack, nullptr, nullptr, data};
    // Null for the tree: its split values are fixed and do not follow blended vertices, so the
    // triangles are scanned one by one.
    queryTriangles(sink, morphedTriangles(atomic), probe, nullptr, 0, 1, false);
    return atomic;
}

RpAtomic* RpAtomicForAllIntersections(RpAtomic* atomic, RpIntersection* intersection,
                                      RpIntersectionCallBackGeometryTriangle callBack, void* data)
{
    using namespace rpcollisionquery_detail;
    if (atomic == nullptr || intersection == nullptr || callBack == nullptr || !geometryUsable(atomic->geometry))
        return atomic;
    const int32_t type = intersection->type;
    // Boxes and points find nothing here. A box turned by the atomic's frame would no longer be
    // aligned to the axes that the box tests work on.
    if (type != rpINTERSECTLINE && type != rpINTERSECTSPHERE && type != rpINTERSECTATOMIC)
        return atomic;
    if (type == rpINTERSECTATOMIC && intersection->t.object == nullptr)
        return atomic;
    RwMatrix inverse;
    RwFrame* frame = RpAtomicGetFrame(atomic);
    // The world shape is brought into the geometry's space, which costs one inversion instead of
    // transforming the vertices. An atomic without a frame counts as already being in that space.
    if (frame != nullptr)
        RwMatrixInvert(&inverse, RwFrameGetLTM(frame));
    else
        rwMatrixSetIdentity(&inverse);
    RpGeometry* geometry = atomic->geometry;
    // A geometry with two or more morph targets goes through the interpolator's pose, and so
    // without its tree.
    const bool morphing = geometry->numMorphTargets >= 2;
    if (type == rpINTERSECTLINE) {
        RwLine local;
        RwV3dTransformPoint(&local.start, &intersection->t.line.start, &inverse);
        RwV3dTransformPoint(&local.end, &intersection->t.line.end, &inverse);
        // The comma runs the query, then returns the atomic in place of the geometry.
        if (!morphing)
            return GeometryForAllTriIntsecLine(geometry, &local, intersection, callBack, data), atomic;
        Probe probe{};
        probe.shape = Shape::Line;
        probe.line = local;
        Sink sink{intersection, callBack, nullptr, nullptr, data};
        // The callback gets the caller's world-space intersection, while the triangle's corners
        // and normal are in the geometry's space.
        queryTriangles(sink, morphedTriangles(atomic), probe, nullptr, 0, 1, false);
        return atomic;
    }
    const RwSphere world =
        type == rpINTERSECTSPHERE ? intersection->t.sphere : *RpAtomicGetWorldBoundingSphere(intersection->t.object);
    RwSphere local;
    RwV3dTransformPoint(&local.center, &world.center, &inverse);
    // The scale is taken from one axis, so it holds for uniform scaling. An atomic scaled by 2 has
    // an inverse axis of length 0.5, and a radius of 3 becomes 1.5.
    local.radius = world.radius * RwV3dLength(&inverse.at);
    if (!morphing)
        return GeometryForAllTriIntsecSphere(geometry, &local, intersection, callBack, data), atomic;
    return AtomicForAllTriIntsecSphere(atomic, &local, intersection, callBack, data);
}
