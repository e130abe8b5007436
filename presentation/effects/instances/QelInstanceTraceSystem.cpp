/*
 * Builds a ribbon from pairs of points sampled at two bones and draws it as a triangle strip. Once
 * the gap has passed, an update stores a sampled pair in the control ring, and the last four pairs
 * there are turned into drawn points in a second ring. The drawn points then get their texture
 * coordinates and colours, age, and are copied in order into m_vecVertex, which Render submits.
 * MakeStorage has to come before any update, since it sizes both rings to the count their indices
 * wrap by. A derived class changes what the ribbon follows by overriding SampleEdge.
 */
#include "presentation/effects/instances/QelInstanceTraceSystem.h"

#include <algorithm>

#include "engine/RwD3dx.h"
#include "engine/RwIm3D.h"
#include "engine/RwRenderState.h"
#include "engine/RwTexture.h"
#include "engine/RwVectorOps.h"
#include "engine/types/RwMatrixRules.h"
#include "presentation/core/QelPLAttach.h"
#include "presentation/effects/QelEffectRenderState.h"
#include "presentation/core/QelPLSceneManager.h"
#include "presentation/core/QelPLSceneManagerFactory.h"
#include "presentation/effects/QelEffectSystemControl.h"
#include "presentation/effects/instances/QelInstanceEffect.h"

namespace qel_trace_detail {

RwIm3DVertex MakeVertex(const RwV3d& vPos, const RwRGBA& color)
{
    // Zeroed first, so the texture coordinates hold 0 until UpdateUV sets them.
    RwIm3DVertex vertex{};
    vertex.objVertex = vPos;
    vertex.color = QelImVertexColor(color);
    return vertex;
}

// Expects t from 0 to 1. The sum is done in float so that a falling channel works too: 200 to 100
// at 0.25 gives 175. Fractions are cut off, so 0 to 255 at 0.5 gives 127.
RwRGBA Lerp(const RwRGBA& from, const RwRGBA& to, float t)
{
    auto channel = [t](unsigned char a, unsigned char b) {
        return static_cast<unsigned char>(static_cast<float>(a) + (static_cast<float>(b) - static_cast<float>(a)) * t);
    };
    return RwRGBA{channel(from.red, to.red), channel(from.green, to.green), channel(from.blue, to.blue),
                  channel(from.alpha, to.alpha)};
}

bool SameColor(const RwRGBA& a, const RwRGBA& b)
{
    return a.red == b.red && a.green == b.green && a.blue == b.blue && a.alpha == b.alpha;
}

} // namespace qel_trace_detail

using namespace qel_trace_detail;

// Refuses a size larger than this class, as a bigger derived class without its own operator new
// would ask for. Being noexcept, a null here makes the new expression yield null without running
// the constructor, so callers must test the result.
void* CQelInstanceTraceSystem::operator new(std::size_t size) noexcept
{
    return size > sizeof(CQelInstanceTraceSystem)
               ? nullptr
               : CQelEffectSystemControl::GetInstance()->Alloc(kQelEffectSystemTrace);
}

// The virtual destructor selects the operator delete of the object's real type, so a derived class
// with its own pool gets its entry back there.
void CQelInstanceTraceSystem::operator delete(void* pObj)
{
    CQelEffectSystemControl::GetInstance()->Free(kQelEffectSystemTrace, pObj);
}

void CQelInstanceTraceSystem::Init()
{
    CQelInstanceImVertexSystem::Init();
    m_bPlaying = 1;
    // Starts high so that the first update makes an edge at once for any gap up to 10, instead of
    // waiting a gap first.
    m_fEdgeTime = 10.0f;
    m_nPointHead = m_nPointCount = 0;
    m_nControlHead = m_nControlCount = 0;
}

