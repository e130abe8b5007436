// CQelPLDecalVolume: vertices are kept in the volume's own space, where the
// box spans -0.5 to 0.5; drawing applies the volume's matrix.
#include "presentation/effects/entities/QelPLDecalVolume.h"

#include <algorithm>
#include <cmath>

#include "core/RwsDebugStream.h"
#include "engine/RpAtomic.h"
#include "engine/RpCollisionQuery.h"
#include "engine/RpGeometry.h"
#include "engine/RtIntersection.h"
#include "engine/RwCamera.h"
#include "engine/RwFrame.h"
#include "engine/RwMatrixOps.h"
#include "engine/RwRenderState.h"
#include "engine/RwTexture.h"
#include "engine/RwVectorOps.h"
#include "engine/types/RwMatrixRules.h"
#include "presentation/core/CQelCamera.h"
#include "presentation/core/QelPLGlobal.h"
#include "presentation/core/QelPLResourceManager.h"
#include "presentation/core/QelWorldParam.h"
#include "presentation/effects/entities/QelPLDecal.h"
#include "shared/maths/QelMath.h"

namespace qel_decal_volume_detail {

const char* const kVolumeTexturePath = ".\\texture\\verav\\decal\\";

// Shared by the gather callbacks through their void pointer. vUp must be in the same space as the
// triangles being tested: world space while pObject is null, the object's own space while it is
// set. matInverse leads from the world into the volume.
struct SVolumeGather {
    RwIm3DVertex* pVertices;
    std::uint32_t nCount;
    std::uint32_t nCapacity;
    RwV3d vUp;
    float fAppendOffset;
    RwMatrix matInverse;
    const RwMatrix* pObject;
    RpIntersection* pIntersection;
};

// One triangle into the volume: facing its up, lifted along its normal, kept when it crosses the middle slab.
// An object's triangle is tested and lifted in the object's own space, where its up is, and only then carried
// into the world by the object's matrix.
bool VolumeTriangle(SVolumeGather& g, const RwV3d* const corners[3])
{
    // Room is checked for the whole triangle before anything is written, because the three slots
    // past nCount serve as scratch space below. False means the buffer is full.
    if (g.nCount + 3 > g.nCapacity)
        return false;
    const RwV3d p[3] = {*corners[0], *corners[1], *corners[2]};
    RwV3d n = rwV3dCross(rwV3dSub(p[1], p[0]), rwV3dSub(p[2], p[0]));
    RwV3dNormalize(&n, &n);
    // Drops triangles facing away from the volume's up. The negated form also drops a triangle
    // whose normal comes out as NaN. Returning true here means skipped, so the gathering goes on.
    if (!(rwV3dDot(n, g.vUp) > 0.0f))
        return true;
    RwIm3DVertex* out = g.pVertices + g.nCount;
    out[0].objNormal = n;
    bool bInSlab = false;
    for (int i = 0; i < 3; ++i) {
        // The lift comes before the object's matrix, so on an object that its matrix doubles in
        // size, an offset of 0.1 ends up as 0.2 in the world.
        RwV3d lifted = rwV3dAdd(p[i], rwV3dScale(n, g.fAppendOffset));
        if (g.pObject != nullptr)
            RwV3dTransformPoint(&lifted, &lifted, g.pObject);
        RwV3dTransformPoint(&out[i].objVertex, &lifted, &g.matInverse);
        bInSlab = bInSlab || std::fabs(out[i].objVertex.y) < 0.5f;
    }
    // A single corner with y between -0.5 and 0.5 keeps the whole triangle, and nothing is
    // clipped, so x and z may reach outside the box. When no corner qualifies, nCount stays put
    // and the next triangle overwrites the slots.
    if (bInSlab)
        g.nCount += 3;
    return true;
}

RpCollisionTriangle* QelRwIm3DVertexGetDecalBsp(RpIntersection*, RpWorldSector*, RpCollisionTriangle* pTriangle, float,
                                                void* pData)
{
    auto& g = *static_cast<SVolumeGather*>(pData);
    const RwV3d* const corners[3] = {pTriangle->vertices[0], pTriangle->vertices[1], pTriangle->vertices[2]};
    // Null tells the collision walk to stop, which is wanted once the buffer has no room for
    // another triangle.
    return VolumeTriangle(g, corners) ? pTriangle : nullptr;
}

RpCollisionTriangle* QelRwIm3DVertexGetDecalObjectTri(RpIntersection*, RpCollisionTriangle* pTriangle, float,
                                                      void* pData)
{
    auto& g = *static_cast<SVolumeGather*>(pData);
    const RwV3d* const corners[3] = {pTriangle->vertices[0], pTriangle->vertices[1], pTriangle->vertices[2]};
    return VolumeTriangle(g, corners) ? pTriangle : nullptr;
}

// Gives the axis-aligned box around the eight transformed corners. Under a turn it is larger than
// the shape itself: a unit cube turned 45 degrees about y spans about 1.41 along x and z. Queries
// made with it may therefore return triangles that lie outside the volume.
RwBBox BoxOfCorners(const RwBBox& box, const RwMatrix& m)
{
    // sup starts far below and inf far above real coordinates, so the first corner replaces both.
    RwBBox out{{-1e30f, -1e30f, -1e30f}, {1e30f, 1e30f, 1e30f}};
    for (int i = 0; i < 8; ++i) {
        // The bits of i choose the side on each axis: i = 5 takes sup.x, inf.y and sup.z.
        const RwV3d corner{(i & 1) ? box.sup.x : box.inf.x, (i & 2) ? box.sup.y : box.inf.y,
                           (i & 4) ? box.sup.z : box.inf.z};
        RwV3d p;
        RwV3dTransformPoint(&p, &corner, &m);
        out.sup = RwV3d{std::max(out.sup.x, p.x), std::max(out.sup.y, p.y), std::max(out.sup.z, p.z)};
        out.inf = RwV3d{std::min(out.inf.x, p.x), std::min(out.inf.y, p.y), std::min(out.inf.z, p.z)};
    }
    return out;
}

RpAtomic* QelRwIm3DVertexGetDecalObject(RpIntersection*, RpWorldSector*, RpAtomic* pAtomic, float, void* pData)
{
    auto& g = *static_cast<SVolumeGather*>(pData);
    RwMatrix matInverse;
    const RwMatrix* pObject = CQelPLDecal::DecalTargetSpace(pAtomic, matInverse);
    // Not an object that takes decals. Returning the atomic rather than null keeps the walk going
    // to the next one.
    if (pObject == nullptr)
        return pAtomic;
    RpIntersection local{};
    local.type = rpINTERSECTBOX;
    // The geometry's triangles are stored in object space, so the world query box has to be
    // carried there before they can be tested against it.
    local.t.box = BoxOfCorners(g.pIntersection->t.box, matInverse);
    const RwV3d vUpWorld = g.vUp;
    // The up is not normalised again after the change of space, since VolumeTriangle looks at
    // nothing but the sign of its dot product.
    RwV3dTransformVector(&g.vUp, &vUpWorld, &matInverse);
    g.pObject = pObject;
    RpCollisionGeometryForAllIntersections(RpAtomicGetGeometry(pAtomic), &local, &QelRwIm3DVertexGetDecalObjectTri, &g);
    // pObject and vUp must both be put back, because the same gather goes on to the next atomic,
    // which derives its own up from the world one.
    g.pObject = nullptr;
    g.vUp = vUpWorld;
    return pAtomic;
}

} // namespace qel_decal_volume_detail

