// Cameras and their frustum. Frustum planes point out of the view volume;
// corners 0-3 lie on the near plane, 4-7 on the far plane.
#include "engine/RwCamera.h"

#include <algorithm>
#include <cstring>

#include "engine/RwEngine.h"
#include "engine/RwError.h"
#include "engine/RwMatrixOps.h"
#include "engine/RwRaster.h"
#include "engine/RwStream.h"
#include "engine/RwVectorOps.h"
#include "engine/RxPipeline.h"

// Keeps cameras and derives from their settings what rendering and culling read. The setters store
// a value, refresh the depth terms where these depend on it, and touch the camera's frame; the
// sync callback later rebuilds the view matrix, frustum corners, planes and box from the frame's
// world matrix. Derived view data therefore lags behind the setters until a sync runs, which begin
// update forces before the device starts. Camera memory comes from a free list made when the
// module opens, so plugins must register before that and cameras can be created only after it.
RwPluginRegistry cameraTKList = rwPluginRegistryMake(static_cast<int32_t>((sizeof(RwCamera) + 7) & ~size_t{7}));

namespace rwcamera_detail {
struct CameraModule {
    RwFreeList* cameraFreeList;
};
// Position of CameraModule inside the engine instance; freeList() depends on it, and it stays -1
// until _rwCameraOpen stores the offset.
int32_t moduleOffset = -1;
int32_t moduleOpens = 0;
RwFreeList cameraListRecord;

RwFreeList* freeList()
{
    return rwEngineModuleData<CameraModule>(moduleOffset)->cameraFreeList;
}

// Finds the straight line that takes the near plane to nd + e and the far plane to fd - e, with
// 1/z as input in perspective and z itself in parallel. For planes 0.05 and 10 and a device range
// of 0 to 1, gNear is 20 and gFar 0.1, so zScale is about -0.0502 and zShift about 1.0049, giving
// 0.0001 at near and 0.9999 at far. The planes must differ, and in perspective neither may be
// zero.
void updateDepthTerms(RwCamera* c)
{
    const float nd = RwEngineInstance->device.depthNear;
    const float fd = RwEngineInstance->device.depthFar;
    const float e = (fd - nd) * 0.0001f;
    const bool perspective = c->projection != rwPARALLEL;
    const float gFar = perspective ? 1.0f / c->farPlane : c->farPlane;
    const float gNear = perspective ? 1.0f / c->nearPlane : c->nearPlane;
    c->zScale = ((fd - e) - (nd + e)) / (gFar - gNear);
    c->zShift = ((fd - e) + (nd + e) - c->zScale * (gFar + gNear)) / 2.0f;
}

// Without a frame there is no world matrix to derive from, so the call does nothing and the
// frustum keeps its last values.
void touchFrame(RwCamera* c)
{
    if (RwFrame* f = RwCameraGetFrame(c))
        RwFrameUpdateObjects(f);
}

// Swapping the arguments turns the normal round, so callers pick the order that points out of the
// view volume. The two edges must not be parallel or zero, or there is no length to normalise.
RwV3d planeNormal(const RwV3d& a, const RwV3d& b)
{
    const RwV3d n = rwV3dCross(a, b);
    return rwV3dScale(n, _rwInvSqrt(rwV3dDot(n, n)));
}

// Points on the plane satisfy dot(normal, point) == distance. The closest flags hold the sign of
// each component, with zero counted as positive.
void setPlane(RwFrustumPlane& p, const RwV3d& normal, const RwV3d& through)
{
    p.plane.normal = normal;
    p.plane.distance = rwV3dDot(normal, through);
    p.closestX = normal.x >= 0.0f;
    p.closestY = normal.y >= 0.0f;
    p.closestZ = normal.z >= 0.0f;
    p.pad = 0;
}

void buildViewMatrix(RwCamera* c, const RwMatrix& ltm)
{
    const RwV3d& R = ltm.right;
    const RwV3d& U = ltm.up;
    const RwV3d& A = ltm.at;
    const RwV3d& P = ltm.pos;
    const float sx = 0.5f * c->recipViewWindow.x * c->viewOffset.x;
    const float sy = -0.5f * c->recipViewWindow.y * c->viewOffset.y;
    const float k = c->projection == rwPARALLEL ? 0.0f : 0.5f;
    // With no offset in perspective, a point z ahead and viewWindow.x * z to the right gives 0.5z
    // - 0.5z = 0, and the same distance to the left gives z, so dividing by depth spans 0 to 1. In
    // parallel k is 0 and the 0.5 in pos does the centring.
    const RwV3d col0 = rwV3dSub(rwV3dScale(A, k + sx), rwV3dScale(R, 0.5f * c->recipViewWindow.x));
    const RwV3d col1 = rwV3dSub(rwV3dScale(A, k + sy), rwV3dScale(U, 0.5f * c->recipViewWindow.y));
    const RwV3d& col2 = A;
    RwMatrix& v = c->viewMatrix;
    v.right = {col0.x, col1.x, col2.x};
    v.up = {col0.y, col1.y, col2.y};
    v.at = {col0.z, col1.z, col2.z};
    // The dot products make positions relative to the camera. The offset parts cancel at depth 1,
    // so viewOffset shears the view about that distance.
    v.pos = {0.5f - (k + sx) - rwV3dDot(P, col0), 0.5f - (k + sy) - rwV3dDot(P, col1), -rwV3dDot(P, A)};
    RwMatrixOptimize(&v, nullptr);
}

void buildFrustum(RwCamera* c, const RwMatrix& ltm)
{
    // Corner 0 of each plane is right and up, 1 left and up, 2 left and down, 3 right and down.
    // The side planes below rely on this order.
    static constexpr float signS[4] = {1, -1, -1, 1};
    static constexpr float signT[4] = {1, 1, -1, -1};
    const bool perspective = c->projection != rwPARALLEL;
    for (int i = 0; i < 8; ++i) {
        const float z = i < 4 ? c->nearPlane : c->farPlane;
        // The perspective window grows with depth: for viewWindow 1 and no offset, corner 0 is
        // 0.05 to the side at near 0.05 and 10 at far 10. In parallel it keeps its size. The
        // offset term vanishes at z = 1, in step with buildViewMatrix.
        const float scale = perspective ? z : 1.0f;
        const float x = signS[i % 4] * c->viewWindow.x * scale - c->viewOffset.x * (1.0f - z);
        const float y = signT[i % 4] * c->viewWindow.y * scale + c->viewOffset.y * (1.0f - z);
        c->frustumCorners[i] = rwV3dAdd(
            ltm.pos, rwV3dAdd(rwV3dAdd(rwV3dScale(ltm.right, x), rwV3dScale(ltm.up, y)), rwV3dScale(ltm.at, z)));
    }
    const RwV3d* k = c->frustumCorners;
    const RwV3d& A = ltm.at;
    RwFrustumPlane* p = c->frustumPlanes;
    // Far and near come first, then the left, upper, right and lower sides. Corner 1 lies on both
    // the left and upper sides and corner 3 on both the right and lower ones, so each serves two
    // planes.
    setPlane(p[0], A, k[4]);
    setPlane(p[1], rwV3dScale(A, -1.0f), k[0]);
    setPlane(p[2], planeNormal(rwV3dSub(k[1], k[5]), rwV3dSub(k[6], k[5])), k[1]);
    setPlane(p[3], planeNormal(rwV3dSub(k[4], k[5]), rwV3dSub(k[1], k[5])), k[1]);
    if (perspective) {
        setPlane(p[4], planeNormal(rwV3dSub(k[3], k[7]), rwV3dSub(k[4], k[7])), k[3]);
        setPlane(p[5], planeNormal(rwV3dSub(k[6], k[7]), rwV3dSub(k[3], k[7])), k[3]);
    } else {
        // Opposite sides are parallel in this projection, so the reversed normal is exact and only
        // the distance differs.
        setPlane(p[4], rwV3dScale(p[2].plane.normal, -1.0f), k[3]);
        setPlane(p[5], rwV3dScale(p[3].plane.normal, -1.0f), k[3]);
    }
    RwBBoxCalculate(&c->frustumBox, c->frustumCorners, 8);
}

RwObjectHasFrame* cameraSync(RwObjectHasFrame* object)
{
    // The cast relies on the RwObjectHasFrame being the first member of RwCamera.
    auto* c = reinterpret_cast<RwCamera*>(object);
    RwFrame* frame = RwCameraGetFrame(c);
    if (frame == nullptr)
        return object;
    const RwMatrix& ltm = *RwFrameGetLTM(frame);
    buildViewMatrix(c, ltm);
    buildFrustum(c, ltm);
    return object;
}
} // namespace rwcamera_detail

