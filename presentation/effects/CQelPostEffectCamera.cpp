// The post-effect camera: the scene target, its copy to the screen, the motion blur.
#include "presentation/effects/CQelPostEffectCamera.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>

#include "core/QelCallback.h"
#include "core/QelDeviceRestoreHandler.h"
#include "core/RwsDebugStream.h"
#include "engine/RwCamera.h"
#include "engine/RwFrame.h"
#include "engine/RwIm2D.h"
#include "engine/RwIm3D.h"
#include "engine/RwRaster.h"
#include "engine/RwRenderState.h"
#include "engine/RwTexture.h"
#include "port/gpu/rwgpu.h"
#include "presentation/core/QelPLEntity.h"
#include "presentation/effects/instances/QelInstancePostEffectSystem.h"
#include "presentation/effects/entities/QelPLHeatHaze.h"

namespace cqelposteffectcamera_detail {

// Linear filtering, clamped in u and v.
constexpr std::uint32_t kTargetFilterAddress = 0x3302;

// The engine takes small state values inside the pointer argument itself, so an enum or a 0/1 flag
// is cast to a pointer, not passed by address. KeptStates reads states the other way, through the
// address of a slot.
void CameraState(RwRenderState state, std::uintptr_t value)
{
    RwRenderStateSet(state, reinterpret_cast<void*>(value));
}

// The states a pass of this camera changes, put back when it ends.
class KeptStates
{
public:
    // Takes its snapshot on construction, so it must be declared before the first state change of
    // a pass. What was set earlier counts as the caller's state and comes back at the end of the
    // scope.
    KeptStates()
    {
        for (std::size_t i = 0; i < std::size(kStates); ++i)
            RwRenderStateGet(kStates[i], &m_aValues[i]);
    }
    // Runs on every way out of the scope, early returns included. The bound texture raster is not
    // in the list: it stays at whatever DrawQuad set last.
    ~KeptStates()
    {
        for (std::size_t i = 0; i < std::size(kStates); ++i)
            RwRenderStateSet(kStates[i], m_aValues[i]);
    }
    // A copy would put the same old values back a second time, over states set since the first one
    // ended.
    KeptStates(const KeptStates&) = delete;
    KeptStates& operator=(const KeptStates&) = delete;

private:
    // A state that CopyStates or BlurStates begins to change must be added here too, or it leaks
    // into later drawing. The u and v addresses are kept apart, because the combined address state
    // that the passes set overwrites both and the two may differ beforehand.
    static constexpr RwRenderState kStates[] = {rwRENDERSTATEVERTEXALPHAENABLE, rwRENDERSTATESRCBLEND,
                                                rwRENDERSTATEDESTBLEND,         rwRENDERSTATECULLMODE,
                                                rwRENDERSTATEZTESTENABLE,       rwRENDERSTATEZWRITEENABLE,
                                                rwRENDERSTATEALPHATESTFUNCTION, rwRENDERSTATETEXTUREFILTER,
                                                rwRENDERSTATETEXTUREADDRESSU,   rwRENDERSTATETEXTUREADDRESSV};
    // Slot i belongs to kStates[i]; the size follows the list, so adding a state needs no second
    // edit.
    void* m_aValues[std::size(kStates)] = {};
};

// An opaque copy: what the texture holds replaces what is there, its alpha
// included (an alpha test would drop the texels the scene left clear).
void CopyStates()
{
    // Call this with a KeptStates alive in the same scope; nothing here is put back by itself.
    CameraState(rwRENDERSTATEALPHATESTFUNCTION, rwALPHATESTFUNCTIONALWAYS);
    // Texel for pixel: the 2-D layer's half-pixel rule would otherwise blend in a sliver of the neighbour.
    CameraState(rwRENDERSTATETEXTUREFILTER, rwFILTERNEAREST);
    CameraState(rwRENDERSTATEVERTEXALPHAENABLE, 0);
    CameraState(rwRENDERSTATEZTESTENABLE, 0);
    CameraState(rwRENDERSTATEZWRITEENABLE, 0);
    CameraState(rwRENDERSTATECULLMODE, rwCULLMODECULLNONE);
    // The result is source x 1 + target x 0, so even a texel with alpha 0 overwrites the pixel
    // below it.
    CameraState(rwRENDERSTATESRCBLEND, rwBLENDONE);
    CameraState(rwRENDERSTATEDESTBLEND, rwBLENDZERO);
}

// The blur's mix: texture times the quad's alpha over what is there.
void BlurStates()
{
    CameraState(rwRENDERSTATEALPHATESTFUNCTION, rwALPHATESTFUNCTIONALWAYS);
    // The history has its own fixed size, so its texels do not line up with the screen's pixels
    // and have to be interpolated. Clamping then stops the filter from mixing in the opposite edge
    // at the border.
    CameraState(rwRENDERSTATETEXTUREFILTER, rwFILTERLINEAR);
    CameraState(rwRENDERSTATETEXTUREADDRESS, rwTEXTUREADDRESSCLAMP);
    CameraState(rwRENDERSTATEVERTEXALPHAENABLE, 1);
    // With quad alpha a from 0 to 1 and an opaque texel the result is texture x a + target x (1 -
    // a): at 1 the texture replaces the target, at 0 it leaves it untouched.
    CameraState(rwRENDERSTATESRCBLEND, rwBLENDSRCALPHA);
    CameraState(rwRENDERSTATEDESTBLEND, rwBLENDINVSRCALPHA);
    CameraState(rwRENDERSTATECULLMODE, rwCULLMODECULLNONE);
    CameraState(rwRENDERSTATEZTESTENABLE, 0);
    CameraState(rwRENDERSTATEZWRITEENABLE, 0);
}

// The raster alone: the quad hits texel centres, so the sampler's filter and
// addressing, which the 2-D layer inherits, stay as they were.
void DrawQuad(RwTexture* pTexture, RwIm2DVertex* pQuad)
{
    RwRenderStateSet(rwRENDERSTATETEXTURERASTER, pTexture->raster);
    // The strip relies on the corner order of BuildQuad: top left, bottom left, top right, bottom
    // right. The caller must already have begun an update on the camera that is to receive the
    // quad.
    RwIm2DRenderPrimitive(rwPRIMTYPETRISTRIP, pQuad, 4);
}

} // namespace cqelposteffectcamera_detail