using namespace qel_decal_volume_detail;

CQelPLDecalVolume::CQelPLDecalVolume()
{
    m_uiClassType = PLENTITY_DECAL_VOLUME;
    m_uiLayer = 5;
    m_uiFlags = 0x30;
}

CQelPLDecalVolume::~CQelPLDecalVolume()
{
    Destroy();
}

int CQelPLDecalVolume::Create(const _SPLEntityCreateParam* pParam)
{
    // Allocated once and kept if Create runs again. It comes before the null check, so a volume
    // created without parameters still has a buffer that the setters can fill.
    if (m_pVertices == nullptr)
        m_pVertices = new RwIm3DVertex[kMaxVertices]();
    if (pParam == nullptr)
        return 1;
    // The cast is unchecked: a caller must pass an SPLDecalVolumeParam. A missing texture does not
    // make Create fail; the triangles are gathered all the same and Render draws nothing.
    const auto& param = *static_cast<const SPLDecalVolumeParam*>(pParam);
    if (!param.strTexture.empty()) {
        m_szTextureName = param.strTexture.substr(0, 127);
        m_pTexture = CQelPLResourceManager::GetInstance()->LoadTexture(m_szTextureName.c_str(), kVolumeTexturePath);
        if (m_pTexture == nullptr) {
            RWS_ASSERT(false, "Texture load failed.");
        } else {
            RwTextureSetFilterMode(m_pTexture, 2);
            RwTextureSetAddressing(m_pTexture, 3);
        }
    } else if (m_pTexture == nullptr) {
        RWS_ASSERT(false, "Textrue load failed.");
    }
    if (param.pPos != nullptr)
        m_vPos = *param.pPos;
    m_vRotate = param.vRotate;
    m_vScale = param.vScale;
    m_rgbColor = param.rgbColor;
    m_fAppendOffset = param.fAppendOffset;
    m_fVisibleDist = param.fVisibleDistance;
    m_uiVolumeFlags = param.uiDecalVolumeFlags;
    // The full diagonal of the box, twice what a sphere around it needs: a scale of 2, 2, 1 gives
    // 3, while the corners lie 1.5 from the centre.
    m_fRadius = std::sqrt(rwV3dDot(m_vScale, m_vScale));
    UpdateDecal();
    return 1;
}

