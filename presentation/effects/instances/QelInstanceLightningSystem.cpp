/*
 * Draws a jagged ribbon between two points and gives it a new random shape at the record's
 * interval. CalculatePoints lays out the bent centre line and leaves its axes in m_matBolt;
 * UpdateVertices then uses the right axis to widen each point into a pair of vertices, so the two
 * steps must keep that order. Update runs the life rules before any rebuild, and once playing
 * stops it reaches UpdateFinish through WindDown. Render only submits the vertices last built.
 */
#include "presentation/effects/instances/QelInstanceLightningSystem.h"

#include <cmath>
#include <cstdlib>

#include "engine/RwIm3D.h"
#include "engine/RwMatrixOps.h"
#include "engine/RwVectorOps.h"
#include "engine/types/RwMatrixRules.h"
#include "presentation/effects/QelEffectSystemControl.h"
#include "presentation/effects/QelEffectVector.h"
#include "presentation/effects/records/QelResourceLightningSystem.h"

namespace qel_lightning_detail {

// The difference of two draws of rand() over 2^32: a swing in about [-0.5, 0.5].
float Swing()
{
    // Two draws centre the swing on zero and make small swings likelier than large ones.
    return (static_cast<float>(std::rand()) - static_cast<float>(std::rand())) / 4294967296.0f;
}

} // namespace qel_lightning_detail

using namespace qel_lightning_detail;

void* CQelInstanceLightningSystem::operator new(std::size_t size) noexcept
{
    // A larger size comes from a derived class, which gets null here and is not constructed.
    return size > sizeof(CQelInstanceLightningSystem)
               ? nullptr
               : CQelEffectSystemControl::GetInstance()->Alloc(kQelEffectSystemLightning);
}

void CQelInstanceLightningSystem::operator delete(void* pObj)
{
    CQelEffectSystemControl::GetInstance()->Free(kQelEffectSystemLightning, pObj);
}

void CQelInstanceLightningSystem::Init()
{
    CQelInstanceImVertexSystem::Init();
    m_pResourceLightning = nullptr;
    rwMatrixSetIdentity(&m_matBolt);
    m_fUpdateTimer = 0.0f;
}

int CQelInstanceLightningSystem::Create(CQelInstanceEffect* pEffect, CQelResourceComponentSystem* pResource,
                                        const RwMatrix& matWorld)
{
    if (pResource == nullptr)
        return 0;
    CQelInstanceImVertexSystem::Create(pEffect, pResource, matWorld);
    m_pResourceLightning = static_cast<CQelResourceLightningSystem*>(pResource);
    const CQelResourceLightningSystem& r = *m_pResourceLightning;
    // UpdateVertices indexes this array without a check, up to 2 * 10 + 1 = 21, and SetVertexColor
    // reaches only vertices that exist, so it is sized before either runs.
    m_vecVertex.assign(2 * kPointCount, RwIm3DVertex{});
    m_nMemoryUseSize = static_cast<int>(sizeof(*this) + m_vecVertex.size() * sizeof(RwIm3DVertex));
    m_vSize = (r.m_uiDataFlags & kQelEffectFlagSize) ? r.m_EmitterPrtSize.prtStartSize : r.m_EmitterStandard.vSize;
    if (!(r.m_uiDataFlags & kQelEffectFlagColor))
        SetVertexColor(r.m_EmitterStandard.color);
    m_pTexture = CreateTexture(r.m_strTextureName.c_str());
    m_pCurrentTexture = m_pTexture;
    // The record's position and rotation fields hold the bolt's two ends.
    m_vStartPoint = m_vInitStartPoint = r.m_vPosition;
    m_vEndPoint = r.m_vRotate;
    UpdateVertices();
    return 1;
}

