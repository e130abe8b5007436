// CQelSpecularManager: a change of settings fades the highlight out over a
// second; once it is gone the pending settings are applied and fade in.
#include "presentation/world/environment/QelSpecularManager.h"

#include <algorithm>
#include <cstring>

#include "core/QelCallback.h"
#include "core/QelDeviceRestoreHandler.h"
#include "core/RwsDebugStream.h"
#include "engine/RwCamera.h"
#include "engine/RwEngine.h"
#include "engine/RwFrame.h"
#include "engine/RwIm2D.h"
#include "engine/RwIm3D.h"
#include "engine/RwMatrixOps.h"
#include "engine/RwRaster.h"
#include "engine/RwRenderState.h"
#include "engine/RwTexture.h"
#include "engine/types/RwMatrixRules.h"
#include "presentation/world/QelOptionControl.h"
#include "presentation/world/QelWorldStateControl.h"
#include "presentation/core/QelPLApiHelpers.h"
#include "presentation/core/QelPLGlobal.h"
#include "presentation/core/QelPLResourceManager.h"

// Runs the highlight as a small state machine over two records, m_Pending and m_Current, and one
// alpha. Events store a pending record and start a fade to 0; Update sees the alpha arrive there,
// makes the record current through SetSpecular and fades up to its intensity. While a fade runs,
// Update redraws the filter texture, and while the current record is enabled it rebuilds the
// texture matrix from the main camera. CreateInstance comes first, then Create with the engine
// started; Destroy also clears up after a Create that failed halfway.
CQelSpecularManager* CQelSpecularManager::g_pSpecularManager = nullptr;

namespace qelspecularmanager_detail {

void State(RwRenderState state, std::uintptr_t value)
{
    RwRenderStateSet(state, reinterpret_cast<void*>(value));
}

void DestroyCamera(RwCamera*& pCamera)
{
    if (pCamera == nullptr)
        return;
    if (RwFrame* pFrame = RwCameraGetFrame(pCamera)) {
        // The frame is detached first so that the camera does not keep a pointer to a destroyed
        // frame.
        RwCameraSetFrame(pCamera, nullptr);
        RwFrameDestroy(pFrame);
    }
    RwCameraDestroy(pCamera);
    pCamera = nullptr;
}

RwCamera* ParallelCamera()
{
    RwCamera* pCamera = RwCameraCreate();
    RwFrame* pFrame = pCamera != nullptr ? RwFrameCreate() : nullptr;
    // Either both objects exist or neither is kept, so callers need to check just the one pointer.
    if (pFrame == nullptr) {
        if (pCamera != nullptr)
            RwCameraDestroy(pCamera);
        return nullptr;
    }
    RwCameraSetFrame(pCamera, pFrame);
    RwCameraSetProjection(pCamera, rwPARALLEL);
    return pCamera;
}

} // namespace qelspecularmanager_detail

using namespace qelspecularmanager_detail;

void CQelSpecularManager::CreateInstance()
{
    if (g_pSpecularManager != nullptr)
        return;
    g_pSpecularManager = new CQelSpecularManager;
    g_pSpecularManager->m_pRestoreCallback =
        new CQelCallbackWidget0<CQelSpecularManager>(g_pSpecularManager, &CQelSpecularManager::OnDeviceRestore);
    CQelDeviceRestoreHandler::GetInstance()->LinkDeviceRestore(g_pSpecularManager->m_pRestoreCallback);
}

void CQelSpecularManager::DestroyInstance()
{
    if (g_pSpecularManager == nullptr)
        return;
    // The callback is bound to this instance, so it is unlinked while the instance still exists.
    CQelDeviceRestoreHandler::GetInstance()->UnLinkDeviceRestore(g_pSpecularManager->m_pRestoreCallback);
    delete g_pSpecularManager;
    g_pSpecularManager = nullptr;
}

CQelSpecularManager::~CQelSpecularManager()
{
    Destroy();
}