// Leaves no record behind, which is the state Update answers with 0 and Render skips. Also run by
// the destructor and by Reset.
void CQelInstanceTraceSystem::Delete()
{
    m_pEventTrace.reset();
    // Swapping with an empty vector gives the memory back, which clear() would not do.
    std::vector<SQelTracePoint>().swap(m_vecPoint);
    std::vector<SQelTracePoint>().swap(m_vecControl);
    m_nPointHead = m_nPointCount = 0;
    m_nControlHead = m_nControlCount = 0;
    CQelInstanceImVertexSystem::Delete();
}

void CQelInstanceTraceSystem::MakeStorage(int nVertexCount)
{
    // A model file's counts size memory: no more than the vertex pool, and a ring whose points fit it.
    SEventTrace& trace = *m_pEventTrace;
    // The clamped count is written back to the copied record because every ring index wraps by it;
    // the arrays and the wrap must agree.
    trace.nMaxEdgeCount = std::clamp(trace.nMaxEdgeCount, 0, kQelEffectMaxVertices / 2);
    trace.nSplinePointCount = std::max(trace.nSplinePointCount, 0);
    nVertexCount = std::min(nVertexCount, kQelEffectMaxVertices);
    // Each drawn point needs two vertices. With 2 spline points and 50 edges the caller passes 100
    // vertices, so the ring keeps its 50; if the pool limit cut that to 60, the ring would shrink
    // to 30. Below 2 spline points no point is ever drawn, so the limit is not needed.
    if (trace.nSplinePointCount >= 2)
        trace.nMaxEdgeCount = std::min(trace.nMaxEdgeCount, nVertexCount / 2);
    m_vecVertex.assign(static_cast<std::size_t>(nVertexCount), RwIm3DVertex{});
    m_vecPoint.assign(static_cast<std::size_t>(trace.nMaxEdgeCount), SQelTracePoint{});
    m_vecControl.assign(static_cast<std::size_t>(trace.nMaxEdgeCount), SQelTracePoint{});
    m_nMemoryUseSize =
        static_cast<int>(sizeof(*this) + sizeof(SEventTrace) + m_vecVertex.size() * sizeof(RwIm3DVertex) +
                         2 * m_vecPoint.size() * sizeof(SQelTracePoint));
}

int CQelInstanceTraceSystem::Create(const SEventTrace* pEventTrace, CQelPLAttach* pAttach)
{
    if (pEventTrace == nullptr || pAttach == nullptr)
        return 0;
    m_pEventTrace = std::make_unique<SEventTrace>(*pEventTrace);
    // Multiplied as 64-bit with negatives taken as 0, so large counts in the record cannot
    // overflow before the cap is applied.
    const long long vertices =
        static_cast<long long>(std::max(pEventTrace->nSplinePointCount, 0)) * std::max(pEventTrace->nMaxEdgeCount, 0);
    MakeStorage(static_cast<int>(std::min<long long>(vertices, kQelEffectMaxVertices)));
    m_pTexture = CreateTexture(m_pEventTrace->strTexture);
    m_pCurrentTexture = m_pTexture;
    SetEdgePoint(pAttach);
    m_pAttach = pAttach;
    return 1;
}

int CQelInstanceTraceSystem::Update(float fElapsedTime)
{
    if (m_pEventTrace == nullptr)
        return 0;
    m_fElapsedTime += fElapsedTime;
    if (m_fElapsedTime >= m_pEventTrace->fLifeTime)
        Stop();
    // Runs even after Stop, so that points already drawn can age out; the result turns 0 only when
    // the trace is no longer playing and its last point has gone.
    return UpdateVertices(fElapsedTime) != 0 ? 1 : 0;
}

// Maps an age rank to a ring slot: with a head of 8 in a ring of 10, k = 3 is slot 1. The ring
// must not be empty, or the remainder would divide by zero; callers keep k below m_nPointCount.
SQelTracePoint& CQelInstanceTraceSystem::DrawnPoint(int k)
{
    return m_vecPoint[static_cast<std::size_t>((m_nPointHead + k) % m_pEventTrace->nMaxEdgeCount)];
}

const SQelTracePoint& CQelInstanceTraceSystem::GetDrawnPoint(int k) const
{
    return m_vecPoint[static_cast<std::size_t>((m_nPointHead + k) % m_pEventTrace->nMaxEdgeCount)];
}

