// The device's camera and frame functions in the standard-function table:
// camera begin and end update, camera clear, show raster.
#pragma once

#include <cstdint>

#include "engine/RwDevice.h"

extern "C" {

int32_t BgfxCameraBeginUpdate(void* out, void* camera, int32_t number);
int32_t BgfxCameraEndUpdate(void* out, void* camera, int32_t number);
int32_t BgfxCameraClear(void* camera, void* colour, int32_t flags);
int32_t BgfxRasterShowRaster(void* raster, void* inOut, int32_t flags);

} // extern "C"

struct RwCamera;
extern "C" void BgfxSetCameraTransforms(RwCamera* camera);
extern "C" void _rwBgfxCameraTransforms(RwCamera* camera);

// The device's function for a standard slot, or null where it has none.
RwStandardFunc BgfxStandardFunction(int32_t slot);
