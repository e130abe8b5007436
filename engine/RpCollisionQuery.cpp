// Geometry collision queries: a line walks the collision tree's splits in the
// order the segment meets them (or every triangle without a tree); spheres and
// boxes test every triangle.
#include "engine/RpCollisionQuery.h"

#include <algorithm>
#include <cmath>

#include "engine/RpCollision.h"
#include "engine/RpGeometry.h"

namespace rpcollisionquery_detail {
struct Query {
    RpIntersection* intersection;
    RpIntersectionCallBackGeometryTriangle callBack;
    void* data;
    const RpGeometry* geometry;
    bool stopped = false;
};

float axisOf(const RwV3d& v, int axis)
{
    return axis == 0 ? v.x : (axis == 1 ? v.y : v.z);
}

RwV3d* vertex(const RpGeometry* g, int32_t triangle, int k)
{
    return &g->morphTarget[0].verts[g->triangles[triangle].vertIndex[k]];
}

RwV3d unitNormal(const RwV3d& a, const RwV3d& b, const RwV3d& c)
{
    const RwV3d e1{b.x - a.x, b.y - a.y, b.z - a.z}, e2{c.x - a.x, c.y - a.y, c.z - a.z};
    RwV3d n{e1.y * e2.z - e1.z * e2.y, e1.z * e2.x - e1.x * e2.z, e1.x * e2.y - e1.y * e2.x};
    const float length2 = n.x * n.x + n.y * n.y + n.z * n.z;
    if (length2 > 0) {
        const float inverse = 1.0f / std::sqrt(length2);
        n = {n.x * inverse, n.y * inverse, n.z * inverse};
    }
    return n;
}

void report(Query& q, int32_t index, float distance, const RwV3d* normal)
{
    RpCollisionTriangle triangle{};
    triangle.index = index;
    for (int k = 0; k < 3; ++k)
        triangle.vertices[k] = vertex(q.geometry, index, k);
    triangle.point = *triangle.vertices[0];
    triangle.normal =
        normal ? *normal : unitNormal(*triangle.vertices[0], *triangle.vertices[1], *triangle.vertices[2]);
    if (q.callBack(q.intersection, &triangle, distance, q.data) == nullptr)
        q.stopped = true;
}

void testTriangle(Query& q, int32_t index)
{
    const RwV3d *a = vertex(q.geometry, index, 0), *b = vertex(q.geometry, index, 1), *c = vertex(q.geometry, index, 2);
    const RpIntersection& i = *q.intersection;
    float distance = 0;
    if (i.type == rpINTERSECTLINE) {
        const RwV3d delta{i.t.line.end.x - i.t.line.start.x, i.t.line.end.y - i.t.line.start.y,
                          i.t.line.end.z - i.t.line.start.z};
        if (RtIntersectionLineTriangle(&i.t.line.start, &delta, a, b, c, &distance))
            report(q, index, distance, nullptr);
    } else if (i.type == rpINTERSECTSPHERE) {
        RpCollisionTriangle scratch{};
        if (RtIntersectionSphereTriangle(&i.t.sphere, a, b, c, &scratch, &distance))
            report(q, index, i.t.sphere.radius > 0 ? distance / i.t.sphere.radius : distance, &scratch.normal);
    } else if (i.type == rpINTERSECTBOX) {
        if (RtIntersectionBBoxTriangle(&i.t.box, a, b, c))
            report(q, index, 0.0f, nullptr);
    }
}

int32_t slotTriangle(const RpCollTree* tree, uint32_t slot)
{
    return tree->map ? tree->map[slot] : int32_t(slot);
}

void testLeaf(Query& q, const RpCollTree* tree, uint32_t first, uint32_t count)
{
    for (uint32_t s = first; s < first + count && !q.stopped; ++s)
        testTriangle(q, slotTriangle(tree, s));
}

// The segment clipped to the tree's box widened by e per axis: false when it misses.
bool clipToBox(const RwLine& line, const RwBBox& box, float* t0, float* t1)
{
    *t0 = 0;
    *t1 = 1;
    for (int axis = 0; axis < 3; ++axis) {
        const float s = axisOf(line.start, axis), d = axisOf(line.end, axis) - s;
        const float e = 1e-6f * std::max(std::fabs(s), std::fabs(axisOf(line.end, axis)));
        const float lo = axisOf(box.inf, axis) - e, hi = axisOf(box.sup, axis) + e;
        if (d == 0) {
            if (s < lo || s > hi)
                return false;
            continue;
        }
        float a = (lo - s) / d, b = (hi - s) / d;
        if (a > b)
            std::swap(a, b);
        *t0 = std::max(*t0, a);
        *t1 = std::min(*t1, b);
        if (*t0 > *t1)
            return false;
    }
    return true;
}

void walkLine(Query& q, const RpCollTree* tree)
{
    const RwLine& line = q.intersection->t.line;
    float t0, t1;
    if (!clipToBox(line, tree->box, &t0, &t1))
        return;
    if (tree->numSplits == 0) {
        testLeaf(q, tree, 0, tree->numTriangles);
        return;
    }
    struct Entry {
        const RpCollTreeHalf* half; // null: the root split
        float t0, t1;
    };
    constexpr int kStack = 33;
    Entry stack[kStack];
    int top = 0;
    stack[top++] = {nullptr, t0, t1};
    while (top > 0 && !q.stopped) {
        const Entry e = stack[--top];
        if (e.half != nullptr && e.half->child != rpCOLLTREECHILDISSPLIT) {
            testLeaf(q, tree, e.half->index, e.half->child);
            continue;
        }
        const RpCollTreeSplit& split = tree->splits[e.half ? e.half->index : 0];
        const int axis = (split.leftNode.type >> 2) & 3;
        const float s = axisOf(line.start, axis), d = axisOf(line.end, axis) - s;
        const float r = d != 0 ? 1.0f / d : 0.0f;
        const float eps = 1e-6f * std::max(std::fabs(s), std::fabs(axisOf(line.end, axis)));
        const float L = split.leftNode.value, R = split.rightNode.value;
        const float p0 = s + e.t0 * d, p1 = s + e.t1 * d;
        const Entry left{&split.leftNode, e.t0, e.t1}, right{&split.rightNode, e.t0, e.t1};
        // Children are pushed second-visited first, so the segment meets them in order.
        auto push = [&](const Entry& first, const Entry& second) {
            if (top + 2 > kStack)
                return;
            stack[top++] = second;
            stack[top++] = first;
        };
        if (d > 0) {
            if (p1 < R - eps)
                stack[top++] = left;
            else if (p0 > L + eps)
                stack[top++] = right;
            else {
                Entry l = left, rr = right;
                if (L + eps < p1)
                    l.t1 = e.t1 + r * (L + eps - p1);
                if (p0 < R - eps)
                    rr.t0 = e.t0 + r * (R - eps - p0);
                push(l, rr);
            }
        } else {
            if (p1 > L + eps)
                stack[top++] = right;
            else if (p0 < R - eps)
                stack[top++] = left;
            else {
                Entry l = left, rr = right;
                if (p1 < R - eps)
                    rr.t1 = e.t1 + r * (R - eps - p1);
                if (L + eps < p0)
                    l.t0 = e.t0 + r * (L + eps - p0);
                push(rr, l);
            }
        }
    }
}
} // namespace rpcollisionquery_detail

RpGeometry* RpCollisionGeometryForAllIntersections(RpGeometry* geometry, RpIntersection* intersection,
                                                   RpIntersectionCallBackGeometryTriangle callBack, void* data)
{
    using namespace rpcollisionquery_detail;
    if (geometry == nullptr || intersection == nullptr || callBack == nullptr || geometry->numMorphTargets < 1 ||
        geometry->morphTarget == nullptr || geometry->morphTarget[0].verts == nullptr)
        return geometry;
    const int32_t type = intersection->type;
    if (type != rpINTERSECTLINE && type != rpINTERSECTSPHERE && type != rpINTERSECTBOX)
        return geometry;
    Query q{intersection, callBack, data, geometry};
    const RpCollTree* tree = RpCollisionGeometryGetTree(geometry);
    if (type == rpINTERSECTLINE && tree != nullptr) {
        walkLine(q, tree);
        return geometry;
    }
    for (int32_t t = 0; t < geometry->numTriangles && !q.stopped; ++t)
        testTriangle(q, t);
    return geometry;
}