int CQelSpecularManager::Create()
{
    CQelWorldStateControl::GetInstance().LinkWorldEffectChanged(*this);
    // Set before the first step that can fail, so Destroy removes the event link on every failing
    // path below.
    m_bLinked = true;
    // Cameras come from the started engine's pools.
    if (RwEngineInstance == nullptr || RwEngineInstance->state != rwENGINESTATUSSTARTED) {
        Destroy();
        return 0;
    }
    m_pSpecularCamera = ParallelCamera();
    if (m_pSpecularCamera == nullptr || !CreateCameraFilter()) {
        Destroy();
        return 0;
    }
    RwCameraSetNearClipPlane(m_pSpecularCamera, 0.001f);
    RwCameraSetFarClipPlane(m_pSpecularCamera, 2048.0f);
    const float w = static_cast<float>(kFilterSide), h = static_cast<float>(kFilterSide);
    const float z = RwIm2DGetNearScreenZ();
    // The near plane is read from the filter camera, so this must follow CreateCameraFilter.
    const float rhw = 1.0f / m_pFilterCamera->nearPlane;
    // Each row is x, y, u, v. The order top left, bottom left, top right, bottom right lets four
    // vertices cover the square as a triangle strip.
    const float corners[4][4] = {{0, 0, 0, 0}, {0, h, 0, 1}, {w, 0, 1, 0}, {w, h, 1, 1}};
    for (int i = 0; i < 4; ++i)
        m_aFilterQuad[i] =
            RwIm2DVertex{corners[i][0], corners[i][1], z, rhw, 0xFFFFFFFFu, corners[i][2], corners[i][3]};
    m_bCreated = 1;
    return 1;
}

int CQelSpecularManager::CreateCameraFilter()
{
    m_pFilterCamera = ParallelCamera();
    if (m_pFilterCamera == nullptr)
        return 0;
    RwRaster* pRaster =
        RwRasterCreate(kFilterSide, kFilterSide, 0, int32_t{rwRASTERTYPECAMERATEXTURE} | int32_t{rwRASTERFORMAT8888});
    if (pRaster == nullptr)
        return 0;
    // From here the raster can be reached through the camera, which is how DestroyCameraFilter
    // frees it if no texture gets made.
    m_pFilterCamera->frameBuffer = pRaster;
    m_pFilterTexture = RwTextureCreate(pRaster);
    if (m_pFilterTexture == nullptr) {
        RWS_ASSERT(false, "Texture create failed.");
        return 0;
    }
    RwTextureSetFilterMode(m_pFilterTexture, rwFILTERLINEAR);
    // Clamping keeps the highlight from repeating where projected coordinates fall outside 0 to 1.
    RwTextureSetAddressing(m_pFilterTexture, rwTEXTUREADDRESSCLAMP);
    m_pSpecularTexture = CQelPLResourceManager::GetInstance()->LoadTexture("specular", ".\\Texture\\verav\\Water\\");
    if (m_pSpecularTexture == nullptr) {
        RWS_ASSERT(false, "Texture load failed.");
        return 0;
    }
    return 1;
}

void CQelSpecularManager::DestroyCameraFilter()
{
    if (m_pSpecularTexture != nullptr)
        CQelPLResourceManager::GetInstance()->UnLoadTexture(m_pSpecularTexture);
    m_pSpecularTexture = nullptr;
    if (m_pFilterCamera != nullptr) {
        // The texture owns the raster.
        if (m_pFilterTexture == nullptr && m_pFilterCamera->frameBuffer != nullptr)
            RwRasterDestroy(m_pFilterCamera->frameBuffer);
        // The camera lets go of the raster before it is destroyed; the raster itself is freed just
        // above or with the texture below.
        m_pFilterCamera->frameBuffer = nullptr;
        DestroyCamera(m_pFilterCamera);
    }
    if (m_pFilterTexture != nullptr)
        RwTextureDestroy(m_pFilterTexture);
    m_pFilterTexture = nullptr;
}

void CQelSpecularManager::Destroy()
{
    // The flag and the nulled pointers make a second call harmless, which the destructor relies on
    // after an explicit Destroy.
    if (m_bLinked)
        CQelWorldStateControl::GetInstance().UnLinkWorldEffectChanged(*this);
    m_bLinked = false;
    DestroyCameraFilter();
    DestroyCamera(m_pSpecularCamera);
    m_bCreated = 0;
}

bool CQelSpecularManager::Same(const sQEL_SPECULAR& a, const sQEL_SPECULAR& b)
{
    const sQEL_SPECULAR x = a, y = b; // packed: read by copy
    // Floats count by their whole part: widths of 10.2 and 10.9 are the same and start no fade,
    // while 9.9 and 10.1 differ.
    const auto whole = [](float f) { return static_cast<int>(f); };
    return x.m_bEnable == y.m_bEnable && whole(x.m_vDirection.x) == whole(y.m_vDirection.x) &&
           whole(x.m_vDirection.y) == whole(y.m_vDirection.y) && whole(x.m_vDirection.z) == whole(y.m_vDirection.z) &&
           whole(x.m_fViewWidth) == whole(y.m_fViewWidth) && whole(x.m_fViewHeight) == whole(y.m_fViewHeight) &&
           x.m_byIntensity == y.m_byIntensity;
}