void CQelPLDecalVolume::Destroy()
{
    delete[] m_pVertices;
    m_pVertices = nullptr;
    // With the count at zero and the pointers null, a second call does nothing, as when the
    // destructor follows an explicit Destroy.
    m_nVertexCount = 0;
    if (m_pTexture != nullptr)
        CQelPLResourceManager::GetInstance()->UnLoadTexture(m_pTexture);
    m_pTexture = nullptr;
}

RwMatrix CQelPLDecalVolume::Matrix() const
{
    RwMatrix m;
    CQelMath::MathGetMatrix(&m, &m_vScale, &m_vRotate, &m_vPos);
    // The matrix carries a scale, so the type bits are cleared to keep RwMatrixInvert from taking
    // its shortcut for orthonormal matrices, which would give a wrong inverse.
    m.flags &= ~rwMATRIXTYPEMASK;
    return m;
}

// Like the other setters, this gathers the triangles again at once, with a collision query on the
// world, so calling it often is costly.
void CQelPLDecalVolume::SetPosition(const RwV3d* pPos)
{
    if (pPos == nullptr)
        return;
    m_vPos = *pPos;
    UpdateDecal();
}

void CQelPLDecalVolume::SetRotate(float fX, float fY, float fZ)
{
    m_vRotate = RwV3d{fX, fY, fZ};
    UpdateDecal();
}

void CQelPLDecalVolume::SetScale(const RwV3d* pScale)
{
    if (pScale == nullptr)
        return;
    m_vScale = *pScale;
    // The radius follows the scale and must be renewed with it, or Render would cull with the old
    // size.
    m_fRadius = std::sqrt(rwV3dDot(m_vScale, m_vScale));
    UpdateDecal();
}

void CQelPLDecalVolume::SetColor(const RwRGBA* pColor)
{
    if (pColor == nullptr)
        return;
    m_rgbColor = *pColor;
    UpdateDecal();
}

