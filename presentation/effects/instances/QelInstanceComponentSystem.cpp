// The parts of a system's life every kind shares: placement by the record's
// local matrix, the ground snap, the texture sequence and the rules by which
// colours, sizes and rotations run. A system without a record, such as a
// weapon trace, is placed by its world and attach matrices alone.
#include "presentation/effects/instances/QelInstanceComponentSystem.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "core/RwsDebugStream.h"
#include "engine/RwMatrixOps.h"
#include "engine/types/RwMatrixRules.h"
#include "presentation/core/QelPLAttach.h"
#include "presentation/core/QelPLResourceManager.h"
#include "presentation/core/QelPLSceneManager.h"
#include "presentation/core/QelPLSceneManagerFactory.h"
#include "presentation/core/QelPrefetch.h"
#include "presentation/effects/QelEffectSystemControl.h"
#include "presentation/effects/records/QelResourceComponentSystem.h"

namespace qel_component_detail {

// t is not clamped: a value outside 0 to 1 runs on past the ends.
float Lerp(float from, float to, float t)
{
    return from + (to - from) * t;
}

// One factor serves all three components, so they move together: a value of 10 with a bias of 4
// and r = -0.5 gives 8.
RwV3d Biased(const RwV3d& value, const RwV3d& bias, float r)
{
    return RwV3d{value.x + bias.x * r, value.y + bias.y * r, value.z + bias.z * r};
}

RwRGBAReal Biased(const RwRGBAReal& value, const RwRGBAReal& bias, float r)
{
    return RwRGBAReal{value.red + bias.red * r, value.green + bias.green * r, value.blue + bias.blue * r,
                      value.alpha + bias.alpha * r};
}

// A channel clamped to a byte: a colour a little past white stays white.
// Departure [particle-colour-clamped]: clamped, not kept modulo 256, so it never wraps to black.
unsigned char Channel(float value)
{
    return static_cast<unsigned char>(std::clamp(value, 0.0f, 255.0f));
}

// Clamps after interpolating, so an end that its bias pushed past 255 still shapes the run: from
// 300 to 100 at t = 0.25 gives 250, where clamping the ends first would give 216.
RwRGBA ToColor(const RwRGBAReal& from, const RwRGBAReal& to, float t)
{
    return RwRGBA{Channel(Lerp(from.red, to.red, t)), Channel(Lerp(from.green, to.green, t)),
                  Channel(Lerp(from.blue, to.blue, t)), Channel(Lerp(from.alpha, to.alpha, t))};
}

RwV3d ToVector(const RwV3d& from, const RwV3d& to, float t)
{
    return RwV3d{Lerp(from.x, to.x, t), Lerp(from.y, to.y, t), Lerp(from.z, to.z, t)};
}

// The segment of a key list that holds t: its two ends (values with their biases) and where t lies in it.
template <class Value, class Key, class Get>
void Segment(const std::vector<Key>& keys, float t, const Value& start, const Value& end, Get get, Value& from,
             Value& to, float& at)
{
    // The search expects keys in ascending time, with the block's start standing at 0 and its end
    // at 1. With keys at 0.25 and 0.5, t = 0.1 lies 0.4 of the way from the start to the first
    // key, t = 0.375 halfway between the keys, and t = 0.75 halfway from the last key to the end.
    float t0 = 0.0f, t1 = 1.0f;
    from = start;
    to = end;
    std::size_t i = 0;
    // A key whose time equals t counts as passed, so it becomes the segment's beginning and its
    // value holds exactly at that moment.
    while (i < keys.size() && !(keys[i].time > t))
        ++i;
    if (i < keys.size()) {
        if (i > 0) {
            from = get(keys[i - 1]);
            t0 = keys[i - 1].time;
        }
        to = get(keys[i]);
        t1 = keys[i].time;
    } else if (!keys.empty()) {
        from = get(keys.back());
        t0 = keys.back().time;
    }
    // Keys of one time leave no span to cross: the later value holds.
    at = t1 > t0 ? (t - t0) / (t1 - t0) : 1.0f;
}

// A 3-D value along a key list, each key and end taken with its bias.
RwV3d MultiVector(const std::vector<SQelMultiVectorKey>& keys, int nSeed, float t, const RwV3d& start,
                  const RwV3d& startBias, const RwV3d& end, const RwV3d& endBias)
{
    // Drawn once from the seed and used for both ends and every key, so the whole curve shifts as
    // one and does not jitter between frames.
    const float r = CQelInstanceComponentSystem::RandomFactor(nSeed);
    RwV3d from, to;
    float at = 0.0f;
    Segment(
        keys, t, Biased(start, startBias, r), Biased(end, endBias, r),
        [r](const SQelMultiVectorKey& key) { return Biased(key.midValue, key.midValueBias, r); }, from, to, at);
    return ToVector(from, to, at);
}

} // namespace qel_component_detail

