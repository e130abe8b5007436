// A plane n . p + d = 0.
#pragma once

#include "engine/types/RwV3d.h"

class CQelPlane
{
public:
    CQelPlane() {} // values left unset

    // Divides the normal and d by the normal's length.
    void Normalize();
    // normal = normalise((b - a) x (c - b)), d = -(normal . a)
    void PlaneFromPoints(const RwV3d* a, const RwV3d* b, const RwV3d* c);
    void PlaneFromPointNormal(const RwV3d* point, const RwV3d* normal);
    // n . v + d: the signed distance for a unit normal.
    float DotProduct(RwV3d* v);
    // Where the line through a and b meets the plane.
    RwV3d SplitPoint(const RwV3d* a, const RwV3d* b);

    RwV3d normal;
    float d;
};
