// Main camera over the engine: creation, resize and field of view.
#include "presentation/core/CQelCamera.h"
#include "core/RwsDebugStream.h"
#include "engine/RwCamera.h"
#include "engine/RwEngine.h"
#include "engine/RwFrame.h"
#include "engine/RwRaster.h"

#include <algorithm>
#include <cmath>

// Builds an engine camera with its own frame and rasters, keeps its view window in step with
// raster size and field of view, and tests spheres against its view. Create hands out a camera
// only when each requested part exists; otherwise Destroy takes the partial one apart.
// SetCameraResize and SetCalcFov both end in ApplyViewWindow, since the window depends on size and
// angle together. Clearing, showing and the update pair do nothing without a camera. The sphere
// tests are free functions that use only their arguments.
RwCamera* CQelCamera::Create(int width, int height, int zBuffer, float nearClip, float farClip)
{
    m_pCamera = RwCameraCreate();
    if (!m_pCamera)
        return nullptr;
    if (RwFrame* frame = RwFrameCreate())
        RwCameraSetFrame(m_pCamera, frame);
    m_pCamera->frameBuffer = RwRasterCreate(width, height, 0, rwRASTERTYPECAMERA);
    if (zBuffer)
        m_pCamera->depthBuffer = RwRasterCreate(width, height, 0, rwRASTERTYPEZBUFFER);
    // Failures of the three allocations above are gathered here; a missing depth raster counts
    // only if one was asked for.
    if (RwCameraGetFrame(m_pCamera) && m_pCamera->frameBuffer && (!zBuffer || m_pCamera->depthBuffer)) {
        SetCameraSize(nullptr);
        RwCameraSetNearClipPlane(m_pCamera, nearClip);
        RwCameraSetFarClipPlane(m_pCamera, farClip);
        return m_pCamera;
    }
    // Departure [camera-create-frees-its-own]: the base Destroy, not the virtual one: a derived Destroy would first
    // put its own camera, none yet, in its place, and the half-made camera would be lost.
    CQelCamera::Destroy();
    return nullptr;
}

void CQelCamera::ApplyViewWindow(RwCamera* camera)
{
    // The field of view is the full horizontal angle in degrees, so it is halved and turned into
    // radians: 90 gives tan 45° = 1.
    m_fTanHalf = std::tan(m_fFov * 0.5f * 0.017453292f);
    RwVideoMode mode{};
    RwEngineGetVideoModeInfo(&mode, RwEngineGetCurrentVideoMode());
    const float w = static_cast<float>(camera->frameBuffer->width);
    float h = static_cast<float>(camera->frameBuffer->height);
    if (mode.flags & 4)
        h *= 2.0f;
    // The height follows the raster's shape: 800 by 600 at 90 degrees gives a window of 1 by 0.75.
    const RwV2d window{m_fTanHalf, m_fTanHalf * h / w};
    RwCameraSetViewWindow(camera, &window);
}

void CQelCamera::SetCameraResize(RwCamera* camera, RwRect* rect)
{
    if (!camera || !camera->frameBuffer)
        return;
    RwRect r{0, 0, camera->frameBuffer->width, camera->frameBuffer->height};
    if (rect)
        r = *rect;
    RwVideoMode mode{};
    // In such a mode the mode's own size overrides even a rectangle the caller passed.
    if (RwEngineGetVideoModeInfo(&mode, RwEngineGetCurrentVideoMode()) && (mode.flags & 1))
        r = RwRect{0, 0, mode.width, mode.height};
    // An empty size leaves the camera as it was and keeps a zero width out of the division in
    // ApplyViewWindow.
    if (r.w < 1 || r.h < 1)
        return;
    camera->frameBuffer->width = r.w;
    camera->frameBuffer->height = r.h;
    if (camera->depthBuffer) {
        camera->depthBuffer->width = r.w;
        camera->depthBuffer->height = r.h;
    }
    ApplyViewWindow(camera);
}

