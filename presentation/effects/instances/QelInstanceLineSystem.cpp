#include "presentation/effects/instances/QelInstanceLineSystem.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/RwCamera.h"
#include "engine/RwFrame.h"
#include "engine/RwIm3D.h"
#include "engine/RwMatrixOps.h"
#include "engine/RwRenderState.h"
#include "engine/RwVectorOps.h"
#include "engine/types/RwMatrixRules.h"
#include "presentation/core/QelPrefetch.h"
#include "presentation/core/QelPLGlobal.h"
#include "presentation/effects/QelEffectSystemControl.h"
#include "presentation/effects/QelEffectVector.h"
#include "presentation/effects/records/QelResourceLineSystem.h"

namespace qel_line_detail {

// Departure [effect-vertex-bound]: a record's line count is bounded by what the vertex pool draws, so a
// damaged record cannot ask for arrays of any size.
constexpr int kMaxLines = kQelEffectMaxVertices / 6;

float Unit()
{
    return static_cast<float>(std::rand()) / 2147483648.0f;
}

// Uniform in [-|o|, |o|].
float Spread(float o)
{
    const float a = std::fabs(o);
    return -a + 2.0f * a * Unit();
}

// The texture corners of a streak's six vertices.
constexpr float kCornerUV[6][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}};

// Four lanes of x, y, z and a zero: a streak's corner is written a whole vertex row at a time, not a float at a time.
using V4f = float __attribute__((vector_size(16)));
using V4i = int __attribute__((vector_size(16)));

[[gnu::always_inline]] inline V4f LoadV3(const RwV3d& v)
{
    return V4f{v.x, v.y, v.z, 0.0f};
}

[[gnu::always_inline]] inline V4f KeepXYZ(const V4f v)
{
    V4i bits;
    std::memcpy(&bits, &v, sizeof(bits));
    bits &= V4i{-1, -1, -1, 0};
    V4f kept;
    std::memcpy(&kept, &bits, sizeof(kept));
    return kept;
}

// The three floats at p and the fourth after them (which must be readable) dropped to zero.
[[gnu::always_inline]] inline V4f LoadV3Then(const RwV3d* p)
{
    V4f v;
    std::memcpy(&v, p, sizeof(v));
    return KeepXYZ(v);
}

// Lanes moved as integers: that move copies as it turns, where the float one needs a copy first.
template <int a, int b, int c, int d>
[[gnu::always_inline]] inline V4f Lanes(const V4f v)
{
    V4i bits;
    std::memcpy(&bits, &v, sizeof(bits));
    bits = __builtin_shufflevector(bits, bits, a, b, c, d);
    V4f moved;
    std::memcpy(&moved, &bits, sizeof(moved));
    return moved;
}

// x + y + z in that order.
[[gnu::always_inline]] inline float SumXYZ(const V4f v)
{
    return v[0] + Lanes<1, 1, 1, 1>(v)[0] + Lanes<2, 2, 2, 2>(v)[0];
}

// Lane for lane as rwV3dCross: each lane's two products and their difference are the same, taken one lane
// along and turned back. The fourth lanes' product cancels.
[[gnu::always_inline]] inline V4f Cross(const V4f a, const V4f b)
{
    const V4f t = a * Lanes<1, 2, 0, 3>(b) - Lanes<1, 2, 0, 3>(a) * b;
    return Lanes<1, 2, 0, 3>(t);
}

// 1.0f as bits: a u of 1 in the colour row (the normal's last two floats, the colour, u).
constexpr int kOne = 0x3F800000;

