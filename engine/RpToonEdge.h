// Toon edge rendering: silhouette and crease outlines of toon atomics built
// in camera space on the CPU each frame (faces classified against the
// camera, edge vertices pushed out by the ink's width) and drawn as quads in
// batches through the GPU layer.
#pragma once

#include <cstdint>

#include "engine/RwBase.h"

struct RpAtomic;
struct RpToonGeo;
struct RpToonEdge;

constexpr int32_t rpTOONEDGEBATCHVERTICES = 10000;
constexpr int32_t rpTOONEDGEQUADINDICES = 15000;

struct RpToonEdgeColouredVertex {
    RwV3d position;
    uint32_t colour; // Direct3D 9 order
};

// Sees every batch the edge renderer draws: its vertices (coloured ones or
// bare positions), their count, stride, and the flat colour (0 for coloured batches).
using RpToonEdgeBatchCallBack = void (*)(const void* vertices, int32_t count, int32_t stride, uint32_t flatColour);
void _rpToonEdgeRenderSetBatchCallBack(RpToonEdgeBatchCallBack callback);

int32_t _rpToonEdgeRenderInit();
void _rpToonEdgeRenderClean();
void _rpToonEdgeRenderPushState();
void _rpToonEdgeRenderPopState();
void _rpToonEdgeRenderPrepareSubmit(int32_t edgeCount);
void _rpToonEdgeRenderAppendQuad(const RwV3d* v0, const RwV3d* v1, const RwV2d* p0, const RwV2d* p1, uint32_t colour);
void _rpToonEdgeRenderSubmit();
void _rpToonEdgeRenderPrepareFlatSubmit(int32_t edgeCount, uint32_t colour);
void _rpToonEdgeRenderAppendFlatQuad(const RwV3d* v0, const RwV3d* v1, const RwV2d* p0, const RwV2d* p1);
void _rpToonEdgeRenderFlatSubmit();
// A quad from four camera-space corners (the crease form).
void _rpToonEdgeRenderAppendQuadCorners(const RwV3d* a, const RwV3d* b, const RwV3d* c, const RwV3d* d,
                                        uint32_t colour);

RwMatrix* GetScreenSpaceProjection(RwMatrix* out, const RwMatrix* atomicLTM);
void _rpToonUpdateSilhouetteEdges(RpToonGeo* toonGeo, const RwV3d* positions, const RwMatrix* atomicLTM);
// Whether triangle t faced the camera at the last classification.
bool _rpToonFaceIsFront(int32_t triangle);
void _rpToonBruteSilhouetteRender(RpToonGeo* toonGeo, const RwV3d* positions, const RwMatrix* atomicLTM,
                                  bool recomputeFaceNormals);
void _rpToonBruteSilhouetteRenderOptimized(RpToonGeo* toonGeo, const RwV3d* positions, const RwMatrix* atomicLTM,
                                           bool recomputeFaceNormals);
void _rpToonCreaseRender(RpToonGeo* toonGeo, const RwV3d* positions, const RwMatrix* atomicLTM);
RwV2d FindExtrusionOffsetForCreaseEdge(const RpToonGeo* toonGeo, int32_t edge, int32_t side, int32_t end, float width,
                                       const RwV2d* edgeNormal, const RwV3d* positions);
// The outline pass of an atomic after its body: full (per-vertex thickness, creases) or fast.
void _rpToonAtomicOutline(RpAtomic* atomic, bool full);
// Converts red-green-blue-alpha bytes to Direct3D 9 colour order.
uint32_t _rpToonD3DColour(RwRGBA colour);