using namespace qel_component_detail;

// Sets a blank state without releasing anything: the texture pointers are simply dropped, so an
// instance that holds textures must go through Delete first. Derived classes call this from their
// own Init before setting their fields.
void CQelInstanceComponentSystem::Init()
{
    m_fElapsedTime = 0.0f;
    m_bActive = 0;
    m_bWaitStart = 1;
    m_bPlaying = 0;
    m_bFinishing = 0;
    m_bVisible = 1;
    m_bGroundSnapped = 0;
    rwMatrixSetIdentity(&m_matWorld);
    rwMatrixSetIdentity(&m_matScale);
    rwMatrixSetIdentity(&m_matRender);
    rwMatrixSetIdentity(&m_matAttach);
    m_bAttachMatrix = 0;
    m_fMultiTextureTime = 0.0f;
    m_ppMultiTexture.clear();
    // -1 means that the sequence's first delay has not yet passed; UpdateMultiTexture moves it to
    // 0.
    m_nMultiTextureIndex = -1;
    m_pResource = nullptr;
    m_pFrameData = nullptr;
    m_nFrameBytes = 0;
    m_pAttachParent = nullptr;
    m_fScale = 1.0f;
    m_fFinishAlphaCarry = 0.0f;
    m_pTexture = nullptr;
    m_pCurrentTexture = nullptr;
    m_nRandomSeed = 0;
    m_pEndLinkSystem = nullptr;
    m_vFinishSize = RwV3d{1.0f, 1.0f, 1.0f};
    m_BoundingSphere = RwSphere{{0.0f, 0.0f, 0.0f}, 0.0f};
    m_nMemoryUseSize = 0;
}

// Gives back the textures. m_pCurrentTexture only points at one of them, so it is cleared and not
// unloaded. Because the pointer and the list are emptied, a second call unloads nothing twice.
void CQelInstanceComponentSystem::Delete()
{
    m_pCurrentTexture = nullptr;
    CQelPLResourceManager* pResources = CQelPLResourceManager::GetInstance();
    if (m_pTexture != nullptr) {
        pResources->UnLoadTexture(m_pTexture);
        m_pTexture = nullptr;
    }
    for (RwTexture* pTexture : m_ppMultiTexture)
        pResources->UnLoadTexture(pTexture);
    // Swapping with an empty vector frees the storage as well, where clear would keep the
    // capacity.
    std::vector<RwTexture*>().swap(m_ppMultiTexture);
}

// Binds the instance to its record, which may be null. m_pResource has to be set before
// SetWorldMatrix, which reads the record's local matrix. That call is virtual, so a derived
// override runs here before the derived Create has set up its own members.
int CQelInstanceComponentSystem::Create(CQelInstanceEffect* pEffect, CQelResourceComponentSystem* pResource,
                                        const RwMatrix& matWorld)
{
    (void)pEffect;
    m_pResource = pResource;
    // Cleared here because Init leaves this pointer alone, so no path of an earlier use remains. A
    // spiral record gets no spline path even when its path flag is set.
    m_pSplinePath = nullptr;
    if (pResource != nullptr && pResource->m_uiPathFlag == kQelEffectPathFlag &&
        !(pResource->m_uiDataFlags & kQelEffectFlagSpiral))
        m_pSplinePath = CQelEffectSystemControl::GetInstance()->FindSplinePath(pResource->m_SplinePathAction->strName);
    if (pResource != nullptr && (pResource->m_uiDataFlags & kQelEffectFlagMultiTexture))
        CreateMultiTextures(pResource->m_MultiTexture);
    // The seed stays fixed for the instance's life. RandomFactor turns it into the same factor at
    // each call, so biased values need not be stored.
    m_nRandomSeed = std::rand();
    SetWorldMatrix(matWorld);
    return 1;
}

int CQelInstanceComponentSystem::Finish()
{
    Stop();
    m_bFinishing = 1;
    return 0;
}

