// CQelInstanceHurricaneSystem: the helix, the fade from the old end and the finish.
#include "presentation/effects/instances/QelInstanceHurricaneSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/RwIm3D.h"
#include "engine/RwRenderState.h"
#include "engine/RwTexture.h"
#include "engine/RwMatrixOps.h"
#include "engine/RwVectorOps.h"
#include "engine/types/RwMatrixRules.h"
#include "presentation/core/QelPLGlobal.h"
#include "presentation/effects/QelEffectRenderState.h"
#include "presentation/effects/QelEffectSystemControl.h"
#include "presentation/effects/QelEffectVector.h"
#include "presentation/effects/records/QelResourceHurricaneSystem.h"

// Grows a textured triangle strip along a helix about the Z axis, at most one vertex pair an
// update, until the array made in Create is full. Pairs from m_nFirstPair up to m_nPairCount are
// the live window: UpdateVertices adds at its new end, while the fade and the finish move its old
// end forward, and Render draws just that window. Create must succeed before updates do any work,
// since the record it stores supplies the shape, fade and finish values.
void* CQelInstanceHurricaneSystem::operator new(std::size_t size) noexcept
{
    // As the operator is noexcept, a null here makes the new expression yield null without running
    // the constructor.
    return size > sizeof(CQelInstanceHurricaneSystem)
               ? nullptr
               : CQelEffectSystemControl::GetInstance()->Alloc(kQelEffectSystemHurricane);
}

void CQelInstanceHurricaneSystem::operator delete(void* pObj)
{
    // The key must match the one in operator new, so the entry returns to the pool it came from.
    CQelEffectSystemControl::GetInstance()->Free(kQelEffectSystemHurricane, pObj);
}

void CQelInstanceHurricaneSystem::Init()
{
    CQelInstanceImVertexSystem::Init();
    m_pResourceHurricane = nullptr;
    m_nFirstPair = m_nPairCount = 0;
    m_fAngle = m_fFadeTimer = 0.0f;
    m_vPrevPoint = RwV3d{0.0f, 0.0f, 0.0f};
}

void CQelInstanceHurricaneSystem::Delete()
{
    // Swapping with a temporary gives the memory back, where clear() would keep the capacity.
    std::vector<RwV3d>().swap(m_vecPoint);
    CQelInstanceImVertexSystem::Delete();
}

int CQelInstanceHurricaneSystem::Create(CQelInstanceEffect* pEffect, CQelResourceComponentSystem* pResource,
                                        const RwMatrix& matWorld)
{
    // A null record is refused before anything is changed. The cast below is unchecked, so the
    // record must be of the hurricane kind.
    if (pResource == nullptr)
        return 0;
    CQelInstanceImVertexSystem::Create(pEffect, pResource, matWorld);
    m_pResourceHurricane = static_cast<CQelResourceHurricaneSystem*>(pResource);
    const CQelResourceHurricaneSystem& r = *m_pResourceHurricane;
    // Departure [effect-vertex-bound]: the record's maximum vertices is bounded
    // by the pool's vertex limit, like the other vertex systems' arrays, so a
    // damaged record cannot ask for any size of array.
    const int nMax = std::clamp(r.m_HurricaneSystem.nMaxVertex, 0, kQelEffectMaxVertices);
    // The array gets its full size here and UpdateVertices only writes into it; its size is also
    // the limit on pairs.
    m_vecVertex.assign(static_cast<std::size_t>(nMax), RwIm3DVertex{});
    // The first point makes no pair, so n pairs need n + 1 points: 100 vertices give 50 pairs and
    // 51 points.
    m_vecPoint.reserve(static_cast<std::size_t>(nMax / 2 + 1));
    m_nMemoryUseSize = static_cast<int>(sizeof(*this) + m_vecVertex.size() * sizeof(RwIm3DVertex));
    if (!(r.m_uiDataFlags & kQelEffectFlagSize))
        m_vSize = r.m_HurricaneSystem.vSize;
    if (!(r.m_uiDataFlags & kQelEffectFlagColor))
        SetVertexColor(r.m_HurricaneSystem.color);
    m_pTexture = CreateTexture(r.m_strTextureName.c_str());
    m_pCurrentTexture = m_pTexture;
    return 1;
}

