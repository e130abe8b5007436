/*
 * Draws a flashing burst of triangles in screen space, fanned out from one centre point to a
 * jagged rim. Create sizes the vertex array and writes texture coordinates, depth and, for type 0,
 * indices; after that only positions and colours change. SetWorldMatrix projects the effect's
 * position to the screen centre and reshapes the rim, while Update steps the life cycle, attaches
 * the system to the post-effect control on start and drives the alpha flash. RenderPostEffect then
 * draws whatever those two left in the shared vertex array, so it does no geometry work of its
 * own.
 */
#include "presentation/effects/instances/QelInstancePostEffectSystem.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/RwCamera.h"
#include "engine/RwIm2D.h"
#include "engine/RwRenderState.h"
#include "engine/RwTexture.h"
#include "presentation/core/QelPLApiHelpers.h"
#include "presentation/core/QelPLGlobal.h"
#include "presentation/effects/QelEffectRenderState.h"
#include "presentation/effects/QelEffectSystemControl.h"
#include "presentation/effects/QelPostEffectControl.h"
#include "presentation/effects/records/QelResourcePostEffectSystem.h"

namespace qel_post_effect_detail {

// Departure [effect-vertex-bound]: a record's rim count is bounded by the vertex pool, so a damaged record cannot
// ask for an array of any size.
constexpr int kMaxRim = kQelEffectMaxVertices;
constexpr std::uint32_t kCenterFixFlag = 0x08000000;

void ScreenSize(float& width, float& height)
{
    // Zeroed first so that callers get a defined 0 by 0 screen when there is no post-effect
    // control.
    width = height = 0.0f;
    if (CQelPostEffectControl* pCamera = CQelPostEffectControl::GetInstance())
        pCamera->GetScreenSize(width, height);
}

} // namespace qel_post_effect_detail

using namespace qel_post_effect_detail;

// Memory comes from a pool for this system type, so a larger derived class is refused. Being
// noexcept, a null result makes the new expression yield null without running the constructor, and
// callers must test for it.
void* CQelInstancePostEffectSystem::operator new(std::size_t size) noexcept
{
    return size > sizeof(CQelInstancePostEffectSystem)
               ? nullptr
               : CQelEffectSystemControl::GetInstance()->Alloc(kQelEffectSystemPostEffect);
}

void CQelInstancePostEffectSystem::operator delete(void* pObj)
{
    CQelEffectSystemControl::GetInstance()->Free(kQelEffectSystemPostEffect, pObj);
}

void CQelInstancePostEffectSystem::Init()
{
    CQelInstanceComponentSystem::Init();
    m_pResourcePostEffect = nullptr;
    m_nVertexCount = m_nIndexCount = m_nRepeat = 0;
    // Phase 1 is rising, 2 falling and 0 finished; with alpha at 0 the first flash starts from
    // invisible.
    m_nPhase = 1;
    m_fAlpha = 0.0f;
    m_vCenter = RwV2d{0.0f, 0.0f};
    m_bCenterFix = 0;
    // Set so that even a fixed centre is projected once, on the first SetWorldMatrix.
    m_bRecenter = 1;
    m_nMemoryUseSize = static_cast<int>(sizeof(*this));
}

void CQelInstancePostEffectSystem::Delete()
{
    // Swapping with an empty vector gives the storage back, where clear() would keep the capacity.
    std::vector<RwIm2DVertex>().swap(m_vecVertex);
    std::vector<RwImVertexIndex>().swap(m_vecIndex);
    if (CQelPostEffectControl* pCamera = CQelPostEffectControl::GetInstance())
        pCamera->DetachPostEffectSystem(this);
    CQelInstanceComponentSystem::Delete();
}

