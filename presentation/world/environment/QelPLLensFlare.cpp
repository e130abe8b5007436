// CQelPLLensFlare: the occlusion test is the costly part, so it runs at most
// every 0.3 seconds and the fade carries the flare between tests.
#include "presentation/world/environment/QelPLLensFlare.h"

#include <algorithm>
#include <cfloat>

#include "core/RwsDebugStream.h"
#include "engine/RwCamera.h"
#include "engine/RwFrame.h"
#include "engine/RwIm2D.h"
#include "engine/RwMatrixOps.h"
#include "engine/RwRaster.h"
#include "port/device/BgfxD3D9Device.h"
#include "presentation/world/environment/QelDNController.h"
#include "presentation/world/QelPLRenderState.h"
#include "presentation/world/QelWorldEntityControl.h"
#include "presentation/world/QelPicking.h"
#include "presentation/core/QelPLApiHelpers.h"
#include "presentation/core/QelPLGlobal.h"
#include "presentation/core/QelPLResourceManager.h"
#include "presentation/core/QelPLSceneManager.h"
#include "presentation/core/QelPLSceneManagerFactory.h"
#include "presentation/core/QelWorldParam.h"

namespace {

// Places textured squares along the line from a light's screen point through the screen centre and
// draws them as 2D strips. Create loads the textures and copies the constant table into
// m_listSpots. Update rebuilds the vertices and sets m_bDrawn only if it gets to its end, and
// Render draws what the last Update left. The light stands at the position in m_Matrix, so
// SetMatrix has to come before Update. The fade and the last occlusion answer carry over between
// frames.
struct SFlareSpotRow {
    int iTexture; // LensFlare_0N
    float fSize, fPosition, fRed, fGreen, fBlue, fAlpha;
};

// iTexture counts from 1, as the texture names do. A position of -2.5 lies on the far side of the
// centre, two and a half times as far out as the light.
constexpr SFlareSpotRow kFlareSpots[] = {
    {2, 0.3f, 0.7f, 1, 1, 1, 0.3f},         {1, 0.2f, 0.5f, 1, 1, 1, 0.2f},
    {4, 0.06f, 0.4f, 0.6f, 1, 0.9f, 0.1f},  {3, 0.04f, 0.3f, 1, 0.6f, 0.5f, 0.3f},
    {4, 0.03f, 0.15f, 0.4f, 0.6f, 1, 0.1f}, {4, 0.06f, -0.1f, 0.6f, 1, 0.9f, 0.1f},
    {3, 0.15f, -0.3f, 1, 0.7f, 0, 0.13f},   {3, 0.35f, -0.7f, 1, 0.35f, 0, 0.16f},
    {4, 0.25f, -1.0f, 1, 0.7f, 0.5f, 0.1f}, {4, 0.6f, -2.5f, 1, 0.8f, 0.2f, 0.05f},
};

// Rounds to the nearest byte, so 0.5 gives 128. The value must lie in 0..1, or it would spill into
// the next channel once shifted; the table's colours do, and the caller clamps alpha.
unsigned int flareByte(float value)
{
    return static_cast<unsigned int>(255.0f * value + 0.5f);
}

} // namespace

CQelPLLensFlare::CQelPLLensFlare()
{
    m_uiClassType = PLENTITY_SUN;
    m_uiLayer = 3;
    m_uiFlags = 0xB0;
    rwMatrixSetIdentity(&m_Matrix);
}

CQelPLLensFlare::~CQelPLLensFlare()
{
    Destroy();
}

int CQelPLLensFlare::Create(const _SPLEntityCreateParam*)
{
    AddSpots();
    return 1;
}

// Each call appends a full set of spots and loads the textures again, so it belongs on a new or
// destroyed flare.
void CQelPLLensFlare::AddSpots()
{
    RwTexture* textures[4] = {};
    CQelPLResourceManager* pResources = CQelPLResourceManager::GetInstance();
    for (int i = 0; i < 4; ++i) {
        const std::string name = "LensFlare_0" + std::to_string(i + 1);
        // A texture that fails to load stays null in its place, so the table's numbers still
        // match; only loaded ones are kept for unloading.
        textures[i] = pResources != nullptr ? pResources->LoadTexture(name.c_str(), kTextureFolders) : nullptr;
        if (textures[i] == nullptr)
            RWS_ASSERT(false, "Texture load failed.");
        else
            m_vecTextures.push_back(textures[i]);
    }
    for (const SFlareSpotRow& row : kFlareSpots) {
        SQelPLLensFlareSpot spot;
        spot.pTexture = textures[row.iTexture - 1];
        spot.fSize = row.fSize;
        spot.fPosition = row.fPosition;
        spot.fRed = row.fRed;
        spot.fGreen = row.fGreen;
        spot.fBlue = row.fBlue;
        spot.fAlpha = row.fAlpha;
        m_listSpots.push_back(spot);
    }
}