RwCamera* _rwCameraValBeginUpdate(RwCamera* camera)
{
    RwEngineInstance->currentCamera = camera;
    // Must come before the device call and the pipeline setup, so that both find view data built
    // from the present settings and frame.
    _rwFrameSyncDirty();
    if (!rwStandardFunction(rwSTANDARDCAMERABEGINUPDATE, nullptr, camera, 0))
        return nullptr;
    _rwPipeInitForCamera(camera);
    return camera;
}

RwCamera* _rwCameraValEndUpdate(RwCamera* camera)
{
    if (!rwStandardFunction(rwSTANDARDCAMERAENDUPDATE, nullptr, camera, 0))
        return nullptr;
    // Reached only when the device accepted the end; otherwise the camera stays current.
    RwEngineInstance->currentCamera = nullptr;
    return camera;
}

RwCamera* RwCameraCreate()
{
    using namespace rwcamera_detail;
    auto* c = static_cast<RwCamera*>(RwFreeListAlloc(freeList(), 0x30005));
    if (c == nullptr)
        return nullptr;
    // Leaves the frame and both rasters null. Only the base record is cleared; plugin bytes beyond
    // it are left to _rwPluginRegistryInitObject.
    std::memset(c, 0, sizeof(RwCamera));
    c->object.object.type = rwCAMERA;
    c->object.sync = cameraSync;
    c->projection = rwPERSPECTIVE;
    c->beginUpdate = _rwCameraValBeginUpdate;
    c->endUpdate = _rwCameraValEndUpdate;
    c->viewWindow = {1.0f, 1.0f};
    c->recipViewWindow = {1.0f, 1.0f};
    c->viewOffset = {0.0f, 0.0f};
    c->nearPlane = 0.05f;
    c->farPlane = 10.0f;
    c->fogPlane = 5.0f;
    // Needs the projection and both clip planes set above, and reads the engine's device depth
    // range.
    updateDepthTerms(c);
    if (_rwPluginRegistryInitObject(&cameraTKList, c) == nullptr) {
        RwFreeListFree(freeList(), c);
        return nullptr;
    }
    return c;
}