void CQelInstanceHurricaneSystem::SetVertexColor(const RwRGBA& color)
{
    m_Color = color;
    // Alpha sits in the top byte and is kept for each vertex, so a recolour does not undo the fade
    // already reached.
    const unsigned int rgb = QelImVertexColor(color) & 0x00FFFFFFu;
    for (RwIm3DVertex& vertex : m_vecVertex)
        vertex.color = (vertex.color & 0xFF000000u) | rgb;
}

void CQelInstanceHurricaneSystem::SetAlpha(unsigned char byValue)
{
    // The current alpha is what the next finish step fades from.
    m_Color.alpha = byValue;
    const unsigned int packed = QelImVertexColor(m_Color);
    for (RwIm3DVertex& vertex : m_vecVertex)
        vertex.color = packed;
}

void CQelInstanceHurricaneSystem::UpdateVertices(float fElapsedTime, float fTime)
{
    const auto& block = m_pResourceHurricane->m_HurricaneSystem;
    if (block.bNoFade == 0) {
        m_fFadeTimer += fElapsedTime;
        // With fFadeTime 2.55 a step is 0.01. An alpha of 255 loses 5 a step, is zero after the
        // 51st and leaves the window on the 52nd. At most one step is taken per call; the
        // remainder stays in the timer.
        const float step = block.fFadeTime / 255.0f;
        if (m_fFadeTimer > step) {
            for (int pair = m_nFirstPair; pair < m_nPairCount; ++pair) {
                RwIm3DVertex* v = &m_vecVertex[static_cast<std::size_t>(2 * pair)];
                const unsigned int alpha = v[0].color >> 24;
                const unsigned int next = alpha <= 4 ? 0u : alpha - 5;
                for (int k = 0; k < 2; ++k)
                    v[k].color = (v[k].color & 0x00FFFFFFu) | (next << 24);
                if (alpha <= 4)
                    m_nFirstPair = pair + 1;
            }
            m_fFadeTimer -= step;
        }
    }
    // Checked after the fade, so a full strip stops growing but still fades. Pairs dropped from
    // the old end are not reused.
    if (m_nPairCount >= static_cast<int>(m_vecVertex.size()) / 2)
        return;
    // Degrees: a rotate count of 2 and a step of 0.05 add 36.
    m_fAngle += fElapsedTime * static_cast<float>(block.nRotateCount) * 360.0f;
    RwMatrix M;
    RwMatrixRotate(&M, &CQelPLGlobal::m_vZAxisV3, m_fAngle, CombineReplace);
    const RwV3d local{block.fRadius, 0.0f, fTime * block.fSpeed};
    RwV3d P;
    RwV3dTransformPoint(&P, &local, &M);
    m_vecPoint.push_back(P);
    // A pair needs a direction of travel, so the first call only stores its point. Each later call
    // lays its pair at the previous point, one behind the newest.
    if (m_vecPoint.size() >= 2) {
        const RwV3d D = QelEffectUnit(rwV3dSub(P, m_vPrevPoint));
        // M.up is the Y axis turned by the current angle, the circle's tangent at P; the width
        // runs at right angles to both it and the travel.
        const RwV3d side = QelEffectUnit(rwV3dCross(D, M.up));
        const RwV3d h = rwV3dScale(side, m_vSize.x / 2.0f);
        RwIm3DVertex* v = &m_vecVertex[static_cast<std::size_t>(2 * m_nPairCount)];
        v[0].objVertex = rwV3dAdd(m_vPrevPoint, h);
        v[1].objVertex = rwV3dSub(m_vPrevPoint, h);
        v[0].color = v[1].color = QelImVertexColor(block.color);
        // Lifetime runs along the strip as u, while v spans its width.
        v[0].u = v[1].u = m_fElapsedTime;
        v[0].v = 0.0f;
        v[1].v = 1.0f;
        ++m_nPairCount;
    }
    m_vPrevPoint = P;
}