// Drops the system onto the ground once after each placement, and does nothing for a system
// without a record or without the snap option. The position comes from the attach parent when
// there is one.
int CQelInstanceComponentSystem::Update(float fElapsedTime)
{
    (void)fElapsedTime;
    if (m_pResource == nullptr || !m_pResource->m_bGroundSnap || m_bGroundSnapped)
        return 1;
    RwV3d vPos = m_pAttachParent != nullptr ? m_pAttachParent->GetMatrix().pos : m_matWorld.pos;
    float fHeight = 0.0f;
    CQelPLSceneManager* pScene = CQelPLSceneManagerFactory::GetInstance();
    if (pScene != nullptr && pScene->GetWorldHeight(&vPos, fHeight, nullptr, 1000.0f)) {
        // A ground height of 12 and an offset of 0.5 place the system at y = 12.5.
        vPos.y = fHeight + m_pResource->m_fGroundOffset;
        m_matWorld.pos = vPos;
        SetWorldMatrix(m_matWorld);
    }
    // Must follow SetWorldMatrix, which clears this flag for snapping records; set earlier, it
    // would be lost and the height looked up at every step. It is set even when no height was
    // found, so the next try waits for another placement.
    m_bGroundSnapped = 1;
    return 1;
}

void CQelInstanceComponentSystem::Prefetch() const
{
    // The base class cannot tell the size of the derived object, so it asks for as many bytes as
    // the largest kind has.
    QelPrefetchBytes(this, CQelEffectSystemControl::GetInstance()->GetLargestSystemSize());
    QelPrefetchBytes(m_pFrameData, m_nFrameBytes);
}

// Advances the clock and moves the system from waiting to playing to stopped. It reads m_pResource
// unchecked, so callers must make sure there is a record first.
CQelInstanceComponentSystem::ELifeStep CQelInstanceComponentSystem::StepLifeCycle(float fElapsedTime)
{
    m_fElapsedTime += fElapsedTime;
    ELifeStep step = LIFE_RUNNING;
    if (m_bWaitStart) {
        // The start time must be passed, not just reached: with a start time of 2 and steps of
        // 0.5, the fifth step starts the system.
        if (!(m_fElapsedTime > m_pResource->m_fStartTime))
            return LIFE_WAITING;
        m_bActive = m_bPlaying = 1;
        m_bWaitStart = 0;
        // From here the clock counts the life and no longer the wait, and this step is its first
        // share.
        m_fElapsedTime = fElapsedTime;
        step = LIFE_STARTED;
    }
    // Stop is virtual, so a kind can note the moment, as the beam does. A step as long as the life
    // starts and stops the system in one call.
    if (m_bPlaying && !m_pResource->m_bEternity && m_fElapsedTime >= m_pResource->m_fLifeTime)
        Stop();
    return step;
}

// Rebuilds m_matRender from its parts. In RenderWare's order the left matrix applies first: scale,
// then the record's local matrix, world and attach. Whatever changes one of those parts has to
// call this again before the render matrix shows it.
void CQelInstanceComponentSystem::SetWorldMatrix(const RwMatrix& matWorld)
{
    m_matWorld = matWorld;
    RwMatrix matPlaced = m_matWorld;
    if (m_bAttachMatrix)
        RwMatrixMultiply(&matPlaced, &m_matWorld, &m_matAttach);
    if (m_pResource != nullptr) {
        RwMatrixMultiply(&m_matRender, &m_pResource->m_matLocal, &matPlaced);
        // A new placement makes the old ground height stale, so the next Update looks it up again.
        if (m_pResource->m_bGroundSnap)
            m_bGroundSnapped = 0;
    } else {
        m_matRender = matPlaced;
    }
    // Scaling never moves the system.
    const RwV3d vPos = m_matRender.pos;
    m_matRender.pos = RwV3d{0.0f, 0.0f, 0.0f};
    RwMatrix matRotate = m_matRender;
    RwMatrixMultiply(&m_matRender, &m_matScale, &matRotate);
    m_matRender.pos = vPos;
}

// The attach matrix stays in force for later placements too, until Init clears the flag.
void CQelInstanceComponentSystem::SetAttachMatrix(const RwMatrix& matAttach)
{
    m_matAttach = matAttach;
    m_bAttachMatrix = 1;
    SetWorldMatrix(m_matWorld);
}

