// Collision queries: the world sectors, world triangles, atomics and the
// triangles of one geometry or atomic that a line, point, sphere, box or
// another atomic's bounds touch, through the world's partition and the
// collision trees where present.
#pragma once

#include <cstdint>

#include "engine/RtIntersection.h"

// Declares the shapes a query can test with, the callbacks that receive hits, and the entry points
// that search a world, a geometry or an atomic. A caller fills an RpIntersection with a shape and
// its type tag, then passes it with a callback and a data pointer. The callback gets that
// intersection and that data pointer along with the thing that was hit. The later group of
// functions takes a sphere or line as a separate argument, so the shape being tested need not be
// the one stored in the intersection.
struct RpAtomic;
struct RpGeometry;
struct RpWorld;
struct RpWorldSector;

// The underlying type is fixed to int32_t, the same as the type field of RpIntersection, so a
// value can be stored there without narrowing.
enum RpIntersectType : int32_t {
    rpINTERSECTNONE = 0,
    rpINTERSECTLINE = 1,
    rpINTERSECTPOINT = 2,
    rpINTERSECTSPHERE = 3,
    rpINTERSECTBOX = 4,
    rpINTERSECTATOMIC = 5,
};

// The members share storage, so only the one last written may be read. A point fills no radius:
// reading sphere after writing point would pick up a float nobody set. The object member is a bare
// pointer, so copying the union does not copy the atomic, which must outlive the query.
union RpIntersectData {
    RwLine line;
    RwV3d point;
    RwSphere sphere;
    RwBBox box;
    RpAtomic* object;
};

// The type field is what tells a reader which member of t is in use, so the two have to be set
// together. With rpINTERSECTSPHERE in type, t.sphere must hold the shape.
struct RpIntersection {
    RpIntersectData t;
    int32_t type;
};

using RpIntersectionCallBackGeometryTriangle = RpCollisionTriangle* (*)(RpIntersection* intersection,
                                                                        RpCollisionTriangle* collTriangle,
                                                                        float distance, void* data);
using RpIntersectionCallBackWorldSector = RpWorldSector* (*)(RpIntersection* intersection, RpWorldSector* sector,
                                                             void* data);
using RpIntersectionCallBackWorldTriangle = RpCollisionTriangle* (*)(RpIntersection* intersection,
                                                                     RpWorldSector* sector,
                                                                     RpCollisionTriangle* collTriangle, float distance,
                                                                     void* data);
using RpIntersectionCallBackAtomic = RpAtomic* (*)(RpIntersection* intersection, RpWorldSector* sector,
                                                   RpAtomic* atomic, float distance, void* data);
// The world-space sphere that stands for an atomic in a query.
using QelAtomicSphereCallBack = RwSphere* (*)(RpAtomic* atomic, void* data);

RpWorld* RpWorldForAllWorldSectorIntersections(RpWorld* world, RpIntersection* intersection,
                                               RpIntersectionCallBackWorldSector callBack, void* data);
RpWorld* RpCollisionWorldForAllIntersections(RpWorld* world, RpIntersection* intersection,
                                             RpIntersectionCallBackWorldTriangle callBack, void* data);
RpWorld* RpWorldForAllAtomicIntersections(RpWorld* world, RpIntersection* intersection,
                                          RpIntersectionCallBackAtomic callBack, void* data);
// Two callbacks with separate data pointers: sphereData goes with sphereCallBack, which supplies
// the sphere for an atomic, and data goes with the hit callback.
RpWorld* QelWorldForAllAtomicIntersections_CustomBBox(RpWorld* world, RpIntersection* intersection,
                                                      QelAtomicSphereCallBack sphereCallBack, void* sphereData,
                                                      RpIntersectionCallBackAtomic callBack, void* data);
RpGeometry* RpCollisionGeometryForAllIntersections(RpGeometry* geometry, RpIntersection* intersection,
                                                   RpIntersectionCallBackGeometryTriangle callBack, void* data);
RpAtomic* RpAtomicForAllIntersections(RpAtomic* atomic, RpIntersection* intersection,
                                      RpIntersectionCallBackGeometryTriangle callBack, void* data);

// The halves the queries share, taking the sphere or line already prepared
// and handing the caller's intersection to the callbacks unchanged.
RpWorld* QelWorldForAllAtomicsIntsecSphere(RpWorld* world, const RwSphere* sphere, RpIntersection* intersection,
                                           QelAtomicSphereCallBack sphereCallBack, void* sphereData,
                                           RpIntersectionCallBackAtomic callBack, void* data);
RpWorld* WorldForAllAtomicsIntsecSphere(RpWorld* world, const RwSphere* sphere, RpIntersection* intersection,
                                        RpIntersectionCallBackAtomic callBack, void* data);
RpWorld* WorldForAllSectorsIntsecSphere(RpWorld* world, const RwSphere* sphere, RpIntersection* intersection,
                                        RpIntersectionCallBackWorldSector callBack, void* data);
RpWorld* WorldForAllTriIntsecSphere(RpWorld* world, const RwSphere* sphere, RpIntersection* intersection,
                                    RpIntersectionCallBackWorldTriangle callBack, void* data);
// The line is const and separate from the intersection, so a prepared line can be tested while the
// callback still sees the caller's own shape.
RpGeometry* GeometryForAllTriIntsecLine(RpGeometry* geometry, const RwLine* line, RpIntersection* intersection,
                                        RpIntersectionCallBackGeometryTriangle callBack, void* data);
RpGeometry* GeometryForAllTriIntsecSphere(RpGeometry* geometry, const RwSphere* sphere, RpIntersection* intersection,
                                          RpIntersectionCallBackGeometryTriangle callBack, void* data);
RpAtomic* AtomicForAllTriIntsecSphere(RpAtomic* atomic, const RwSphere* sphere, RpIntersection* intersection,
                                      RpIntersectionCallBackGeometryTriangle callBack, void* data);