int CQelInstancePostEffectSystem::Create(CQelInstanceEffect* pEffect, CQelResourceComponentSystem* pResource,
                                         const RwMatrix& matWorld)
{
    // The screen it draws on is the post-effect camera's.
    if (pResource == nullptr || CQelPostEffectControl::GetInstance() == nullptr)
        return 0;
    CQelInstanceComponentSystem::Create(pEffect, pResource, matWorld);
    m_pResourcePostEffect = static_cast<CQelResourcePostEffectSystem*>(pResource);
    const SQelPostEffectSystem& block = m_pResourcePostEffect->m_EmitterStandard;
    // The array holds the centre at 0, the rim at 1 to n, and a closing vertex at n + 1. Taking 2
    // off the limit keeps the total within kMaxRim, and a negative count becomes 0.
    m_nVertexCount = std::clamp(block.nVertexCount, 0, kMaxRim - 2);
    m_vecVertex.assign(static_cast<std::size_t>(m_nVertexCount) + 2, RwIm2DVertex{});
    float fWidth = 0.0f, fHeight = 0.0f;
    ScreenSize(fWidth, fHeight);
    m_vCenter = RwV2d{fWidth * 0.5f, fHeight * 0.5f};
    m_pTexture = CreateTexture(m_pResourcePostEffect->m_strTextureName.c_str());
    m_pCurrentTexture = m_pTexture;
    SetComicVertex();
    if (block.nPostEffectType == 0) {
        // Every second wedge is drawn, leaving gaps between the rays: 6 rim vertices give (0,1,2),
        // (0,3,4) and (0,5,6). With an odd count the last rim vertex is not used.
        for (int k = 0; k < m_nVertexCount / 2; ++k)
            for (int corner : {0, 2 * k + 1, 2 * k + 2})
                m_vecIndex.push_back(static_cast<RwImVertexIndex>(corner));
        m_nIndexCount = static_cast<int>(m_vecIndex.size());
    }
    m_bCenterFix = (pResource->m_uiDataFlags & kCenterFixFlag) != 0;
    m_nMemoryUseSize = static_cast<int>(sizeof(*this) + m_vecVertex.size() * sizeof(RwIm2DVertex) +
                                        m_vecIndex.size() * sizeof(RwImVertexIndex));
    return 1;
}

void CQelInstancePostEffectSystem::SetComicVertex()
{
    const float fNearZ = RwIm2DGetNearScreenZ();
    const float fNearClip = CQelPLGlobal::m_RwCamera != nullptr ? CQelPLGlobal::m_RwCamera->nearPlane : 1.0f;
    const float fRecipZ = fNearClip > 0.0f ? 1.0f / fNearClip : 1.0f;
    for (std::size_t i = 0; i < m_vecVertex.size(); ++i) {
        RwIm2DVertex& vertex = m_vecVertex[i];
        vertex.z = fNearZ;
        vertex.rhw = fRecipZ;
        // The centre at (1, 1); the rim at u 0, v 0 for odd and 1 for even vertices.
        vertex.u = i == 0 ? 1.0f : 0.0f;
        // Alternating v lets each triangle span the texture. The closing vertex carries on the
        // pattern instead of copying vertex 1: with 5 rim vertices it is number 6 and gets v 1,
        // opposite to its neighbour 5.
        vertex.v = i == 0 || i % 2 == 0 ? 1.0f : 0.0f;
    }
}

void CQelInstancePostEffectSystem::SetWorldMatrix(const RwMatrix& matWorld)
{
    CQelInstanceComponentSystem::SetWorldMatrix(matWorld);
    // A fixed centre is taken from the first matrix and then held; a free one follows each matrix.
    if (!m_bCenterFix || m_bRecenter) {
        float fWidth = 0.0f, fHeight = 0.0f;
        ScreenSize(fWidth, fHeight);
        m_vCenter = API_PL_Calc3DPosTo2D(&m_matRender.pos, static_cast<int>(fWidth), static_cast<int>(fHeight), 0);
        m_bRecenter = 0;
    }
    // Runs even when the centre is held, so each call also draws new random rim offsets.
    RebuildPostEffectVertex();
}

