// CQelPLDecal: vertices are gathered only when the footprint changed (or
// every frame for a decal whose size or turn runs); colour changes rewrite
// the colour word of each vertex in place.
#include "presentation/effects/entities/QelPLDecal.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "core/RwsDebugStream.h"
#include "engine/RpCollisionQuery.h"
#include "engine/RpAtomic.h"
#include "engine/RpGeometry.h"
#include "engine/RtIntersection.h"
#include "engine/RwVectorOps.h"
#include "engine/RpQelAtomic.h"
#include "engine/RwCamera.h"
#include "engine/RwFrame.h"
#include "engine/RwMatrixOps.h"
#include "engine/RwRaster.h"
#include "engine/RwRenderState.h"
#include "engine/RwTexture.h"
#include "engine/types/RwMatrixRules.h"
#include "presentation/core/QelPLGlobal.h"
#include "presentation/core/QelPLResourceManager.h"
#include "presentation/core/QelPLSceneManager.h"
#include "presentation/core/QelPLSceneManagerFactory.h"
#include "presentation/core/QelWorldParam.h"
#include "presentation/effects/QelEffectRenderState.h"
#include "presentation/effects/QelEffectSystemControl.h"
#include "port/device/BgfxD3D9States.h"
#include "port/gpu/RwGpuStates.h"
#include "port/gpu/rwgpu.h"
#include "shared/maths/QelMath.h"

// Projects a flat texture down onto the ground, water or placed objects and draws it as a list of
// world-space triangles. Update advances the clocks, regathers triangles into a pooled vertex
// buffer when needed, then writes texture coordinates, colour and fade alpha into them; Render
// draws what the last Update left. IsVisble gates both and also moves the fade state, so it is
// more than a query. The setters mostly store a value and set m_bRebuild, or rewrite the gathered
// vertices at once. The world itself is reached through the hooks in m_World, each tested for null
// before use.
SQelDecalWorld CQelPLDecal::m_World;

namespace qel_decal_detail {

constexpr int kSmallBufferBytes = CQelPLDecal::kSmallBuffer * static_cast<int>(sizeof(RwIm3DVertex));
constexpr int kBigBufferBytes = CQelPLDecal::kBigBuffer * static_cast<int>(sizeof(RwIm3DVertex));
// Alpha units per second: a full 255 comes in over 255 / 1275 = 0.2 seconds, and a fainter decal
// gets there sooner.
constexpr float kFadeInSpeed = 1275.0f;
// A duration, not a speed: IsVisble divides the decal's alpha by it, so a decal of any alpha goes
// out in the same 0.2 seconds.
constexpr float kFadeOutTime = 0.2f;
constexpr unsigned int kPlacedObjectType = 6;
constexpr std::uint32_t kAtomicDecalTarget = 0x4000;
constexpr std::uint32_t kAtomicCollisionOnly = 0x2000;

RwMatrix DecalIdentity()
{
    RwMatrix m;
    rwMatrixSetIdentity(&m);
    return m;
}

CQelPLSceneManager* DecalScene()
{
    return CQelPLSceneManagerFactory::GetInstance();
}

bool WorldReady()
{
    CQelPLSceneManager* pScene = DecalScene();
    return pScene != nullptr && pScene->IsWorldReady();
}

// A ping-pong: the fraction of the period, forwards in even periods and backwards in odd ones.
float PingPong(float t, float fPeriod, bool& bBackwards)
{
    // The parity of the whole periods passed gives the direction. With t = 2.5 and a period of 2,
    // one period has passed, so it runs backwards with a fraction of 0.5 / 2 = 0.25. The period is
    // a divisor here, which is why the action setters refuse a time of 0.
    bBackwards = (static_cast<long long>(std::floor(t / fPeriod)) & 1) != 0;
    return std::fmod(t, fPeriod) / fPeriod;
}

// What the triangle callback needs to append to a decal. pCount points at the decal's own vertex
// count, so triangles found on objects follow those already gathered from the terrain.
struct SObjectPatch {
    CQelPLDecal* pDecal;
    RwIm3DVertex* pVertices;
    int* pCount;
    int nCapacity;
    RwMatrix matLifted;
};

// Appends one triangle of an object if it faces up. The corners and the test are in the object's
// own space; matLifted takes only the accepted corners to the world.
RpCollisionTriangle* ShadowRenderAtomicObjectTriangleCB(RpIntersection*, RpCollisionTriangle* pTriangle, float,
                                                        void* pData)
{
    auto& patch = *static_cast<SObjectPatch*>(pData);
    // Three vertices must fit: with a capacity of 9 and 6 used, 8 < 9 passes and the buffer is
    // filled exactly. A full buffer skips the triangle but still returns it, since a null return
    // would end the walk.
    if (*patch.pCount + 2 >= patch.nCapacity)
        return pTriangle;
    const RwV3d a = *pTriangle->vertices[0], b = *pTriangle->vertices[1], c = *pTriangle->vertices[2];
    RwV3d normal = rwV3dCross(rwV3dSub(b, a), rwV3dSub(c, a));
    RwV3dNormalize(&normal, &normal);
    // Written as a negated comparison so that a normal that is not a number, as a triangle without
    // area might give, is dropped along with the downward and vertical ones.
    if (!(rwV3dDot(normal, CQelPLGlobal::m_vYAxisV3) > 0.0f))
        return pTriangle;
    RwIm3DVertex* pOut = patch.pVertices + *patch.pCount;
    pOut[0].objNormal = normal;
    for (int i = 0; i < 3; ++i)
        RwV3dTransformPoint(&pOut[i].objVertex, i == 0 ? &a : i == 1 ? &b : &c, &patch.matLifted);
    *patch.pCount += 3;
    return pTriangle;
}

// Carries the decal's centre and reach in world space through the world's atomics;
// ShadowRenderAtomicCB fills in patch.matLifted anew for each object.
struct SObjectSearch {
    SObjectPatch patch;
    RwV3d vCentre;
    float fRadius;
};

// Runs for each atomic the search sphere meets. It brings the decal's centre into the object's
// space, so that the collision triangles can be searched there without transforming them all.
RpAtomic* ShadowRenderAtomicCB(RpIntersection*, RpWorldSector*, RpAtomic* pAtomic, float, void* pData)
{
    auto& search = *static_cast<SObjectSearch*>(pData);
    RwMatrix matInverse;
    const RwMatrix* pObject = CQelPLDecal::DecalTargetSpace(pAtomic, matInverse);
    if (pObject == nullptr)
        return pAtomic;
    RwV3d local;
    RwV3dTransformPoint(&local, &search.vCentre, &matInverse);
    const float r = search.fRadius;
    RpIntersection box{};
    box.type = rpINTERSECTBOX;
    box.t.box.inf = RwV3d{local.x - r, local.y - r, local.z - r};
    // The box reaches a full radius down but one unit up, so a surface more than one unit above
    // the decal's centre, in the object's space, is outside it.
    box.t.box.sup = RwV3d{local.x + r, local.y + 1.0f, local.z + r};
    search.patch.matLifted = *pObject;
    // The offset goes on the world-space translation, so the decal is lifted straight up even when
    // the object is turned.
    search.patch.matLifted.pos.y += search.patch.pDecal->GetYOffset();
    search.patch.matLifted.flags &= ~rwMATRIXTYPEMASK;
    RpCollisionGeometryForAllIntersections(RpAtomicGetGeometry(pAtomic), &box, &ShadowRenderAtomicObjectTriangleCB,
                                           &search.patch);
    return pAtomic;
}

// The number Direct3D 9 gives its scissor test state; the two comparisons below are likewise its
// values for the alpha function.
constexpr DWORD kScissorTestState = 174;
constexpr std::uint32_t kCmpGreater = 5;
constexpr std::uint32_t kCmpGreaterEqual = 7;

// The highest alpha on a texture's edge texels; -1 when its texels cannot be read as 32-bit colours.
int EdgeAlpha(const RwTexture* pTexture)
{
    RwRaster* pRaster = pTexture != nullptr ? pTexture->raster : nullptr;
    if (pRaster == nullptr || (pRaster->format & 0x0F) != (rwRASTERFORMAT8888 >> 8))
        return -1;
    // Once this lock succeeds, control must reach the unlock below; a raster whose size or stride
    // does not fit therefore skips the reading and still leaves with -1.
    const std::uint8_t* pTexels = RwRasterLock(pRaster, 0, rwRASTERLOCKREAD);
    if (pTexels == nullptr)
        return -1;
    const int w = pRaster->width, h = pRaster->height, stride = pRaster->stride;
    int nMax = -1;
    if (w > 0 && h > 0 && stride >= w * 4) {
        auto alpha = [&](int x, int y) { return int{pTexels[std::ptrdiff_t(y) * stride + x * 4 + 3]}; };
        for (int x = 0; x < w; ++x)
            nMax = std::max({nMax, alpha(x, 0), alpha(x, h - 1)});
        for (int y = 0; y < h; ++y)
            nMax = std::max({nMax, alpha(0, y), alpha(w - 1, y)});
    }
    RwRasterUnlock(pRaster);
    return nMax;
}

// Row vector times a row-major matrix, as the device composes its transforms.
void TransformRow(const float v[4], const float m[16], float out[4])
{
    // The output must not be the input array: each pass reads all four parts of v after earlier
    // passes have already written to out.
    for (int j = 0; j < 4; ++j)
        out[j] = v[0] * m[j] + v[1] * m[4 + j] + v[2] * m[8 + j] + v[3] * m[12 + j];
}

} // namespace qel_decal_detail

