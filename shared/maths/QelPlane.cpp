// Plane construction and point tests.
#include "shared/maths/QelPlane.h"

#include <cmath>

#include "shared/maths/QelMatrixOps.h"

// Builds planes and measures points against them, using the convention that normal . p + d is zero
// on the plane. DotProduct is a true distance only while the normal has unit length, which
// PlaneFromPoints arranges itself and PlaneFromPointNormal leaves to its caller; SplitPoint works
// with a normal of any non-zero length.
void CQelPlane::Normalize()
{
    const float len = std::sqrt(qel_matrix::Dot(normal, normal));
    normal = {normal.x / len, normal.y / len, normal.z / len};
    d /= len;
}

void CQelPlane::PlaneFromPoints(const RwV3d* a, const RwV3d* b, const RwV3d* c)
{
    const RwV3d ab{b->x - a->x, b->y - a->y, b->z - a->z};
    const RwV3d bc{c->x - b->x, c->y - b->y, c->z - b->z};
    normal = qel_matrix::Normalize(qel_matrix::Cross(ab, bc));
    d = -qel_matrix::Dot(normal, *a);
}

void CQelPlane::PlaneFromPointNormal(const RwV3d* point, const RwV3d* n)
{
    normal = *n;
    d = -qel_matrix::Dot(*n, *point);
}

float CQelPlane::DotProduct(RwV3d* v)
{
    return qel_matrix::Dot(normal, *v) + d;
}

RwV3d CQelPlane::SplitPoint(const RwV3d* a, const RwV3d* b)
{
    const float na = qel_matrix::Dot(normal, *a);
    // t is the fraction of the way from a to b: normal (0, 1, 0), d = -2, a.y = 0 and b.y = 4 give
    // 2 / 4 = 0.5. It is not clamped, so the result may lie outside the segment.
    const float t = (-d - na) / (qel_matrix::Dot(normal, *b) - na);
    return {a->x + (b->x - a->x) * t, a->y + (b->y - a->y) * t, a->z + (b->z - a->z) * t};
}
