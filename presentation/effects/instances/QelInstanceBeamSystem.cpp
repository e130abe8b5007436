// CQelInstanceBeamSystem: its growth, its end phase and its twelve vertices.
#include "presentation/effects/instances/QelInstanceBeamSystem.h"

#include <algorithm>
#include <cstdint>

#include "engine/RwCamera.h"
#include "engine/RwFrame.h"
#include "engine/RwIm3D.h"
#include "engine/RwMatrixOps.h"
#include "engine/RwVectorOps.h"
#include "engine/types/RwMatrixRules.h"
#include "presentation/core/QelPLGlobal.h"
#include "presentation/effects/QelEffectSystemControl.h"
#include "presentation/effects/QelEffectVector.h"
#include "presentation/effects/records/QelResourceBeamSystem.h"

namespace qel_beam_detail {

// The texture holds the start cap in its upper left quarter, the end cap in its lower left and the body on the right.
constexpr float kUV[CQelInstanceBeamSystem::kVertexCount][2] = {{0.0f, 0.5f}, {0.0f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.5f},
                                                                {0.5f, 1.0f}, {0.5f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f},
                                                                {0.0f, 1.0f}, {0.0f, 0.5f}, {0.5f, 0.5f}, {0.5f, 1.0f}};
// Two triangles for each quad of four vertices: 0 to 3 are the start cap, 4 to 7 the body and 8 to
// 11 the end cap, the order in which UpdateVertices fills them and kUV maps them.
RwImVertexIndex kIndices[18] = {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7, 8, 9, 10, 8, 10, 11};

RwMatrix Translation(const RwV3d& at)
{
    RwMatrix m;
    rwMatrixSetIdentity(&m);
    m.pos = at;
    return m;
}

} // namespace qel_beam_detail

using namespace qel_beam_detail;

// Takes a slot of the beam pool. A larger request, as from a derived class, gets null because it
// would not fit the slot; being noexcept, the operator makes the new expression yield null without
// running the constructor.
void* CQelInstanceBeamSystem::operator new(std::size_t size) noexcept
{
    return size > sizeof(CQelInstanceBeamSystem) ? nullptr
                                                 : CQelEffectSystemControl::GetInstance()->Alloc(kQelEffectSystemBeam);
}

void CQelInstanceBeamSystem::operator delete(void* pObj)
{
    CQelEffectSystemControl::GetInstance()->Free(kQelEffectSystemBeam, pObj);
}

void CQelInstanceBeamSystem::Init()
{
    CQelInstanceImVertexSystem::Init();
    m_pResourceBeam = nullptr;
    m_pEndSystem = nullptr;
    m_fStopTime = m_fEndTimer = 0.0f;
    m_vStartPoint = m_vEndPoint = RwV3d{0.0f, 0.0f, 0.0f};
}

// The order matters: the base call stores the record and matrices, and the twelve vertices must
// exist before BuildEmitterStandard writes to them by index. pResource must really be a beam
// record, since the cast does not check it.
int CQelInstanceBeamSystem::Create(CQelInstanceEffect* pEffect, CQelResourceComponentSystem* pResource,
                                   const RwMatrix& matWorld)
{
    if (pResource == nullptr)
        return 0;
    CQelInstanceImVertexSystem::Create(pEffect, pResource, matWorld);
    m_pResourceBeam = static_cast<CQelResourceBeamSystem*>(pResource);
    m_vecVertex.assign(kVertexCount, RwIm3DVertex{});
    m_nMemoryUseSize = static_cast<int>(sizeof(*this) + m_vecVertex.size() * sizeof(RwIm3DVertex));
    m_pTexture = CreateTexture(m_pResourceBeam->m_strTextureName.c_str());
    m_pCurrentTexture = m_pTexture;
    BuildEmitterStandard(m_pResourceBeam->m_BeamSystem);
    return 1;
}