// Steps the streaks from p to pEnd, one contiguous stretch of the ring; returns how many expired. The record's
// fields come in as arguments: the streak stores could otherwise alias them and force a reload every streak.
template <bool kMoveLine, bool kShake>
int StepSpan(SLineSystemVertex* p, SLineSystemVertex* const pEnd, const float fElapsedTime, const float fLineLife,
             const float fShakeBias, const float fSpeedStep)
{
    int nExpired = 0;
    for (; p != pEnd; ++p) {
        SLineSystemVertex& streak = *p;
        streak.fLifeTime += fElapsedTime;
        if (streak.fLifeTime >= fLineLife) {
            // The oldest leads: only the head ever expires.
            ++nExpired;
            continue;
        }
        streak.uiDrawColor = streak.uiColor;
        streak.fDrawWidth = streak.sizeLine.x;
        // The streak is read once and written back once: a store followed by a load of the same bytes stalls.
        // Start, end and direction load as rows of four with the float after each.
        V4f vStartRow, vEndRow, vDirRow;
        std::memcpy(&vStartRow, &streak.vStartPoint, sizeof(V4f));
        std::memcpy(&vEndRow, &streak.vEndPoint, sizeof(V4f));
        std::memcpy(&vDirRow, &streak.vDir, sizeof(V4f));
        V4f vStart = KeepXYZ(vStartRow);
        const V4f vStep = KeepXYZ(vDirRow) * fSpeedStep;
        V4f vEnd = KeepXYZ(vEndRow) + vStep;
        if constexpr (kMoveLine) {
            // Lengths compare squared: the span's own length is never needed.
            const V4f vSpan = vEnd - vStart;
            const float fLength = streak.sizeLine.y;
            const V4f vSquares = vSpan * vSpan;
            if (fLength <= 0.0f || SumXYZ(vSquares) >= fLength * fLength)
                vStart = vStart + vStep;
        }
        if constexpr (kShake) {
            const float lo = std::min(fShakeBias, 0.0f), hi = std::max(fShakeBias, 0.0f);
            const float amount = fShakeBias != 0.0f ? lo + (hi - lo) * Unit() : 0.0f;
            const RwV3d jitter = QelEffectUnit(RwV3d{Spread(1.0f), Spread(1.0f), Spread(1.0f)});
            vEnd = vEnd + LoadV3(rwV3dScale(jitter, amount));
        }
        // The start's row spills its zero into the end's x, which the end's own store then writes.
        std::memcpy(&streak.vStartPoint, &vStart, sizeof(V4f));
        std::memcpy(&streak.vEndPoint, &vEnd, 2 * sizeof(float));
        streak.vEndPoint.z = vEnd[2];
    }
    return nExpired;
}

// Both stretches of the live ring, the head's first; returns how many expired.
template <bool kMoveLine, bool kShake>
int StepRing(SLineSystemVertex* const pHead, const int nFirst, SLineSystemVertex* const pRing, const int nSecond,
             const float fElapsedTime, const float fLineLife, const float fShakeBias, const float fSpeedStep)
{
    const int nExpired =
        StepSpan<kMoveLine, kShake>(pHead, pHead + nFirst, fElapsedTime, fLineLife, fShakeBias, fSpeedStep);
    return nExpired +
           StepSpan<kMoveLine, kShake>(pRing, pRing + nSecond, fElapsedTime, fLineLife, fShakeBias, fSpeedStep);
}

