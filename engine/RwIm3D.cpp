// Immediate-mode 3-D batches and the current pipelines per primitive type.
#include "engine/RwIm3D.h"

#include <cstring>

#include "engine/RwEngine.h"
#include "engine/RwError.h"
#include "engine/RxPipeline.h"

namespace rwim3d_detail {
int32_t moduleOffset = -1;
int32_t moduleOpens = 0;

// Valid only after _rwIm3DOpen has stored the offset.
rwImmediGlobals* globals()
{
    return rwEngineModuleData<rwImmediGlobals>(moduleOffset);
}

// The slot of a primitive type (1 to 6) in the order the block keeps them.
RxPipeline** slot(rwIm3DRenderPipelines& pipes, int32_t primType)
{
    switch (primType) {
    case rwPRIMTYPETRILIST: return &pipes.triList;
    case rwPRIMTYPETRIFAN: return &pipes.triFan;
    case rwPRIMTYPETRISTRIP: return &pipes.triStrip;
    case rwPRIMTYPELINELIST: return &pipes.lineList;
    case rwPRIMTYPEPOLYLINE: return &pipes.polyLine;
    case rwPRIMTYPEPOINTLIST: return &pipes.pointList;
    default: return nullptr;
    }
}

// Shared end of both render calls. It needs the vertices that RwIm3DTransform left in the pool,
// and may run several times per batch, since only RwIm3DEnd clears them.
int32_t render(int32_t primType, RwImVertexIndex* indices, int32_t numIndices)
{
    rwImmediGlobals* g = globals();
    rwIm3DPool& pool = g->curPool;
    if (pool.elements == nullptr) {
        _rwErrorReport(E_RX_NOVERTS);
        return 0;
    }
    // Also guarantees that slot() returns an address, so its result can be dereferenced below
    // without a test.
    if (primType < rwPRIMTYPELINELIST || primType > rwPRIMTYPETRIFAN) {
        _rwErrorReport(E_RX_INVALIDPRIMTYPE);
        return 0;
    }
    pool.stash.pipeline = nullptr;
    pool.stash.primType = primType;
    pool.stash.indices = indices;
    pool.stash.numIndices = numIndices;
    RxPipeline* pipeline = *slot(g->im3DRenderPipelines, primType);
    pool.stash.pipeline = pipeline;
    // No pipeline for this type means nothing is drawn: 0 is returned, but no error is reported.
    if (pipeline == nullptr)
        return 0;
    return RxPipelineExecute(pipeline, &pool.stash, 0) != nullptr;
}
} // namespace rwim3d_detail

rwImmediGlobals* _rwIm3DGetGlobals()
{
    return rwim3d_detail::globals();
}

// Opens a batch: transform, then any number of renders, then RwIm3DEnd. The pool keeps the vertex
// and matrix pointers rather than copies, so both must stay valid until the batch ends.
void* RwIm3DTransform(RwIm3DVertex* vertices, uint32_t numVerts, const RwMatrix* ltm, uint32_t flags)
{
    // The pool counts vertices in 16 bits; 65536 would be stored as 0.
    if (numVerts > 65535) {
        _rwErrorReport(E_RX_TOOMANYVERTS);
        return nullptr;
    }
    rwImmediGlobals* g = rwim3d_detail::globals();
    rwIm3DPool& pool = g->curPool;
    pool.numElements = static_cast<uint16_t>(numVerts);
    pool.elements = vertices;
    pool.stride = sizeof(RwIm3DVertex);
    // Position and colour are always switched on, whatever the caller passes.
    pool.stash.flags = static_cast<int32_t>(flags | rwIM3D_VERTEXXYZ | rwIM3D_VERTEXRGBA);
    pool.stash.objMatrix = ltm;
    if (g->im3DTransformPipeline == nullptr || RxPipelineExecute(g->im3DTransformPipeline, &pool, 1) == nullptr) {
        return nullptr;
    }
    return vertices;
}

// Without indices, the count is the number of vertices given to RwIm3DTransform.
int32_t RwIm3DRenderPrimitive(int32_t primType)
{
    rwImmediGlobals* g = rwim3d_detail::globals();
    return rwim3d_detail::render(primType, nullptr, g->curPool.numElements);
}