int CQelInstanceTraceSystem::UpdateVertices(float fElapsedTime)
{
    // New edges come only while playing. The order below matters: new points join first, then all
    // are textured and coloured, and only then copied, since the copy takes the vertices as they
    // stand.
    if (m_fEdgeTime >= m_pEventTrace->fEdgeGap && m_bPlaying) {
        CreateEdge();
        m_fEdgeTime = 0.0f;
    } else {
        m_fEdgeTime += fElapsedTime;
    }
    UpdateUV();
    UpdateColor();
    // Points age in the order they were made, so the expired ones lead; as each leaves, the head moves on
    // and the next point to age is the one after those already drawn.
    int nDrawn = 0;
    const int nCount = m_nPointCount;
    for (int k = 0; k < nCount; ++k) {
        // Indexed by nDrawn, not k, because dropping a point shifts the ranks down. With three
        // points of which two are expired, rank 0 is looked at three times, and the third point
        // lands in vertices 0 and 1.
        SQelTracePoint& point = DrawnPoint(nDrawn);
        point.fLifeTime += fElapsedTime;
        if (point.fLifeTime >= m_pEventTrace->fEdgeLifeTime) {
            m_nPointHead = (m_nPointHead + 1) % m_pEventTrace->nMaxEdgeCount;
            --m_nPointCount;
            continue;
        }
        m_vecVertex[static_cast<std::size_t>(2 * nDrawn)] = point.vVertices[0];
        m_vecVertex[static_cast<std::size_t>(2 * nDrawn + 1)] = point.vVertices[1];
        ++nDrawn;
    }
    return m_bPlaying || m_nPointCount > 0 ? 1 : 0;
}

void CQelInstanceTraceSystem::CreateEdge()
{
    const int nMax = m_pEventTrace->nMaxEdgeCount;
    if (nMax <= 0)
        return;
    // A full control ring gives up its oldest edge, so the write further down always finds a free
    // slot.
    if (m_nControlCount == nMax) {
        m_nControlHead = (m_nControlHead + 1) % nMax;
        --m_nControlCount;
    }
    // Measures the ribbon along its first side only. At or over the limit one oldest point goes
    // per new edge, so a long ribbon is shortened step by step and not cut at once.
    if (m_nPointCount > 2) {
        float fLength = 0.0f;
        for (int k = 1; k < m_nPointCount; ++k) {
            const RwV3d vStep =
                rwV3dSub(GetDrawnPoint(k).vVertices[0].objVertex, GetDrawnPoint(k - 1).vVertices[0].objVertex);
            fLength += RwV3dLength(&vStep);
        }
        if (fLength >= m_pEventTrace->fMaxLength) {
            m_nPointHead = (m_nPointHead + 1) % nMax;
            --m_nPointCount;
        }
    }
    // If the sampling finds nothing new, m_vCurrentPoint still holds the previous pair, which is
    // then stored again as a further edge.
    SampleEdge();
    SQelTracePoint& edge = m_vecControl[static_cast<std::size_t>((m_nControlHead + m_nControlCount) % nMax)];
    edge.fLifeTime = 0.0f;
    edge.vVertices[0] = MakeVertex(m_vCurrentPoint[0], m_pEventTrace->colStartColor);
    edge.vVertices[1] = MakeVertex(m_vCurrentPoint[1], m_pEventTrace->colEndColor);
    ++m_nControlCount;
    CreateSplinePath();
}