using namespace cqelposteffectcamera_detail;

// The newest camera becomes the shared instance. The device callbacks are linked here, before
// Create, so both handlers have to cope with a camera that has no haze yet.
CQelPostEffectCamera::CQelPostEffectCamera()
{
    m_pInstance = this;
    m_byPEFilters = 0;
    m_pReleaseCallback = new CQelCallbackWidget0<CQelPostEffectCamera>(this, &CQelPostEffectCamera::ReleaseHandler);
    m_pRestoreCallback = new CQelCallbackWidget0<CQelPostEffectCamera>(this, &CQelPostEffectCamera::RestoreHandler);
    CQelDeviceRestoreHandler::GetInstance()->LinkDeviceRelease(m_pReleaseCallback);
    CQelDeviceRestoreHandler::GetInstance()->LinkDeviceRestore(m_pRestoreCallback);
}

CQelPostEffectCamera::~CQelPostEffectCamera()
{
    // Both links must go before the object does, or the next device release or restore would call
    // into a dead camera.
    CQelDeviceRestoreHandler::GetInstance()->UnLinkDeviceRelease(m_pReleaseCallback);
    CQelDeviceRestoreHandler::GetInstance()->UnLinkDeviceRestore(m_pRestoreCallback);
    // A newer camera may have taken the shared pointer since; it is cleared only if it still names
    // this one.
    if (m_pInstance == this)
        m_pInstance = nullptr;
}

// Builds two layers: the base's camera becomes the main camera, which owns the screen, and a
// texture target takes its place as the base's camera, so that scene drawing through GetCamera()
// lands in a texture. A null return does not undo everything already made; Destroy releases what
// is there.
RwCamera* CQelPostEffectCamera::Create(int width, int height, int zBuffer, float nearClip, float farClip)
{
    m_bCreated = 1;
    m_iScreenWidth = width;
    m_iScreenHeight = height;
    m_fNearClip = nearClip;
    m_fFarClip = farClip;
    m_pMainCamera = CQelCamera::Create(width, height, zBuffer, nearClip, farClip);
    if (m_pMainCamera == nullptr) {
        RWS_WARNING(false, "CQelCamera::Create m_pMainCamera FAIL");
        return nullptr;
    }
    RwCamera* pScene = nullptr;
    if (!CreateBlurCamera(pScene, m_pTexture, width, height, nearClip, farClip)) {
        RWS_WARNING(false, "CreateBlurCamera m_pCamera FAIL");
        // Destroy still finds the main camera as the base's.
        DestroyBlurCamera(pScene, m_pTexture);
        return nullptr;
    }
    // From here on GetCamera() is the scene target and no longer the main camera. Other methods
    // compare the two to tell whether a scene target exists.
    SetCamera(pScene);
    if (!CreateBlurCamera(m_pTempCamera, m_pTempTexture, width, height, nearClip, farClip)) {
        RWS_WARNING(false, "CreateBlurCamera m_pTempCamera FAIL");
        return nullptr;
    }
    if (!CreateBlurCamera(m_pMotionBlurCamera, m_pMotionBlurTexture, kMotionBlurWidth, kMotionBlurHeight, nearClip,
                          farClip)) {
        RWS_WARNING(false, "CreateBlurCamera m_pMotionBlurCamera FAIL");
        return nullptr;
    }
    // The result is not tested: without the reduction targets Create still succeeds.
    CreateReductionTexture(m_iReductionSize);
    // The haze follows its field from the start; its target is made the first frame a haze shows, so a world
    // without one never holds a screen-sized target for it.
    m_bHeatHazeTargetFailed = 0;
    // Remembered now because the haze target is made much later, when SetCalcFov may already have
    // moved m_fFov on.
    m_fHeatHazeFov = m_fFov;
    m_pHeatHaze = std::make_unique<CQelPLHeatHaze>();
    m_pHeatHaze->SetScreenSize(static_cast<float>(width), static_cast<float>(height));
    m_pHeatHaze->Create();
    BuildVertex(width, height);
    return GetCamera();
}

