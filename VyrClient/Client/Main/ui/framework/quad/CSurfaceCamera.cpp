/*
 * Builds a camera with its own frame and raster, wraps the raster in an engine texture and lends
 * that to a GUI texture for display. The order is Create, then CreateTexture, then a begin and end
 * pair around each rendering. Destroy frees the engine objects, while the destructor unloads just
 * the GUI texture.
 */
#include "VyrClient/Client/Main/ui/framework/quad/CSurfaceCamera.h"

#include <cmath>

#include "core/RwsDebugStream.h"
#include "engine/RwCamera.h"
#include "engine/RwEngine.h"
#include "engine/RwFrame.h"
#include "engine/RwRaster.h"
#include "engine/RwTexture.h"

namespace csurfacecamera_detail {
constexpr int kCameraTexture8888 = 0x505;
constexpr float kPi = 3.14159265358979f;
} // namespace csurfacecamera_detail

CSurfaceCamera::~CSurfaceCamera()
{
    m_Texture.Unload();
}

bool CSurfaceCamera::Create(int width, int height)
{
    using namespace csurfacecamera_detail;
    // Without a started engine there is nothing to render into.
    if (width <= 0 || height <= 0 || !RwEngineInstance || RwEngineInstance->state != rwENGINESTATUSSTARTED)
        return false;
    // A failure from here on leaves the objects made so far in the members, where Destroy finds
    // and frees them. Call this on an object that holds no camera, since the members are
    // overwritten.
    m_pCamera = RwCameraCreate();
    if (!m_pCamera)
        return false;
    RwCameraSetProjection(m_pCamera, rwPARALLEL);
    RwCameraSetNearClipPlane(m_pCamera, 0.001f);
    RwCameraSetFarClipPlane(m_pCamera, 10.0f);
    RwCameraSetFrame(m_pCamera, RwFrameCreate());
    RwRaster* raster = RwRasterCreate(width, height, 0, kCameraTexture8888);
    m_pCamera->frameBuffer = raster;
    m_pRwTexture = raster ? RwTextureCreate(raster) : nullptr;
    if (m_pRwTexture)
        RwTextureSetFilterMode(m_pRwTexture, rwFILTERLINEAR);
    // The window's height follows the raster's aspect so that shapes aren't stretched: tan(pi/8)
    // is about 0.414, so a 200 by 100 raster gets a window of 0.414 by 0.207.
    const float side = std::tan(kPi / 8.0f);
    const RwV2d window{side, side * static_cast<float>(height) / static_cast<float>(width)};
    RwCameraSetViewWindow(m_pCamera, &window);
    return raster && m_pRwTexture;
}

int CSurfaceCamera::CreateTexture()
{
    // The GUI texture holds its own reference: Destroy and the destructor release one each.
    if (m_Texture.IsValid())
        return 1;
    if (!m_pRwTexture || !m_Texture.Load(m_pRwTexture))
        return 0;
    RwTextureAddRef(m_pRwTexture);
    return 1;
}

bool CSurfaceCamera::CameraBeginUpdate()
{
    if (!m_pCamera)
        return false;
    RwRGBA black{0, 0, 0, 255};
    // A failed clear skips the begin, so CameraEndUpdate belongs only after a true result.
    return RwCameraClear(m_pCamera, &black, rwCAMERACLEARIMAGE) && RwCameraBeginUpdate(m_pCamera);
}

void CSurfaceCamera::CameraEndUpdate()
{
    if (!m_pCamera)
        return;
    RWS_ASSERT(RwEngineInstance && RwEngineInstance->currentCamera == m_pCamera, "Don't EndUpdate different camera");
    RwCameraEndUpdate(m_pCamera);
}

void CSurfaceCamera::Destroy()
{
    if (m_pCamera) {
        if (RwFrame* frame = RwCameraGetFrame(m_pCamera)) {
            // The frame and raster are detached before they are destroyed, so the camera never
            // points at freed objects.
            RwCameraSetFrame(m_pCamera, nullptr);
            RwFrameDestroy(frame);
        }
        if (RwRaster* raster = m_pCamera->frameBuffer) {
            m_pCamera->frameBuffer = nullptr;
            RwRasterDestroy(raster);
        }
        RwCameraDestroy(m_pCamera);
        m_pCamera = nullptr;
    }
    if (m_pRwTexture) {
        // Its raster went with the camera.
        RwTextureSetRaster(m_pRwTexture, nullptr);
        // Gives up one reference. If CreateTexture took another, the texture lives on without a
        // raster until the GUI texture unloads.
        RwTextureDestroy(m_pRwTexture);
        m_pRwTexture = nullptr;
    }
}