using namespace qel_decal_detail;

// Tells whether a decal may lie on this atomic. The atomic's attached data is read as its entity,
// and one without any is refused before the entity is touched.
bool CQelPLDecal::IsDecalTargetAtomic(const RpAtomic* pAtomic)
{
    auto* pEntity = static_cast<CQelPLEntity*>(RpQelAtomicGetData(pAtomic));
    const std::uint32_t flags = RpQelAtomicGetFlag(pAtomic);
    return pEntity != nullptr && pEntity->GetClassType() == kPlacedObjectType && (flags & kAtomicDecalTarget) &&
           !(flags & kAtomicCollisionOnly) && pEntity->IsVisible(0xFFFFFFFFu);
}

// Returns the object's world matrix and fills matInverse with its inverse. On null matInverse has
// not been written, so the caller must test the result first.
const RwMatrix* CQelPLDecal::DecalTargetSpace(RpAtomic* pAtomic, RwMatrix& matInverse)
{
    RwFrame* pFrame = IsDecalTargetAtomic(pAtomic) ? RpAtomicGetFrame(pAtomic) : nullptr;
    if (pFrame == nullptr || RpAtomicGetGeometry(pAtomic) == nullptr)
        return nullptr;
    const RwMatrix* pObject = RwFrameGetLTM(pFrame);
    RwMatrixInvert(&matInverse, pObject);
    return pObject;
}

CQelPLDecal::CQelPLDecal()
{
    m_uiClassType = PLENTITY_WORLD_DECAL;
    m_uiLayer = 5;
    m_uiFlags = 0xB0;
    m_matTrans = DecalIdentity();
    m_matUV = DecalIdentity();
}

CQelPLDecal::~CQelPLDecal()
{
    Destroy();
}

// Takes over the parameters, loads the texture and fetches the small vertex buffer. pParam must
// really be an SPLDecalParam, as it is cast unchecked; null keeps the members as they are. It
// returns 1 even if the texture or buffer could not be had: without a texture the decal is drawn
// plain, without a buffer nothing is gathered or drawn.
int CQelPLDecal::Create(const _SPLEntityCreateParam* pParam)
{
    if (pParam != nullptr) {
        const auto& param = *static_cast<const SPLDecalParam*>(pParam);
        if (param.pPos != nullptr)
            m_vPos = *param.pPos;
        // The base copies are the values later factors and actions start from: SetScaleSize works
        // from the base size, the size actions from the base scale.
        m_vSize = m_vBaseSize = param.vSize;
        m_fScale = m_fBaseScale = param.fScale;
        m_fVisibleDist = param.fVisibleDistance;
        m_fYOffset = param.fYOffset;
        m_nAddressing = param.iAddressMode;
        m_uiDecalFlags = param.uiDecalFlags;
        m_bPatchCheck = param.bPatchCheck;
        m_nNameLen = param.nNameLen;
        m_strTexture = param.strTexture;
        if (!param.strTexture.empty()) {
            m_pTexture = CQelPLResourceManager::GetInstance()->LoadTexture(param.strTexture.c_str(),
                                                                           param.strTexturePath.c_str());
            if (m_pTexture == nullptr) {
                RWS_ASSERT(false, "Texture load failed.");
            } else {
                RwTextureSetFilterMode(m_pTexture, 2);
                RwTextureSetAddressing(m_pTexture, m_nAddressing);
            }
            m_pCurrentTexture = m_pTexture;
        }
    }
    if (m_pVertices == nullptr) {
        m_pVertices = static_cast<RwIm3DVertex*>(CQelEffectSystemControl::GetInstance()->Alloc(kQelEffectVertex1024));
        if (m_pVertices != nullptr) {
            m_nVertexCapacity = kSmallBuffer;
            m_nMemoryUseSize += kSmallBufferBytes;
        }
    }
    // IsVisble may change the fade state itself, so the state is set after the call and replaces
    // whatever it chose. A decal checked and not in view starts hidden at alpha 0, and then fades
    // in when IsVisble first finds it in range.
    if (m_bPatchCheck == 0 || IsVisble()) {
        m_eFadeState = FADE_SHOWN;
    } else {
        m_eFadeState = FADE_HIDDEN;
        m_nFadeAlpha = 0.0f;
    }
    return 1;
}

