/*
 * Feeds the inherited ribbon from a moving effect part instead of two bones. Create translates the
 * trail block into the trace record that the base class works from, and the inherited update then
 * calls SampleEdge whenever the gap has passed. Owner and block are held as plain pointers and
 * read at every sample, so both must outlive the trail.
 */
#include "presentation/effects/instances/QelInstanceTrailSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/RwVectorOps.h"
#include "engine/types/RwMatrixRules.h"
#include "presentation/effects/QelEffectSystemControl.h"

void* CQelInstanceTrailSystem::operator new(std::size_t size) noexcept
{
    return size > sizeof(CQelInstanceTrailSystem)
               ? nullptr
               : CQelEffectSystemControl::GetInstance()->Alloc(kQelEffectSystemTrail);
}

void CQelInstanceTrailSystem::operator delete(void* pObj)
{
    CQelEffectSystemControl::GetInstance()->Free(kQelEffectSystemTrail, pObj);
}

// Runs after the base constructor has already done its own Init, so the base values are simply set
// a second time.
void CQelInstanceTrailSystem::Init()
{
    CQelInstanceTraceSystem::Init();
    m_pOwnerSystem = nullptr;
    m_pTrail = nullptr;
    m_vPrevPos = RwV3d{0.0f, 0.0f, 0.0f};
}

int CQelInstanceTrailSystem::Create(CQelInstanceComponentSystem* pOwner, const SQelPrtStdEmitterTrail* pTrail)
{
    if (pOwner == nullptr || pTrail == nullptr)
        return 0;
    m_pOwnerSystem = pOwner;
    m_pTrail = pTrail;
    m_pEventTrace = std::make_unique<SEventTrace>();
    SEventTrace& trace = *m_pEventTrace;
    // It lasts as long as its owner.
    trace.fLifeTime = 999999.0f;
    trace.fEdgeLifeTime = pTrail->fEdgeLifeTime;
    trace.fMaxLength = pTrail->fMaxLength;
    trace.fEdgeGap = pTrail->fEdgeGap;
    trace.nSplinePointCount = pTrail->nSplinePointCount;
    trace.nMaxEdgeCount = pTrail->nMaxEdgeCount;
    trace.eSrcBlend = pTrail->eSrcBlend;
    trace.eDestBlend = pTrail->eDestBlend;
    trace.colStartColor = pTrail->colStartColor;
    trace.colEndColor = pTrail->colEndColor;
    const long long vertices = 2LL * std::max(trace.nSplinePointCount, 0) * std::max(trace.nMaxEdgeCount, 0);
    // Has to follow the copying of the counts, since it clamps them inside the trace record.
    MakeStorage(static_cast<int>(std::min<long long>(vertices, kQelEffectMaxVertices)));
    m_pTexture = CreateTexture(pTrail->strTexture);
    m_pCurrentTexture = m_pTexture;
    // Starting from the owner's present place keeps the first motion from being measured from the
    // world's origin.
    m_vPrevPos = pOwner->GetRenderMatrix().pos;
    return 1;
}

void CQelInstanceTrailSystem::SampleEdge()
{
    if (m_pOwnerSystem == nullptr || m_pTrail == nullptr)
        return;
    const RwMatrix& render = m_pOwnerSystem->GetRenderMatrix();
    const RwV3d vPos = render.pos;
    const RwV3d vMotion = rwV3dSub(vPos, m_vPrevPos);
    const RwV3d vCamera = CameraPosition();
    // Perpendicular to both the view line and the motion, so the ribbon's width faces the camera.
    const RwV3d vSide = rwV3dCross(rwV3dSub(vCamera, vPos), vMotion);
    // Without motion, or seen along it, the ribbon has no side: the last pair stays.
    const float fSide = std::sqrt(rwV3dDot(vSide, vSide));
    if (fSide > 0.0f && std::sqrt(rwV3dDot(vMotion, vMotion)) > 0.0f) {
        // Scales the side to half the width. With the camera 10 along z and a motion of 1 along x,
        // the side is (0, 10, 0); a width of 2 gives h = (0, 1, 0), and the points lie 2 apart.
        const RwV3d h = rwV3dScale(vSide, m_pTrail->fWidth * 0.5f / fSide);
        m_vCurrentPoint[0] = rwV3dAdd(vPos, h);
        m_vCurrentPoint[1] = rwV3dSub(vPos, h);
        const RwV3d& vOffset = m_pTrail->vOffset;
        if (rwV3dDot(vOffset, vOffset) > 0.0f) {
            RwV3d vTurned;
            RwV3dTransformVector(&vTurned, &vOffset, &render);
            // Both points shift by the same turned offset, which keeps the width.
            m_vCurrentPoint[0] = rwV3dAdd(m_vCurrentPoint[0], vTurned);
            m_vCurrentPoint[1] = rwV3dAdd(m_vCurrentPoint[1], vTurned);
        }
    }
    // Moved on even when no pair was made, so motion is always measured between neighbouring
    // samples.
    m_vPrevPos = vPos;
}