// Makes a camera that draws into a texture. It fails in two ways: if a part is missing, all parts
// are released and pCamera is null; if only the texture fails, the finished camera stays in
// pCamera and the caller clears it with DestroyBlurCamera.
int CQelPostEffectCamera::CreateBlurCamera(RwCamera*& pCamera, RwTexture*& pTexture, int width, int height,
                                           float nearClip, float farClip)
{
    RwRaster* pColour =
        RwRasterCreate(width, height, 0, int32_t{rwRASTERTYPECAMERATEXTURE} | int32_t{rwRASTERFORMAT8888});
    RwRaster* pDepth = RwRasterCreate(width, height, 0, int32_t{rwRASTERTYPEZBUFFER});
    RwFrame* pFrame = RwFrameCreate();
    pCamera = RwCameraCreate();
    // Nothing is attached to the camera yet, so each part that did get made has to be released
    // singly.
    if (pColour == nullptr || pDepth == nullptr || pFrame == nullptr || pCamera == nullptr) {
        if (pColour != nullptr)
            RwRasterDestroy(pColour);
        if (pDepth != nullptr)
            RwRasterDestroy(pDepth);
        if (pFrame != nullptr)
            RwFrameDestroy(pFrame);
        if (pCamera != nullptr)
            RwCameraDestroy(pCamera);
        pCamera = nullptr;
        return 0;
    }
    RwCameraSetFrame(pCamera, pFrame);
    pCamera->frameBuffer = pColour;
    pCamera->depthBuffer = pDepth;
    RwCameraSetNearClipPlane(pCamera, nearClip);
    RwCameraSetFarClipPlane(pCamera, farClip);
    CQelCamera::SetCalcFov(pCamera, m_fFov);
    pTexture = RwTextureCreate(pColour);
    if (pTexture == nullptr) {
        RWS_ASSERT(false, "Texture create failed.");
        return 0;
    }
    pTexture->filterAddressing = kTargetFilterAddress;
    return 1;
}

// Releases a camera with its frame, rasters and texture, and nulls both references, so a second
// call does nothing. With a null camera the texture is not looked at. The camera must hold its own
// rasters: while the scene borrows the screen's, SceneToTarget has to run first.
void CQelPostEffectCamera::DestroyBlurCamera(RwCamera*& pCamera, RwTexture*& pTexture)
{
    if (pCamera == nullptr)
        return;
    if (RwFrame* pFrame = RwCameraGetFrame(pCamera)) {
        // The frame is detached before it is destroyed, so the camera does not keep a link to
        // freed memory.
        RwCameraSetFrame(pCamera, nullptr);
        RwFrameDestroy(pFrame);
    }
    if (pCamera->frameBuffer != nullptr)
        RwRasterDestroy(pCamera->frameBuffer);
    if (pCamera->depthBuffer != nullptr)
        RwRasterDestroy(pCamera->depthBuffer);
    pCamera->frameBuffer = pCamera->depthBuffer = nullptr;
    RwCameraDestroy(pCamera);
    pCamera = nullptr;
    if (pTexture != nullptr) {
        // The colour raster is already gone through the camera. Destroying a texture also destroys
        // the raster it holds, so without this line it would be freed twice.
        RwTextureSetRaster(pTexture, nullptr);
        RwTextureDestroy(pTexture);
        pTexture = nullptr;
    }
}