// Adds nSplinePointCount points between the second and third of the last four edges; the outer two
// only shape the curve. The drawn ribbon therefore ends one sample behind the newest edge, and a
// ring of fewer than four edges draws nothing.
void CQelInstanceTraceSystem::CreateSplinePath()
{
    const int nSpline = m_pEventTrace->nSplinePointCount;
    const int nMax = m_pEventTrace->nMaxEdgeCount;
    if (m_nControlCount < 4 || nSpline < 2)
        return;
    const SQelTracePoint* edge[4];
    for (int k = 0; k < 4; ++k)
        edge[k] = &m_vecControl[static_cast<std::size_t>((m_nControlHead + m_nControlCount - 4 + k) % nMax)];
    for (int i = 0; i < nSpline; ++i) {
        // Covers both ends: 5 points give 0, 0.25, 0.5, 0.75 and 1. The guard for at least 2
        // points keeps the divisor above zero. The last point of one stretch falls on the first of
        // the next.
        const float t = static_cast<float>(i) / static_cast<float>(nSpline - 1);
        RwV3d vFirst;
        RwV3d vSecond;
        rwd3dx_Vec3CatmullRom(&vFirst, &edge[0]->vVertices[0].objVertex, &edge[1]->vVertices[0].objVertex,
                              &edge[2]->vVertices[0].objVertex, &edge[3]->vVertices[0].objVertex, t);
        rwd3dx_Vec3CatmullRom(&vSecond, &edge[0]->vVertices[1].objVertex, &edge[1]->vVertices[1].objVertex,
                              &edge[2]->vVertices[1].objVertex, &edge[3]->vVertices[1].objVertex, t);
        // When the ring is full the oldest drawn point makes room, even if its life is not over.
        if (m_nPointCount == nMax) {
            m_nPointHead = (m_nPointHead + 1) % nMax;
            --m_nPointCount;
        }
        SQelTracePoint& point = m_vecPoint[static_cast<std::size_t>((m_nPointHead + m_nPointCount) % nMax)];
        point.fLifeTime = 0.0f;
        point.vVertices[0] = MakeVertex(vFirst, m_pEventTrace->colStartColor);
        point.vVertices[1] = MakeVertex(vSecond, m_pEventTrace->colEndColor);
        ++m_nPointCount;
    }
}

void CQelInstanceTraceSystem::UpdateUV()
{
    const float fCount = static_cast<float>(m_nPointCount);
    for (int k = 0; k < m_nPointCount; ++k) {
        SQelTracePoint& point = DrawnPoint(k);
        // Divided by the count, not the count less one, so u stays below 1: four points get 0,
        // 0.25, 0.5 and 0.75, oldest first. The values are spread anew on every update as points
        // come and go.
        const float u = static_cast<float>(k) / fCount;
        point.vVertices[0].u = point.vVertices[1].u = u;
        point.vVertices[0].v = 0.0f;
        point.vVertices[1].v = 1.0f;
    }
}

void CQelInstanceTraceSystem::UpdateColor()
{
    const SEventTrace& trace = *m_pEventTrace;
    // With equal colours the ones given at creation are already right. Otherwise both sides take
    // the same colour, moving from start to end with age, in place of the start and end colour
    // they were made with.
    if (SameColor(trace.colStartColor, trace.colEndColor))
        return;
    for (int k = 0; k < m_nPointCount; ++k) {
        SQelTracePoint& point = DrawnPoint(k);
        // A life of zero or less counts as fully aged, which avoids dividing by it.
        const float t = trace.fEdgeLifeTime > 0.0f ? std::min(point.fLifeTime / trace.fEdgeLifeTime, 1.0f) : 1.0f;
        point.vVertices[0].color = point.vVertices[1].color =
            QelImVertexColor(Lerp(trace.colStartColor, trace.colEndColor, t));
    }
}