int CQelInstanceHurricaneSystem::Update(float fElapsedTime)
{
    CQelInstanceImVertexSystem::Update(fElapsedTime);
    if (m_pResourceHurricane == nullptr)
        return 0;
    // A waiting system reports 1, as a zero would count as ended in the effect's Update.
    if (StepLifeCycle(fElapsedTime) == LIFE_WAITING)
        return 1;
    if (m_bActive) {
        UpdateLifeBlocks(fElapsedTime);
        if (m_bPlaying)
            UpdateVertices(fElapsedTime, m_fElapsedTime);
    }
    return m_bPlaying ? m_bActive : WindDown(fElapsedTime);
}

int CQelInstanceHurricaneSystem::UpdateFinish(float fElapsedTime)
{
    const CQelResourceHurricaneSystem& r = *m_pResourceHurricane;
    const SQelFinishBlock& finish = r.m_EmitterPrtFinish;
    const float T = finish.fFinishTime;
    // Departure [finish-of-no-time]: a finish block of no time (or a negative
    // one) is over at once, where its steps would divide by it.
    if (!(T > 0.0f))
        return 0;
    if (finish.uiFinishMode & 1)
        UpdateFinishAlpha(r.m_HurricaneSystem.color.alpha, fElapsedTime, T);
    if (finish.uiFinishMode & 2)
        m_vSize = UpdateFinishSize(r.m_HurricaneSystem.vSize, fElapsedTime, T);
    if (finish.uiFinishMode & 4) {
        // The share is taken from all pairs laid, not those left: 100 pairs, a step of 0.05 and T
        // of 1 cut 5. At least one is asked for per call, and a cut that would leave fewer than
        // three pairs is skipped.
        const int n = std::max(1, static_cast<int>(static_cast<float>(m_nPairCount) * fElapsedTime / T + 0.5f));
        if (m_nPairCount - (m_nFirstPair + n) >= 3)
            m_nFirstPair += n;
    }
    m_fFinishTimer += fElapsedTime;
    // The timer alone ends the finish, whichever mode bits are set.
    return m_fFinishTimer < T ? 1 : 0;
}

int CQelInstanceHurricaneSystem::Render()
{
    if (!m_bActive || !m_bVisible || m_pResourceHurricane == nullptr)
        return 1;
    const CQelResourceHurricaneSystem& r = *m_pResourceHurricane;
    RwRenderStateSet(rwRENDERSTATETEXTURERASTER, m_pCurrentTexture != nullptr ? m_pCurrentTexture->raster : nullptr);
    BeginEffectHurricaneSystem(static_cast<int>(r.m_bAlphaBlend), static_cast<RwBlendFunction>(r.m_nSrcBlend),
                               static_cast<RwBlendFunction>(r.m_nDestBlend));
    // A strip needs two pairs, four vertices, to show any face. The points are in local space and
    // m_matRender places them, so the whole strip moves with it.
    const int nVisible = m_nPairCount - m_nFirstPair;
    if (nVisible >= 2 &&
        RwIm3DTransform(&m_vecVertex[static_cast<std::size_t>(2 * m_nFirstPair)], static_cast<uint32_t>(2 * nVisible),
                        &m_matRender, rwIM3D_VERTEXXYZ | rwIM3D_VERTEXRGBA | rwIM3D_VERTEXUV) != nullptr) {
        RwIm3DRenderPrimitive(rwPRIMTYPETRISTRIP);
        RwIm3DEnd();
    }
    // Stands outside the draw condition so that the Begin call above is matched even when nothing
    // was drawn.
    EndEffectHurricaneSystem(static_cast<int>(r.m_bAlphaBlend));
    return 1;
}
