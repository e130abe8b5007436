// CQelPLSun: the square faces the view plane by taking the camera's own
// orientation; only its position is the camera's plus the offset.
#include "presentation/world/environment/QelPLSun.h"

#include <algorithm>

#include "core/RwsDebugStream.h"
#include "engine/RwCamera.h"
#include "engine/RwFrame.h"
#include "engine/RwIm3D.h"
#include "engine/RwMatrixOps.h"
#include "engine/RwTexture.h"
#include "port/device/BgfxD3D9Device.h"
#include "presentation/world/environment/QelDNController.h"
#include "presentation/world/environment/QelPLLensFlare.h"
#include "presentation/core/QelPLGlobal.h"
#include "presentation/core/QelPLResourceManager.h"
#include "presentation/core/QelWorldParam.h"
#include "presentation/effects/CQelPostEffectCamera.h"
#include "shared/maths/QelMath.h"

namespace {

// Draws a textured square at a fixed offset from the camera and drives an optional lens flare from
// the same offset. Create builds the vertices, flare and texture, and Destroy releases them.
// Update advances the fade and writes the night-dimmed colour into the vertices through SetColor,
// so Render only has to place the square by the camera's matrix. The count is two triangles of
// three vertices, without an index list.
constexpr int kSunVertices = 6;

} // namespace

CQelPLSun::CQelPLSun()
{
    m_uiClassType = PLENTITY_SUN;
    m_uiLayer = 3;
    // 0x40 keeps the layer pass from drawing it: the sky does, between its domes.
    m_uiFlags = 0xf0;
    // Until SetMatrix is called, this is the orientation the flare is given in Update.
    rwMatrixSetIdentity(&m_Matrix);
}

CQelPLSun::~CQelPLSun()
{
    Destroy();
}

int CQelPLSun::Create(const _SPLEntityCreateParam* pParam)
{
    delete[] m_pVertices;
    m_pVertices = new RxObjSpace3DVertex[kSunVertices]{};
    // Each row is x, y, u, v. The square is one unit wide about its own origin, so scaling grows
    // it evenly around the body's centre; u runs against x, with 0 at x 0.5 and 1 at x -0.5.
    static constexpr float kCorner[kSunVertices][4] = {{0.5f, 0.5f, 0, 0},  {0.5f, -0.5f, 0, 1}, {-0.5f, 0.5f, 1, 0},
                                                       {-0.5f, 0.5f, 1, 0}, {0.5f, -0.5f, 0, 1}, {-0.5f, -0.5f, 1, 1}};
    for (int i = 0; i < kSunVertices; ++i) {
        m_pVertices[i].objVertex = RwV3d{kCorner[i][0], kCorner[i][1], 0.0f};
        m_pVertices[i].color = 0xFFFFFFFFu;
        m_pVertices[i].u = kCorner[i][2];
        m_pVertices[i].v = kCorner[i][3];
    }
    // Without a parameter the body is a bare white square, with no flare and no texture.
    if (pParam == nullptr)
        return 1;
    const auto* pSun = static_cast<const SPLSunCreateParam*>(pParam);
    if (pSun->bLensFlare) {
        m_pLensFlare = new CQelPLLensFlare;
        m_pLensFlare->Create(nullptr);
        if (CQelPostEffectCamera* pCamera = CQelPostEffectCamera::GetInstance())
            pCamera->AttachLensFlare(m_pLensFlare);
    }
    if (!pSun->strTexture.empty()) {
        if (CQelPLResourceManager* pResources = CQelPLResourceManager::GetInstance())
            m_pTexture = pResources->LoadTexture(pSun->strTexture.c_str(), CQelPLLensFlare::kTextureFolders);
        if (m_pTexture == nullptr)
            RWS_ASSERT(false, "Texture load failed.");
    }
    return 1;
}

void CQelPLSun::Destroy()
{
    if (m_pLensFlare != nullptr) {
        // The camera was given this pointer in Create, so it has to let go before the flare is
        // deleted.
        if (CQelPostEffectCamera* pCamera = CQelPostEffectCamera::GetInstance())
            pCamera->DetachLensFlare(m_pLensFlare);
        m_pLensFlare->Destroy();
        delete m_pLensFlare;
        m_pLensFlare = nullptr;
    }
    // Whatever texture is held now is unloaded, also one set through SetTexture.
    if (m_pTexture != nullptr) {
        if (CQelPLResourceManager* pResources = CQelPLResourceManager::GetInstance())
            pResources->UnLoadTexture(m_pTexture);
        m_pTexture = nullptr;
    }
    delete[] m_pVertices;
    m_pVertices = nullptr;
}

// The point is taken as an offset from the camera, not as a place in the world.
void CQelPLSun::SetPosition(const RwV3d* pPos)
{
    if (pPos == nullptr)
        return;
    m_vOffset = *pPos;
    m_Matrix.pos = *pPos;
}

void CQelPLSun::SetMatrix(RwMatrix& matrix)
{
    m_Matrix = matrix;
    const RwV3d pos = matrix.pos;
    SetPosition(&pos);
}

int CQelPLSun::GetVisibility()
{
    return m_Color.alpha != 0 && m_bVisibility ? 1 : 0;
}