int32_t RwCameraDestroy(RwCamera* camera)
{
    // Plugin data goes first, while the camera still has its frame. The frame and depth buffers
    // are not freed here.
    _rwPluginRegistryDeInitObject(&cameraTKList, camera);
    _rwObjectHasFrameReleaseFrame(camera);
    RwFreeListFree(rwcamera_detail::freeList(), camera);
    return 1;
}

RwCamera* RwCameraSetProjection(RwCamera* camera, int32_t projection)
{
    if (projection != rwPERSPECTIVE && projection != rwPARALLEL) {
        _rwErrorReport(E_RW_BADPARAM);
        return nullptr;
    }
    camera->projection = projection;
    // The projection decides whether depth enters as z or 1/z, so the depth terms change with it.
    rwcamera_detail::updateDepthTerms(camera);
    rwcamera_detail::touchFrame(camera);
    return camera;
}

RwCamera* RwCameraSetViewWindow(RwCamera* camera, const RwV2d* viewWindow)
{
    camera->viewWindow = *viewWindow;
    // The view matrix uses the reciprocal and the corners use the window itself, so both must
    // change together. Neither component may be zero.
    camera->recipViewWindow = {1.0f / viewWindow->x, 1.0f / viewWindow->y};
    rwcamera_detail::touchFrame(camera);
    return camera;
}