int32_t RwIm3DRenderIndexedPrimitive(int32_t primType, RwImVertexIndex* indices, int32_t numIndices)
{
    // Drops indices that do not complete a primitive: 7 line indices become 6, and 8 triangle
    // indices become 6. Strips, fans and polylines pass unchanged.
    if (primType == rwPRIMTYPELINELIST)
        numIndices &= ~1;
    if (primType == rwPRIMTYPETRILIST)
        numIndices -= numIndices % 3;
    return rwim3d_detail::render(primType, indices, numIndices);
}

// Returns 0 when no batch is open. Clearing the pool makes a later render report E_RX_NOVERTS
// instead of using old vertices.
int32_t RwIm3DEnd()
{
    rwIm3DPool& pool = rwim3d_detail::globals()->curPool;
    if (pool.elements == nullptr)
        return 0;
    std::memset(&pool, 0, sizeof(pool));
    return 1;
}

// Null goes back to the platform's pipeline. The choice outlasts RwIm3DEnd, which clears only the
// pool; the result is the pipeline now in force.
RxPipeline* RwIm3DSetTransformPipeline(RxPipeline* pipeline)
{
    rwImmediGlobals* g = rwim3d_detail::globals();
    g->im3DTransformPipeline = pipeline ? pipeline : g->platformIm3DTransformPipeline;
    return g->im3DTransformPipeline;
}

RxPipeline* RwIm3DSetRenderPipeline(RxPipeline* pipeline, int32_t primType)
{
    rwImmediGlobals* g = rwim3d_detail::globals();
    RxPipeline** current = rwim3d_detail::slot(g->im3DRenderPipelines, primType);
    // An unknown type stops here, so the second slot() call below, made with the same type, cannot
    // return null.
    if (current == nullptr) {
        _rwErrorReport(E_RX_INVALIDPRIMTYPE);
        return nullptr;
    }
    *current = pipeline ? pipeline : *rwim3d_detail::slot(g->platformIm3DRenderPipelines, primType);
    return *current;
}

void* _rwIm3DOpen(void* instance, int32_t offset, int32_t size)
{
    using namespace rwim3d_detail;
    moduleOffset = offset;
    rwImmediGlobals* g = reinterpret_cast<rwImmediGlobals*>(static_cast<char*>(instance) + offset);
    // Zeroed before the device is asked for pipelines, so the clean-up below finds null for
    // whatever was never made.
    std::memset(g, 0, sizeof(rwImmediGlobals));
    const RwDeviceEntry* device = _rwDeviceGetEntry();
    ++moduleOpens;
    if (device == nullptr || device->im3DCreatePlatformTransformPipeline == nullptr ||
        device->im3DCreatePlatformRenderPipelines == nullptr) {
        return instance; // no device pipelines: immediate mode draws nothing
    }
    const bool transform = device->im3DCreatePlatformTransformPipeline(&g->platformIm3DTransformPipeline) != 0;
    // Render pipelines are attempted only if the transform pipeline succeeded.
    const bool render = transform && device->im3DCreatePlatformRenderPipelines(&g->platformIm3DRenderPipelines) != 0;
    // Either failure undoes both kinds, takes back the open count and fails the open with null.
    if (!transform || !render) {
        if (device->im3DDestroyPlatformRenderPipelines)
            device->im3DDestroyPlatformRenderPipelines(&g->platformIm3DRenderPipelines);
        if (device->im3DDestroyPlatformTransformPipeline)
            device->im3DDestroyPlatformTransformPipeline(&g->platformIm3DTransformPipeline);
        --moduleOpens;
        return nullptr;
    }
    return instance;
}

void* _rwIm3DClose(void* instance, int32_t offset, int32_t size)
{
    using namespace rwim3d_detail;
    rwImmediGlobals* g = reinterpret_cast<rwImmediGlobals*>(static_cast<char*>(instance) + offset);
    const RwDeviceEntry* device = _rwDeviceGetEntry();
    // Render pipelines go before the transform pipeline, the reverse of their creation.
    if (device != nullptr) {
        if (device->im3DDestroyPlatformRenderPipelines)
            device->im3DDestroyPlatformRenderPipelines(&g->platformIm3DRenderPipelines);
        if (device->im3DDestroyPlatformTransformPipeline)
            device->im3DDestroyPlatformTransformPipeline(&g->platformIm3DTransformPipeline);
    }
    // Leaves no pointer to a destroyed pipeline, current or platform, in the block.
    std::memset(g, 0, sizeof(rwImmediGlobals));
    --moduleOpens;
    return instance;
}