void CQelSpecularManager::StartFade(std::uint8_t target)
{
    // Starting from the alpha shown now keeps a fade that is interrupted from jumping; the new one
    // still takes the full second.
    m_byStartAlpha = m_byCurrentAlpha;
    m_byTargetAlpha = target;
    m_fFadeElapsed = 0.0f;
    m_fFadeTime = 1.0f;
    m_bFading = 1;
}

void CQelSpecularManager::HandleEvents(RWS::CMsg& msg)
{
    if (msg.pData == nullptr || !CQelWorldStateControl::GetInstance().CheckEventsWorldEffectChanged(msg))
        return;
    const sQEL_SPECULAR record = static_cast<const sQEL_FIELD_PROP*>(msg.pData)->m_Specular;
    if (Same(record, m_Pending))
        return;
    // The shown record stays in m_Current during the fade out. Another change in that time
    // overwrites this one, so only the last is applied.
    m_Pending = record;
    StartFade(0);
}

void CQelSpecularManager::SetSpecular(const sQEL_SPECULAR& recordIn, int compare, int applyNow)
{
    const sQEL_SPECULAR record = recordIn;
    if (!applyNow) {
        if (compare && Same(record, m_Pending))
            return;
        m_Pending = record;
        StartFade(0);
        return;
    }
    // The alpha test matters when settings change and change back during a fade out: the record
    // equals the current one, but at alpha 0 it must still fade in. With intensity 0 both tests
    // hold, which stops Update from starting the same fade again and again.
    if (compare && Same(record, m_Current) && m_byCurrentAlpha == record.m_byIntensity)
        return;
    m_Current = record;
    // A view window holds half sizes: a view height of 600 gives 300, which also serves as the
    // distance to the target.
    const RwV2d window{record.m_fViewWidth * 0.5f, record.m_fViewHeight * 0.5f};
    if (m_pSpecularCamera != nullptr)
        RwCameraSetViewWindow(m_pSpecularCamera, &window);
    // The direction is flattened to the horizontal and its y kept apart as a height, which
    // UpdateCamera subtracts from the eye alone.
    m_vDirection = RwV3d{record.m_vDirection.x, 0.0f, record.m_vDirection.z};
    m_fHeight = record.m_vDirection.y;
    m_fDistance = window.y;
    StartFade(record.m_byIntensity);
}

void CQelSpecularManager::Update(float fElapsed)
{
    // With the option off, a running fade keeps its alpha and elapsed time and goes on from there
    // once the option is back.
    if (CQelOptionControl::GetInstance() == nullptr || !CQelOptionControl::GetInstance()->GetWaterSpecular())
        return;
    // A pending record that is disabled is not applied: the alpha rests at 0 and m_Current keeps
    // the earlier record.
    if (m_Pending.m_bEnable && !m_bFading && m_byCurrentAlpha == 0)
        SetSpecular(m_Pending, 1, 1);
    if (m_bFading) {
        m_fFadeElapsed += fElapsed;
        float t = m_fFadeElapsed / m_fFadeTime;
        // Clamping lands the last step exactly on the target, which the tests for alpha 0 and for
        // full intensity need. A quarter second into a fade from 0 to 200 the alpha is 50.
        if (t > 1.0f) {
            t = 1.0f;
            m_bFading = 0;
        }
        m_byCurrentAlpha = static_cast<std::uint8_t>(static_cast<float>(m_byStartAlpha) +
                                                     t * (static_cast<float>(m_byTargetAlpha) - m_byStartAlpha));
        // The alpha fills the top byte over white, so the quad changes the texture's opacity and
        // not its colour: 128 gives 0x80FFFFFF.
        for (RwIm2DVertex& vertex : m_aFilterQuad)
            vertex.emissiveColor = static_cast<std::uint32_t>(m_byCurrentAlpha) << 24 | 0xFFFFFFu;
        RenderToTexture();
    }
    if (m_Current.m_bEnable)
        UpdateCamera(fElapsed);
}