void CQelPLDecalVolume::SetDecalVolumeFlags(std::uint32_t uiFlags)
{
    m_uiVolumeFlags = uiFlags;
    UpdateDecal();
}

void CQelPLDecalVolume::SetAppendOffset(float fOffset)
{
    m_fAppendOffset = fOffset;
    UpdateDecal();
}

void CQelPLDecalVolume::UpdateDecal()
{
    // Gathering comes first: the colour is written to m_nVertexCount vertices, and that count is
    // settled by the gathering.
    UpdateDecalVertice();
    UpdateDecalColor(&m_rgbColor);
}

void CQelPLDecalVolume::GetDecalBBox(RwBBox* pBox) const
{
    if (pBox != nullptr)
        *pBox = BoxOfCorners(RwBBox{{0.5f, 0.5f, 0.5f}, {-0.5f, -0.5f, -0.5f}}, Matrix());
}

void CQelPLDecalVolume::UpdateDecalVertice()
{
    // Cleared before the early return, so a volume without a buffer has nothing to draw.
    m_nVertexCount = 0;
    if (m_pVertices == nullptr)
        return;
    const RwMatrix M = Matrix();
    RpIntersection region{};
    region.type = rpINTERSECTBOX;
    GetDecalBBox(&region.t.box);
    RwV3d vUp;
    const RwV3d vY{0.0f, 1.0f, 0.0f};
    RwV3dTransformVector(&vUp, &vY, &M);
    RwV3dNormalize(&vUp, &vUp);
    SVolumeGather g{m_pVertices, 0, kMaxVertices, vUp, m_fAppendOffset, M, nullptr, &region};
    RwMatrixInvert(&g.matInverse, &M);
    if (RpWorld* pWorld = CQelPLGlobal::m_pRpWorld) {
        // The world's own triangles go in first, so when both flags are set and space runs short,
        // it is the objects that lose out.
        if (m_uiVolumeFlags & kPaintWorld)
            RpCollisionWorldForAllIntersections(pWorld, &region, &QelRwIm3DVertexGetDecalBsp, &g);
        if (m_uiVolumeFlags & kPaintObjects)
            RpWorldForAllAtomicIntersections(pWorld, &region, &QelRwIm3DVertexGetDecalObject, &g);
    }
    m_nVertexCount = g.nCount;
    for (std::uint32_t i = 0; i < m_nVertexCount; ++i) {
        // Maps the box from above onto the texture, mirrored on both axes: x = 0.5 gives u = 0 and
        // x = -0.5 gives u = 1. Corners outside the box get values outside 0 to 1.
        m_pVertices[i].u = 0.5f - m_pVertices[i].objVertex.x;
        m_pVertices[i].v = 0.5f - m_pVertices[i].objVertex.z;
    }
}

void CQelPLDecalVolume::UpdateDecalColor(const RwRGBA* pColor)
{
    if (pColor == nullptr)
        return;
    // Packed as alpha, red, green, blue from the top byte down: alpha 128 with pure red gives
    // 0x80FF0000. m_rgbColor is not touched, so a fade can write a reduced alpha and still know
    // the full one.
    const std::uint32_t word = static_cast<std::uint32_t>(pColor->alpha) << 24 |
                               static_cast<std::uint32_t>(pColor->red) << 16 |
                               static_cast<std::uint32_t>(pColor->green) << 8 | pColor->blue;
    for (std::uint32_t i = 0; i < m_nVertexCount; ++i)
        m_pVertices[i].color = word;
}

