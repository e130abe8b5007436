// Immediate-mode 3-D: the instance node records the batch the engine
// transforms, the submit node sets the camera and world transforms and stage
// 0 and draws the batch through the dynamic vertex buffers, or the batch's
// own vertices directly when that path fails.
#include "port/device/BgfxIm3D.h"

#include <cstring>

#include "engine/RwCamera.h"
#include "engine/RwIm3D.h"
#include "engine/RxPipeline.h"
#include "engine/types/RwMatrixRules.h"
#include "port/device/BgfxCamera.h"
#include "port/device/BgfxD3D9Draw.h"
#include "port/device/BgfxD3D9States.h"
#include "port/device/BgfxIm3DBuffers.h"
#include "port/device/BgfxDevice.h"
#include "port/gpu/RwGpuStates.h"
#include "port/gpu/rwgpu.h"

namespace bgfxim3d_detail {

// The batch as the transform node saw it, handed on to the submit node. Vertices and matrix are
// borrowed from the engine's pool, not copied, so both must stay alive until the draw.
struct Transformado {
    uint16_t numVertices = 0;
    const RwIm3DVertex* vertices = nullptr;
    int32_t flags = 0;
    const RwMatrix* matrix = nullptr;
};

Transformado& actual()
{
    static Transformado t;
    return t;
}

RxNodeDefinition& instanceDefinition()
{
    // Static storage, because the pipeline is given this object's address.
    static RxNodeDefinition d = [] {
        RxNodeDefinition n{};
        n.name = "ImmInstance.csl";
        n.nodeMethods.nodeBody = &D3D9ImmInstanceNode;
        return n;
    }();
    return d;
}

RxNodeDefinition& definitionSubmit()
{
    static RxNodeDefinition d = [] {
        RxNodeDefinition n{};
        n.name = "nodeD3D9SubmitNoLight.csl";
        n.nodeMethods.nodeBody = &rxD3D9SubmitNode;
        return n;
    }();
    return d;
}

RxPipeline* singleNodePipeline(RxNodeDefinition& def)
{
    RxPipeline* p = RxPipelineCreate();
    if (!p)
        return nullptr;
    uint32_t first = 0;
    // Nodes are added between lock and unlock, and the null ends the list of nodes. If any step
    // fails, the half-built pipeline is destroyed.
    if (!RxPipelineLock(p) || !RxLockedPipeAddFragment(p, &first, &def, nullptr) || !RxLockedPipeUnlock(p)) {
        RxPipelineDestroy(p);
        return nullptr;
    }
    return p;
}

RwGpuVertexFormat fullFormat()
{
    // The layout of a whole RwIm3DVertex, used when its memory is drawn directly: position at 0,
    // normal at 12, colour at 24, texture coordinates at 28.
    RwGpuVertexFormat f{};
    f.stride = sizeof(RwIm3DVertex);
    f.count = 4;
    f.elements[0] = {0, 0, 3, 0};
    f.elements[1] = {2, 0, 3, 12};
    f.elements[2] = {3, 3, 4, 24};
    f.elements[3] = {5, 0, 2, 28};
    return f;
}

// Engine primitive → Direct3D 9 → GPU layer.
bool primitive(int32_t engine, RwGpuPrim& out)
{
    switch (engine) {
    case 1: out = RWGPU_PRIM_LINELIST; return true;
    case 2: out = RWGPU_PRIM_LINESTRIP; return true;
    case 3: out = RWGPU_PRIM_TRILIST; return true;
    case 4: out = RWGPU_PRIM_TRISTRIP; return true;
    case 5: out = RWGPU_PRIM_TRIFAN; return true;
    default: return false;
    }
}

void worldMatrix(const RwMatrix* m, float out[16])
{
    std::memset(out, 0, 16 * sizeof(float));
    if (!m || (m->flags & MatrixFlagIdentity)) {
        out[0] = out[5] = out[10] = out[15] = 1.0f;
        return;
    }
    // The rows go out in order with the position as the fourth, so its x, y and z land in out[12]
    // to out[14]. The fourth column stays 0 from the memset except for out[15].
    const RwV3d* filas[4] = {&m->right, &m->up, &m->at, &m->pos};
    for (int r = 0; r < 4; ++r) {
        out[r * 4 + 0] = filas[r]->x;
        out[r * 4 + 1] = filas[r]->y;
        out[r * 4 + 2] = filas[r]->z;
    }
    out[15] = 1.0f;
}

} // namespace bgfxim3d_detail

using namespace bgfxim3d_detail;

