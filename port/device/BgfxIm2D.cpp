// Immediate-mode 2-D: sets stage 0 for textured or plain vertices and draws
// them, moved by the frame buffer's sub-raster offset when there is one.
#include "port/device/BgfxIm2D.h"

#include <vector>

#include "port/device/BgfxD3D9States.h"
#include "port/device/BgfxDevice.h"
#include "port/device/BgfxTnl.h"
#include "port/gpu/RwGpuStates.h"
#include "port/gpu/rwgpu.h"

namespace bgfxim2d_detail {

RwGpuPrim primitive2d(int32_t type, bool& ok)
{
    ok = true;
    switch (type) {
    case 1: return RWGPU_PRIM_LINELIST;
    case 2: return RWGPU_PRIM_LINESTRIP;
    case 3: return RWGPU_PRIM_TRILIST;
    case 4: return RWGPU_PRIM_TRISTRIP;
    case 5: return RWGPU_PRIM_TRIFAN;
    case 6: return RWGPU_PRIM_POINTLIST;
    default: ok = false; return RWGPU_PRIM_TRILIST;
    }
}

int32_t BgfxIm2DDraw(RwGpuPrim prim, const void* vertices, int32_t count, const uint16_t* indices, int32_t indexCount)
{
    if (!vertices || count < 1 || (indices && indexCount < 1))
        return 0;
    rwgpuSetProgram(0, 0);
    rwgpuSetProgram(1, 0);
    rwgpuSetState(RWGPU_KIND_RENDER, 0, RWGPU_RS_CLIPPING, 0);
    rwgpuSetState(RWGPU_KIND_RENDER, 0, RWGPU_RS_LIGHTING, 0);
    void* raster = nullptr;
    BgfxGetRenderState(1, &raster);
    BgfxSetImmediateStage0(raster != nullptr);
    const RwGpuVertexFormat f = BgfxIm2DFormat();
    int32_t ox = 0, oy = 0;
    BgfxCurrentCameraOffset(ox, oy); // zero when the camera has no offset
    // Departure [im2d-half-pixel-always]: every 2-D draw is moved by just under
    // half a pixel, where the design moves it only while the transform-and-light
    // programs are on. Direct3D 9 puts pixel centres on whole screen
    // coordinates; the GPU layer's screen-space path puts them half a pixel on
    // with or without those programs, so an unmoved draw would land half a
    // pixel off and blur. Just under half a pixel keeps edges off pixel
    // centres at the rasteriser's 1/256 precision.
    (void)_rwBgfxTnlActiva();
    const float d = 0.49609375f;
    std::vector<BgfxIm2DVertex> copy(static_cast<const BgfxIm2DVertex*>(vertices),
                                      static_cast<const BgfxIm2DVertex*>(vertices) + count);
    for (BgfxIm2DVertex& v : copy) {
        v.x += d + float(ox);
        v.y += d + float(oy);
    }
    return rwgpuDrawImmediate(prim, &f, copy.data(), unsigned(count), indices, unsigned(indices ? indexCount : 0));
}

} // namespace bgfxim2d_detail

using namespace bgfxim2d_detail;

RwGpuVertexFormat BgfxIm2DFormat()
{
    return rwgpuScreenVertexFormat();
}

extern "C" {

// Departure [im2d-indices-in-range]: a 2-D draw whose indices name a vertex
// past the array draws nothing, where the design hands them on unchecked.
int32_t BgfxIm2DRenderLine(void* vertices, int32_t numVertices, int32_t vert1, int32_t vert2)
{
    if (vert1 < 0 || vert2 < 0 || vert1 >= numVertices || vert2 >= numVertices)
        return 0;
    uint16_t idx[2] = {uint16_t(vert1), uint16_t(vert2)};
    return BgfxIm2DDraw(RWGPU_PRIM_LINELIST, vertices, numVertices, idx, 2);
}

int32_t BgfxIm2DRenderTriangle(void* vertices, int32_t numVertices, int32_t vert1, int32_t vert2, int32_t vert3)
{
    for (int32_t v : {vert1, vert2, vert3})
        if (v < 0 || v >= numVertices)
            return 0;
    uint16_t idx[3] = {uint16_t(vert1), uint16_t(vert2), uint16_t(vert3)};
    return BgfxIm2DDraw(RWGPU_PRIM_TRILIST, vertices, numVertices, idx, 3);
}

int32_t BgfxIm2DRenderPrimitive(int32_t primType, void* vertices, int32_t numVertices)
{
    bool ok;
    RwGpuPrim p = primitive2d(primType, ok);
    if (!ok)
        return 0;
    return BgfxIm2DDraw(p, vertices, numVertices, nullptr, 0);
}

int32_t BgfxIm2DRenderIndexedPrimitive(int32_t primType, void* vertices, int32_t numVertices, uint16_t* indices,
                                       int32_t numIndices)
{
    bool ok;
    RwGpuPrim p = primitive2d(primType, ok);
    if (!ok || !indices)
        return 0;
    for (int32_t i = 0; i < numIndices; ++i)
        if (indices[i] >= numVertices)
            return 0;
    return BgfxIm2DDraw(p, vertices, numVertices, indices, numIndices);
}

} // extern "C"
