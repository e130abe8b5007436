// Camera and frame entries of the device's standard-function table.
#include "port/device/BgfxCamera.h"

#include "port/device/BgfxD3D9Device.h"
#include "port/device/BgfxDevice.h"
#include "port/gpu/rwgpu.h"

extern "C" {

int32_t BgfxCameraEndUpdate(void*, void*, int32_t) {
    dgGGlobals().currentCamera = nullptr;
    return 1;
}

int32_t BgfxRasterShowRaster(void*, void*, int32_t) {
    _rwBgfxD3D9DeviceEndScene();
    if (!_rwBgfxD3D9DevicePresent()) rwgpuPresent();
    return 1;
}

} // extern "C"

RwStandardFunc BgfxStandardFunction(int32_t slot) {
    switch (slot) {
    case rwSTANDARDCAMERAENDUPDATE: return &BgfxCameraEndUpdate;
    case rwSTANDARDRASTERSHOWRASTER: return &BgfxRasterShowRaster;
    default: return nullptr;
    }
}
