// A camera with its own frame and a frame and depth raster of a given size,
// the way the offscreen screen tests and benchmarks draw.
#pragma once

#include "engine/RwCamera.h"
#include "engine/RwFrame.h"
#include "engine/RwRaster.h"

inline RwCamera* createRasterCamera(int width, int height, float farPlane)
{
    RwCamera* camera = RwCameraCreate();
    RwCameraSetFrame(camera, RwFrameCreate());
    camera->frameBuffer = RwRasterCreate(width, height, 0, rwRASTERTYPECAMERA);
    camera->depthBuffer = RwRasterCreate(width, height, 0, rwRASTERTYPEZBUFFER);
    RwCameraSetFarClipPlane(camera, farPlane);
    return camera;
}

inline void destroyRasterCamera(RwCamera* camera)
{
    RwRasterDestroy(camera->frameBuffer);
    RwRasterDestroy(camera->depthBuffer);
    camera->frameBuffer = camera->depthBuffer = nullptr;
    RwFrame* frame = RwCameraGetFrame(camera);
    RwCameraSetFrame(camera, nullptr);
    RwFrameDestroy(frame);
    RwCameraDestroy(camera);
}
