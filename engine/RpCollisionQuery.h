// Collision queries on one geometry: the triangles a line, sphere or box
// touches, walked through the geometry's collision tree when it has one.
#pragma once

#include <cstdint>

#include "engine/RtIntersection.h"

struct RpAtomic;
struct RpGeometry;

enum RpIntersectType : int32_t {
    rpINTERSECTNONE = 0,
    rpINTERSECTLINE = 1,
    rpINTERSECTPOINT = 2,
    rpINTERSECTSPHERE = 3,
    rpINTERSECTBOX = 4,
    rpINTERSECTATOMIC = 5,
};

union RpIntersectData {
    RwLine line;
    RwV3d point;
    RwSphere sphere;
    RwBBox box;
    RpAtomic* object;
};

struct RpIntersection {
    RpIntersectData t;
    int32_t type;
};

using RpIntersectionCallBackGeometryTriangle = RpCollisionTriangle* (*)(RpIntersection* intersection,
                                                                        RpCollisionTriangle* collTriangle,
                                                                        float distance, void* data);

RpGeometry* RpCollisionGeometryForAllIntersections(RpGeometry* geometry, RpIntersection* intersection,
                                                   RpIntersectionCallBackGeometryTriangle callBack, void* data);