int CQelPLDecalVolume::Update(float fElapsed)
{
    RwCamera* pCamera = CQelPLGlobal::m_RwCamera;
    if (pCamera != nullptr && RwCameraGetFrame(pCamera) != nullptr) {
        const RwV3d d = rwV3dSub(m_vPos, RwFrameGetLTM(RwCameraGetFrame(pCamera))->pos);
        const float d2 = rwV3dDot(d, d);
        // m_fVisibleDist is a plain distance here and is squared for the comparison. Testing the
        // fade state as well starts a fade once per crossing instead of restarting it each frame.
        const float D2 = m_fVisibleDist * m_fVisibleDist;
        if (d2 < D2 && m_eVolumeFade == VOLUME_FADE_OUT) {
            m_eVolumeFade = VOLUME_FADE_IN;
            m_fFadeTime = m_fFadeDuration = 0.5f;
        } else if (d2 >= D2 && m_eVolumeFade == VOLUME_FADE_IN) {
            m_eVolumeFade = VOLUME_FADE_OUT;
            m_fFadeTime = m_fFadeDuration = 1.0f;
        }
    }
    if (m_fFadeTime > 0.0f) {
        m_fFadeTime -= fElapsed;
        // f is the share of the fade still to run. With a set alpha of 200, a fade-out with 0.25
        // of 1.0 left writes 50, and a fade-in with 0.25 of 0.5 left writes 100. A step that
        // overshoots zero writes the exact end value, after which this block is skipped.
        const float f = m_fFadeDuration > 0.0f ? m_fFadeTime / m_fFadeDuration : 0.0f;
        RwRGBA c = m_rgbColor;
        if (m_eVolumeFade == VOLUME_FADE_OUT)
            c.alpha = m_fFadeTime < 0.0f ? 0 : static_cast<unsigned char>(static_cast<int>(f * m_rgbColor.alpha));
        else
            c.alpha = m_fFadeTime < 0.0f ? m_rgbColor.alpha
                                         : static_cast<unsigned char>(static_cast<int>((1.0f - f) * m_rgbColor.alpha));
        UpdateDecalColor(&c);
    }
    return 1;
}

int CQelPLDecalVolume::Render()
{
    // The texture test also guards the raster read below. The alpha tested is the set one, not the
    // faded one held in the vertices.
    if (!IsVisible(0xFFFFFFFFu) || !CQelPLGlobal::m_bDecalRender || m_nVertexCount == 0 || m_pTexture == nullptr ||
        m_rgbColor.alpha == 0)
        return 1;
    RwCamera* pCamera = CQelPLGlobal::m_RwCamera;
    RwSphere sphere{m_vPos, m_fRadius};
    float fFar = m_fVisibleDist;
    if (pCamera == nullptr || !RpQelCameraFrustumTestSphere(pCamera, &sphere, &fFar))
        return 1;
    RwRenderStateSet(rwRENDERSTATETEXTURERASTER, m_pTexture->raster);
    // The vertices are in volume space, so this must be built from the same position, turn and
    // scale they were gathered with; the setters ensure that by regathering.
    RwMatrix M = Matrix();
    if (RwIm3DTransform(m_pVertices, m_nVertexCount, &M, rwIM3D_VERTEXUV | rwIM3D_VERTEXXYZ | rwIM3D_VERTEXRGBA)) {
        RwIm3DRenderPrimitive(rwPRIMTYPETRILIST);
        RwIm3DEnd();
    }
    RwRenderStateSet(rwRENDERSTATETEXTURERASTER, nullptr);
    return 1;
}