// The capacity is the record of which pool the buffer came from, so it must be changed together
// with the pointer, as ChangeBigVB does; otherwise the block goes back under the wrong key.
void CQelPLDecal::ReleaseVertices()
{
    if (m_pVertices != nullptr)
        CQelEffectSystemControl::GetInstance()->Free(
            m_nVertexCapacity == kBigBuffer ? kQelEffectVertex5120 : kQelEffectVertex1024, m_pVertices);
    m_pVertices = nullptr;
    m_nVertexCount = 0;
    m_nVertexCapacity = 0;
}

// Gives back textures and vertices. It clears what it releases, so the destructor can run it again
// after an explicit call.
void CQelPLDecal::Destroy()
{
    CQelPLResourceManager* pResources = CQelPLResourceManager::GetInstance();
    if (m_pTexture != nullptr)
        pResources->UnLoadTexture(m_pTexture);
    for (RwTexture* pTexture : m_ppMultiTexture)
        if (pTexture != nullptr)
            pResources->UnLoadTexture(pTexture);
    // m_pCurrentTexture only borrows m_pTexture or an entry of m_ppMultiTexture, so it is cleared
    // and not unloaded a second time.
    m_pTexture = m_pCurrentTexture = nullptr;
    m_ppMultiTexture.clear();
    m_MultiTexture.list.clear();
    m_MultiColor.list.clear();
    m_MultiSize.list.clear();
    ReleaseVertices();
}

float CQelPLDecal::Radius() const
{
    // The whole longer side, not half of it, so the sphere holds the corners too: a 4 by 4
    // footprint has its corners 2.83 from the centre, within a radius of 4.
    return std::max(m_vSize.x, m_vSize.z) * m_fScale;
}

// Tests the view frustum and then the distance, and starts a fade when the distance limit is
// crossed. Outside the frustum it returns 0 without touching the fade state. Create, Update and
// Render all call it.
int CQelPLDecal::IsVisble()
{
    RwCamera* pCamera = CQelPLGlobal::m_RwCamera;
    if (pCamera == nullptr || RwCameraGetFrame(pCamera) == nullptr)
        return 0;
    const RwSphere sphere{m_vPos, Radius()};
    if (!RwCameraFrustumTestSphere(pCamera, &sphere))
        return 0;
    const RwV3d vEye = RwFrameGetLTM(RwCameraGetFrame(pCamera))->pos;
    const RwV3d d = rwV3dSub(m_vPos, vEye);
    const float fDist2 = rwV3dDot(d, d);
    // The limit is compared with the squared distance: a stored 2500 takes effect 50 units from
    // the camera.
    if (fDist2 > m_fVisibleDist) {
        if (m_eFadeState == FADE_SHOWN || m_eFadeState == FADE_IN) {
            m_eFadeState = FADE_OUT;
            m_nFadeAlpha = m_rgbColor.alpha;
            m_fFadeSpeed = static_cast<float>(m_rgbColor.alpha) / kFadeOutTime;
            return 1;
        }
        // Still counts as visible while fading out, so Update can go on lowering the alpha; once
        // UpdateFade reaches FADE_HIDDEN this returns 0.
        return m_eFadeState == FADE_OUT ? 1 : 0;
    }
    if (m_eFadeState == FADE_HIDDEN || m_eFadeState == FADE_OUT) {
        m_eFadeState = FADE_IN;
        m_nFadeAlpha = 0.0f;
        m_fFadeSpeed = kFadeInSpeed;
    }
    return 1;
}

int CQelPLDecal::Update(float fElapsed)
{
    CQelPLAttach::Update(fElapsed);
    // The clock runs before the visibility test, so movements computed from m_fLifeTime keep their
    // phase while unseen. The keyed lists have clocks of their own, advanced further down, and
    // these stand still meanwhile.
    m_fLifeTime = std::max(0.0f, m_fLifeTime + fElapsed);
    m_fDeltaTime = fElapsed;
    if (!CQelPLGlobal::m_bDecalRender || !WorldReady() || !IsVisble())
        return 1;
    if (m_uiDecalFlags & kMultiSizeAction) {
        if (!m_MultiSize.list.empty())
            UpdateMultiSize();
        Rebuild();
    } else if (m_uiDecalFlags & kSizeAction) {
        bool bBackwards = false;
        const float f = PingPong(m_fLifeTime, m_fScaleTime, bBackwards);
        // With a base scale of 1, an end scale of 3 and a time of 2, a life time of 2.5 lies in a
        // backward period at fraction 0.25, which gives 3 - 2 x 0.25 = 2.5.
        SetScale(bBackwards ? m_fEndScale + (m_fBaseScale - m_fEndScale) * f
                            : m_fBaseScale + (m_fEndScale - m_fBaseScale) * f);
        Rebuild();
    } else if (m_bRebuild) {
        Rebuild();
    }
    // Must follow the rebuilding: Rebuild clears m_bRebuild last, and a running turn sets it again
    // through SetRotate here, which is what makes the next visible frame gather anew.
    if (m_uiDecalFlags & (kRotateAction | kUVAnimAction))
        UpdateUV();
    // One colour source is chosen per frame, the keyed list first. The last case writes again
    // every frame because the weight that VertexColor multiplies in may have moved.
    if (m_uiDecalFlags & kMultiColorAction)
        UpdateMultiColor(fElapsed);
    else if (m_uiDecalFlags & kColorAction)
        UpdateColor(fElapsed);
    else if ((m_uiDecalFlags & kDayNightColor) && m_World.pfnIsDNChanging != nullptr && m_World.pfnIsDNChanging())
        SetVertexColor(m_rgbColor);
    else if (GetWeightAlpha() != 1.0f)
        WriteVertexColor(m_rgbColor, m_rgbColor.alpha);
    // The fade comes after the colours and after any rebuild, since both write an unfaded alpha
    // that this has to replace.
    if (m_eFadeState == FADE_OUT || m_eFadeState == FADE_IN)
        UpdateFade(fElapsed);
    if (m_uiDecalFlags & kMultiTextureAction)
        UpdateMultiTexture();
    return 1;
}