void CQelInstanceLightningSystem::CalculateMatrix(RwMatrix& matrix, const RwV3d& vStart, const RwV3d& vEnd) const
{
    rwMatrixSetIdentity(&matrix);
    const RwV3d vCamera = CameraPosition();
    const RwV3d at = QelEffectUnit(rwV3dSub(vEnd, vStart));
    // Square to both the bolt and the line to the camera, so the ribbon's flat side faces the
    // viewer. For a bolt along +z from the origin and a camera at (0, 5, 0), right is (1, 0, 0).
    const RwV3d right = QelEffectUnit(rwV3dCross(rwV3dSub(vCamera, vStart), at));
    matrix.right = right;
    matrix.up = rwV3dCross(right, at);
    matrix.at = at;
    matrix.pos = RwV3d{0.0f, 0.0f, 0.0f};
}

void CQelInstanceLightningSystem::CalculatePoints(const RwV3d& vStart, const RwV3d& vEnd, float fAmplitude,
                                                  float fRough)
{
    constexpr int n = kPointCount;
    for (RwV3d& point : m_vPoints)
        point = RwV3d{0.0f, 0.0f, 0.0f};
    // The swing shrinks by this factor each pass: a roughness of 1 halves it, so an amplitude of 8
    // runs 8, 4, 2, 1.
    const float c = std::pow(2.0f, -fRough);
    float a = fAmplitude;
    // Midpoint displacement: halves of 10, 5, 2 and 1 points.
    for (int d = n - 1;;) {
        const int e = d / 2;
        for (int k = 0; k < n - 1; k += d) {
            // In the last pass e is 0, so each point but the last is averaged with its next
            // neighbour and swung again. The last point is never written and keeps x at 0.
            m_vPoints[k + e].x = (m_vPoints[k].x + m_vPoints[std::min(k + d, n - 1)].x) / 2.0f + a * Swing();
            m_vPoints[k + e].y = 0.0f;
        }
        a *= c;
        // Leaves before d becomes 0, with which the inner loop would never advance.
        if (d < 2)
            break;
        d = e;
    }
    const float L = QelEffectLength(rwV3dSub(vEnd, vStart));
    // Half the point spacing, so a swing of 0.5 shifts a point by a quarter of it and neighbours
    // cannot change order. At length 20 the points lie 2 apart and move by up to 0.5.
    const float j = L / (2.0f * static_cast<float>(n - 1));
    CalculateMatrix(m_matBolt, vStart, vEnd);
    // CalculateMatrix leaves the position at zero; the local points, x sideways and z along the
    // bolt, need it to begin at vStart.
    m_matBolt.pos = vStart;
    for (int i = 0; i < n; ++i) {
        m_vPoints[i].z = L * static_cast<float>(i) / static_cast<float>(n - 1) + j * Swing();
        const RwV3d local = m_vPoints[i];
        RwV3dTransformPoint(&m_vPoints[i], &local, &m_matBolt);
    }
    // The last pass and the lengthwise swing have moved this point, so it is put back on the
    // start.
    m_vPoints[0] = vStart;
}

void CQelInstanceLightningSystem::UpdateVertices()
{
    if (m_pResourceLightning == nullptr)
        return;
    const SQelLightningSystem& block = m_pResourceLightning->m_EmitterStandard;
    CalculatePoints(m_vStartPoint, m_vEndPoint, block.fAmplitude, block.fRough);
    const float L = QelEffectLength(rwV3dSub(m_vEndPoint, m_vStartPoint));
    const RwV3d R = m_matBolt.right;
    for (int i = 0; i < kPointCount; ++i) {
        // The tenths of the point count, not of its spans: the bolt ends short of its widest taper.
        const float d = static_cast<float>(i) / static_cast<float>(kPointCount);
        const float e = d < 0.5f ? m_vSize.x : m_vSize.y;
        const float g = d < 0.5f ? d : 1.0f - d;
        // x and y are the relative widths at the two ends, widening towards 1 inwards; z scales
        // the result. With size (0.2, 0.4, 2) the offset is 0.4 at point 0, about 1.13 at point 5
        // and about 0.91 at point 10. It applies to each side, so the ribbon is twice as wide.
        const float w = m_vSize.z * (e + (1.0f - e) * g);
        RwIm3DVertex& left = m_vecVertex[static_cast<std::size_t>(2 * i)];
        RwIm3DVertex& rightVertex = m_vecVertex[static_cast<std::size_t>(2 * i + 1)];
        left.objVertex = rwV3dAdd(m_vPoints[i], rwV3dScale(R, w));
        rightVertex.objVertex = rwV3dSub(m_vPoints[i], rwV3dScale(R, w));
        left.u = 0.0f;
        rightVertex.u = 1.0f;
        // Scaled by length, so a longer bolt repeats the texture instead of stretching it.
        left.v = rightVertex.v = 3.0f * L * d;
    }
}

