// The device the engine opens: the device block, the system function that
// answers numbered device requests, start and stop of the GPU layer with the
// default state, and the two calls the application makes before and while
// the engine runs.
#pragma once

#include <cstdint>

#include "engine/RwDevice.h"

extern "C" {

RwEngineDevice* _rwDeviceGetHandle(void);
int32_t BgfxSystem(int32_t request, void* out, void* in, int32_t number);
int32_t BgfxNoStandard(void* out, void* inOut, int32_t number);
int32_t RwBgfxSetBackend(int32_t backend);
void RwBgfxSetDisplaySize(int32_t width, int32_t height);
// Makes the SDL window of these SDL properties with the depth and stencil the renderer draws with, so the frame
// can go straight into the window's own buffer; the attributes of windows made later stay as they were.
void* RwBgfxCreateWindow(uint32_t properties);
// Switches to video mode 0 (the window) or 1 (full screen); 0 for any other.
int32_t RwD3D9ChangeVideoMode(int32_t index);

} // extern "C"

// The camera being rendered now (null outside an update) and the engine's
// memory functions recorded at the register request.
struct BgfxDeviceGlobals {
    void* currentCamera = nullptr;
    void* memoryFunctions = nullptr;
};
BgfxDeviceGlobals& dgGGlobals();
bool BgfxDeviceStarted();