void CQelPLDecal::Rebuild()
{
    UpdateVertices();
    m_bRebuild = 0;
}

// Moves the scale along the keys, each key's time being the length of its own segment. From scale
// 1 with keys of 1 second to 2 and 2 seconds to 4, a clock of 1.5 moves on to the second key with
// 0.5 left, so f is 0.25 and the scale 2.5. The list must not be empty; Update checks that.
void CQelPLDecal::UpdateMultiSize()
{
    m_fMultiSizeTime += m_fDeltaTime;
    const auto count = static_cast<int>(m_MultiSize.list.size());
    const SQelMultiVectorKey* pKey = &m_MultiSize.list[static_cast<std::size_t>(m_nMultiSizeIndex)];
    // At most one key is passed per call; any time left over stays on the clock for later frames.
    if (m_fMultiSizeTime >= pKey->time) {
        m_fMultiSizeTime -= pKey->time;
        m_fMultiSizeStart = pKey->midValue.x;
        m_nMultiSizeIndex = (m_nMultiSizeIndex + 1) % count;
        pKey = &m_MultiSize.list[static_cast<std::size_t>(m_nMultiSizeIndex)];
    }
    // A key without duration jumps straight to its value instead of dividing by 0.
    const float f = pKey->time > 0.0f ? CQelMath::Range(m_fMultiSizeTime / pKey->time, 0.0f, 1.0f) : 1.0f;
    SetScale(m_fMultiSizeStart + (pKey->midValue.x - m_fMultiSizeStart) * f);
}

// Empties the buffer and gathers the footprint again. Water and terrain exclude each other, with
// water first; objects are added to either. It returns 0 when there is no buffer or the terrain
// could not be gathered, and the decal then has no vertices.
int CQelPLDecal::UpdateVertices()
{
    m_nVertexCount = 0;
    if (m_pVertices == nullptr)
        return 0;
    CQelPLSceneManager* pScene = DecalScene();
    if (m_uiDecalFlags & kOnWater) {
        const float fWater = pScene != nullptr ? pScene->GetWorldWaterHeight(m_vPos) : -9999.0f;
        // A height below -998 counts as no water, which includes the -9999 used when there is no
        // scene; no quad is made then.
        if (fWater >= -998.0f) {
            const float hx = m_vSize.x * m_fScale * 0.5f, hz = m_vSize.z * m_fScale * 0.5f;
            const float y = fWater + m_fYOffset;
            const float corners[6][2] = {{hx, hz}, {hx, -hz}, {-hx, -hz}, {hx, hz}, {-hx, -hz}, {-hx, hz}};
            for (const auto& c : corners) {
                RwIm3DVertex& v = m_pVertices[m_nVertexCount++];
                v = RwIm3DVertex{};
                v.objVertex = RwV3d{m_vPos.x + c[0], y, m_vPos.z + c[1]};
                v.objNormal = RwV3d{0.0f, 1.0f, 0.0f};
            }
        }
    } else if (m_uiDecalFlags & kOnTerrain) {
        if (pScene == nullptr || pScene->GetWorld() == nullptr || m_World.pfnGetWorldDecal == nullptr)
            return 0;
        if (m_World.pfnInObjectSpace == nullptr || !m_World.pfnInObjectSpace(m_vPos)) {
            const RwV3d vSize = rwV3dScale(m_vSize, m_fScale);
            float fReach = 0.0f;
            bool bGathered = m_World.pfnGetWorldDecal(m_vPos, vSize, m_nVertexCapacity, m_nVertexCount, fReach,
                                                      m_pVertices, m_fYOffset);
            // A failed gathering that reached the small buffer's size is taken as lack of room and
            // tried once more with the big one. If no big block is to be had, the capacity stays
            // small and the second failure leaves the patch empty.
            if (!bGathered && m_nVertexCount >= kSmallBuffer && m_nVertexCapacity == kSmallBuffer) {
                ChangeBigVB();
                m_nVertexCount = 0;
                bGathered = m_World.pfnGetWorldDecal(m_vPos, vSize, m_nVertexCapacity, m_nVertexCount, fReach,
                                                     m_pVertices, m_fYOffset);
            }
            if (!bGathered) {
                m_nVertexCount = 0;
                return 0;
            }
            // Height is left out because SetPosition measures the way moved since this gathering
            // in x and z only.
            m_vPatchCentre = RwV3d{m_vPos.x, 0.0f, m_vPos.z};
            m_fPatchReach = fReach * 0.6f;
        }
    }
    if (m_uiDecalFlags & kOnObjects)
        GetObjectDecalVertex();
    // Passing true forces the write: new vertices do not yet share one colour, so the shortcut
    // that looks at the first vertex alone would not hold.
    WriteVertexColor(m_rgbColor, m_rgbColor.alpha, true);
    UpdateUV();
    return 1;
}

// Swaps the small buffer for a big one and keeps its contents. If the big block is refused nothing
// changes, so callers go on with the small one.
void CQelPLDecal::ChangeBigVB()
{
    if (m_nVertexCapacity != kSmallBuffer || m_pVertices == nullptr)
        return;
    auto* pBig = static_cast<RwIm3DVertex*>(CQelEffectSystemControl::GetInstance()->Alloc(kQelEffectVertex5120));
    if (pBig == nullptr)
        return;
    std::memset(static_cast<void*>(pBig), 0, static_cast<std::size_t>(kBigBufferBytes));
    std::memcpy(static_cast<void*>(pBig), m_pVertices, static_cast<std::size_t>(kSmallBufferBytes));
    CQelEffectSystemControl::GetInstance()->Free(kQelEffectVertex1024, m_pVertices);
    m_pVertices = pBig;
    m_nVertexCapacity = kBigBuffer;
    m_nMemoryUseSize += kBigBufferBytes - kSmallBufferBytes;
}