void CQelPLSun::SetVisibility(int bVisible)
{
    m_bVisibility = bVisible;
    if (m_pLensFlare != nullptr)
        m_pLensFlare->SetVisible(bVisible);
}

// Starts from the present colour, so turning a fade round halfway does not jump. Red, green and
// blue are the same at both ends, so just the alpha moves.
void CQelPLSun::SetFadeEffect(int bFadeIn, float fSeconds)
{
    m_FadeStart = m_Color;
    m_FadeTarget = RwRGBA{m_Color.red, m_Color.green, m_Color.blue, static_cast<unsigned char>(bFadeIn ? 255 : 0)};
    m_fFadeTime = fSeconds;
    m_fFadeElapsed = 0.0f;
    m_bFading = 1;
}

// Packs alpha, red, green and blue from the top byte down. White at alpha 255 with a night factor
// of 0.5 gives 127.5, cut to 127, so the word is 0x7FFFFFFF. The factor must stay within 0 to 1
// for the alpha to fit its byte.
unsigned int CQelPLSun::GetVertexColor() const
{
    const float fFactor = static_cast<float>(m_Color.alpha) / 255.0f * CQelPLLensFlare::NightFactor();
    const auto uiAlpha = static_cast<unsigned int>(fFactor * 255.0f);
    return uiAlpha << 24 | static_cast<unsigned int>(m_Color.red) << 16 |
           static_cast<unsigned int>(m_Color.green) << 8 | m_Color.blue;
}

void CQelPLSun::SetColor(RwRGBA color)
{
    // m_Color keeps the undimmed colour and only the vertices get the dimmed one, so applying it
    // again never dims it twice.
    m_Color = color;
    if (m_pVertices == nullptr)
        return;
    const unsigned int uiColor = GetVertexColor();
    for (int i = 0; i < kSunVertices; ++i)
        m_pVertices[i].color = uiColor;
}

int CQelPLSun::Update(float fElapsed)
{
    if (m_bFading) {
        m_fFadeElapsed += fElapsed;
        // A duration of zero or less takes the target colour at once instead of dividing by it.
        // With 2 s and 0.5 s elapsed, t is 0.25.
        float t = m_fFadeTime > 0.0f ? m_fFadeElapsed / m_fFadeTime : 1.0f;
        if (t > 1.0f) {
            m_bFading = 0;
            t = 1.0f;
        }
        const RwRGBA color = CQelMath::Interpolation(m_FadeStart, m_FadeTarget, t);
        SetColor(color);
        if (m_pLensFlare != nullptr)
            m_pLensFlare->SetIntensity(static_cast<float>(color.alpha) / 255.0f);
    }
    // The night factor is baked into the vertices, so a change of it needs them written again even
    // when no fade runs.
    if (CQelDNController::GetInstance()->IsChanged())
        SetColor(m_Color);
    if (m_pLensFlare != nullptr) {
        RwMatrix matrix = m_Matrix;
        const RwCamera* pCamera = CQelPLGlobal::m_RwCamera;
        const RwFrame* pFrame = pCamera != nullptr ? RwCameraGetFrame(pCamera) : nullptr;
        const RwV3d vCamera = pFrame != nullptr ? RwFrameGetLTM(const_cast<RwFrame*>(pFrame))->pos : RwV3d{0, 0, 0};
        // Without a camera the offset is taken from the world's origin. The matrix is set before
        // the flare's Update, which thus runs with this frame's position.
        matrix.pos = RwV3d{vCamera.x + m_vOffset.x, vCamera.y + m_vOffset.y, vCamera.z + m_vOffset.z};
        m_pLensFlare->SetMatrix(matrix);
        m_pLensFlare->Update(fElapsed);
    }
    return 1;
}

int CQelPLSun::Render()
{
    const RwCamera* pCamera = CQelPLGlobal::m_RwCamera;
    const RwFrame* pFrame = pCamera != nullptr ? RwCameraGetFrame(pCamera) : nullptr;
    if (pFrame == nullptr || m_pVertices == nullptr)
        return 1;
    // A copy, so the offset and scale below leave the camera's own matrix alone.
    RwMatrix matrix = *RwFrameGetLTM(const_cast<RwFrame*>(pFrame));
    matrix.pos = RwV3d{matrix.pos.x + m_vOffset.x, matrix.pos.y + m_vOffset.y, matrix.pos.z + m_vOffset.z};
    const RwV3d vScale{m_fScale, m_fScale, m_fScale};
    // Applied before the camera's rotation and position, so the square grows in place and its
    // distance stays the same: at scale 2 the corners lie 1.0 from the centre on each axis.
    RwMatrixScale(&matrix, &vScale, CombinePreConcat);
    if (m_pTexture != nullptr)
        RwD3D9SetTexture(m_pTexture, 0);
    // A null result means nothing was transformed; drawing and RwIm3DEnd belong only to a
    // transform that succeeded.
    if (RwIm3DTransform(m_pVertices, kSunVertices, &matrix, rwIM3D_VERTEXXYZ | rwIM3D_VERTEXRGBA | rwIM3D_VERTEXUV) !=
        nullptr) {
        RwIm3DRenderPrimitive(rwPRIMTYPETRILIST);
        RwIm3DEnd();
    }
    return 1;
}
