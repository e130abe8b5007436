// Camera updates on the device: render target and viewport from the camera's
// rasters, the camera transforms (view and projection with the half-pixel
// shift), camera clear, and the device raster extension that names each
// raster's GPU-layer texture.
#include <cstring>

#include "engine/RwCamera.h"
#include "engine/RwFrame.h"
#include "engine/RwMatrixOps.h"
#include "engine/RwRaster.h"
#include "engine/types/RwRGBA.h"
#include "port/device/BgfxCamera.h"
#include "port/device/BgfxTnl.h"
#include "port/device/BgfxD3D9Device.h"
#include "port/device/BgfxDevice.h"
#include "port/device/BgfxIm2D.h"
#include "port/device/BgfxRasterAccess.h"
#include "port/gpu/RwGpuStates.h"
#include "port/gpu/rwgpu.h"

namespace bgfxcameraupdate_detail {

// Binds a camera's rasters as the render target and derives the fixed-function transforms from its
// frame and view window. Begin update and clear both go through setTarget first, and fail without
// drawing if it fails. The projection reads the current viewport, so the target must be set before
// the transforms. The current camera recorded by begin update is what BgfxCurrentCameraOffset
// later reports on.
bool setTarget(RwCamera* camera)
{
    RwRaster* fb = camera->frameBuffer;
    unsigned colour = RwBgfxRasterGetTextureId(fb);
    unsigned depth = camera->depthBuffer ? RwBgfxRasterGetTextureId(camera->depthBuffer) : 0;
    if (!rwgpuSetRenderTarget(1, &colour, depth))
        return false;
    RwGpuViewport vp{uint32_t(int32_t(fb->offsetX)),
                     uint32_t(int32_t(fb->offsetY)),
                     uint32_t(fb->width),
                     uint32_t(fb->height),
                     0.0f,
                     1.0f};
    rwgpuSetViewport(&vp);
    return true;
}

// Render states are passed as 32-bit words, so the float's bits are copied without converting its
// value.
uint32_t cameraBits(float f)
{
    uint32_t v;
    std::memcpy(&v, &f, sizeof(v));
    return v;
}

} // namespace bgfxcameraupdate_detail

using namespace bgfxcameraupdate_detail;

extern "C" {

void BgfxSetCameraTransforms(RwCamera* camera)
{
    if (!camera || !RwCameraGetFrame(camera))
        return;
    RwMatrix inv;
    RwMatrixInvert(&inv, RwFrameGetLTM(RwCameraGetFrame(camera)));
    // The view matrix is the inverse of the camera frame's matrix with the x column negated, which
    // mirrors the horizontal axis. Translation sits in the last row.
    float view[16] = {-inv.right.x, inv.right.y, inv.right.z, 0, -inv.up.x,  inv.up.y,  inv.up.z,  0,
                      -inv.at.x,    inv.at.y,    inv.at.z,    0, -inv.pos.x, inv.pos.y, inv.pos.z, 1};
    rwgpuSetTransform(1, view);
    float rx = camera->recipViewWindow.x, ry = camera->recipViewWindow.y;
    float ox = camera->viewOffset.x, oy = camera->viewOffset.y;
    float n = camera->nearPlane, f = camera->farPlane;
    bool parallel = camera->projection == rwPARALLEL;
    // Maps the near plane to depth 0 and the far plane to 1, so the two must differ. For a
    // parallel camera with n = 1 and f = 101, z is 0.01 and the offset -0.01, giving 0 at distance
    // 1 and 1 at distance 101.
    float z = parallel ? 1.0f / (f - n) : f / (f - n);
    float proj[16] = {rx,       0,        0,      0,
                      0,        ry,       0,      0,
                      rx * ox,  ry * oy,  z,      parallel ? 0.0f : 1.0f,
                      -rx * ox, -ry * oy, -n * z, parallel ? 1.0f : 0.0f};
    const RwGpuViewport& vp = rwgpuGetShadow()->viewport;
    // Clip space is 2 units wide, so 1 / width is half a pixel: 1/640 when a pixel is 2/640. In
    // perspective it goes in the row multiplied by z, so that the division by w leaves a constant
    // shift; a parallel camera has w = 1 and takes it in the translation row. An empty viewport is
    // skipped to avoid dividing by zero.
    if (vp.width && vp.height) {
        int fila = parallel ? 3 : 2;
        proj[fila * 4 + 0] += 1.0f / float(vp.width);
        proj[fila * 4 + 1] += -1.0f / float(vp.height);
    }
    rwgpuSetTransform(2, proj);
}

void _rwBgfxCameraTransforms(RwCamera* camera)
{
    BgfxSetCameraTransforms(camera);
}

int32_t BgfxCameraBeginUpdate(void*, void* cameraIn, int32_t)
{
    auto* camera = static_cast<RwCamera*>(cameraIn);
    if (!camera || !camera->frameBuffer || !setTarget(camera))
        return 0;
    // Recorded only after the target is bound, so a failed begin leaves the previous current
    // camera in place.
    dgGGlobals().currentCamera = camera;
    if (_rwBgfxTnlActiva()) {
        BgfxSetCameraTransforms(camera);
        // Fog runs from the camera's fog plane to its far plane.
        rwgpuSetState(RWGPU_KIND_RENDER, 0, RWGPU_RS_FOGSTART, cameraBits(camera->fogPlane));
        rwgpuSetState(RWGPU_KIND_RENDER, 0, RWGPU_RS_FOGEND, cameraBits(camera->farPlane));
    }
    _rwBgfxD3D9DeviceBeginScene();
    return 1;
}

int32_t BgfxCameraClear(void* cameraIn, void* colourIn, int32_t flags)
{
    auto* camera = static_cast<RwCamera*>(cameraIn);
    if (!camera || !camera->frameBuffer || !setTarget(camera))
        return 0;
    const auto* c = static_cast<const RwRGBA*>(colourIn);
    // Packs the colour as ARGB: alpha 255, red 16, green 32, blue 48 gives 0xFF102030. A null
    // colour clears to 0.
    uint32_t colour =
        c ? (uint32_t(c->alpha) << 24) | (uint32_t(c->red) << 16) | (uint32_t(c->green) << 8) | c->blue : 0;
    // Bits 2 and 4 are kept only if the camera has a depth buffer, so flags 7 without one becomes
    // 1.
    uint32_t f = flags & 1;
    if (camera->depthBuffer)
        f |= flags & 6;
    if (!_rwBgfxD3D9DeviceClear(f, colour, 1.0f, 0))
        rwgpuClear(f, colour, 1.0f, 0);
    return 1;
}

} // extern "C"

// The outputs are zeroed before the checks and are therefore valid even when this returns false.
// True means that the offset is not zero.
bool BgfxCurrentCameraOffset(int32_t& x, int32_t& y)
{
    auto* camera = static_cast<RwCamera*>(dgGGlobals().currentCamera);
    x = y = 0;
    if (!camera || !camera->frameBuffer)
        return false;
    x = camera->frameBuffer->offsetX;
    y = camera->frameBuffer->offsetY;
    return x != 0 || y != 0;
}