// A record radius of 0, or no record, gives a radius of 5. The sphere is a member rewritten at
// each call, so a caller must copy it to keep it.
RwSphere* CQelInstanceComponentSystem::GetBoundingSphere()
{
    m_BoundingSphere.center = m_matRender.pos;
    const float fRadius = m_pResource != nullptr ? m_pResource->m_fBoundingSphereRadius : 0.0f;
    m_BoundingSphere.radius = fRadius != 0.0f ? fRadius : 5.0f;
    return &m_BoundingSphere;
}

// Returns the amount to take off, not the new alpha. byAlpha is the alpha the fade began from;
// passing the shrinking one would make each drop smaller and stretch the fade.
unsigned char CQelInstanceComponentSystem::UpdateFinishAlpha(unsigned char byAlpha, float fElapsedTime,
                                                             float fFinishTime)
{
    if (byAlpha == 0)
        return 0;
    // Departure [finish-fade-keeps-its-time]: the drop is the alpha's share of this step of the finish time, with
    // the fraction carried to the next step, so the fade ends when the finish time does; the design's drop divides
    // the alpha by 255 first and so takes one step of 1 a frame, a fade as long as 255 frames whatever its time.
    // A fade over no time ends at once.
    if (!(fFinishTime > 0.0f))
        return byAlpha;
    // With an alpha of 100, a finish time of 2 and steps of 0.0125, each step adds 0.625: the
    // first returns 0, and the second reaches 1.25, returns 1 and carries 0.25.
    m_fFinishAlphaCarry += static_cast<float>(byAlpha) * fElapsedTime / fFinishTime;
    const int nStep = std::min(static_cast<int>(m_fFinishAlphaCarry), static_cast<int>(byAlpha));
    m_fFinishAlphaCarry -= static_cast<float>(nStep);
    return static_cast<unsigned char>(std::max(nStep, 0));
}

// Shrinks a scale that Init sets to 1 on each axis: a vSize of 1, a step of 0.5 and a finish time
// of 2 leave 0.75. fFinishTime is a divisor and must not be zero.
RwV3d CQelInstanceComponentSystem::UpdateFinishSize(const RwV3d& vSize, float fElapsedTime, float fFinishTime)
{
    m_vFinishSize = rwV3dSub(m_vFinishSize, rwV3dScale(vSize, fElapsedTime / fFinishTime));
    // Once an axis reaches zero the last positive scale stays in the matrix, which keeps it from
    // collapsing or mirroring. The returned size still goes on falling, so the caller can see the
    // end.
    if (m_vFinishSize.x > 0.0f && m_vFinishSize.y > 0.0f && m_vFinishSize.z > 0.0f) {
        RwMatrixScale(&m_matScale, &m_vFinishSize, CombineReplace);
        SetWorldMatrix(m_matWorld);
    }
    return m_vFinishSize;
}

RwTexture* CQelInstanceComponentSystem::CreateTexture(const char* pName)
{
    return pName != nullptr && pName[0] != '\0' ? CQelEffectSystemControl::GetInstance()->FindTexture(pName) : nullptr;
}

void CQelInstanceComponentSystem::CreateMultiTextures(const SQelEffectMultiTextures& multiTextures)
{
    if (multiTextures.list.empty()) {
        RWS_ASSERT(false, "pEmitterMultiTextures->numTextures Failed");
        return;
    }
    // One slot for each entry, even when a name yields no texture, keeps the indices in step with
    // the record's list; UpdateMultiTexture relies on that.
    m_ppMultiTexture.assign(multiTextures.list.size(), nullptr);
    for (std::size_t i = 0; i < multiTextures.list.size(); ++i)
        m_ppMultiTexture[i] = CreateTexture(multiTextures.list[i].strTexture.c_str());
}