void CQelPLLensFlare::Destroy()
{
    if (CQelPLResourceManager* pResources = CQelPLResourceManager::GetInstance())
        for (RwTexture* pTexture : m_vecTextures)
            pResources->UnLoadTexture(pTexture);
    m_vecTextures.clear();
    // The spots hold their vertices by raw pointer and have no destructor, so the arrays must go
    // before the list is cleared.
    for (SQelPLLensFlareSpot& spot : m_listSpots)
        delete[] spot.pVertices;
    m_listSpots.clear();
}

// With a ratio of 2, level 64 leaves 1 - 64 / 255 * 2, about 0.5, and level 128 falls just below 0
// and is held there.
float CQelPLLensFlare::NightFactor()
{
    if (!CQelDNController::GetInstance()->IsChanged())
        return 1.0f;
    // The ratio lets some nights put the lights out sooner.
    const float fLevel = static_cast<float>(g_sQelWorldParam.WorldDNEffect & 0xFF);
    return std::max(0.0f, 1.0f - fLevel / 255.0f * CQelPLGlobal::m_fLensFlareForDNRatio);
}

int CQelPLLensFlare::Update(float fElapsed)
{
    UpdateVertices(fElapsed);
    return 1;
}

// Ground under the light's pixel hides it at whatever distance; after that the line from the
// camera to the light is tested against objects. With no world or no camera frame the light counts
// as hidden.
bool CQelPLLensFlare::IsOccluded(float fScreenX, float fScreenY)
{
    CQelPLSceneManager* pScene = CQelPLSceneManagerFactory::GetInstance();
    const auto* pWorld = pScene != nullptr ? dynamic_cast<const CQelWorldEntityControl*>(pScene->GetWorld()) : nullptr;
    if (pWorld == nullptr)
        return true;
    RwV3d vHit{};
    if (pWorld->PickTerrain(static_cast<int>(fScreenX), static_cast<int>(fScreenY), vHit))
        return true;
    const RwFrame* pFrame = RwCameraGetFrame(CQelPLGlobal::m_RwCamera);
    if (pFrame == nullptr)
        return true;
    RwLine line{RwFrameGetLTM(const_cast<RwFrame*>(pFrame))->pos, m_Matrix.pos};
    _SWorldPickInfo pick;
    pick.fMinDist = FLT_MAX;
    return Collision_WorldIntersectionObject(line, &pick) != 0;
}