// Adds the upward triangles of nearby placed objects behind the vertices already gathered.
void CQelPLDecal::GetObjectDecalVertex()
{
    if (CQelPLGlobal::m_pRpWorld == nullptr || m_pVertices == nullptr)
        return;
    const float r = std::max(m_vSize.x, m_vSize.z) * m_fScale * 0.5f;
    // The search holds the raw buffer pointer, so the buffer must not be exchanged during the
    // walk; that is why ChangeBigVB waits until it is over.
    SObjectSearch search{SObjectPatch{this, m_pVertices, &m_nVertexCount, m_nVertexCapacity, DecalIdentity()}, m_vPos,
                         r};
    RpIntersection sphere{};
    sphere.type = rpINTERSECTSPHERE;
    sphere.t.sphere = RwSphere{m_vPos, r};
    RpWorldForAllAtomicIntersections(CQelPLGlobal::m_pRpWorld, &sphere, &ShadowRenderAtomicCB, &search);
    // Full: the next gathering gets the big buffer.
    if (m_nVertexCapacity == kSmallBuffer && m_nVertexCount >= kSmallBuffer - 3)
        ChangeBigVB();
}

// Works out texture coordinates from each vertex's offset to the decal's centre, so a moved decal
// can slide over triangles that stay where they are.
void CQelPLDecal::UpdateUV()
{
    if (m_nVertexCount == 0)
        return;
    const float w = m_vSize.x * m_fScale, d = m_vSize.z * m_fScale;
    // A footprint of no size maps everything to the texture's middle.
    const float fInvW = w > 0.0f ? 1.0f / w : 0.0f, fInvD = d > 0.0f ? 1.0f / d : 0.0f;
    const RwV3d vZ{0.0f, 0.0f, 1.0f};
    m_matUV = DecalIdentity();
    RwMatrixRotate(&m_matUV, &vZ, m_fRotate, CombinePostConcat);
    // The matrix above has already used the previous angle, so the one stored here shows from the
    // next call on.
    if (m_uiDecalFlags & kRotateAction)
        SetRotate(m_fLifeTime * m_fRotateSpeed);
    if (m_uiDecalFlags & kUVAnimAction) {
        const float s = m_sUVAnim.fSpeed, M = m_sUVAnim.fMaxOffset;
        float fOffset = s * m_fLifeTime;
        if (M > 0.0f && s != 0.0f) {
            // P is the time to cross the largest offset. A speed of 0.5 and a maximum of 1 give P
            // = 2; at a life time of 3 the movement is one second into its way back, so the offset
            // is 0.5 x (2 - 1) = 0.5.
            const float P = M / s;
            bool bBackwards = false;
            const float f = PingPong(m_fLifeTime, P, bBackwards) * P;
            fOffset = bBackwards ? s * (P - f) : s * f;
        }
        const RwV3d vMove = rwV3dScale(m_sUVAnim.vDir, fOffset);
        RwMatrixTranslate(&m_matUV, &vMove, CombinePostConcat);
    }
    const RwV3d R = m_matUV.right, U = m_matUV.up, T = m_matUV.pos;
    for (int i = 0; i < m_nVertexCount; ++i) {
        RwIm3DVertex& v = m_pVertices[i];
        // The centre maps to 0.5 and the edges to 0 and 1: on a width of 4, a vertex 1 unit
        // towards +x gets 0.5 - 0.25 = 0.25. Vertices beyond the footprint fall outside 0 to 1.
        const float u = 0.5f - (v.objVertex.x - m_vPos.x) * fInvW;
        const float t = 0.5f - (v.objVertex.z - m_vPos.z) * fInvD;
        // The middle of the texture is moved to the origin and back, so the turn goes round the
        // decal's centre and not round a corner.
        v.u = (u - 0.5f) * R.x + (t - 0.5f) * U.x + T.x + 0.5f;
        v.v = (u - 0.5f) * R.y + (t - 0.5f) * U.y + T.y + 0.5f;
    }
}

// Packs alpha, red, green and blue from the top byte down. With the day and night flag the
// channels are darkened and the alpha is used as given; otherwise the alpha is multiplied by the
// weight and truncated, so 255 at a weight of 0.5 becomes 127.
RwUInt32 CQelPLDecal::VertexColor(const RwRGBA& color, int nAlpha) const
{
    if (m_uiDecalFlags & kDayNightColor) {
        // Departure [decal-darkening-stops-at-black]: each channel is darkened down to 0 and no further, where the
        // masked difference would wrap a dark channel round to a bright one at night.
        const int d = static_cast<int>(g_sQelWorldParam.WorldDNEffect & 0xFFu);
        auto dark = [d](unsigned char c) { return static_cast<RwUInt32>(std::max(0, c - d)); };
        return static_cast<RwUInt32>(nAlpha & 0xFF) << 24 | dark(color.red) << 16 | dark(color.green) << 8 |
               dark(color.blue);
    }
    const auto a = static_cast<RwUInt32>(static_cast<int>(GetWeightAlpha() * static_cast<float>(nAlpha)));
    return (a & 0xFFu) << 24 | static_cast<RwUInt32>(color.red) << 16 | static_cast<RwUInt32>(color.green) << 8 |
           color.blue;
}

void CQelPLDecal::WriteVertexColor(const RwRGBA& color, int nAlpha, bool bGathered)
{
    const RwUInt32 word = VertexColor(color, nAlpha);
    // Every vertex holds the one word since it was gathered, so the first tells whether the rest need
    // it: a night that stays at one level rewrites nothing.
    if (!bGathered && m_nVertexCount > 0 && m_pVertices[0].color == word)
        return;
    for (int i = 0; i < m_nVertexCount; ++i)
        m_pVertices[i].color = word;
}

void CQelPLDecal::SetVertexColor(const RwRGBA& color)
{
    WriteVertexColor(color, color.alpha);
}

// Writes the blended colour to the vertices only; m_rgbColor keeps the decal's own colour, which
// fades and rebuilds go back to.
void CQelPLDecal::UpdateColor(float)
{
    bool bBackwards = false;
    const float f = PingPong(m_fLifeTime, m_fColorTime, bBackwards);
    const RwRGBA color = bBackwards ? CQelMath::Interpolation(m_rgbEndColor, m_rgbStartColor, f)
                                    : CQelMath::Interpolation(m_rgbStartColor, m_rgbEndColor, f);
    WriteVertexColor(color, color.alpha);
}

