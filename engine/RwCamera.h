// Cameras: view window, offset, clip planes and projection, from which each
// frame synchronisation derives the view matrix, frustum corners, planes and
// box; begin/end update bracket rendering into the camera.
#pragma once

#include <cstdint>

#include "engine/RwBase.h"
#include "engine/types/RwLine.h"
#include "engine/RwFrame.h"
#include "engine/RwPlugin.h"

// Declares the camera record and the calls that work on it. Callers set the window, offset, planes
// and projection through the setters, which keep the dependent fields right; writing those fields
// directly leaves them stale. The view matrix and frustum are outputs, refilled at each sync of a
// camera that has a frame.
struct RwRaster;
struct RwStream;
struct RwCamera;

struct RwPlane {
    RwV3d normal;
    // Equals dot(normal, point) for points on the plane, so it is not negated.
    float distance;
};

struct RwFrustumPlane {
    RwPlane plane;
    // 1 where the normal's component is zero or more, otherwise 0.
    uint8_t closestX;
    uint8_t closestY;
    uint8_t closestZ;
    uint8_t pad;
};

// RwCameraSetProjection refuses the zero value.
enum RwCameraProjection : int32_t {
    rwNACAMERAPROJECTION = 0,
    rwPERSPECTIVE = 1,
    rwPARALLEL = 2,
};

enum RwFrustumTestResult : int32_t {
    rwSPHEREOUTSIDE = 0,
    rwSPHEREBOUNDARY = 1,
    rwSPHEREINSIDE = 2,
};

// Bits that can be combined: image and Z together are 3.
enum RwCameraClearMode : int32_t {
    rwCAMERACLEARIMAGE = 0x1,
    rwCAMERACLEARZ = 0x2,
    rwCAMERACLEARSTENCIL = 0x4,
};

enum : uint8_t { rwCAMERA = 4 };

using RwCameraBeginUpdateFunc = RwCamera* (*)(RwCamera* camera);
using RwCameraEndUpdateFunc = RwCamera* (*)(RwCamera* camera);

struct RwCamera {
    // Must stay first, because the sync callback casts this member back to RwCamera.
    RwObjectHasFrame object;
    int32_t projection;
    // Called through by RwCameraBeginUpdate, so a module can replace it and chain to the old one.
    RwCameraBeginUpdateFunc beginUpdate;
    RwCameraEndUpdateFunc endUpdate;
    RwMatrix viewMatrix;
    RwRaster* frameBuffer;
    RwRaster* depthBuffer;
    // Half the view's width and height at distance 1: a value of 1 spans 2 units there.
    RwV2d viewWindow;
    RwV2d recipViewWindow;
    RwV2d viewOffset;
    float nearPlane;
    float farPlane;
    float fogPlane;
    // Device depth is zScale * (1/z) + zShift in perspective, and uses z in parallel.
    float zScale;
    float zShift;
    // Order: far, near, left, upper, right, lower.
    RwFrustumPlane frustumPlanes[6];
    RwBBox frustumBox;
    RwV3d frustumCorners[8];
};

extern RwPluginRegistry cameraTKList;

RwCamera* RwCameraCreate();
int32_t RwCameraDestroy(RwCamera* camera);
RwCamera* RwCameraSetProjection(RwCamera* camera, int32_t projection);
RwCamera* RwCameraSetViewWindow(RwCamera* camera, const RwV2d* viewWindow);
RwCamera* RwCameraSetViewOffset(RwCamera* camera, const RwV2d* offset);
RwCamera* RwCameraSetNearClipPlane(RwCamera* camera, float nearClip);
RwCamera* RwCameraSetFarClipPlane(RwCamera* camera, float farClip);
RwCamera* RwCameraBeginUpdate(RwCamera* camera);
RwCamera* RwCameraEndUpdate(RwCamera* camera);
RwCamera* RwCameraClear(RwCamera* camera, RwRGBA* colour, int32_t clearMode);
RwCamera* RwCameraShowRaster(RwCamera* camera, void* deviceHandle, uint32_t flags);
int32_t RwCameraFrustumTestSphere(const RwCamera* camera, const RwSphere* sphere);
RwCamera* RwCameraCalcPixelRay(const RwCamera* camera, RwLine* line, const RwV2d* pixel);
RwCamera* RwCameraStreamRead(RwStream* stream);

// Null when no frame is attached.
inline RwFrame* RwCameraGetFrame(const RwCamera* camera)
{
    return static_cast<RwFrame*>(camera->object.object.parent);
}
inline RwCamera* RwCameraSetFrame(RwCamera* camera, RwFrame* frame)
{
    _rwObjectHasFrameSetFrame(camera, frame);
    return camera;
}

// The default begin and end update (the world module wraps them).
RwCamera* _rwCameraValBeginUpdate(RwCamera* camera);
RwCamera* _rwCameraValEndUpdate(RwCamera* camera);

int32_t RwCameraRegisterPlugin(int32_t size, uint32_t pluginId, RwPluginObjectConstructor constructor,
                               RwPluginObjectDestructor destructor, RwPluginObjectCopy copy);
int32_t RwCameraRegisterPluginStream(uint32_t pluginId, RwPluginDataChunkReadCallBack readCallback,
                                     RwPluginDataChunkWriteCallBack writeCallback,
                                     RwPluginDataChunkGetSizeCallBack sizeCallback);

// Must match CameraModule, which holds one pointer.
constexpr int32_t rwCameraModuleDataSize = sizeof(void*);
void* _rwCameraOpen(void* instance, int32_t offset, int32_t size);
void* _rwCameraClose(void* instance, int32_t offset, int32_t size);