void CQelInstanceBeamSystem::BuildEmitterStandard(const SQelBeamEmitterStandard& block)
{
    for (int i = 0; i < kVertexCount; ++i) {
        m_vecVertex[static_cast<std::size_t>(i)].u = kUV[i][0];
        m_vecVertex[static_cast<std::size_t>(i)].v = kUV[i][1];
    }
    const CQelResourceBeamSystem& r = *m_pResourceBeam;
    m_vSize = (r.m_uiDataFlags & kQelEffectFlagSize) ? r.m_EmitterPrtSize.prtStartSize : block.vSize;
    // Keeps the full size for UpdateFinish, which takes its share of this fixed amount at each
    // step rather than of the shrinking m_vSize.
    m_vFinishSize = m_vSize;
    if (r.m_uiDataFlags & kQelEffectFlagColor) {
        const RwRGBAReal& c = r.m_EmitterPrtCol.prtStartCol;
        // Clamps before the cast, since a float outside the byte's range has no defined
        // conversion: 300 gives 255, -5 gives 0, and 127.9 loses its fraction to give 127.
        auto byte = [](float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 255.0f)); };
        SetVertexColor(RwRGBA{byte(c.red), byte(c.green), byte(c.blue), byte(c.alpha)});
    } else {
        SetVertexColor(block.color);
    }
}

// Rebuilds the twelve positions in world space from the two points, which are kept in the system's
// own space. It has to run again whenever the points, the size, the matrix or the camera change.
// Without a camera frame the vertices keep their last positions.
void CQelInstanceBeamSystem::UpdateVertices()
{
    RwV3d S, E;
    RwV3dTransformPoint(&S, &m_vStartPoint, &m_matRender);
    RwV3dTransformPoint(&E, &m_vEndPoint, &m_matRender);
    RwCamera* pCamera = CQelPLGlobal::m_RwCamera;
    RwFrame* pFrame = pCamera != nullptr ? RwCameraGetFrame(pCamera) : nullptr;
    if (pFrame == nullptr)
        return;
    const RwMatrix* pView = RwFrameGetMatrix(pFrame);
    // N is the normal of the plane through the camera, the start and the end. B and C are both at
    // right angles to the view direction, so the quads face the camera: C widens the beam and B
    // runs along it. For a camera at the origin looking down z and a beam from (0,0,10) to
    // (1,0,10), N is (0,-1,0), B is (-1,0,0) and C is (0,1,0).
    const RwV3d N = QelEffectUnit(rwV3dCross(rwV3dSub(pView->pos, S), rwV3dSub(E, S)));
    const RwV3d B = rwV3dCross(N, pView->at);
    const RwV3d C = rwV3dCross(B, pView->at);
    // Half widths of the start cap, the body and the end cap, each scaled by the length of one
    // matrix axis: a right axis of length 2 and an x size of 0.5 make a start cap 2 units across.
    const float w0 = QelEffectLength(m_matRender.right) * m_vSize.x;
    const float w1 = QelEffectLength(m_matRender.up) * m_vSize.y;
    const float w2 = QelEffectLength(m_matRender.at) * m_vSize.z;
    auto cap = [&](int first, const RwV3d& P, float w) {
        const RwV3d c = rwV3dScale(C, w), b = rwV3dScale(B, w);
        m_vecVertex[static_cast<std::size_t>(first)].objVertex = rwV3dAdd(rwV3dAdd(P, c), b);
        m_vecVertex[static_cast<std::size_t>(first + 1)].objVertex = rwV3dSub(rwV3dAdd(P, c), b);
        m_vecVertex[static_cast<std::size_t>(first + 2)].objVertex = rwV3dSub(rwV3dSub(P, c), b);
        m_vecVertex[static_cast<std::size_t>(first + 3)].objVertex = rwV3dAdd(rwV3dSub(P, c), b);
    };
    cap(0, S, w0);
    const RwV3d body = rwV3dScale(C, w1);
    m_vecVertex[4].objVertex = rwV3dAdd(S, body);
    m_vecVertex[5].objVertex = rwV3dAdd(E, body);
    m_vecVertex[6].objVertex = rwV3dSub(E, body);
    m_vecVertex[7].objVertex = rwV3dSub(S, body);
    cap(8, E, w2);
}

// Freezes the beam's age for the end phase and restarts that phase's timer. StepLifeCycle calls
// this only while the system plays, so the timer is not reset at every later step.
void CQelInstanceBeamSystem::Stop()
{
    m_fStopTime = m_fElapsedTime;
    m_fEndTimer = 0.0f;
    m_bPlaying = 0;
}