// Swaps in rasters of the new size; the old picture is lost. Nothing happens when the size is
// unchanged. Both new rasters exist before the old ones go, so a failed allocation leaves a
// working target.
void CQelPostEffectCamera::ResizeBlurCamera(RwCamera* pCamera, RwTexture* pTexture, int width, int height)
{
    if (pCamera == nullptr || pCamera->frameBuffer == nullptr ||
        (pCamera->frameBuffer->width == width && pCamera->frameBuffer->height == height))
        return;
    RwRaster* pColour =
        RwRasterCreate(width, height, 0, int32_t{rwRASTERTYPECAMERATEXTURE} | int32_t{rwRASTERFORMAT8888});
    RwRaster* pDepth = RwRasterCreate(width, height, 0, int32_t{rwRASTERTYPEZBUFFER});
    if (pColour == nullptr || pDepth == nullptr) {
        // The old size is kept: a smaller picture rather than none.
        if (pColour != nullptr)
            RwRasterDestroy(pColour);
        if (pDepth != nullptr)
            RwRasterDestroy(pDepth);
        return;
    }
    RwRasterDestroy(pCamera->frameBuffer);
    if (pCamera->depthBuffer != nullptr)
        RwRasterDestroy(pCamera->depthBuffer);
    pCamera->frameBuffer = pColour;
    pCamera->depthBuffer = pDepth;
    // The texture shares the colour raster with the camera and would otherwise still point at the
    // destroyed one.
    if (pTexture != nullptr)
        pTexture->raster = pColour;
    CQelCamera::SetCalcFov(pCamera, m_fFov);
}

// Releases an earlier pair first, so it can be called again with another size. The second target
// is tried only when the first succeeded, and true means that both exist.
bool CQelPostEffectCamera::CreateReductionTexture(int size)
{
    for (int i = 0; i < 2; ++i)
        DestroyBlurCamera(m_pReductionCamera[i], m_pReductionTexture[i]);
    BuildQuad(m_ReductionQuad, size, size);
    if (CreateBlurCamera(m_pReductionCamera[0], m_pReductionTexture[0], size, size, 0.1f, 1000.0f))
        CreateBlurCamera(m_pReductionCamera[1], m_pReductionTexture[1], size, size, 0.1f, 1000.0f);
    return m_pReductionCamera[0] != nullptr && m_pReductionCamera[1] != nullptr;
}

// Lays the quad half a pixel up and left so that pixel centres meet texel centres. At width 800, x
// runs from -0.5 to 799.5; pixel 0 gets u = 0.5 / 800, the middle of texel 0. The colour is opaque
// white, which leaves the texture unchanged.
void CQelPostEffectCamera::BuildQuad(RwIm2DVertex (&quad)[4], int width, int height)
{
    const float w = static_cast<float>(width) - 0.5f, h = static_cast<float>(height) - 0.5f;
    const float z = RwIm2DGetNearScreenZ();
    // Where render targets keep their first row at the bottom, v is turned over: the top corners
    // get 1 and the bottom ones 0. Otherwise the picture would stand on its head.
    const bool bottomLeft = rwgpuRtOriginBottomLeft() != 0;
    const float xy[4][2] = {{-0.5f, -0.5f}, {-0.5f, h}, {w, -0.5f}, {w, h}};
    const float u[4] = {0, 0, 1, 1};
    const float v[4] = {bottomLeft ? 1.0f : 0.0f, bottomLeft ? 0.0f : 1.0f, bottomLeft ? 1.0f : 0.0f,
                        bottomLeft ? 0.0f : 1.0f};
    for (int i = 0; i < 4; ++i)
        quad[i] = RwIm2DVertex{xy[i][0], xy[i][1], z, 1.0f, 0xFFFFFFFFu, u[i], v[i]};
}

// Alpha goes into the top byte over white: 100 gives 0x64FFFFFF. The clamp comes before the cast,
// since a negative float has no defined unsigned value; fractions are cut off.
void CQelPostEffectCamera::SetQuadAlpha(RwIm2DVertex (&quad)[4], float alpha)
{
    const auto a = static_cast<std::uint32_t>(std::clamp(alpha, 0.0f, 255.0f));
    for (RwIm2DVertex& vertex : quad)
        vertex.emissiveColor = a << 24 | 0xFFFFFFu;
}

// Must follow each change of screen size, or the copy is no longer texel for pixel. The blur quad
// keeps its fixed size; rebuilding also resets its alpha, which UpdateMotionBlur sets again before
// use.
void CQelPostEffectCamera::BuildVertex(int width, int height)
{
    BuildQuad(m_ScreenQuad, width, height);
    BuildQuad(m_MotionBlurQuad, kMotionBlurWidth, kMotionBlurHeight);
}