// The corners of the streaks from p to pEnd, one contiguous stretch of the ring, from pVertex on; returns the
// vertex after the last written.
template <bool kCameraAxis>
RwIm3DVertex* BuildSpan(const SLineSystemVertex* p, const SLineSystemVertex* const pEnd, const V4f vEye,
                        RwIm3DVertex* pVertex)
{
    for (; p != pEnd; ++p, pVertex += 6) {
        const SLineSystemVertex& streak = *p;
        const V4f vStart = LoadV3Then(&streak.vStartPoint), vEnd = LoadV3Then(&streak.vEndPoint);
        const V4f vSide = Cross(kCameraAxis ? vEye - vStart : vEnd - vEye, vEnd - vStart);
        const V4f vSquares = vSide * vSide;
        const float fSide = SumXYZ(vSquares);
        // Almost every streak has a side: its path runs straight on.
        const bool bSide = __builtin_expect(fSide > 0.0f, 1);
        const float fScale = bSide ? streak.fDrawWidth * 0.5f / std::sqrt(fSide) : 0.0f;
        // The fourth lane becomes the normal's first float, which stays zero whatever the scale.
        const V4f h = bSide ? KeepXYZ(vSide * Lanes<0, 0, 0, 0>(V4f{fScale})) : V4f{0.0f, 0.0f, 0.0f, 0.0f};
        const V4f vCorner[4] = {vStart + h, vEnd + h, vEnd - h, vStart - h};
        const V4i vTail = V4i{0, 0, static_cast<int>(streak.uiDrawColor), 0};
        const V4i vColorU[2] = {vTail, vTail | V4i{0, 0, 0, kOne}};
        // Position and the normal's first zero; the normal's rest, colour and u; then v.
        auto write = [&](int v, const V4f& vCorner, int u) {
            float* pOut = &pVertex[v].objVertex.x;
            std::memcpy(pOut, &vCorner, sizeof(V4f));
            std::memcpy(pOut + 4, &vColorU[u], sizeof(V4i));
            pOut[8] = kCornerUV[v][1];
        };
        write(0, vCorner[0], 0);
        write(1, vCorner[1], 1);
        write(2, vCorner[2], 1);
        write(3, vCorner[0], 0);
        write(4, vCorner[2], 1);
        write(5, vCorner[3], 0);
    }
    return pVertex;
}
} // namespace qel_line_detail

using namespace qel_line_detail;

void* CQelInstanceLineSystem::operator new(std::size_t size) noexcept
{
    return size > sizeof(CQelInstanceLineSystem) ? nullptr
                                                 : CQelEffectSystemControl::GetInstance()->Alloc(kQelEffectSystemLine);
}

void CQelInstanceLineSystem::operator delete(void* pObj)
{
    CQelEffectSystemControl::GetInstance()->Free(kQelEffectSystemLine, pObj);
}

void CQelInstanceLineSystem::Init()
{
    CQelInstanceImVertexSystem::Init();
    m_pResourceLineSystem = nullptr;
    m_nLiveHead = m_nLiveCount = 0;
    m_fEmitterTimer = 0.0f;
    m_nRotateSeed = 0;
}

void CQelInstanceLineSystem::Delete()
{
    std::vector<SLineSystemVertex>().swap(m_vecLine);
    m_pFrameData = nullptr;
    m_nFrameBytes = 0;
    m_nLiveHead = m_nLiveCount = 0;
    CQelInstanceImVertexSystem::Delete();
}

int CQelInstanceLineSystem::Create(CQelInstanceEffect* pEffect, CQelResourceComponentSystem* pResource,
                                   const RwMatrix& matWorld)
{
    if (pEffect == nullptr || pResource == nullptr)
        return 0;
    CQelInstanceImVertexSystem::Create(pEffect, pResource, matWorld);
    m_pResourceLineSystem = static_cast<CQelResourceLineSystem*>(pResource);
    const int nMax = std::clamp(m_pResourceLineSystem->m_EmitterStandard.nMaxLineCount, 0, kMaxLines);
    m_vecLine.assign(static_cast<std::size_t>(nMax), SLineSystemVertex{});
    // The whole ring is asked for at once: its lines then arrive together rather than one after another.
    m_pFrameData = m_vecLine.data();
    m_nFrameBytes = static_cast<std::uint32_t>(m_vecLine.size() * sizeof(SLineSystemVertex));
    m_nMemoryUseSize = static_cast<int>(sizeof(*this) + static_cast<std::size_t>(nMax) *
                                                            (6 * sizeof(RwIm3DVertex) + sizeof(SLineSystemVertex)));
    m_pTexture = CreateTexture(m_pResourceLineSystem->m_strTextureName.c_str());
    m_pCurrentTexture = m_pTexture;
    if (m_pResourceLineSystem->m_uiDataFlags & kQelEffectFlagColor) {
        const RwRGBAReal& c = m_pResourceLineSystem->m_EmitterPrtCol.prtStartCol;
        auto byte = [](float v) { return static_cast<unsigned char>(std::clamp(v, 0.0f, 255.0f)); };
        SetVertexColor(RwRGBA{byte(c.red), byte(c.green), byte(c.blue), byte(c.alpha)});
    }
    m_nRotateSeed = std::rand();
    return 1;
}