RwCamera* RwCameraSetViewOffset(RwCamera* camera, const RwV2d* offset)
{
    camera->viewOffset = *offset;
    rwcamera_detail::touchFrame(camera);
    return camera;
}

RwCamera* RwCameraSetNearClipPlane(RwCamera* camera, float nearClip)
{
    camera->nearPlane = nearClip;
    rwcamera_detail::updateDepthTerms(camera);
    rwcamera_detail::touchFrame(camera);
    return camera;
}

RwCamera* RwCameraSetFarClipPlane(RwCamera* camera, float farClip)
{
    camera->farPlane = farClip;
    rwcamera_detail::updateDepthTerms(camera);
    rwcamera_detail::touchFrame(camera);
    return camera;
}

RwCamera* RwCameraBeginUpdate(RwCamera* camera)
{
    return camera->beginUpdate(camera);
}

RwCamera* RwCameraEndUpdate(RwCamera* camera)
{
    return camera->endUpdate(camera);
}

RwCamera* RwCameraClear(RwCamera* camera, RwRGBA* colour, int32_t clearMode)
{
    return rwStandardFunction(rwSTANDARDCAMERACLEAR, camera, colour, clearMode) ? camera : nullptr;
}

RwCamera* RwCameraShowRaster(RwCamera* camera, void* deviceHandle, uint32_t flags)
{
    return RwRasterShowRaster(camera->frameBuffer, deviceHandle, flags) ? camera : nullptr;
}

// Takes the largest signed distance from the planes, positive being outside. For radius 2, a
// largest distance of 2.5 is outside, -1 boundary and -3 inside. A sphere beyond an edge or
// corner, yet not past any single plane by its radius, still counts as boundary. The planes are
// those of the last sync.
int32_t RwCameraFrustumTestSphere(const RwCamera* camera, const RwSphere* sphere)
{
    float largest = -sphere->radius;
    bool any = false;
    for (const RwFrustumPlane& p : camera->frustumPlanes) {
        const float d = rwV3dDot(p.plane.normal, sphere->center) - p.plane.distance;
        if (d > sphere->radius)
            return rwSPHEREOUTSIDE;
        if (!any || d > largest)
            largest = d;
        any = true;
    }
    return largest > -sphere->radius ? rwSPHEREBOUNDARY : rwSPHEREINSIDE;
}

RwCamera* RwCameraCalcPixelRay(const RwCamera* camera, RwLine* line, const RwV2d* pixel)
{
    if (camera == nullptr || line == nullptr || pixel == nullptr)
        return nullptr;
    RwRaster* fb = camera->frameBuffer;
    RwFrame* frame = RwCameraGetFrame(camera);
    if (fb == nullptr || frame == nullptr || fb->width <= 0 || fb->height <= 0)
        return nullptr;
    // Moves the raster's centre to 0: on a 640-wide raster, pixel 160 gives u = -0.25, and so x =
    // 0.5 * viewWindow.x * scale in pointAt. Pixel 0 lands on the side of corner 0.
    const float u = pixel->x / static_cast<float>(fb->width) - 0.5f;
    const float v = pixel->y / static_cast<float>(fb->height) - 0.5f;
    const bool perspective = camera->projection != rwPARALLEL;
    auto pointAt = [&](float z) {
        const float scale = perspective ? z : 1.0f;
        return RwV3d{-2.0f * camera->viewWindow.x * u * scale - camera->viewOffset.x * (1.0f - z),
                     -2.0f * camera->viewWindow.y * v * scale + camera->viewOffset.y * (1.0f - z), z};
    };
    // Works from the frame's matrix and the settings, not from the synchronised corners, so the
    // ray runs from the near to the far plane even before a sync.
    const RwMatrix* ltm = RwFrameGetLTM(frame);
    const RwV3d start = pointAt(camera->nearPlane);
    const RwV3d end = pointAt(camera->farPlane);
    RwV3dTransformPoint(&line->start, &start, ltm);
    RwV3dTransformPoint(&line->end, &end, ltm);
    return const_cast<RwCamera*>(camera);
}