// Follows the keys in the way UpdateMultiSize does: the colour of the key just passed becomes the
// start of the next segment, and the list goes round without end.
void CQelPLDecal::UpdateMultiColor(float fElapsed)
{
    if (m_MultiColor.list.empty())
        return;
    m_fMultiColorTime += fElapsed;
    const auto count = static_cast<int>(m_MultiColor.list.size());
    const SQelMultiColorKey* pKey = &m_MultiColor.list[static_cast<std::size_t>(m_nMultiColorIndex)];
    if (m_fMultiColorTime >= pKey->time) {
        m_fMultiColorTime -= pKey->time;
        m_rgbMultiColorStart = ByteColor(pKey->midCol);
        m_nMultiColorIndex = (m_nMultiColorIndex + 1) % count;
        pKey = &m_MultiColor.list[static_cast<std::size_t>(m_nMultiColorIndex)];
    }
    const float f = pKey->time > 0.0f ? std::min(1.0f, m_fMultiColorTime / pKey->time) : 1.0f;
    const RwRGBA color = CQelMath::Interpolation(m_rgbMultiColorStart, ByteColor(pKey->midCol), f);
    WriteVertexColor(color, color.alpha);
}

void CQelPLDecal::UpdateMultiTexture()
{
    if (m_MultiTexture.list.empty())
        return;
    m_fMultiTextureTime += m_fDeltaTime;
    const auto count = static_cast<int>(m_MultiTexture.list.size());
    const float fEntry = m_MultiTexture.list[static_cast<std::size_t>(m_nMultiTextureIndex)].fTime;
    if (m_fMultiTextureTime > fEntry) {
        m_fMultiTextureTime -= fEntry;
        // Without looping the index stays on the last entry. An entry whose texture was not found
        // is null here, and Render then draws without a texture.
        if (m_nMultiTextureIndex + 1 < count)
            ++m_nMultiTextureIndex;
        else if (m_MultiTexture.bLoop)
            m_nMultiTextureIndex = 0;
        m_pCurrentTexture = m_ppMultiTexture[static_cast<std::size_t>(m_nMultiTextureIndex)];
    }
}

// Departure [decal-fade-in-fractions]: the fade alpha moves by the exact amount of each step and is truncated only when
// written, where a whole-number step would be 0 every frame for a faint decal and leave it fading for ever.
void CQelPLDecal::UpdateFade(float fElapsed)
{
    // A decal of alpha 51 goes out at 51 / 0.2 = 255 a second and takes 0.2 seconds, but comes in
    // at the fixed 1275 a second, in 0.04.
    if (m_eFadeState == FADE_OUT) {
        m_nFadeAlpha -= m_fFadeSpeed * fElapsed;
        if (m_nFadeAlpha <= 0.0f) {
            m_nFadeAlpha = 0.0f;
            m_eFadeState = FADE_HIDDEN;
        }
    } else if (m_eFadeState == FADE_IN) {
        m_nFadeAlpha += kFadeInSpeed * fElapsed;
        if (m_nFadeAlpha > static_cast<float>(m_rgbColor.alpha)) {
            m_nFadeAlpha = static_cast<float>(m_rgbColor.alpha);
            m_eFadeState = FADE_SHOWN;
        }
    }
    WriteVertexColor(m_rgbColor, static_cast<int>(m_nFadeAlpha));
}

void CQelPLDecal::SetPosition(const RwV3d* pPos)
{
    if (pPos == nullptr)
        return;
    m_vPos = *pPos;
    if (m_bPatchCheck == 1) {
        const float dx = m_vPatchCentre.x - pPos->x, dz = m_vPatchCentre.z - pPos->z;
        // Gathers again only when the footprint may leave the patch. With a radius of 4 and a
        // reach of 10, a move of 3 gives 7 and just shifts the texture; a move of 6 gives 10 and
        // asks for a rebuild, which also renews the coordinates.
        if (Radius() + std::sqrt(dx * dx + dz * dz) >= m_fPatchReach) {
            m_bRebuild = 1;
            return;
        }
    }
    UpdateUV();
}

void CQelPLDecal::SetScale(float fScale)
{
    // The vertices keep the old footprint until the next visible Update, while Radius uses the new
    // scale at once.
    m_fScale = fScale;
    m_bRebuild = 1;
}

// Departure [decal-scale-size-from-set]: the factor applies to the size as last set, so calling again with the same
// factor changes nothing; compounding would grow the footprint each time its effect's scale is set again.
void CQelPLDecal::SetScaleSize(float fScale)
{
    m_vSize.x = m_vBaseSize.x * fScale;
    m_vSize.z = m_vBaseSize.z * fScale;
}

void CQelPLDecal::SetSize(float fX, float fZ)
{
    // The base size is set too, so a later SetScaleSize works from this one: after a size of 4, a
    // factor of 2 gives 8 however often it is applied.
    m_vSize.x = m_vBaseSize.x = fX;
    m_vSize.z = m_vBaseSize.z = fZ;
}

void CQelPLDecal::SetRotate(float fDegrees)
{
    m_fRotate = fDegrees;
    m_bRebuild = 1;
}

void CQelPLDecal::SetMatrix(RwMatrix& matrix)
{
    m_matTrans = matrix;
    SetPosition(&matrix.pos);
    m_fRotate = CQelMath::LineToAngleY(&matrix.at);
}

void CQelPLDecal::SetAlpha(unsigned char byAlpha)
{
    // This is also the level UpdateFade rises to and the one IsVisble starts a fade-out from.
    m_rgbColor.alpha = byAlpha;
    WriteVertexColor(m_rgbColor, byAlpha);
}

void CQelPLDecal::SetColor(unsigned char byRed, unsigned char byGreen, unsigned char byBlue)
{
    m_rgbColor.red = byRed;
    m_rgbColor.green = byGreen;
    m_rgbColor.blue = byBlue;
    WriteVertexColor(m_rgbColor, m_rgbColor.alpha);
}

RwRGBA CQelPLDecal::ByteColor(const RwRGBAReal& c)
{
    // The parts are truncated but not scaled, so they have to be given from 0 to 255: 127.9
    // becomes 127, and 1.0 becomes 1, not full brightness.
    auto byte = [](float f) { return static_cast<unsigned char>(static_cast<int>(f)); };
    return RwRGBA{byte(c.red), byte(c.green), byte(c.blue), byte(c.alpha)};
}