void CQelPLLensFlare::UpdateVertices(float fElapsed)
{
    // Cleared first, so that every early return below leaves the flare undrawn.
    m_bDrawn = 0;
    const RwCamera* pCamera = CQelPLGlobal::m_RwCamera;
    if (pCamera == nullptr || pCamera->frameBuffer == nullptr)
        return;
    const int W = pCamera->frameBuffer->width;
    const int H = pCamera->frameBuffer->height;
    const RwV3d vLight = m_Matrix.pos;
    const RwV2d screen = API_PL_Calc3DPosTo2D(&vLight, W, H, 1);
    if (screen.x >= 9999.0f && screen.y >= 9999.0f)
        return;
    // How far the light lies outside the screen on this axis, 0 when inside: at a width of 800, an
    // x of -60 gives 60 and 950 gives 150.
    const float dx = screen.x < 0.0f ? -screen.x : screen.x > static_cast<float>(W) ? screen.x - W : 0.0f;
    const float dy = screen.y < 0.0f ? -screen.y : screen.y > static_cast<float>(H) ? screen.y - H : 0.0f;
    const float d = std::max(dx, dy);
    if (d > m_fFadeDistance)
        return;
    // The strength the fade may reach: 150 pixels out of a fade distance of 300 leaves half the
    // intensity.
    const float m = (1.0f - d / m_fFadeDistance) * m_fIntensity;
    if (m <= 0.0f)
        return;

    // Time gathers only on frames that get this far, so a light well off the screen costs no test.
    // The first test comes after 0.3 s; until then the light counts as unhidden.
    m_fOcclusionTime += fElapsed;
    if (m_fOcclusionTime >= kOcclusionInterval) {
        m_fOcclusionTime = 0.0f;
        m_bOccluded = IsOccluded(screen.x, screen.y) ? 1 : 0;
    }
    // FADE_FADING serves both directions, and m_bOccluded picks which. At 4 per second a full fade
    // takes 0.25 s, less than the time between two tests. Once shown, the alpha follows m
    // directly.
    if (!m_bOccluded) {
        if (m_iFadeState == FADE_FADING) {
            m_fFadeAlpha += 4.0f * fElapsed;
            if (m_fFadeAlpha > m) {
                m_fFadeAlpha = m;
                m_iFadeState = FADE_SHOWN;
            }
        } else if (m_iFadeState == FADE_SHOWN) {
            m_fFadeAlpha = m;
        } else {
            m_fFadeAlpha = 0.0f;
            m_iFadeState = FADE_FADING;
        }
    } else if (m_iFadeState == FADE_FADING) {
        m_fFadeAlpha -= 4.0f * fElapsed;
        if (m_fFadeAlpha < 0.0f) {
            m_fFadeAlpha = 0.0f;
            m_iFadeState = FADE_HIDDEN;
            return;
        }
    } else if (m_iFadeState == FADE_SHOWN) {
        // The first hidden frame is still drawn at full strength; the fall begins with the next
        // one.
        m_fFadeAlpha = m;
        m_iFadeState = FADE_FADING;
    } else {
        return;
    }

    const float L = m_fFadeAlpha;
    const float fNight = NightFactor();
    const int cx = W / 2, cy = H / 2;
    // The vector runs from the centre to the light. At a width of 800 and a light at x = 600 it is
    // 200, so position 0.5 lands at 500 and -1 at 200.
    const int vx = -static_cast<int>(static_cast<float>(cx) - screen.x);
    const int vy = -static_cast<int>(static_cast<float>(cy) - screen.y);
    const float z = RwIm2DGetNearScreenZ();
    const float rhw = pCamera->nearPlane > 0.0f ? 1.0f / pCamera->nearPlane : 1.0f;
    for (SQelPLLensFlareSpot& spot : m_listSpots) {
        if (spot.pVertices == nullptr)
            spot.pVertices = new RwIm2DVertex[4]{};
        // Half the side, taken from the width for both axes so that the spot stays square: size
        // 0.25 at a width of 800 gives 100, a side of 200.
        const int J = static_cast<int>(spot.fSize * static_cast<float>(W) * 0.5f);
        const float x0 = static_cast<float>(static_cast<int>(static_cast<float>(vx) * spot.fPosition + cx) - J);
        const float y0 = static_cast<float>(static_cast<int>(static_cast<float>(vy) * spot.fPosition + cy) - J);
        const float a = std::max(0.0f, L * spot.fAlpha * fNight);
        const unsigned int uiColor = flareByte(std::min(a, 1.0f)) << 24 | flareByte(spot.fRed) << 16 |
                                     flareByte(spot.fGreen) << 8 | flareByte(spot.fBlue);
        const float side = static_cast<float>(2 * J);
        // Left top, left bottom, right top, right bottom: the order in which a strip of four
        // vertices makes a full square.
        const float corners[4][4] = {
            {x0, y0, 0, 0}, {x0, y0 + side, 0, 1}, {x0 + side, y0, 1, 0}, {x0 + side, y0 + side, 1, 1}};
        for (int i = 0; i < 4; ++i)
            spot.pVertices[i] =
                RwIm2DVertex{corners[i][0], corners[i][1], z, rhw, uiColor, corners[i][2], corners[i][3]};
    }
    m_bDrawn = 1;
}

int CQelPLLensFlare::Render()
{
    if (!m_bDrawn)
        return 1;
    BeginLensFlareState();
    for (SQelPLLensFlareSpot& spot : m_listSpots) {
        RwD3D9SetTexture(spot.pTexture, 0);
        RwIm2DRenderPrimitive(rwPRIMTYPETRISTRIP, spot.pVertices, 4);
    }
    EndLensFlareState();
    return 1;
}