RwCamera* RwCameraStreamRead(RwStream* stream)
{
    struct {
        RwV2d viewWindow;
        RwV2d viewOffset;
        float nearPlane;
        float farPlane;
        float fogPlane;
        uint32_t projection;
    } body;
    static_assert(sizeof(body) == 32);
    uint32_t length = 0;
    if (!RwStreamFindChunk(stream, rwID_STRUCT, &length, nullptr))
        return nullptr;
    // Fails before a camera exists, so there is nothing to release.
    if (length < sizeof(body) || RwStreamRead(stream, &body, sizeof(body)) != sizeof(body)) {
        _rwErrorReport(E_RW_READFAIL);
        return nullptr;
    }
    // Bytes past the 32 known ones have no meaning: skip them.
    if (length > sizeof(body) && RwStreamSkip(stream, length - sizeof(body)) == nullptr)
        return nullptr;
    RwCamera* camera = RwCameraCreate();
    if (camera == nullptr)
        return nullptr;
    if (_rwPluginRegistryReadDataChunks(&cameraTKList, stream, camera) == nullptr) {
        RwCameraDestroy(camera);
        return nullptr;
    }
    // The setters keep the reciprocals and depth terms in step with the fields. Each recomputes
    // from all current fields, so the passing mix of new near and default far plane leaves no
    // trace.
    RwCameraSetViewWindow(camera, &body.viewWindow);
    RwCameraSetViewOffset(camera, &body.viewOffset);
    RwCameraSetNearClipPlane(camera, body.nearPlane);
    RwCameraSetFarClipPlane(camera, body.farPlane);
    camera->fogPlane = body.fogPlane;
    // Any other value keeps the perspective projection that RwCameraCreate chose.
    if (body.projection == rwPERSPECTIVE || body.projection == rwPARALLEL) {
        RwCameraSetProjection(camera, static_cast<int32_t>(body.projection));
    }
    return camera;
}

// Must run before _rwCameraOpen, which fixes the free list's block size from
// cameraTKList.sizeOfObject.
int32_t RwCameraRegisterPlugin(int32_t size, uint32_t pluginId, RwPluginObjectConstructor constructor,
                               RwPluginObjectDestructor destructor, RwPluginObjectCopy copy)
{
    return _rwPluginRegistryAddPlugin(&cameraTKList, size, pluginId, constructor, destructor, copy);
}

// Attaches stream callbacks to the same registry that RwCameraStreamRead uses for plugin chunks.
int32_t RwCameraRegisterPluginStream(uint32_t pluginId, RwPluginDataChunkReadCallBack readCallback,
                                     RwPluginDataChunkWriteCallBack writeCallback,
                                     RwPluginDataChunkGetSizeCallBack sizeCallback)
{
    return _rwPluginRegistryAddPluginStream(&cameraTKList, pluginId, readCallback, writeCallback, sizeCallback);
}

void* _rwCameraOpen(void* instance, int32_t offset, int32_t size)
{
    using namespace rwcamera_detail;
    moduleOffset = offset;
    auto* module = reinterpret_cast<CameraModule*>(static_cast<char*>(instance) + offset);
    // The list record is a single static, so only one camera free list can be live at a time.
    module->cameraFreeList =
        RwFreeListCreateAndPreallocateSpace(cameraTKList.sizeOfObject, 4, 4, 1, &cameraListRecord, 0x40005);
    if (module->cameraFreeList == nullptr)
        return nullptr;
    ++moduleOpens;
    return instance;
}

// Cameras must be destroyed before this, since their memory belongs to the list.
void* _rwCameraClose(void* instance, int32_t offset, int32_t size)
{
    using namespace rwcamera_detail;
    auto* module = reinterpret_cast<CameraModule*>(static_cast<char*>(instance) + offset);
    if (module->cameraFreeList)
        RwFreeListDestroy(module->cameraFreeList);
    module->cameraFreeList = nullptr;
    --moduleOpens;
    return instance;
}
