// The device the engine tests open on: the engine's own device driver on the
// no-op renderer. Until that driver is built, tests that need a device skip.
#pragma once

#include "engine/RwDevice.h"

// Installs the device driver's entry; false when there is none to install.
inline bool installEngineDevice() { return _rwDeviceGetEntry() != nullptr; }