bool CQelPostEffectCamera::Destroy()
{
    // Comes first: if the scene still borrowed the screen's rasters, they would be destroyed with
    // the scene camera and its own would be lost.
    SceneToTarget();
    DestroyBlurCamera(m_pMotionBlurCamera, m_pMotionBlurTexture);
    DestroyBlurCamera(m_pHeatHazeCamera, m_pHeatHazeTexture);
    m_pHeatHaze.reset();
    for (int i = 0; i < 2; ++i)
        DestroyBlurCamera(m_pReductionCamera[i], m_pReductionTexture[i]);
    DestroyBlurCamera(m_pTempCamera, m_pTempTexture);
    // If the scene target was never made, GetCamera() is the main camera itself, which is left for
    // the base to release.
    if (m_pMainCamera != nullptr && GetCamera() != m_pMainCamera) {
        RwCamera* pScene = GetCamera();
        DestroyBlurCamera(pScene, m_pTexture);
    }
    // Hands the main camera back, so that the base's Destroy below deals with the camera it
    // created.
    SetCamera(m_pMainCamera);
    m_pMainCamera = nullptr;
    m_bCreated = 0;
    return CQelCamera::Destroy();
}

// Resizes the screen and the screen-sized targets together; the blur history and the reduction
// pair keep their sizes. A null rect leaves the stored size as it is.
void CQelPostEffectCamera::SetCameraSize(RwRect* rect)
{
    // The resize below replaces the scene camera's rasters, so they must be its own again and not
    // the screen's.
    SceneToTarget();
    if (rect != nullptr) {
        m_iScreenWidth = rect->w;
        m_iScreenHeight = rect->h;
    }
    // The main camera is the base's until the scene target exists.
    if (m_pMainCamera != nullptr && m_pMainCamera != GetCamera())
        SetCameraResize(m_pMainCamera, rect);
    RwCamera* pScene = GetCamera();
    // The engine's resize only renames a raster's size: a texture target needs new rasters.
    if (m_pMainCamera != nullptr && pScene != m_pMainCamera) {
        ResizeBlurCamera(pScene, m_pTexture, m_iScreenWidth, m_iScreenHeight);
        ResizeBlurCamera(m_pTempCamera, m_pTempTexture, m_iScreenWidth, m_iScreenHeight);
        SetCameraResize(m_pTempCamera, rect);
        ResizeBlurCamera(m_pHeatHazeCamera, m_pHeatHazeTexture, m_iScreenWidth, m_iScreenHeight);
        SetCameraResize(m_pHeatHazeCamera, rect);
    }
    if (m_pHeatHaze) {
        m_pHeatHaze->SetScreenSize(static_cast<float>(m_iScreenWidth), static_cast<float>(m_iScreenHeight));
        if (m_bCreated)
            m_pHeatHaze->RestoreHandler(m_pHeatHazeCamera);
    }
    SetCameraResize(pScene, rect);
    BuildVertex(m_iScreenWidth, m_iScreenHeight);
}

// Decides for one frame whether the scene can skip the texture and draw straight to the screen. It
// answers true whenever a later pass reads the scene as a texture (blur, haze) or the rasters
// cannot be exchanged. The null tests come first because the size tests follow those pointers.
bool CQelPostEffectCamera::SceneNeedsTarget() const
{
    const RwCamera* pScene = GetCamera();
    if (m_pMainCamera == nullptr || pScene == m_pMainCamera || m_pTexture == nullptr || m_bEnableBlur ||
        m_pMainCamera->frameBuffer == nullptr || pScene->frameBuffer == nullptr)
        return true;
    // The screen must be the target's size, or the scene's view would change.
    if (m_pMainCamera->frameBuffer->width != pScene->frameBuffer->width ||
        m_pMainCamera->frameBuffer->height != pScene->frameBuffer->height ||
        (pScene->depthBuffer != nullptr) != (m_pMainCamera->depthBuffer != nullptr))
        return true;
    return m_pHeatHaze == nullptr || m_pHeatHaze->MayShow();
}

// Lends the main camera's rasters to the scene camera, which saves the full-screen copy. Its own
// are parked in m_pTargetColour and m_pTargetDepth until SceneToTarget; calling this twice without
// that would overwrite them.
void CQelPostEffectCamera::SceneToScreen()
{
    RwCamera* pScene = GetCamera();
    m_pTargetColour = pScene->frameBuffer;
    m_pTargetDepth = pScene->depthBuffer;
    pScene->frameBuffer = m_pMainCamera->frameBuffer;
    pScene->depthBuffer = m_pMainCamera->depthBuffer;
    m_bSceneOnScreen = true;
}