int CQelInstanceBeamSystem::Update(float fElapsedTime)
{
    CQelInstanceImVertexSystem::Update(fElapsedTime);
    if (m_pResourceBeam == nullptr)
        return 0;
    const CQelResourceBeamSystem& r = *m_pResourceBeam;
    // A beam still waiting for its start time reports 1, so that it is not taken for one that has
    // wound down.
    if (StepLifeCycle(fElapsedTime) == LIFE_WAITING)
        return 1;
    if (m_bActive) {
        if (r.m_uiDataFlags & kQelEffectFlagMultiTexture)
            UpdateMultiTexture(fElapsedTime);
        // Only a playing beam grows: with a speed of 10, its end is at z = 20 after 2 seconds.
        // Once stopped, the end stays where the last playing step put it.
        if (m_bPlaying)
            m_vEndPoint.z = m_fElapsedTime * r.m_BeamSystem.fSpeed;
        if (m_pEndSystem != nullptr)
            m_pEndSystem->SetAttachMatrix(Translation(m_vEndPoint));
        UpdateVertices();
    }
    if (m_bPlaying)
        return m_bActive;
    m_fEndTimer += fElapsedTime;
    if (r.m_uiDataFlags & kQelEffectFlagEndAction) {
        const float d = r.m_EndAction->fTime;
        // A duration of zero fails this test at once and goes to the else branch, so the division
        // below always has a positive divisor.
        if (m_fEndTimer < d) {
            const float f = m_fEndTimer / d;
            if (r.m_uiDataFlags & kQelEffectFlagSize)
                UpdateSize(f);
            if (r.m_uiDataFlags & kQelEffectFlagColor)
                UpdateColor(f);
            if (r.m_EndAction->bFollow) {
                // Departure [beam-start-follows-end]: the start runs up to where the end
                // stood when the beam stopped, over the end phase's duration (stop time
                // x speed x timer / duration); stop time x timer x speed would stop short
                // of the end or run past it whenever the duration is not one second.
                m_vStartPoint.z = m_fStopTime * r.m_BeamSystem.fSpeed * f;
                if (m_pEndLinkSystem != nullptr)
                    m_pEndLinkSystem->SetAttachMatrix(Translation(m_vStartPoint));
            }
            // Built a second time in this step, because the size and the start point may have
            // changed since the call above.
            UpdateVertices();
        } else {
            if (m_pEndLinkSystem != nullptr)
                m_pEndLinkSystem->Stop();
            m_bActive = 0;
        }
    }
    return WindDown(fElapsedTime);
}

int CQelInstanceBeamSystem::UpdateFinish(float fElapsedTime)
{
    const SQelFinishBlock& finish = m_pResourceBeam->m_EmitterPrtFinish;
    const float T = finish.fFinishTime;
    // Departure [finish-of-no-time]: a finish block of no time (or a negative
    // one) is over at once, where its steps would divide by it.
    if (!(T > 0.0f))
        return 0;
    if (finish.uiFinishMode & 1)
        UpdateFinishAlpha(m_pResourceBeam->m_BeamSystem.color.alpha, fElapsedTime, T);
    // With a finish time of 2 and steps of 0.5, each step takes a quarter of the size saved in
    // m_vFinishSize, so four steps bring it to zero.
    if (finish.uiFinishMode & 2)
        m_vSize = rwV3dSub(m_vSize, rwV3dScale(m_vFinishSize, fElapsedTime / T));
    m_fFinishTimer += fElapsedTime;
    return m_fFinishTimer < T ? 1 : 0;
}

int CQelInstanceBeamSystem::Render()
{
    if (!m_bActive || !m_bVisible || m_pResourceBeam == nullptr)
        return 1;
    // The null matrix means that the vertices are already in world space. On failure nothing has
    // been opened or set, so returning here needs neither RwIm3DEnd nor EndRenderState.
    if (RwIm3DTransform(m_vecVertex.data(), kVertexCount, nullptr,
                        rwIM3D_VERTEXXYZ | rwIM3D_VERTEXRGBA | rwIM3D_VERTEXUV) == nullptr)
        return 1;
    BeginRenderState(m_pResourceBeam);
    RwIm3DRenderIndexedPrimitive(rwPRIMTYPETRILIST, kIndices, 18);
    EndRenderState(m_pResourceBeam);
    RwIm3DEnd();
    return 1;
}