void CQelCamera::SetCalcFov(RwCamera* camera, float fov)
{
    if (!camera) {
        RWS_ASSERT(false, "pCamera Failed");
        return;
    }
    m_fFov = fov;
    ApplyViewWindow(camera);
}

bool CQelCamera::Destroy()
{
    if (!m_pCamera)
        return false;
    if (RwFrame* frame = RwCameraGetFrame(m_pCamera)) {
        RwCameraSetFrame(m_pCamera, nullptr);
        RwFrameDestroy(frame);
    }
    if (m_pCamera->frameBuffer)
        RwRasterDestroy(m_pCamera->frameBuffer);
    if (m_pCamera->depthBuffer)
        RwRasterDestroy(m_pCamera->depthBuffer);
    // Cleared before the camera goes, so it holds no pointers to destroyed rasters.
    m_pCamera->frameBuffer = m_pCamera->depthBuffer = nullptr;
    const bool ok = RwCameraDestroy(m_pCamera) != 0;
    m_pCamera = nullptr;
    return ok;
}

RwCamera* CQelCamera::CameraClear(RwRGBA* colour, int flags)
{
    return m_pCamera ? RwCameraClear(m_pCamera, colour, flags) : nullptr;
}

RwCamera* CQelCamera::CameraShowRaster(HWND window, unsigned int flags)
{
    return m_pCamera ? RwCameraShowRaster(m_pCamera, window, flags) : nullptr;
}

RwCamera* CQelCamera::BeginUpdate()
{
    return m_pCamera ? RwCameraBeginUpdate(m_pCamera) : nullptr;
}

void CQelCamera::EndUpdate()
{
    if (m_pCamera)
        RwCameraEndUpdate(m_pCamera);
}

namespace cqelcamera_detail {

float Distance(const RwSphere* s, const RwPlane& p)
{
    return s->center.x * p.normal.x + s->center.y * p.normal.y + s->center.z * p.normal.z - p.distance;
}

} // namespace cqelcamera_detail

// Returns 0 for outside, 1 for crossing a plane and 2 for wholly inside. Distances grow outward,
// so the largest one decides: with radius 2, a largest distance of 2.5 gives 0, -1 gives 1 and -3
// gives 2.
int RpQelCameraFrustumTestSphere(const RwCamera* camera, const RwSphere* sphere, RwPlane* plane)
{
    using cqelcamera_detail::Distance;
    const float r = sphere->radius;
    float greater = Distance(sphere, *plane);
    if (greater > r)
        return 0;
    for (const RwFrustumPlane& fp : camera->frustumPlanes) {
        const float s = Distance(sphere, fp.plane);
        if (s > r)
            return 0;
        greater = std::max(greater, s);
    }
    return greater > -r ? 1 : 2;
}

int RpQelCameraFrustumTestSphere(const RwCamera* camera, const RwSphere* sphere, float* farDistance)
{
    RwFrame* frame = RwCameraGetFrame(camera);
    const RwMatrix* m = frame ? RwFrameGetLTM(frame) : nullptr;
    RwPlane plane{};
    if (m) {
        plane.normal = m->at;
        const float d = farDistance ? *farDistance : 0.0f;
        const RwV3d p{m->pos.x + m->at.x * d, m->pos.y + m->at.y * d, m->pos.z + m->at.z * d};
        // The plane faces along the view: a camera at z 10 looking down +z with a far distance of
        // 100 gives 110, and a sphere centred at z 105 lies at -5.
        plane.distance = p.x * plane.normal.x + p.y * plane.normal.y + p.z * plane.normal.z;
    }
    return RpQelCameraFrustumTestSphere(camera, sphere, &plane);
}

int RpQelFarPlaneFrustumTestSphere(const RwCamera*, const RwSphere* sphere, RwPlane* plane)
{
    const float s = cqelcamera_detail::Distance(sphere, *plane);
    if (s > sphere->radius)
        return 0;
    return s > -sphere->radius ? 1 : 2;
}