bool CQelPLDecalVolume::Pick(float& fDist)
{
    RwCamera* pCamera = CQelPLGlobal::m_RwCamera;
    if (pCamera == nullptr)
        return false;
    const SQelScreenPos* pClick = g_Mouse.GetPosClicked();
    const RwV2d pixel{static_cast<float>(pClick->x), static_cast<float>(pClick->y)};
    RwLine ray;
    RwCameraCalcPixelRay(pCamera, &ray, &pixel);
    const RwMatrix M = Matrix();
    RwV3d a, b;
    const RwV3d hi{0.5f, 0.5f, 0.5f}, lo{-0.5f, -0.5f, -0.5f};
    RwV3dTransformPoint(&a, &hi, &M);
    RwV3dTransformPoint(&b, &lo, &M);
    const RwV3d inf{std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
    const RwV3d sup{std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
    RwV3d c[8];
    // Corner numbers use one bit per axis, and kFaces depends on this order: 0, 1, 3, 2 is the
    // face at inf.z and 4, 6, 7, 5 the one at sup.z.
    for (int i = 0; i < 8; ++i)
        c[i] = RwV3d{(i & 1) ? sup.x : inf.x, (i & 2) ? sup.y : inf.y, (i & 4) ? sup.z : inf.z};
    static const int kFaces[12][3] = {{0, 1, 3}, {0, 3, 2}, {4, 6, 7}, {4, 7, 5}, {0, 4, 5}, {0, 5, 1},
                                      {2, 3, 7}, {2, 7, 6}, {0, 2, 6}, {0, 6, 4}, {1, 5, 7}, {1, 7, 3}};
    const RwV3d delta = rwV3dSub(ray.end, ray.start);
    for (const auto& f : kFaces) {
        float t = 0.0f;
        if (RtIntersectionLineTriangle(&ray.start, &delta, &c[f[0]], &c[f[1]], &c[f[2]], &t)) {
            // A fraction of the way from ray.start to ray.end, not a length in world units. On a
            // miss fDist keeps the caller's value.
            fDist = t;
            return true;
        }
    }
    return false;
}

namespace qel_decal_volume_detail {

struct SPickPlane {
    RwV3d vAt;
    float fNearest;
    RwV3d vNormal;
    bool bFound;
};

RpCollisionTriangle* PickPlaneTriangle(RpIntersection*, RpWorldSector*, RpCollisionTriangle* pTriangle, float fDistance,
                                       void* pData)
{
    auto& pick = *static_cast<SPickPlane*>(pData);
    const RwV3d back = rwV3dScale(pTriangle->normal, -1.0f);
    // Accepts surfaces turned towards the viewer: looking straight down, ground with normal 0, 1,
    // 0 gives a dot product of 1. Hits need not arrive in order of distance, so the nearest is
    // tracked and the walk is never cut short.
    if (rwV3dDot(back, pick.vAt) > 0.0f && fDistance < pick.fNearest) {
        pick.fNearest = fDistance;
        pick.vNormal = pTriangle->normal;
        pick.bFound = true;
    }
    return pTriangle;
}

} // namespace qel_decal_volume_detail

void CQelPLDecalVolume::RotatePickPlane()
{
    RwCamera* pCamera = CQelPLGlobal::m_RwCamera;
    if (pCamera == nullptr || RwCameraGetFrame(pCamera) == nullptr || CQelPLGlobal::m_pRpWorld == nullptr)
        return;
    const RwMatrix* pEye = RwFrameGetLTM(RwCameraGetFrame(pCamera));
    RpIntersection line{};
    line.type = rpINTERSECTLINE;
    line.t.line.start = pEye->pos;
    // The line runs twice as far as the volume's centre, so a surface somewhat behind the centre
    // is still found. From 10 above the centre it ends 10 below.
    line.t.line.end = rwV3dAdd(pEye->pos, rwV3dScale(rwV3dSub(m_vPos, pEye->pos), 2.0f));
    SPickPlane pick{pEye->at, 1e30f, RwV3d{0.0f, 1.0f, 0.0f}, false};
    RpCollisionWorldForAllIntersections(CQelPLGlobal::m_pRpWorld, &line, &PickPlaneTriangle, &pick);
    // With no surface found, the volume keeps its present turn.
    if (!pick.bFound)
        return;
    const RwV3d vY{0.0f, 1.0f, 0.0f};
    RwMatrix turn;
    // The turn is taken from straight up to the surface normal, then broken into angles because
    // that is how the volume stores its rotation. SetRotate then gathers the triangles for the new
    // pose.
    CQelMath::MathGetRotationMatrix(&turn, &vY, &pick.vNormal);
    RwV3d angles;
    CQelMath::MathGetMatrixEulerAngle(&turn, &angles);
    SetRotate(angles.x, angles.y, angles.z);
}