unsigned int CQelPLDecal::GetColor() const
{
    // The same byte order as VertexColor, but the plain stored colour, without weight, darkening
    // or fade.
    return static_cast<unsigned int>(m_rgbColor.alpha) << 24 | static_cast<unsigned int>(m_rgbColor.red) << 16 |
           static_cast<unsigned int>(m_rgbColor.green) << 8 | m_rgbColor.blue;
}

void CQelPLDecal::SetAlphaBlend(int bOn, int iSrcBlend, int iDestBlend)
{
    m_bAlphaBlend = bOn;
    m_eSrcBlend = iSrcBlend;
    m_eDestBlend = iDestBlend;
}

void CQelPLDecal::Set2DRoateAction(float fAngle, float fTime)
{
    if (fTime == 0.0f)
        return;
    m_fRotateAngle = fAngle;
    m_fRotateTime = fTime;
    // Degrees per second: 360 in 4 seconds is 90. The turn goes on in one direction, and as
    // UpdateUV multiplies by the life time, an action set at 2 seconds begins at 180.
    m_fRotateSpeed = fAngle / fTime;
    m_uiDecalFlags |= kRotateAction;
}

void CQelPLDecal::SetColorAction(const RwRGBA& start, const RwRGBA& end, float fTime)
{
    if (fTime == 0.0f)
        return;
    m_rgbStartColor = start;
    m_rgbEndColor = end;
    m_fColorTime = fTime;
    m_uiDecalFlags |= kColorAction;
}

void CQelPLDecal::SetSizeAction(float fStart, float fEnd, float fTime)
{
    if (fTime == 0.0f)
        return;
    // Replaces the scale given at creation, from which a later SetMultiSizeAction would also
    // start.
    m_fBaseScale = fStart;
    m_fEndScale = fEnd;
    m_fScaleTime = fTime;
    m_uiDecalFlags |= kSizeAction;
}

void CQelPLDecal::SetUVAnimAction(const SQelPrtStdEmitterPrtUVAnim& sAnim)
{
    m_sUVAnim = sAnim;
    // The ground's x and z become the texture's two directions, and the result is brought to
    // length 1 so that the speed alone sets the pace: x = 3, z = 4 gives (0.6, 0.8). A direction
    // of no length stays 0 and moves nothing.
    RwV3d d{sAnim.vDir.x, sAnim.vDir.z, 0.0f};
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    if (length > 0.0f)
        d = RwV3d{d.x / length, d.y / length, 0.0f};
    m_sUVAnim.vDir = d;
    m_uiDecalFlags |= kUVAnimAction;
}

void CQelPLDecal::SetMultiTextureAction(const SQelEffectMultiTextures& multiTextures)
{
    if (multiTextures.list.empty())
        return;
    m_uiDecalFlags |= kMultiTextureAction;
    m_MultiTexture = multiTextures;
    for (const SQelMultiTextureEntry& entry : m_MultiTexture.list) {
        RwTexture* pTexture = CQelEffectSystemControl::GetInstance()->FindTexture(entry.strTexture.c_str());
        if (pTexture != nullptr) {
            RwTextureSetFilterMode(pTexture, 2);
            RwTextureSetAddressing(pTexture, m_nAddressing);
        }
        // A texture that was not found is kept as null, so the index into the list stays valid for
        // this array as well.
        m_ppMultiTexture.push_back(pTexture);
        m_nMemoryUseSize += 32 + 8;
    }
}

void CQelPLDecal::SetMultiColorAction(const SQelEffectMultiColor& multiColor)
{
    if (multiColor.list.empty())
        return;
    m_uiDecalFlags |= kMultiColorAction;
    m_MultiColor = multiColor;
    // The first segment starts from the decal's own colour.
    m_rgbMultiColorStart = m_rgbColor;
    m_nMemoryUseSize += 40 * static_cast<int>(multiColor.list.size());
}

void CQelPLDecal::SetMultiSizeAction(const SQelAdvMultiSizeEmitter& multiSize)
{
    if (multiSize.list.empty())
        return;
    m_uiDecalFlags |= kMultiSizeAction;
    m_MultiSize = multiSize;
    m_fMultiSizeStart = m_fBaseScale;
    m_nMemoryUseSize += 32 * static_cast<int>(multiSize.list.size());
}

// Tells whether the alpha test rejects everything drawn from the texture's clamped edge, so that
// cutting those pixels off changes nothing visible. It reads the device state as it stands, so it
// belongs after Render has set its own.
bool CQelPLDecal::AlphaTestCutsBorder()
{
    // Only the top level's edge is read: a mip filter would blend inner texels into the clamped edge.
    const std::uint32_t uiFilter = m_pCurrentTexture != nullptr ? (m_pCurrentTexture->filterAddressing & 0xFF) : 0;
    if (uiFilter != rwFILTERNEAREST && uiFilter != rwFILTERLINEAR)
        return false;
    // The edge is read once per texture and remembered, so the raster is locked only when the
    // decal has switched to another one.
    if (m_pBorderTexture != m_pCurrentTexture) {
        m_pBorderTexture = m_pCurrentTexture;
        m_nBorderAlpha = EdgeAlpha(m_pCurrentTexture);
    }
    const RwGpuShadow* pShadow = rwgpuGetShadow();
    if (m_nBorderAlpha < 0 || pShadow == nullptr || !pShadow->render[RWGPU_RS_ALPHATESTENABLE])
        return false;
    const std::uint32_t uiFunc = pShadow->render[RWGPU_RS_ALPHAFUNC];
    const int nRef = static_cast<int>(pShadow->render[RWGPU_RS_ALPHAREF] & 0xFF);
    // The edge's highest alpha must fail the test. With a reference of 8, "greater" is failed by
    // an edge of up to 8, "greater or equal" by one of up to 7.
    return (uiFunc == kCmpGreater && m_nBorderAlpha <= nRef) || (uiFunc == kCmpGreaterEqual && m_nBorderAlpha < nRef);
}