SLineSystemVertex& CQelInstanceLineSystem::LineAt(int k)
{
    return m_vecLine[static_cast<std::size_t>((m_nLiveHead + k) % static_cast<int>(m_vecLine.size()))];
}

const SLineSystemVertex* CQelInstanceLineSystem::GetLine(int k) const
{
    if (k < 0 || k >= m_nLiveCount)
        return nullptr;
    return &m_vecLine[static_cast<std::size_t>((m_nLiveHead + k) % static_cast<int>(m_vecLine.size()))];
}

void CQelInstanceLineSystem::Prefetch() const
{
    // Only the lines a step reads: the head, then the size, colour and ring fields from the size to the rotation
    // seed. The placement matrices between them are written when the effect moves and one is read by the draw.
    PrefetchHead();
    __builtin_prefetch(&m_vSize);
    __builtin_prefetch(&m_nRotateSeed);
    QelPrefetchBytes(m_pFrameData, m_nFrameBytes);
}

void CQelInstanceLineSystem::PrefetchDraw() const
{
    Prefetch();
    QelPrefetchBytes(&m_matRender, sizeof(m_matRender));
    __builtin_prefetch(&m_pCurrentTexture);
}

int CQelInstanceLineSystem::Update(float fElapsedTime)
{
    CQelInstanceImVertexSystem::Update(fElapsedTime);
    if (m_pResourceLineSystem == nullptr)
        return 0;
    const CQelResourceLineSystem& r = *m_pResourceLineSystem;
    if (StepLifeCycle(fElapsedTime) == LIFE_WAITING)
        return 1;
    if (m_bActive) {
        UpdateVertices(fElapsedTime);
        const float f = r.m_fLifeTime != 0.0f ? m_fElapsedTime / r.m_fLifeTime : 1.0f;
        if (r.m_uiDataFlags & kQelEffectFlagColor)
            UpdateColor(f);
        if (r.m_uiDataFlags & kQelEffectFlagSize)
            UpdateSize(f);
        if (r.m_uiDataFlags & kQelEffectFlagMultiTexture)
            UpdateMultiTexture(fElapsedTime);
        if (r.m_uiDataFlags & kQelEffectFlagRotate)
            UpdateRotate(f);
    }
    if ((m_bFinishing || !m_bPlaying) && m_nLiveCount == 0) {
        m_bActive = 0;
        return 0;
    }
    return m_bActive;
}

void CQelInstanceLineSystem::UpdateVertices(float fElapsedTime)
{
    const SQelLineSystem& line = m_pResourceLineSystem->m_EmitterStandard;
    m_fEmitterTimer += fElapsedTime;
    if (m_fEmitterTimer >= line.fEmitterGap && m_bPlaying && !m_bFinishing) {
        for (int i = 0; i < line.nEmitterCount; ++i)
            CreateLine();
        m_fEmitterTimer = 0.0f;
    }
    const float fLineLife = line.fLineLifeTime;
    const bool bMoveLine = line.bMoveLine != 0, bShake = line.bShake != 0;
    const float fShakeBias = line.fShakeBias;
    const float fSpeedStep = line.fVelocity * fElapsedTime;
    // The live streaks as at most two contiguous stretches: from the head to the ring's end, then from its start.
    SLineSystemVertex* pRing = m_vecLine.data();
    const int nSlots = static_cast<int>(m_vecLine.size());
    const int nFirst = std::min(m_nLiveCount, nSlots - m_nLiveHead);
    SLineSystemVertex* const pHead = pRing + m_nLiveHead;
    const int nSecond = m_nLiveCount - nFirst;
    // One loop for each follow and shake choice, chosen once a burst.
    constexpr decltype(&StepRing<false, false>) kStep[2][2] = {{StepRing<false, false>, StepRing<false, true>},
                                                               {StepRing<true, false>, StepRing<true, true>}};
    const int nExpired =
        kStep[bMoveLine][bShake](pHead, nFirst, pRing, nSecond, fElapsedTime, fLineLife, fShakeBias, fSpeedStep);
    if (nExpired != 0) {
        m_nLiveHead = (m_nLiveHead + nExpired) % nSlots;
        m_nLiveCount -= nExpired;
    }
}