extern "C" {

int32_t D3D9ImmInstanceNode(RxPipelineNode*, const RxPipelineNodeParam* params)
{
    const auto* pool = params ? static_cast<const rwIm3DPool*>(params->dataParam) : nullptr;
    // Without a pool the previous record stays as it was.
    if (!pool)
        return 0;
    Transformado& t = actual();
    t.numVertices = pool->numElements;
    t.vertices = static_cast<const RwIm3DVertex*>(pool->elements);
    t.flags = pool->stash.flags;
    t.matrix = pool->stash.objMatrix;
    return 1;
}

int32_t rxD3D9SubmitNode(RxPipelineNode*, const RxPipelineNodeParam* params)
{
    // This node's parameter is the stash, not the pool; the vertices come from the record the
    // transform node left, so that node must have run first for the same batch.
    const auto* stash = params ? static_cast<const _rwIm3DPoolStash*>(params->dataParam) : nullptr;
    const Transformado& t = actual();
    if (!stash)
        return 1;
    BgfxSetRenderState(12, reinterpret_cast<void*>(uintptr_t((t.flags & rwIM3D_ALLOPAQUE) ? 0 : 1)));
    BgfxSetCameraTransforms(static_cast<RwCamera*>(dgGGlobals().currentCamera));
    float world[16];
    worldMatrix(t.matrix, world);
    rwgpuSetTransform(0, world);
    rwgpuSetState(RWGPU_KIND_RENDER, 0, RWGPU_RS_LIGHTING, 0);
    rwgpuSetState(RWGPU_KIND_RENDER, 0, RWGPU_RS_NORMALIZENORMALS, 0);
    rwgpuSetState(RWGPU_KIND_RENDER, 0, RWGPU_RS_CLIPPING, (t.flags & rwIM3D_NOCLIP) ? 0 : 1);
    void* raster = nullptr;
    BgfxGetRenderState(1, &raster);
    BgfxSetImmediateStage0(raster != nullptr);
    rwgpuSetProgram(0, 0);
    rwgpuSetProgram(1, 0);
    RwGpuPrim prim;
    // Checked after the state calls, so an empty or unsupported batch still changes device state;
    // it counts as success.
    if (t.numVertices == 0 || !t.vertices || !primitive(stash->primType, prim))
        return 1;
    const bool indexed = stash->indices && stash->numIndices > 0;
    const BgfxIm3DBatch batch{t.vertices,
                              t.numVertices,
                              (t.flags & rwIM3D_VERTEXUV) != 0,
                              stash->primType,
                              indexed ? stash->indices : nullptr,
                              indexed ? uint32_t(stash->numIndices) : 0};
    if (BgfxIm3DDrawBuffered(batch))
        return 1;
    // The direct draw takes its vertices and indices from memory, so the buffers are unbound.
    // Forgetting the record makes the next buffered batch bind its stream and index buffer again
    // instead of relying on stale entries.
    BgfxSetStreamSource(nullptr, 0);
    _rwD3D9SetIndices(nullptr);
    BgfxIm3DForgetBindings();
    RwGpuVertexFormat f = fullFormat();
    rwgpuDrawImmediate(prim, &f, t.vertices, t.numVertices, batch.indices, batch.indexCount);
    return 1;
}

int32_t _rwIm3DCreatePlatformTransformPipeline(RxPipeline** out)
{
    if (!out)
        return 0;
    *out = singleNodePipeline(instanceDefinition());
    if (!*out)
        return 0;
    // The slot keeps ownership; the engine gets the same pointer.
    RwIm3DSetTransformPipeline(*out);
    return 1;
}

void _rwIm3DDestroyPlatformTransformPipeline(RxPipeline** slot)
{
    if (!slot || !*slot)
        return;
    RxPipelineDestroy(*slot);
    *slot = nullptr;
}

int32_t _rwIm3DCreatePlatformRenderPipelines(rwIm3DRenderPipelines* slots)
{
    if (!slots)
        return 0;
    RxPipeline* p = singleNodePipeline(definitionSubmit());
    if (!p)
        return 0;
    // One pipeline fills all five slots, so it must be destroyed once; the destroy call does so
    // through triList.
    slots->triList = slots->triFan = slots->triStrip = slots->lineList = slots->polyLine = p;
    for (int32_t prim : {3, 5, 4, 1, 2})
        RwIm3DSetRenderPipeline(p, prim);
    // If the buffers fail to open, 0 is returned with the slots still filled, and the pipeline
    // still has to be destroyed through them.
    return _rwD3D9Im3DRenderOpen();
}

void _rwIm3DDestroyPlatformRenderPipelines(rwIm3DRenderPipelines* slots)
{
    if (!slots)
        return;
    _rwD3D9Im3DRenderClose();
    // The engine lets go of the pipeline before it is destroyed, so none of the five primitive
    // types keeps pointing at it.
    for (int32_t prim : {3, 5, 4, 1, 2})
        RwIm3DSetRenderPipeline(nullptr, prim);
    if (slots->triList)
        RxPipelineDestroy(slots->triList);
    slots->triList = slots->triFan = slots->triStrip = slots->lineList = slots->polyLine = nullptr;
}

int32_t _rwD3D9Im3DRenderOpen(void)
{
    return BgfxIm3DBuffersOpen() ? 1 : 0;
}

void _rwD3D9Im3DRenderClose(void)
{
    BgfxIm3DBuffersClose();
    // Drops the borrowed vertex and matrix pointers.
    actual() = Transformado{};
}

} // extern "C"