void CQelInstancePostEffectSystem::SetCenterFixEnable(int bEnable)
{
    m_bCenterFix = bEnable;
    // Makes the next SetWorldMatrix project the centre anew, even if it is being fixed, so it
    // locks at the position current then.
    m_bRecenter = 1;
}

void CQelInstancePostEffectSystem::RebuildPostEffectVertex()
{
    if (m_pResourcePostEffect == nullptr || m_vecVertex.size() < 2)
        return;
    const SQelPostEffectSystem& block = m_pResourcePostEffect->m_EmitterStandard;
    float fRadius = block.fRadius;
    // Any type but 0 must cover the whole screen, so the radius reaches the farthest corner plus a
    // margin for the jagged rim. On an 800 by 600 screen with the centre in the middle, that is
    // 500 + 100 = 600.
    if (block.nPostEffectType != 0) {
        float fWidth = 0.0f, fHeight = 0.0f;
        ScreenSize(fWidth, fHeight);
        fRadius = 0.0f;
        for (const RwV2d corner : {RwV2d{0, 0}, RwV2d{0, fHeight}, RwV2d{fWidth, 0}, RwV2d{fWidth, fHeight}})
            fRadius = std::max(fRadius, std::hypot(corner.x - m_vCenter.x, corner.y - m_vCenter.y));
        fRadius += 100.0f;
    }
    m_vecVertex[0].x = m_vCenter.x;
    m_vecVertex[0].y = m_vCenter.y;
    const float h = m_nVertexCount > 0 ? 2.0f * 3.14159265358979f / static_cast<float>(m_nVertexCount) : 0.0f;
    for (int i = 0; i < m_nVertexCount; ++i) {
        // Each angle moves by -0.40 to 0.39 of a step, so neighbours stay at least 0.21 of a step
        // apart and keep their order. With 12 vertices the step is 30 degrees and the shift -12 to
        // 11.7. Separate offsets for x and y also push points off the circle, which makes the rim
        // ragged.
        const int r1 = std::rand();
        const int r2 = std::rand();
        const float ax = -static_cast<float>(i) * h + h * static_cast<float>((r1 % 80) - 40) / 100.0f;
        const float ay = -static_cast<float>(i) * h + h * static_cast<float>((r2 % 80) - 40) / 100.0f;
        RwIm2DVertex& rim = m_vecVertex[static_cast<std::size_t>(i) + 1];
        rim.x = m_vCenter.x + fRadius * std::cos(ax);
        rim.y = m_vCenter.y + fRadius * std::sin(ay);
    }
    // Closes the fan on the first rim point. With no rim vertices the array holds two entries and
    // this copies vertex 1 onto itself.
    RwIm2DVertex& last = m_vecVertex.back();
    last.x = m_vecVertex[1].x;
    last.y = m_vecVertex[1].y;
}

int CQelInstancePostEffectSystem::Update(float fElapsedTime)
{
    if (m_pResourcePostEffect == nullptr)
        return 0;
    const CQelResourcePostEffectSystem& r = *m_pResourcePostEffect;
    const ELifeStep step = StepLifeCycle(fElapsedTime);
    if (step == LIFE_WAITING)
        return 1;
    if (step == LIFE_STARTED) {
        // The rim is reshaped before attaching, and UpdateVertex below sets the colour in the same
        // call if the system is active.
        RebuildPostEffectVertex();
        if (CQelPostEffectControl* pCamera = CQelPostEffectControl::GetInstance())
            pCamera->AttachPostEffectSystem(this);
    }
    if (m_bActive) {
        UpdateVertex(fElapsedTime);
        if (r.m_uiDataFlags & kQelEffectFlagMultiTexture)
            UpdateMultiTexture(fElapsedTime);
    }
    if (m_bPlaying)
        return m_bActive;
    m_bActive = 0;
    return 0;
}