int CQelInstanceLightningSystem::Update(float fElapsedTime)
{
    CQelInstanceImVertexSystem::Update(fElapsedTime);
    if (m_pResourceLightning == nullptr)
        return 0;
    const CQelResourceLightningSystem& r = *m_pResourceLightning;
    m_fUpdateTimer += fElapsedTime;
    if (StepLifeCycle(fElapsedTime) == LIFE_WAITING)
        return 1;
    if (m_bActive) {
        UpdateLifeBlocks(fElapsedTime);
        // An interval of 0.1 with steps of 0.04 redraws on the third step, at 0.12, and the excess
        // is dropped. An interval of zero or less redraws every step.
        if (m_fUpdateTimer > r.m_EmitterStandard.fUpdateTime || r.m_EmitterStandard.fUpdateTime <= 0.0f) {
            UpdateVertices();
            m_fUpdateTimer = 0.0f;
        }
    }
    return m_bPlaying ? m_bActive : WindDown(fElapsedTime);
}

// Needs a record; Update has tested for one before WindDown leads here. The mode bits combine: 1
// fades, 2 shrinks and 4 draws the start towards the end.
int CQelInstanceLightningSystem::UpdateFinish(float fElapsedTime)
{
    const CQelResourceLightningSystem& r = *m_pResourceLightning;
    const SQelFinishBlock& finish = r.m_EmitterPrtFinish;
    const float T = finish.fFinishTime;
    // Departure [finish-of-no-time]: a finish block of no time (or a negative
    // one) is over at once, where its steps would divide by it.
    if (!(T > 0.0f))
        return 0;
    if (finish.uiFinishMode & 1)
        UpdateFinishAlpha(r.m_EmitterStandard.color.alpha, fElapsedTime, T);
    if (finish.uiFinishMode & 2) {
        // Taken from the record's size, not the current one, so the steps stay even: a size of 4
        // over 2 s loses 1 in each 0.5 s.
        m_vSize = rwV3dSub(m_vSize, rwV3dScale(r.m_EmitterStandard.vSize, fElapsedTime / T));
        UpdateVertices();
    }
    if (finish.uiFinishMode & 4) {
        // Measured from the original start; from the moving one the span would shrink and the
        // travel slow down. The new start shows at the next rebuild.
        const RwV3d V = rwV3dSub(m_vEndPoint, m_vInitStartPoint);
        m_vStartPoint = rwV3dAdd(m_vStartPoint, rwV3dScale(V, fElapsedTime / T));
    }
    m_fFinishTimer += fElapsedTime;
    return m_fFinishTimer < T ? 1 : 0;
}

int CQelInstanceLightningSystem::Render()
{
    if (!m_bActive || !m_bVisible || m_pResourceLightning == nullptr)
        return 1;
    BeginRenderState(m_pResourceLightning);
    // RwIm3DEnd pairs only with a transform that succeeded, while EndRenderState must run either
    // way.
    if (RwIm3DTransform(m_vecVertex.data(), static_cast<uint32_t>(m_vecVertex.size()), &m_matWorld,
                        rwIM3D_VERTEXXYZ | rwIM3D_VERTEXRGBA | rwIM3D_VERTEXUV) != nullptr) {
        RwIm3DRenderPrimitive(rwPRIMTYPETRISTRIP);
        RwIm3DEnd();
    }
    EndRenderState(m_pResourceLightning);
    return 1;
}