// Does nothing unless a loan is open, so any method that needs the real target can call it first.
// GetCamera() must still be the camera that SceneToScreen changed.
void CQelPostEffectCamera::SceneToTarget()
{
    if (!m_bSceneOnScreen)
        return;
    RwCamera* pScene = GetCamera();
    pScene->frameBuffer = m_pTargetColour;
    pScene->depthBuffer = m_pTargetDepth;
    m_pTargetColour = m_pTargetDepth = nullptr;
    m_bSceneOnScreen = false;
}

// Starts a frame: the choice between target and screen is made before the clear, so that the clear
// reaches the rasters the scene will use. It holds until MainCameraBeginUpdate.
RwCamera* CQelPostEffectCamera::CameraClear(RwRGBA* colour, int flags)
{
    // A frame cut short before its 2-D pass leaves the rasters where they belong.
    SceneToTarget();
    if (!SceneNeedsTarget())
        SceneToScreen();
    RwCamera* pCleared = CQelCamera::CameraClear(colour, flags);
    // No scene follows a failed clear, so the loan is ended at once.
    if (pCleared == nullptr)
        SceneToTarget();
    return pCleared;
}

// The main camera holds the screen's raster; what the scene camera owns is a texture and cannot be
// shown in a window.
RwCamera* CQelPostEffectCamera::CameraShowRaster(HWND window, unsigned int flags)
{
    return m_pMainCamera ? RwCameraShowRaster(m_pMainCamera, window, flags) : nullptr;
}

RwCamera* CQelPostEffectCamera::PostCameraBeginUpdate(float fElapsed)
{
    return CQelCamera::PostCameraBeginUpdate(fElapsed);
}

void CQelPostEffectCamera::PostCameraEndUpdate()
{
    CQelCamera::PostCameraEndUpdate();
}

// Camera targets made or resized later read m_fFov, so it is stored as well as applied. The haze
// target is left out and takes m_fHeatHazeFov when it is made.
void CQelPostEffectCamera::SetCalcFov(float fov)
{
    for (RwCamera* pCamera : {GetCamera(), m_pMainCamera, m_pTempCamera, m_pMotionBlurCamera})
        if (pCamera != nullptr)
            CQelCamera::SetCalcFov(pCamera, fov);
    m_fFov = fov;
}

// Gives the size asked for last; a target whose resize failed may still be smaller or larger.
void CQelPostEffectCamera::GetScreenSize(float& width, float& height) const
{
    width = static_cast<float>(m_iScreenWidth);
    height = static_cast<float>(m_iScreenHeight);
}

// Opens the 2-D pass: ends the scene's loan of the screen, copies the target over if the scene
// went there, then draws flares and post effects on top. On success the main camera stays in its
// update, so MainCameraEndUpdate must follow.
RwCamera* CQelPostEffectCamera::MainCameraBeginUpdate(float)
{
    // Read before SceneToTarget, which clears the flag. Without it the stale target would be
    // copied over a scene that is already on the screen.
    const bool bOnScreen = m_bSceneOnScreen;
    SceneToTarget();
    m_bTargetHoldsScene = !bOnScreen && m_pTexture != nullptr;
    // The copy covers every pixel; the depth the 2-D layer may test against starts clear.
    RwRGBA black{0, 0, 0, 0};
    if (m_pMainCamera == nullptr || RwCameraClear(m_pMainCamera, &black, rwCAMERACLEARZ) == nullptr ||
        RwCameraBeginUpdate(m_pMainCamera) == nullptr)
        return nullptr;
    if (m_pTexture != nullptr && !bOnScreen) {
        // The 2-D layer draws on in the states the scene left.
        const KeptStates kept;
        CopyStates();
        DrawQuad(m_pTexture, m_ScreenQuad);
    }
    // With nothing to draw the depth states stay as found; past this point both are left switched
    // on at the end, whatever they were before.
    if (m_vecPostEffectSystem.empty() && m_vecLensFlare.empty())
        return m_pMainCamera;
    CameraState(rwRENDERSTATEZTESTENABLE, 0);
    CameraState(rwRENDERSTATEZWRITEENABLE, 0);
    // This walk uses the list itself, so a flare must not attach or detach one while it renders.
    for (CQelPLEntity* pFlare : m_vecLensFlare)
        if (pFlare->IsVisible(0xFFFFFFFFu))
            pFlare->Render();
    // A system may end its effect while it draws: the walk runs over a copy.
    const std::vector<CQelInstancePostEffectSystem*> systems = m_vecPostEffectSystem;
    for (CQelInstancePostEffectSystem* pSystem : systems)
        if (pSystem->IsActive())
            pSystem->RenderPostEffect();
    CameraState(rwRENDERSTATEZTESTENABLE, 1);
    CameraState(rwRENDERSTATEZWRITEENABLE, 1);
    return m_pMainCamera;
}