// Every early return leaves the last pair untouched, so a bone that is missing for a moment does
// not throw the ribbon elsewhere.
void CQelInstanceTraceSystem::SetEdgePoint(CQelPLAttach* pAttach)
{
    if (pAttach == nullptr || m_pEventTrace == nullptr || m_pEventTrace->strStartBoneName[0] == '\0' ||
        m_pEventTrace->strEndBoneName[0] == '\0')
        return;
    if (pAttach->GetClassType() != PLENTITY_CHARACTER && pAttach->GetClassType() != PLENTITY_ITEM)
        return;
    const RwMatrix* pStart = pAttach->GetBoneMatrix(m_pEventTrace->strStartBoneName);
    const RwMatrix* pEnd = pAttach->GetBoneMatrix(m_pEventTrace->strEndBoneName);
    if (pStart == nullptr || pEnd == nullptr)
        return;
    m_vCurrentPoint[0] = pStart->pos;
    m_vCurrentPoint[1] = pEnd->pos;
    const RwV3d& vStartOffset = m_pEventTrace->v3dStartBoneOffset;
    const RwV3d& vEndOffset = m_pEventTrace->v3dEndBoneOffset;
    if (RwV3dLength(&vStartOffset) > 0.0f || RwV3dLength(&vEndOffset) > 0.0f) {
        RwV3d vTurned;
        // The offset is given in the bone's own axes: it is turned by the bone's matrix without
        // its position, which the point already contains.
        m_vCurrentPoint[0] = rwV3dAdd(m_vCurrentPoint[0], *RwV3dTransformVector(&vTurned, &vStartOffset, pStart));
        m_vCurrentPoint[1] = rwV3dAdd(m_vCurrentPoint[1], *RwV3dTransformVector(&vTurned, &vEndOffset, pEnd));
    }
}

// Draws what the last UpdateVertices copied, and answers 1 also when there is nothing to draw.
int CQelInstanceTraceSystem::Render()
{
    if (m_pEventTrace == nullptr || !m_bVisible || m_nPointCount == 0)
        return 1;
    // The drawn points are the live ones UpdateVertices copied last.
    const int nDrawn = std::min(m_nPointCount, static_cast<int>(m_vecVertex.size() / 2));
    if (nDrawn == 0)
        return 1;
    RwRenderStateSet(rwRENDERSTATETEXTURERASTER, m_pCurrentTexture != nullptr ? m_pCurrentTexture->raster : nullptr);
    BeginEffectTraceSystem(1, static_cast<RwBlendFunction>(m_pEventTrace->eSrcBlend),
                           static_cast<RwBlendFunction>(m_pEventTrace->eDestBlend));
    // RwIm3DEnd belongs only to a transform that succeeded, while EndEffectTraceSystem has to
    // follow its begin in either case.
    if (RwIm3DTransform(m_vecVertex.data(), static_cast<uint32_t>(2 * nDrawn), nullptr,
                        rwIM3D_VERTEXXYZ | rwIM3D_VERTEXRGBA | rwIM3D_VERTEXUV) != nullptr) {
        RwIm3DRenderPrimitive(rwPRIMTYPETRISTRIP);
        RwIm3DEnd();
    }
    EndEffectTraceSystem(1);
    return 1;
}

CQelInstanceEffect* CQelInstanceTraceSystem::CreateTraceEffect(const SEventTrace* pEventTrace, CQelPLAttach* pOwner)
{
    CQelPLSceneManager* pScene = CQelPLSceneManagerFactory::GetInstance();
    if (pOwner == nullptr || pScene == nullptr)
        return nullptr;
    auto* pSystem = new CQelInstanceTraceSystem();
    if (pSystem == nullptr)
        return nullptr;
    // A null record skips Create and leaves an empty trace, which draws nothing.
    if (pEventTrace != nullptr && !pSystem->Create(pEventTrace, pOwner)) {
        delete pSystem;
        return nullptr;
    }
    auto* pEffect = new CQelInstanceEffect();
    if (pEffect == nullptr) {
        // Until AddComponentSystem takes it the system belongs to this function, so each failure
        // before that must delete it.
        delete pSystem;
        return nullptr;
    }
    pEffect->SetName("TraceEffect");
    pEffect->SetFlags(pEffect->GetFlags() | QEL_PLEFLAG_NOT_PROPERTY);
    pEffect->AddComponentSystem(pSystem);
    // Its view test is by its own position: where the owner stands, not the world's origin.
    const RwV3d vAt = pOwner->GetPosition();
    pEffect->SetPosition(&vAt);
    pScene->AddPLEntity(pEffect);
    pOwner->Attach(pEffect);
    return pEffect;
}