int CQelInstanceLineSystem::BuildVertices(const RwV3d& vCamera, RwIm3DVertex* pVertex) const
{
    const SQelLineSystem& line = m_pResourceLineSystem->m_EmitterStandard;
    // The streak's side, across its span and the line of sight. The sight from either end gives the same side
    // (the span crossed with itself is nothing), and neither vector needs to be a unit first. A streak of no
    // length yet, or seen end-on, has no side: its quad has no area.
    const bool bCameraAxis = line.bCameraAxis != 0;
    const V4f vEye = bCameraAxis ? LoadV3(vCamera) : LoadV3(m_pResourceLineSystem->m_vPosition);
    // The live streaks as at most two contiguous stretches: from the head to the ring's end, then from its start.
    const SLineSystemVertex* pRing = m_vecLine.data();
    const int nSlots = static_cast<int>(m_vecLine.size());
    const int nLive = m_nLiveCount;
    const int nFirst = std::min(nLive, nSlots - m_nLiveHead);
    const SLineSystemVertex* pHead = pRing + m_nLiveHead;
    if (bCameraAxis)
        BuildSpan<true>(pRing, pRing + (nLive - nFirst), vEye, BuildSpan<true>(pHead, pHead + nFirst, vEye, pVertex));
    else
        BuildSpan<false>(pRing, pRing + (nLive - nFirst), vEye, BuildSpan<false>(pHead, pHead + nFirst, vEye, pVertex));
    return 6 * nLive;
}

void CQelInstanceLineSystem::CreateLine()
{
    const int nMax = static_cast<int>(m_vecLine.size());
    if (m_nLiveCount >= nMax)
        return;
    const CQelResourceLineSystem& r = *m_pResourceLineSystem;
    const SQelLineSystem& line = r.m_EmitterStandard;
    const float theta = 2.0f * 3.14159265358979f * Unit();
    RwV3d v{std::cos(theta), std::sin(theta), 0.0f};
    RwV3d vDir;
    if (r.m_uiDataFlags & kQelEffectFlagSphereEmit) {
        RwMatrix turn;
        RwMatrixRotate(&turn, &CQelPLGlobal::m_vYAxisV3, 360.0f * Unit(), CombineReplace);
        RwV3d turned;
        RwV3dTransformVector(&turned, &v, &turn);
        v = QelEffectUnit(turned);
        vDir = v;
        v = RwV3d{v.x * r.m_vEmitterSphereScale.x, v.y * r.m_vEmitterSphereScale.y, v.z * r.m_vEmitterSphereScale.z};
    } else {
        vDir = QelEffectUnit(RwV3d{v.x * line.fEmitterConeSpread, v.y * line.fEmitterConeSpread, -1.0f});
    }
    SLineSystemVertex& streak = m_vecLine[static_cast<std::size_t>((m_nLiveHead + m_nLiveCount) % nMax)];
    streak.vDir = vDir;
    streak.vStartPoint = streak.vEndPoint = rwV3dScale(v, line.fEmitterRaduis);
    if (line.fEmitterBias != 0.0f)
        streak.vStartPoint = rwV3dAdd(streak.vStartPoint, rwV3dScale(vDir, Spread(line.fEmitterBias)));
    streak.uiColor = QelImVertexColor(m_Color);
    streak.sizeLine = (r.m_uiDataFlags & kQelEffectFlagSize)
                          ? RwV2d{r.m_EmitterPrtSize.prtStartSize.x, r.m_EmitterPrtSize.prtStartSize.y}
                          : line.vLineSize;
    streak.fLifeTime = 0.0f;
    ++m_nLiveCount;
}