// Fills rect with the left, top, right and bottom pixels of the screen area the texture can touch.
// It returns false when that cannot be bounded, and rect is then not to be used.
bool CQelPLDecal::FootprintRect(int32_t rect[4]) const
{
    const RwGpuShadow* pShadow = rwgpuGetShadow();
    if (pShadow == nullptr || m_nVertexCount == 0)
        return false;
    float fMinY = m_pVertices[0].objVertex.y, fMaxY = fMinY;
    for (int i = 1; i < m_nVertexCount; ++i) {
        fMinY = std::min(fMinY, m_pVertices[i].objVertex.y);
        fMaxY = std::max(fMaxY, m_pVertices[i].objVertex.y);
    }
    // Where the texture lands: the footprint turned and shifted by the texture transform. A texel
    // coordinate inside [0, 1] lies within these half-widths of the centre.
    const RwV3d& r = m_matUV.right;
    const RwV3d& u = m_matUV.up;
    const RwV3d& t = m_matUV.pos;
    const float fSx = m_vSize.x * m_fScale, fSz = m_vSize.z * m_fScale;
    // This undoes the texture transform, which works because right and up are a pure turn. Each
    // half-width is the half texture seen along the turned axis plus the shift: side 4 turned by
    // 45 degrees gives 4 x 0.5 x (0.707 + 0.707) = 2.83.
    const float fHx = std::fabs(fSx) * (0.5f * (std::fabs(r.x) + std::fabs(r.y)) + std::fabs(t.x * r.x + t.y * r.y));
    const float fHz = std::fabs(fSz) * (0.5f * (std::fabs(u.x) + std::fabs(u.y)) + std::fabs(t.x * u.x + t.y * u.y));
    float fView[16], fProj[16];
    std::memcpy(fView, pShadow->transform[1], sizeof fView);
    std::memcpy(fProj, pShadow->transform[2], sizeof fProj);
    const RwGpuViewport& vp = pShadow->viewport;
    float fLeft = 1e30f, fTop = 1e30f, fRight = -1e30f, fBottom = -1e30f;
    for (int i = 0; i < 8; ++i) {
        // The three bits of i choose the low or high side in x, y and z, so 0 to 7 visits all
        // eight corners of the box.
        const float corner[4] = {m_vPos.x + ((i & 1) ? fHx : -fHx), (i & 2) ? fMaxY : fMinY,
                                 m_vPos.z + ((i & 4) ? fHz : -fHz), 1.0f};
        float eye[4], clip[4];
        TransformRow(corner, fView, eye);
        TransformRow(eye, fProj, clip);
        // A corner at or behind the eye, or in front of the near plane, has no usable screen
        // position; the rectangle is given up rather than made too small.
        if (!(clip[3] > 1e-5f) || clip[2] < 0.0f)
            return false;
        const float x = vp.x + (clip[0] / clip[3] + 1.0f) * 0.5f * vp.width;
        const float y = vp.y + (1.0f - clip[1] / clip[3]) * 0.5f * vp.height;
        fLeft = std::min(fLeft, x), fRight = std::max(fRight, x);
        fTop = std::min(fTop, y), fBottom = std::max(fBottom, y);
    }
    // A pixel of margin either side keeps the rasteriser's rounding on the drawn side.
    const auto clampTo = [](float f, float lo, float hi) { return std::clamp(f, lo, hi); };
    const float x0 = float(vp.x), y0 = float(vp.y), x1 = float(vp.x + vp.width), y1 = float(vp.y + vp.height);
    // Rounding goes outwards, and the clamp keeps the rectangle inside the viewport; a footprint
    // wholly off one side collapses to no width or height.
    rect[0] = static_cast<int32_t>(std::floor(clampTo(fLeft - 1.0f, x0, x1)));
    rect[1] = static_cast<int32_t>(std::floor(clampTo(fTop - 1.0f, y0, y1)));
    rect[2] = static_cast<int32_t>(std::ceil(clampTo(fRight + 1.0f, x0, x1)));
    rect[3] = static_cast<int32_t>(std::ceil(clampTo(fBottom + 1.0f, y0, y1)));
    return true;
}

// Draws the gathered triangles and returns 1, or 0 when there is nothing to draw or the decal is
// not visible. Whatever happens in between, the wrap addressing and the effect state are restored
// at the end.
int CQelPLDecal::Render()
{
    if (!CQelPLGlobal::m_bDecalRender || !WorldReady() || !IsVisble() || m_nVertexCount == 0 || m_pVertices == nullptr)
        return 0;
    BeginEffectDecalSystemState(m_bAlphaBlend, static_cast<RwBlendFunction>(m_eSrcBlend),
                                static_cast<RwBlendFunction>(m_eDestBlend));
    if (m_pCurrentTexture != nullptr) {
        // The triangles go beyond the footprint, where coordinates leave 0 to 1; clamping repeats
        // the edge texel there, while wrapping would draw the picture again beside itself.
        RwTextureSetAddressing(m_pCurrentTexture, 3);
        RwRenderStateSet(rwRENDERSTATETEXTURERASTER, m_pCurrentTexture->raster);
        RwRenderStateSet(rwRENDERSTATETEXTUREADDRESS, reinterpret_cast<void*>(std::uintptr_t{rwTEXTUREADDRESSCLAMP}));
    } else {
        RwRenderStateSet(rwRENDERSTATETEXTURERASTER, nullptr);
    }
    if (RwIm3DTransform(m_pVertices, static_cast<uint32_t>(m_nVertexCount), nullptr,
                        rwIM3D_VERTEXUV | rwIM3D_VERTEXXYZ | rwIM3D_VERTEXRGBA)) {
        // The gathered tiles reach far past the footprint; where the clamped edge falls to the alpha test,
        // the pixels outside the footprint's rectangle would all be thrown away, so they are not shaded.
        int32_t rect[4];
        RwGpuShadow* pShadow = rwgpuGetShadow();
        // A scissor test already on belongs to someone else and is left alone. FootprintRect comes
        // last, being needed only if the rest holds, and rect is filled only when bCut is true.
        const bool bCut = pShadow != nullptr && !pShadow->render[RWGPU_RS_SCISSORTESTENABLE] && AlphaTestCutsBorder() &&
                          FootprintRect(rect);
        if (bCut) {
            const RwGpuScissor footprint{rect[0], rect[1], rect[2], rect[3]};
            RwD3D9SetRenderState(kScissorTestState, 1);
            rwgpuSetScissor(&footprint);
        }
        RwIm3DRenderPrimitive(rwPRIMTYPETRILIST);
        // The rectangle may stay: whoever turns the test on next sets its own.
        if (bCut)
            RwD3D9SetRenderState(kScissorTestState, 0);
        RwIm3DEnd();
    }
    if (m_pCurrentTexture != nullptr)
        RwRenderStateSet(rwRENDERSTATETEXTUREADDRESS, reinterpret_cast<void*>(std::uintptr_t{rwTEXTUREADDRESSWRAP}));
    EndEffectDecalSystemState(m_bAlphaBlend);
    return 1;
}