int CQelInstanceComponentSystem::UpdateMultiTexture(float fElapsedTime)
{
    if (m_pResource == nullptr || m_ppMultiTexture.empty())
        return 0;
    const SQelEffectMultiTextures& sequence = m_pResource->m_MultiTexture;
    if (sequence.list.size() != m_ppMultiTexture.size())
        return 0;
    m_fMultiTextureTime += fElapsedTime;
    if (m_nMultiTextureIndex < 0) {
        if (m_fMultiTextureTime < sequence.fFirstDelay)
            return 0;
        // Keeps the time beyond the delay: a delay of 1 and three steps of 0.4 leave 0.2 already
        // counted for the first texture.
        m_fMultiTextureTime -= sequence.fFirstDelay;
        m_nMultiTextureIndex = 0;
    }
    const SQelMultiTextureEntry& entry = sequence.list[static_cast<std::size_t>(m_nMultiTextureIndex)];
    const float fLasts = entry.fTime + entry.fTimeBias * RandomFactor(m_nRandomSeed);
    // Moves on by at most one texture a call, leaving any further excess for the next. At the end
    // a looping sequence returns to 0 and another stays on its last texture, where the timer just
    // runs on.
    if (m_fMultiTextureTime > fLasts) {
        const int nLast = static_cast<int>(m_ppMultiTexture.size()) - 1;
        const int nNext = m_nMultiTextureIndex < nLast ? m_nMultiTextureIndex + 1 : (sequence.bLoop ? 0 : nLast);
        if (nNext != m_nMultiTextureIndex) {
            m_nMultiTextureIndex = nNext;
            m_fMultiTextureTime -= fLasts;
        }
    }
    RwTexture* pTexture = m_ppMultiTexture[static_cast<std::size_t>(m_nMultiTextureIndex)];
    if (pTexture == m_pCurrentTexture)
        return 0;
    m_pCurrentTexture = pTexture;
    return 1;
}

// A pure function of the seed: the unsigned product wraps modulo 2^32, and dividing by 2^32 and
// stretching gives the factor. Seed 0 gives about -0.577.
float CQelInstanceComponentSystem::RandomFactor(int nSeed)
{
    const std::uint32_t u = static_cast<std::uint32_t>(nSeed) * 196314165u + 907633515u;
    return 2.0f * static_cast<float>(static_cast<double>(u) / 4294967296.0) - 1.0f;
}

void CQelInstanceComponentSystem::RebuildColor(RwRGBA& color, int nSeed, float t, const SQelEffectColor& block)
{
    const float r = RandomFactor(nSeed);
    color = ToColor(Biased(block.prtStartCol, block.prtStartColBias, r),
                    Biased(block.prtEndCol, block.prtEndColBias, r), t);
}

void CQelInstanceComponentSystem::RebuildSize(RwV3d& size, int nSeed, float t, const SQelPrtStdEmitterPrtSize& block)
{
    const float r = RandomFactor(nSeed);
    size = ToVector(Biased(block.prtStartSize, block.prtStartSizeBias, r),
                    Biased(block.prtEndSize, block.prtEndSizeBias, r), t);
}

void CQelInstanceComponentSystem::RebuildRotate(RwV3d& rotate, int nSeed, float t,
                                                const SQelPrtStdEmitterPrtRotate& block)
{
    const float r = RandomFactor(nSeed);
    rotate = ToVector(Biased(block.prtStartRotate, block.prtStartRotateBias, r),
                      Biased(block.prtEndRotate, block.prtEndRotateBias, r), t);
}

// Without keys this is the plain run between the block's two ends; with keys those ends become the
// outer ends of the key list.
void CQelInstanceComponentSystem::RebuildMultiColor(RwRGBA& color, int nSeed, float t, const SQelEffectColor& block,
                                                    const SQelEffectMultiColor& keys)
{
    if (keys.list.empty()) {
        RebuildColor(color, nSeed, t, block);
        return;
    }
    const float r = RandomFactor(nSeed);
    RwRGBAReal from, to;
    float at = 0.0f;
    Segment(
        keys.list, t, Biased(block.prtStartCol, block.prtStartColBias, r),
        Biased(block.prtEndCol, block.prtEndColBias, r),
        [r](const SQelMultiColorKey& key) { return Biased(key.midCol, key.midColBias, r); }, from, to, at);
    color = ToColor(from, to, at);
}

void CQelInstanceComponentSystem::RebuildMultiSize(RwV3d& size, int nSeed, float t,
                                                   const SQelPrtStdEmitterPrtSize& block,
                                                   const SQelAdvMultiSizeEmitter& keys)
{
    if (keys.list.empty())
        RebuildSize(size, nSeed, t, block);
    else
        size = MultiVector(keys.list, nSeed, t, block.prtStartSize, block.prtStartSizeBias, block.prtEndSize,
                           block.prtEndSizeBias);
}

void CQelInstanceComponentSystem::RebuildMultiRotate(RwV3d& rotate, int nSeed, float t,
                                                     const SQelPrtStdEmitterPrtRotate& block,
                                                     const SQelAdvMultiRotateEmitter& keys)
{
    if (keys.list.empty())
        RebuildRotate(rotate, nSeed, t, block);
    else
        rotate = MultiVector(keys.list, nSeed, t, block.prtStartRotate, block.prtStartRotateBias, block.prtEndRotate,
                             block.prtEndRotateBias);
}