void CQelPostEffectCamera::MainCameraEndUpdate()
{
    if (m_pMainCamera != nullptr)
        RwCameraEndUpdate(m_pMainCamera);
}

int CQelPostEffectCamera::ReleaseHandler()
{
    if (m_pHeatHaze)
        m_pHeatHaze->ReleaseHandler();
    return 1;
}

// The haze camera may still be null here, as it is made when a haze first shows.
int CQelPostEffectCamera::RestoreHandler()
{
    if (m_bCreated && m_pHeatHaze)
        m_pHeatHaze->RestoreHandler(m_pHeatHazeCamera);
    return 1;
}

// Draws a rippled copy of the scene into the haze target and mixes it back into the scene target.
// It has to run after the scene's update has ended and before MainCameraBeginUpdate copies the
// target to the screen.
void CQelPostEffectCamera::UpdateHeatHaze(float fElapsed)
{
    // The haze's Update comes last in the test, so it runs only when a scene target exists. It
    // also precedes the on-screen test below, so the haze keeps moving in frames that do not show
    // it.
    if (!m_pHeatHaze || m_pTexture == nullptr || GetCamera() == m_pMainCamera ||
        !m_pHeatHaze->Update(fElapsed, m_pHeatHazeCamera))
        return;
    // A haze that came up while this frame was drawn straight to the screen shows from the next one.
    if (m_bSceneOnScreen)
        return;
    if (m_pHeatHazeCamera == nullptr) {
        // Without its target the scene simply goes without the haze; a target that could not be made is not
        // tried again every frame.
        if (m_bHeatHazeTargetFailed)
            return;
        if (!CreateBlurCamera(m_pHeatHazeCamera, m_pHeatHazeTexture, m_iScreenWidth, m_iScreenHeight, m_fNearClip,
                              m_fFarClip)) {
            RWS_WARNING(false, "CreateBlurCamera m_pHeatHazeCamera FAIL");
            DestroyBlurCamera(m_pHeatHazeCamera, m_pHeatHazeTexture);
            m_bHeatHazeTargetFailed = 1;
            return;
        }
        // The target keeps the view it had when the camera was made, as the other targets' changes of view
        // leave it alone.
        CQelCamera::SetCalcFov(m_pHeatHazeCamera, m_fHeatHazeFov);
        // The grid was laid out without the target's view: again with it, without a step of time.
        m_pHeatHaze->Update(0.0f, m_pHeatHazeCamera);
    }
    if (m_pHeatHazeTexture == nullptr)
        return;
    const KeptStates kept;
    CopyStates();
    // The ripple samples between texels.
    CameraState(rwRENDERSTATETEXTUREFILTER, rwFILTERLINEAR);
    CameraState(rwRENDERSTATETEXTUREADDRESS, rwTEXTUREADDRESSCLAMP);
    m_pHeatHaze->Render(m_pTexture, m_pHeatHazeCamera);
    if (RwCameraBeginUpdate(GetCamera()) != nullptr) {
        RwIm2DVertex quad[4];
        std::copy(std::begin(m_ScreenQuad), std::end(m_ScreenQuad), quad);
        // The haze shares the blur's strength: at 255 it replaces the scene, at 100 it covers
        // about 39 percent of it (100 / 255). A copy of the quad is changed, so m_ScreenQuad stays
        // opaque for the copy to the screen.
        SetQuadAlpha(quad, m_fBlurAlpha);
        BlurStates();
        DrawQuad(m_pHeatHazeTexture, quad);
        RwCameraEndUpdate(GetCamera());
    }
}

