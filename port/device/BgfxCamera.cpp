// Camera and frame entries of the device's standard-function table.
#include "port/device/BgfxCamera.h"

#include "port/device/BgfxD3D9Device.h"
#include "port/device/BgfxDevice.h"
#include "port/device/BgfxVertexBufferManager.h"
#include "port/device/BgfxRasterAccess.h"
#include "port/gpu/rwgpu.h"

extern "C" {

// Ends camera updates, shows finished frames and maps standard-function slots to the device's
// handlers. Ending an update only forgets the current camera; the scene stays open until
// BgfxRasterShowRaster closes it, so several cameras can draw into one frame.
int32_t BgfxCameraEndUpdate(void*, void*, int32_t)
{
    dgGGlobals().currentCamera = nullptr;
    return 1;
}

int32_t BgfxRasterShowRaster(void*, void*, int32_t)
{
    // The scene has to be closed before the frame is presented.
    _rwBgfxD3D9DeviceEndScene();
    // The GPU layer presents directly only when the Direct3D 9 device reports that it did not do
    // so.
    if (!_rwBgfxD3D9DevicePresent())
        rwgpuPresent();
    // Dynamic vertex data is discarded after the present, once the draws of the finished frame
    // have been issued.
    _rwD3D9DynamicVertexBufferManagerForceDiscard();
    return 1;
}

} // extern "C"

RwStandardFunc BgfxStandardFunction(int32_t slot)
{
    // A slot without a handler yields null, so the caller must test the result before calling it.
    // A new handler needs a case here to be reachable by slot.
    switch (slot) {
    case rwSTANDARDCAMERABEGINUPDATE: return &BgfxCameraBeginUpdate;
    case rwSTANDARDCAMERAENDUPDATE: return &BgfxCameraEndUpdate;
    case rwSTANDARDCAMERACLEAR: return &BgfxCameraClear;
    case rwSTANDARDRASTERCREATE: return &BgfxRasterCreate;
    case rwSTANDARDRASTERDESTROY: return &BgfxRasterDestroy;
    case rwSTANDARDSETRASTERCONTEXT: return &BgfxRasterSetContext;
    case rwSTANDARDRASTERCLEARRECT: return &BgfxRasterClearRect;
    case rwSTANDARDRASTERCLEAR: return &BgfxRasterClear;
    case rwSTANDARDRASTERRENDER: return &BgfxRasterRender;
    case rwSTANDARDRASTERRENDERSCALED: return &BgfxRasterRenderScaled;
    case rwSTANDARDRASTERRENDERFAST: return &BgfxRasterRenderFast;
    case rwSTANDARDHINTRENDERF2B: return &BgfxHintRenderFront2Back;
    case rwSTANDARDRASTERLOCK: return &BgfxRasterLock;
    case rwSTANDARDRASTERUNLOCK: return &BgfxRasterUnlock;
    case rwSTANDARDRASTERLOCKPALETTE: return &BgfxRasterLockPalette;
    case rwSTANDARDRASTERUNLOCKPALETTE: return &BgfxRasterUnlockPalette;
    case rwSTANDARDRASTERGETMIPLEVELS: return &BgfxRasterGetMipLevels;
    case rwSTANDARDRASTERSHOWRASTER: return &BgfxRasterShowRaster;
    case rwSTANDARDIMAGEFINDRASTERFORMAT: return &BgfxImageFindRasterFormat;
    case rwSTANDARDRASTERSETIMAGE: return &BgfxRasterSetImage;
    case rwSTANDARDIMAGEGETRASTER: return &BgfxImageGetRaster;
    case rwSTANDARDTEXTURESETRASTER: return &BgfxTextureSetRaster;
    case rwSTANDARDRASTERSUBRASTER: return &BgfxRasterSubRaster;
    case rwSTANDARDRGBTOPIXEL: return &BgfxRGBToPixel;
    case rwSTANDARDPIXELTORGB: return &BgfxPixelToRGB;
    default: return nullptr;
    }
}
