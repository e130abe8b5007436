// The preview camera: its image a camera texture, its depth its own.
#include "presentation/character/QelPLCameraRenderTexture.h"

#include <cmath>

#include "core/RwsDebugStream.h"
#include "engine/RpWorldObject.h"
#include "engine/RwCamera.h"
#include "engine/RwEngine.h"
#include "engine/RwFrame.h"
#include "engine/RwRaster.h"
#include "engine/RwTexture.h"
#include "presentation/core/QelPLApiHelpers.h"
#include "presentation/core/QelPLEntity.h"
#include "presentation/core/QelPLGlobal.h"

// Renders a single entity into a texture through a camera that owns its frame and depth raster,
// while the texture owns the image raster. After Create, SetCameraPosition aims the camera, and
// each RenderTexture call clears, draws and closes one complete update. Create starts with
// Destroy, so repeated calls replace the old set. The view shape comes from the aspect arguments
// and not from the texture size, so the two may differ.
bool CQelPLCameraRenderTexture::Create(int iWidth, int iHeight, int iAspectWidth, int iAspectHeight, float fFovDegrees,
                                       int bAddToWorld)
{
    Destroy();
    // Cameras come from the started engine's pools.
    if (RwEngineInstance == nullptr || RwEngineInstance->state != rwENGINESTATUSSTARTED)
        return false;
    m_pCamera = RwCameraCreate();
    if (m_pCamera == nullptr)
        return false;
    RwFrame* pFrame = RwFrameCreate();
    RwRaster* pImage =
        RwRasterCreate(iWidth, iHeight, 0, int32_t{rwRASTERTYPECAMERATEXTURE} | int32_t{rwRASTERFORMAT8888});
    RwRaster* pDepth = RwRasterCreate(iWidth, iHeight, 0, rwRASTERTYPEZBUFFER);
    m_pTexture = pImage != nullptr ? RwTextureCreate(pImage) : nullptr;
    // Frame and depth raster are attached before the check below so that Destroy finds and frees
    // them on failure. Only an image raster that got no texture has to be released by hand.
    if (pFrame != nullptr)
        RwCameraSetFrame(m_pCamera, pFrame);
    m_pCamera->depthBuffer = pDepth;
    if (pFrame == nullptr || pDepth == nullptr || m_pTexture == nullptr) {
        if (m_pTexture == nullptr && pImage != nullptr)
            RwRasterDestroy(pImage);
        Destroy();
        return false;
    }
    m_pCamera->frameBuffer = pImage;
    RwCameraSetNearClipPlane(m_pCamera, 0.001f);
    RwCameraSetFarClipPlane(m_pCamera, 10.0f);
    const float x = std::tan(fFovDegrees * 0.5f * 3.14159265f / 180.0f);
    // With 45 degrees and an aspect of 300 by 400, x is about 0.414 and the window 0.414 by 0.552.
    // iAspectWidth must not be 0.
    const RwV2d window{x, x * static_cast<float>(iAspectHeight) / static_cast<float>(iAspectWidth)};
    RwCameraSetViewWindow(m_pCamera, &window);
    RwTextureSetFilterMode(m_pTexture, rwFILTERLINEAR);
    // Without a global world the camera is still made and Create still succeeds; m_bInWorld
    // records whether there is anything to undo.
    if (bAddToWorld && CQelPLGlobal::m_pRpWorld != nullptr) {
        RpWorldAddCamera(CQelPLGlobal::m_pRpWorld, m_pCamera);
        m_bInWorld = 1;
    }
    return true;
}

void CQelPLCameraRenderTexture::Destroy()
{
    if (m_pCamera != nullptr) {
        // The camera must leave its world before it is destroyed, or the world would keep a
        // pointer to it.
        if (m_bInWorld && RwCameraGetWorld(m_pCamera) != nullptr)
            RpWorldRemoveCamera(RwCameraGetWorld(m_pCamera), m_pCamera);
        m_bInWorld = 0;
        if (RwFrame* pFrame = RwCameraGetFrame(m_pCamera)) {
            RwCameraSetFrame(m_pCamera, nullptr);
            RwFrameDestroy(pFrame);
        }
        if (m_pCamera->depthBuffer != nullptr)
            RwRasterDestroy(m_pCamera->depthBuffer);
        m_pCamera->depthBuffer = nullptr;
        // The texture owns the image raster.
        m_pCamera->frameBuffer = nullptr;
        RwCameraDestroy(m_pCamera);
        m_pCamera = nullptr;
    }
    if (m_pTexture != nullptr)
        RwTextureDestroy(m_pTexture);
    m_pTexture = nullptr;
}

void CQelPLCameraRenderTexture::RenderTexture(CQelPLEntity* pEntity)
{
    if (m_pCamera == nullptr)
        return;
    RwRGBA clear{0, 0, 0, 0};
    if (RwCameraClear(m_pCamera, &clear, rwCAMERACLEARIMAGE | rwCAMERACLEARZ) == nullptr ||
        RwCameraBeginUpdate(m_pCamera) == nullptr)
        return;
    // A world that is already current stays; the global one only fills the gap, before the entity
    // draws.
    if (RwEngineInstance->currentWorld == nullptr)
        RwEngineInstance->currentWorld = CQelPLGlobal::m_pRpWorld;
    // A null entity still goes through the full update, which leaves the texture transparent
    // black.
    if (pEntity != nullptr)
        pEntity->RenderToTexture();
    RwCameraEndUpdate(m_pCamera);
}

void CQelPLCameraRenderTexture::SetCameraPosition(const RwV3d* pPosition, const RwV3d* pLookAt)
{
    if (m_pCamera == nullptr) {
        RWS_ASSERT(false, "m_pCamera Failed");
        return;
    }
    if (pPosition == nullptr || pLookAt == nullptr) {
        RWS_ASSERT(false, "pLookAt Failed");
        return;
    }
    API_PL_CameraLookAt(m_pCamera, pPosition, pLookAt);
}