template <class Rule>
void CQelInstanceLineSystem::ForEachLiveLine(Rule rule)
{
    const float fLife = m_pResourceLineSystem->m_EmitterStandard.fLineLifeTime;
    for (int k = 0; k < m_nLiveCount; ++k) {
        SLineSystemVertex& streak = LineAt(k);
        rule(streak, fLife != 0.0f ? streak.fLifeTime / fLife : 1.0f);
    }
}

void CQelInstanceLineSystem::UpdateColor(float)
{
    const CQelResourceLineSystem& r = *m_pResourceLineSystem;
    ForEachLiveLine([&](SLineSystemVertex& streak, float d) {
        RwRGBA color = m_Color;
        if (r.m_uiDataFlags & kQelEffectFlagMultiColor)
            RebuildMultiColor(color, m_nRandomSeed, d, r.m_EmitterPrtCol, r.m_EmitterPrtMultiCol);
        else
            RebuildColor(color, m_nRandomSeed, d, r.m_EmitterPrtCol);
        streak.uiColor = QelImVertexColor(color);
    });
}

void CQelInstanceLineSystem::UpdateSize(float)
{
    const CQelResourceLineSystem& r = *m_pResourceLineSystem;
    ForEachLiveLine([&](SLineSystemVertex& streak, float d) {
        RwV3d size = m_vSize;
        if (r.m_uiDataFlags & kQelEffectFlagMultiSize)
            RebuildMultiSize(size, m_nRandomSeed, d, r.m_EmitterPrtSize, r.m_EmitterPrtMultiSize);
        else
            RebuildSize(size, m_nRandomSeed, d, r.m_EmitterPrtSize);
        streak.sizeLine = RwV2d{size.x, size.y};
    });
}

void CQelInstanceLineSystem::UpdateRotate(float fDeltaTime)
{
    const CQelResourceLineSystem& r = *m_pResourceLineSystem;
    RwV3d angles{0.0f, 0.0f, 0.0f};
    if (r.m_uiDataFlags & kQelEffectFlagMultiRotate)
        RebuildMultiRotate(angles, m_nRotateSeed, fDeltaTime, r.m_EmitterPrtRotate, r.m_EmitterPrtMultiRotate);
    else
        RebuildRotate(angles, m_nRotateSeed, fDeltaTime, r.m_EmitterPrtRotate);
    RwMatrixRotate(&m_matRotate, &CQelPLGlobal::m_vXAxisV3, angles.x, CombineReplace);
    RwMatrixRotate(&m_matRotate, &CQelPLGlobal::m_vYAxisV3, angles.y, CombinePostConcat);
    RwMatrixRotate(&m_matRotate, &CQelPLGlobal::m_vZAxisV3, angles.z, CombinePostConcat);
    SetWorldMatrix(m_matWorld);
}

int CQelInstanceLineSystem::Render()
{
    if (!m_bActive || !m_bVisible || m_pResourceLineSystem == nullptr || m_nLiveCount == 0)
        return 1;
    const bool bNoDepth = m_pResourceLineSystem->m_EmitterStandard.bZTest == 0;
    if (bNoDepth)
        RwRenderStateSet(rwRENDERSTATEZTESTENABLE, nullptr);
    // Every line system draws from one buffer, filled just before its draw: nothing is kept per system between frames.
    static std::vector<RwIm3DVertex> s_vecVertex(kQelEffectMaxVertices);
    const int nVertices = BuildVertices(CameraPosition(), s_vecVertex.data());
    BeginRenderState(m_pResourceLineSystem);
    if (RwIm3DTransform(s_vecVertex.data(), static_cast<uint32_t>(nVertices), &m_matRender,
                        rwIM3D_VERTEXXYZ | rwIM3D_VERTEXRGBA | rwIM3D_VERTEXUV) != nullptr) {
        RwIm3DRenderPrimitive(rwPRIMTYPETRILIST);
        RwIm3DEnd();
    }
    EndRenderState(m_pResourceLineSystem);
    if (bNoDepth)
        RwRenderStateSet(rwRENDERSTATEZTESTENABLE, reinterpret_cast<void*>(std::uintptr_t{1}));
    return 1;
}