// Blends the scene into the history, then the history back over the scene. At alpha 100 the
// history takes about 39 percent of the new picture and keeps 61 percent of the old, so a moving
// object leaves a fading trail.
void CQelPostEffectCamera::UpdateMotionBlur(float fElapsed)
{
    if (!m_bEnableBlur || m_pMotionBlurCamera == nullptr || m_pMotionBlurTexture == nullptr ||
        GetCamera() == m_pMainCamera)
        return;
    if (m_bSeedHistory) {
        m_bSeedHistory = false;
        SeedHistory();
    }
    // The strength falls by elapsed time, not by frames, and stops at 100 even when one long frame
    // would overshoot.
    if (m_fBlurAlpha > 100.0f)
        m_fBlurAlpha = std::max(100.0f, m_fBlurAlpha - m_fBlurDecay * fElapsed);
    // Set after SeedHistory, which leaves this quad at 255; in the other order the history would
    // be replaced on that frame instead of mixed.
    SetQuadAlpha(m_MotionBlurQuad, m_fBlurAlpha);
    const KeptStates kept;
    if (RwCameraBeginUpdate(m_pMotionBlurCamera) != nullptr) {
        BlurStates();
        DrawQuad(m_pTexture, m_MotionBlurQuad);
        RwCameraEndUpdate(m_pMotionBlurCamera);
    }
    // Second half: the scene target now receives the trail, and MainCameraBeginUpdate later copies
    // the result to the screen.
    if (RwCameraBeginUpdate(GetCamera()) != nullptr) {
        RwIm2DVertex quad[4];
        std::copy(std::begin(m_ScreenQuad), std::end(m_ScreenQuad), quad);
        SetQuadAlpha(quad, m_fBlurAlpha);
        DrawQuad(m_pMotionBlurTexture, quad);
        RwCameraEndUpdate(GetCamera());
    }
}

void CQelPostEffectCamera::SetEnableBlur(int enable, float fTime)
{
    // A time of 0 gives the steady blur at 100 at once. Otherwise it starts at 255 and loses 155
    // over fTime: for 0.5 the decay is 310 a second, giving 177.5 after a quarter second and 100
    // after half.
    m_fBlurAlpha = fTime == 0.0f ? 100.0f : 255.0f;
    m_fBlurDecay = fTime == 0.0f ? 0.0f : 155.0f / fTime;
    // The history starts as a copy of the last scene; one that went straight to the screen is not in the
    // target, so the history is taken from the next, which goes through it.
    if (enable && !m_bEnableBlur) {
        if (m_bTargetHoldsScene)
            SeedHistory();
        else
            m_bSeedHistory = true;
    }
    // Drops a seed still waiting; switching the blur on again asks for a new one.
    if (!enable)
        m_bSeedHistory = false;
    // Stored last, because the test above needs the old value: a blur that is already on gets a
    // new strength but keeps its history.
    m_bEnableBlur = enable;
}

// At alpha 255 an opaque scene fully replaces the history, so no trail of an older scene shows. It
// opens its own camera update and must be called outside any other.
void CQelPostEffectCamera::SeedHistory()
{
    if (m_pMotionBlurCamera != nullptr && m_pTexture != nullptr &&
        RwCameraClear(m_pMotionBlurCamera, &m_HistoryClear, rwCAMERACLEARIMAGE | rwCAMERACLEARZ) != nullptr &&
        RwCameraBeginUpdate(m_pMotionBlurCamera) != nullptr) {
        SetQuadAlpha(m_MotionBlurQuad, 255.0f);
        const KeptStates kept;
        BlurStates();
        DrawQuad(m_pTexture, m_MotionBlurQuad);
        RwCameraEndUpdate(m_pMotionBlurCamera);
    }
}

// The list holds plain pointers and does not own them: a system must be detached before it is
// deleted, or the next 2-D pass calls into freed memory. One attached twice is drawn twice.
void CQelPostEffectCamera::AttachPostEffectSystem(CQelInstancePostEffectSystem* pSystem)
{
    if (pSystem != nullptr)
        m_vecPostEffectSystem.push_back(pSystem);
}

// Removes every entry of the system, so one call undoes repeated attaches; one that is not in the
// list changes nothing.
void CQelPostEffectCamera::DetachPostEffectSystem(CQelInstancePostEffectSystem* pSystem)
{
    if (pSystem != nullptr)
        m_vecPostEffectSystem.erase(std::remove(m_vecPostEffectSystem.begin(), m_vecPostEffectSystem.end(), pSystem),
                                    m_vecPostEffectSystem.end());
}

// The same rules hold as for the systems: not owned, not checked for duplicates, and to be
// detached before deletion.
void CQelPostEffectCamera::AttachLensFlare(CQelPLEntity* pFlare)
{
    if (pFlare != nullptr)
        m_vecLensFlare.push_back(pFlare);
}

void CQelPostEffectCamera::DetachLensFlare(CQelPLEntity* pFlare)
{
    if (pFlare != nullptr)
        m_vecLensFlare.erase(std::remove(m_vecLensFlare.begin(), m_vecLensFlare.end(), pFlare), m_vecLensFlare.end());
}