void CQelInstancePostEffectSystem::UpdateVertex(float fElapsedTime)
{
    const CQelResourcePostEffectSystem& r = *m_pResourcePostEffect;
    const float fRepeat = static_cast<float>(r.m_EmitterStandard.nRepeatCount);
    // Departure [flash-of-no-life]: a life of no time flashes at once, where the design divides by the life and a
    // step of no time would then leave the alpha not a number, stuck for good.
    const float fRate = r.m_fLifeTime > 0.0f ? 255.0f / (r.m_fLifeTime * 0.5f) * fRepeat : 1e30f;
    // One flash is a rise and a fall, each lasting life / (2 * repeats). A life of 2 with 4
    // repeats gives a rate of 1020 per second, so 0.25 up and 0.25 down, and four flashes fill the
    // life. Overshoot is dropped at both ends, and a step changes phase at most once, so long
    // frames stretch a flash.
    if (m_nPhase == 1) {
        m_fAlpha += fElapsedTime * fRate;
        if (m_fAlpha >= 255.0f) {
            m_fAlpha = 255.0f;
            m_nPhase = 2;
        }
    } else if (m_nPhase == 2) {
        m_fAlpha -= fElapsedTime * fRate;
        if (m_fAlpha <= 0.0f) {
            m_fAlpha = 0.0f;
            ++m_nRepeat;
            // An eternal record flashes on past its repeat count. Each new flash gets a new rim
            // shape, made while alpha is 0 so the jump is not seen.
            if (m_nRepeat < r.m_EmitterStandard.nRepeatCount || r.m_bEternity) {
                m_nPhase = 1;
                RebuildPostEffectVertex();
            } else {
                m_nPhase = 0;
            }
        }
    }
    RwRGBA color{255, 255, 255, 255};
    if (r.m_uiDataFlags & kQelEffectFlagColor) {
        const float t = r.m_fLifeTime > 0.0f ? m_fElapsedTime / r.m_fLifeTime : 1.0f;
        if (r.m_uiDataFlags & kQelEffectFlagMultiColor)
            RebuildMultiColor(color, 0, t, r.m_EmitterPrtCol, r.m_EmitterPrtMultiCol);
        else
            RebuildColor(color, 0, t, r.m_EmitterPrtCol);
    }
    // The flash owns the alpha; whatever the colour tracks wrote there is replaced.
    color.alpha = static_cast<unsigned char>(m_fAlpha);
    const unsigned int uiColor = static_cast<unsigned int>(color.alpha) << 24 |
                                 static_cast<unsigned int>(color.red) << 16 |
                                 static_cast<unsigned int>(color.green) << 8 | color.blue;
    for (RwIm2DVertex& vertex : m_vecVertex)
        vertex.emissiveColor = uiColor;
}

int CQelInstancePostEffectSystem::RenderPostEffect()
{
    if (!m_bActive || m_pResourcePostEffect == nullptr || m_vecVertex.empty())
        return 1;
    BeginEffectPostSystemState(static_cast<RwBlendFunction>(m_pResourcePostEffect->m_nSrcBlend),
                               static_cast<RwBlendFunction>(m_pResourcePostEffect->m_nDestBlend));
    RwRenderStateSet(rwRENDERSTATETEXTURERASTER, m_pCurrentTexture != nullptr ? m_pCurrentTexture->raster : nullptr);
    // The fan takes the vertices in order, closing one included, and needs no indices; type 0 uses
    // the wedge list from Create.
    if (m_pResourcePostEffect->m_EmitterStandard.nPostEffectType != 0)
        RwIm2DRenderPrimitive(rwPRIMTYPETRIFAN, m_vecVertex.data(), static_cast<int32_t>(m_vecVertex.size()));
    else if (m_nIndexCount > 0)
        RwIm2DRenderIndexedPrimitive(rwPRIMTYPETRILIST, m_vecVertex.data(), static_cast<int32_t>(m_vecVertex.size()),
                                     m_vecIndex.data(), m_nIndexCount);
    EndEffectPostSystemState();
    return 1;
}