void CQelSpecularManager::RenderToTexture()
{
    if (m_pFilterCamera == nullptr || m_pSpecularTexture == nullptr || RwEngineInstance == nullptr)
        return;
    RwCamera* pInUpdate = static_cast<RwCamera*>(RwEngineInstance->currentCamera);
    // RenderWare updates one camera at a time, so the one in progress is ended here and begun
    // again after the drawing.
    if (pInUpdate != nullptr)
        RwCameraEndUpdate(pInUpdate);
    RwRGBA clear{0, 0, 0, 0};
    RwCameraClear(m_pFilterCamera, &clear, rwCAMERACLEARIMAGE);
    if (RwCameraBeginUpdate(m_pFilterCamera) != nullptr) {
        State(rwRENDERSTATEVERTEXALPHAENABLE, 1);
        State(rwRENDERSTATESRCBLEND, rwBLENDSRCALPHA);
        State(rwRENDERSTATEDESTBLEND, rwBLENDINVSRCALPHA);
        State(rwRENDERSTATETEXTURERASTER, reinterpret_cast<std::uintptr_t>(m_pSpecularTexture->raster));
        RwIm2DRenderPrimitive(rwPRIMTYPETRISTRIP, m_aFilterQuad, 4);
        State(rwRENDERSTATETEXTURERASTER, 0);
        State(rwRENDERSTATEVERTEXALPHAENABLE, 0);
        RwCameraEndUpdate(m_pFilterCamera);
    }
    if (pInUpdate != nullptr)
        RwCameraBeginUpdate(pInUpdate);
}

void CQelSpecularManager::UpdateCamera(float)
{
    RwCamera* pMain = CQelPLGlobal::m_RwCamera;
    RwFrame* pMainFrame = pMain != nullptr ? RwCameraGetFrame(pMain) : nullptr;
    RwFrame* pFrame = m_pSpecularCamera != nullptr ? RwCameraGetFrame(m_pSpecularCamera) : nullptr;
    if (pMainFrame == nullptr || pFrame == nullptr)
        return;
    const RwMatrix& main = *RwFrameGetLTM(pMainFrame);
    const RwV3d& p = main.pos;
    const float k = m_fDistance;
    const RwV3d d = m_vDirection;
    const RwV3d target{p.x + d.x * k, p.y + d.y * k, p.z + d.z * k};
    // The eye lies beyond the target and looks back. With the main camera at the origin, direction
    // (0, 0, 1), distance 300 and height 100, the target is (0, 0, 300) and the eye (0, -100,
    // 1112).
    const RwV3d eye{target.x + (k + 512.0f) * d.x, target.y - m_fHeight, target.z + (k + 512.0f) * d.z};
    API_PL_CameraMatrixLookAt(RwFrameGetMatrix(pFrame), &eye, &target);
    // The frame's matrix was written in place, so the frame has to be marked as changed for its
    // camera to follow.
    RwFrameUpdateObjects(pFrame);

    RwMatrix view = main;
    view.right = RwV3d{-view.right.x, -view.right.y, -view.right.z};
    view.flags = 0; // a mirror now: neither the identity nor orthonormal
    RwMatrix projection;
    // The frame has no parent, so its own matrix is already the world matrix.
    RwMatrixInvert(&projection, RwFrameGetMatrix(pFrame));
    const RwV2d& window = m_pSpecularCamera->viewWindow;
    // Together with the half added below, this maps the view window to 0 to 1 with both axes
    // flipped: for a window of 200, x = 200 gives 0, x = 0 gives 0.5 and x = -200 gives 1. The
    // zero drops the depth.
    const RwV3d scale{-0.5f / window.x, -0.5f / window.y, 0.0f};
    const RwV3d half{0.5f, 0.5f, 0.0f};
    RwMatrixScale(&projection, &scale, CombinePostConcat);
    RwMatrixTranslate(&projection, &half, CombinePostConcat);
    // Points go from the mirrored main camera space to the world, then into the specular camera's
    // space and onto the texture, so the order of the factors matters.
    RwMatrixMultiply(&m_TextureMatrix, &view, &projection);
    // A 4x4 texture transform: the fourth column is (0, 0, 0, 1).
    const float one = 1.0f;
    m_TextureMatrix.flags = m_TextureMatrix.pad1 = m_TextureMatrix.pad2 = 0;
    // The bits of 1.0f are copied because the word is not a float; assigning would store the
    // integer 1.
    std::memcpy(&m_TextureMatrix.pad3, &one, sizeof(one));
}

int CQelSpecularManager::OnDeviceRestore()
{
    // A camera texture can lose its contents with the device. Even when the alpha is already at
    // its target, a running fade makes Update draw the texture again.
    StartFade(m_byTargetAlpha);
    return 1;
}
