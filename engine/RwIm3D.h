// Immediate-mode 3-D: a transformed batch of caller vertices drawn as one or
// more primitives through the current transform and render pipelines.
#pragma once

#include <cstdint>

#include "engine/RwBase.h"
#include "engine/RwDevice.h"

struct RxPipeline;

// 36-byte vertex: position, normal, packed colour, u, v.
struct RxObjSpace3DVertex {
    RwV3d objVertex;
    RwV3d objNormal;
    uint32_t color;
    float u;
    float v;
};
static_assert(sizeof(RxObjSpace3DVertex) == 36);
using RwIm3DVertex = RxObjSpace3DVertex;
using RwImVertexIndex = uint16_t;

enum RwPrimitiveType : int32_t {
    rwPRIMTYPENAPRIMTYPE = 0,
    rwPRIMTYPELINELIST = 1,
    rwPRIMTYPEPOLYLINE = 2,
    rwPRIMTYPETRILIST = 3,
    rwPRIMTYPETRISTRIP = 4,
    rwPRIMTYPETRIFAN = 5,
    rwPRIMTYPEPOINTLIST = 6,
};

enum RwIm3DTransformFlags : uint32_t {
    rwIM3D_VERTEXUV = 0x01,
    rwIM3D_ALLOPAQUE = 0x02,
    rwIM3D_NOCLIP = 0x04,
    rwIM3D_VERTEXXYZ = 0x08,
    rwIM3D_VERTEXRGBA = 0x10,
};

// What the pipelines read: the batch, then the primitive being drawn.
struct rwIm3DPool {
    uint16_t numElements;
    void* elements;
    int32_t stride;
    struct {
        int32_t flags;
        const RwMatrix* objMatrix;
        RxPipeline* pipeline;
        int32_t primType;
        RwImVertexIndex* indices;
        int32_t numIndices;
    } stash;
};
using _rwIm3DPoolStash = decltype(rwIm3DPool::stash);

struct rwImmediGlobals {
    RxPipeline* im3DTransformPipeline;
    rwIm3DRenderPipelines im3DRenderPipelines;
    RxPipeline* platformIm3DTransformPipeline;
    rwIm3DRenderPipelines platformIm3DRenderPipelines;
    rwIm3DPool curPool;
};

void* RwIm3DTransform(RwIm3DVertex* vertices, uint32_t numVerts, const RwMatrix* ltm, uint32_t flags);
int32_t RwIm3DEnd();
int32_t RwIm3DRenderPrimitive(int32_t primType);
int32_t RwIm3DRenderIndexedPrimitive(int32_t primType, RwImVertexIndex* indices, int32_t numIndices);
RxPipeline* RwIm3DSetTransformPipeline(RxPipeline* pipeline);
RxPipeline* RwIm3DSetRenderPipeline(RxPipeline* pipeline, int32_t primType);

// The module block (for the device's nodes).
rwImmediGlobals* _rwIm3DGetGlobals();

constexpr int32_t rwIm3DModuleDataSize = sizeof(rwImmediGlobals);
void* _rwIm3DOpen(void* instance, int32_t offset, int32_t size);
void* _rwIm3DClose(void* instance, int32_t offset, int32_t size);
