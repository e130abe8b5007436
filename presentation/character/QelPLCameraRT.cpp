// The render-target camera: parallel, its image a camera texture.
#include "presentation/character/QelPLCameraRT.h"

#include <cmath>

#include "core/RwsDebugStream.h"
#include "engine/RwCamera.h"
#include "engine/RwEngine.h"
#include "engine/RwFrame.h"
#include "engine/RwRaster.h"
#include "engine/RwTexture.h"

// Builds a parallel camera whose image is a texture, so that what is drawn between
// CameraBeginUpdate and CameraEndUpdate can afterwards be used through GetTexture. Create takes
// down any earlier set first, so it may be called again with another size. Camera, frame and
// texture belong to this object, the raster to the texture, and Destroy releases them in that
// order of ownership. A failed Create ends with both pointers null.
bool CQelPLCameraRT::Create(int iWidth, int iHeight)
{
    Destroy();
    // Cameras come from the started engine's pools.
    if (RwEngineInstance == nullptr || RwEngineInstance->state != rwENGINESTATUSSTARTED)
        return false;
    m_iWidth = iWidth;
    m_iHeight = iHeight;
    m_pCamera = RwCameraCreate();
    if (m_pCamera == nullptr)
        return false;
    RwCameraSetProjection(m_pCamera, rwPARALLEL);
    RwCameraSetNearClipPlane(m_pCamera, 0.001f);
    RwCameraSetFarClipPlane(m_pCamera, 10.0f);
    RwFrame* pFrame = RwFrameCreate();
    RwRaster* pRaster =
        RwRasterCreate(iWidth, iHeight, 0, int32_t{rwRASTERTYPECAMERATEXTURE} | int32_t{rwRASTERFORMAT8888});
    m_pTexture = pRaster != nullptr ? RwTextureCreate(pRaster) : nullptr;
    // At this point neither the frame nor a raster without a texture is reachable from the
    // members, so both are released by hand before Destroy takes the rest.
    if (pFrame == nullptr || m_pTexture == nullptr) {
        if (pFrame != nullptr)
            RwFrameDestroy(pFrame);
        if (m_pTexture == nullptr && pRaster != nullptr)
            RwRasterDestroy(pRaster);
        Destroy();
        return false;
    }
    RwCameraSetFrame(m_pCamera, pFrame);
    m_pCamera->frameBuffer = pRaster;
    RwTextureSetFilterMode(m_pTexture, rwFILTERLINEAR);
    // Half of a 45 degree angle: tan(22.5) is about 0.414, so a 256 by 128 target gets a window of
    // 0.414 by 0.207.
    const float x = std::tan(22.5f * 3.14159265f / 180.0f);
    const RwV2d window{x, x * static_cast<float>(iHeight) / static_cast<float>(iWidth)};
    RwCameraSetViewWindow(m_pCamera, &window);
    return true;
}

void CQelPLCameraRT::Destroy()
{
    if (m_pCamera != nullptr) {
        // The texture owns the raster.
        m_pCamera->frameBuffer = nullptr;
        // The frame is detached before it is destroyed, so the camera never holds a dead frame.
        if (RwFrame* pFrame = RwCameraGetFrame(m_pCamera)) {
            RwCameraSetFrame(m_pCamera, nullptr);
            RwFrameDestroy(pFrame);
        }
        RwCameraDestroy(m_pCamera);
        m_pCamera = nullptr;
    }
    if (m_pTexture != nullptr)
        RwTextureDestroy(m_pTexture);
    m_pTexture = nullptr;
}

int CQelPLCameraRT::CameraBeginUpdate()
{
    if (m_pCamera == nullptr)
        return 0;
    RwRGBA clear{0, 0, 0, 0};
    if (RwCameraClear(m_pCamera, &clear, rwCAMERACLEARIMAGE) == nullptr)
        return 0;
    // Call CameraEndUpdate only after a 1 from here.
    return RwCameraBeginUpdate(m_pCamera) != nullptr ? 1 : 0;
}

void CQelPLCameraRT::CameraEndUpdate()
{
    RWS_ASSERT(RwEngineInstance == nullptr || RwEngineInstance->currentCamera == m_pCamera,
               "Don't EndUpdate different camera");
    if (m_pCamera != nullptr)
        RwCameraEndUpdate(m_pCamera);
}
