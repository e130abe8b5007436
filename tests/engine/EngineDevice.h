// The device the engine tests open on: the engine's own device driver on the
// no-op renderer (backend 1). Without the driver in the build, tests that
// need a device skip.
#pragma once

#include "engine/RwDevice.h"

#if defined(VYR_ENGINE_TEST_DEVICE)
#include "port/device/BgfxDevice.h"

// Selecting the backend installs the driver's entry points in the engine.
inline bool installEngineDevice()
{
    RwBgfxSetBackend(1);
    return _rwDeviceGetEntry() != nullptr;
}
#else
inline bool installEngineDevice()
{
    return _rwDeviceGetEntry() != nullptr;
}
#endif
