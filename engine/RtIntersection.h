// Stateless geometric tests: segment against triangle (front faces only),
// sphere and box against triangle, and segment against sphere.
#pragma once

#include "engine/RwBase.h"
#include "engine/types/RwLine.h"

// The record handed to collision triangle callbacks.
struct RpCollisionTriangle {
    RwV3d normal;
    RwV3d point;
    int32_t index;
    RwV3d* vertices[3];
};

bool RtIntersectionLineTriangle(const RwV3d* lineStart, const RwV3d* lineDelta, const RwV3d* v0, const RwV3d* v1,
                                const RwV3d* v2, float* outDistance);
bool RtIntersectionSphereTriangle(const RwSphere* sphere, const RwV3d* v0, const RwV3d* v1, const RwV3d* v2,
                                  RpCollisionTriangle* outTriangle, float* outDistance);
bool RtIntersectionBBoxTriangle(const RwBBox* box, const RwV3d* v0, const RwV3d* v1, const RwV3d* v2);
// Hits when the line starts inside the sphere or runs towards it and passes
// within its radius (the far end plays no part); outDistance is the length
// times the centre's projection on the unit direction, which callers ignore.
bool RtLineSphereIntersectionTest(const RwLine* line, const RwSphere* sphere, float* outDistance);
