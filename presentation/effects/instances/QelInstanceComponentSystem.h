// CQelInstanceComponentSystem: one part of a playing effect (particles, a
// mesh, a trace...). The effect places, scales, shows and drives it; each
// kind draws itself. Instances live in the pools of CQelEffectSystemFreeList.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/types/RwMatrix.h"
#include "engine/types/RwRGBA.h"
#include "engine/types/RwSphere.h"
#include "engine/types/RwV3d.h"
#include "presentation/effects/records/QelResourceEffectBlocks.h"

struct RwTexture;
class CQelEffectSplinePath;
class CQelInstanceEffect;
class CQelPLAttach;
class CQelResourceComponentSystem;
struct SQelEffectMultiTextures;

class CQelInstanceComponentSystem
{
public:
    CQelInstanceComponentSystem() { Init(); }
    virtual ~CQelInstanceComponentSystem() = default;
    CQelInstanceComponentSystem(const CQelInstanceComponentSystem&) = delete;
    CQelInstanceComponentSystem& operator=(const CQelInstanceComponentSystem&) = delete;

    virtual void Init();
    // Back to the state of a new instance, so that a failed one can return to its pool.
    virtual void Reset() = 0;
    virtual void Delete();
    virtual int Create(CQelInstanceEffect* pEffect, CQelResourceComponentSystem* pResource, const RwMatrix& matWorld);
    virtual int Finish();
    virtual void Stop() { m_bPlaying = 0; }
    // Zero once the system has wound down.
    virtual int Update(float fElapsedTime);
    // Asks for the memory the next Update reads, so that an effect's parts arrive together rather than one after
    // another. The part's first line must be in or on its way; a kind that names none of its own lines is asked for
    // whole.
    virtual void Prefetch() const;
    // The same for the next Render; a kind that says nothing is asked for what its Update reads.
    virtual void PrefetchDraw() const { Prefetch(); }
    // The bytes from a part's start that hold what a walk needs before it asks the part itself: its kind, its
    // clock and flags, its record and its frame data.
    static constexpr std::size_t kHeadBytes = 64;
    // Its lines, two at most: a part need not start a line.
    void PrefetchHead() const
    {
        __builtin_prefetch(this);
        __builtin_prefetch(reinterpret_cast<const char*>(this) + (kHeadBytes - 1));
    }
    virtual int Render() = 0;
    virtual void SetWorldMatrix(const RwMatrix& matWorld);
    virtual void SetAttachMatrix(const RwMatrix& matAttach);
    virtual void SetAlpha(unsigned char byValue) { (void)byValue; }
    virtual void SetScale(float fScale) { m_fScale = fScale; }
    virtual float GetScale() const { return m_fScale; }
    virtual void SetVisible(int bVisible) { m_bVisible = bVisible; }
    virtual RwSphere* GetBoundingSphere();
    virtual int GetMemoryUseSize() const { return m_nMemoryUseSize; }
    virtual int UpdateFinish(float fElapsedTime)
    {
        (void)fElapsedTime;
        return 0;
    }
    // How far an 8-bit alpha drops in one step of a fade from byAlpha lasting fFinishTime. The fractions carry
    // over, so that the fade reaches 0 at its end at any frame rate.
    virtual unsigned char UpdateFinishAlpha(unsigned char byAlpha, float fElapsedTime, float fFinishTime);
    virtual RwV3d UpdateFinishSize(const RwV3d& vSize, float fElapsedTime, float fFinishTime);

    // The life every drawn kind shares: the clock, the wait for the start time, the stop at the life's end.
    enum ELifeStep { LIFE_WAITING, LIFE_STARTED, LIFE_RUNNING };
    ELifeStep StepLifeCycle(float fElapsedTime);

    // A texture of the effect folders by name, or null for none.
    RwTexture* CreateTexture(const char* pName);
    void CreateMultiTextures(const SQelEffectMultiTextures& multiTextures);
    // True when the texture in use changed.
    int UpdateMultiTexture(float fElapsedTime);

    // The instance's one factor in [-1, 1) by which every bias of its record is applied.
    static float RandomFactor(int nSeed);
    // The colour, size or rotation at the life fraction t, between the block's ends or along its key list.
    static void RebuildColor(RwRGBA& color, int nSeed, float t, const SQelEffectColor& block);
    static void RebuildSize(RwV3d& size, int nSeed, float t, const SQelPrtStdEmitterPrtSize& block);
    static void RebuildRotate(RwV3d& rotate, int nSeed, float t, const SQelPrtStdEmitterPrtRotate& block);
    static void RebuildMultiColor(RwRGBA& color, int nSeed, float t, const SQelEffectColor& block,
                                  const SQelEffectMultiColor& keys);
    static void RebuildMultiSize(RwV3d& size, int nSeed, float t, const SQelPrtStdEmitterPrtSize& block,
                                 const SQelAdvMultiSizeEmitter& keys);
    static void RebuildMultiRotate(RwV3d& rotate, int nSeed, float t, const SQelPrtStdEmitterPrtRotate& block,
                                   const SQelAdvMultiRotateEmitter& keys);

    int IsActive() const { return m_bActive; }
    int IsPlaying() const { return m_bPlaying; }
    int IsFinishing() const { return m_bFinishing; }
    int IsVisible() const { return m_bVisible; }
    const RwMatrix& GetRenderMatrix() const { return m_matRender; }
    CQelResourceComponentSystem* GetResource() const { return m_pResource; }
    CQelPLAttach* GetAttachParent() const { return m_pAttachParent; }
    void SetAttachParent(CQelPLAttach* pParent) { m_pAttachParent = pParent; }

    float m_fElapsedTime = 0.0f;
    int m_bActive = 0;
    int m_bWaitStart = 1;
    int m_bPlaying = 0;
    int m_bFinishing = 0;
    int m_bVisible = 1;
    int m_bGroundSnapped = 0;
    int m_bAttachMatrix = 0;
    // With the clock and the flags: every step reads the record, and the record pointer then shares their line.
    CQelResourceComponentSystem* m_pResource = nullptr;
    // Memory of the part's own that every step and draw walk (a burst's streaks), in the same first line: the
    // walk asks for it as soon as that line is in, with no wait on a line further in.
    const void* m_pFrameData = nullptr;
    std::uint32_t m_nFrameBytes = 0;
    RwMatrix m_matWorld;
    RwMatrix m_matScale;
    RwMatrix m_matRender;
    RwMatrix m_matAttach;
    CQelPLAttach* m_pAttachParent = nullptr;
    const CQelEffectSplinePath* m_pSplinePath = nullptr;
    float m_fScale = 1.0f;
    RwTexture* m_pTexture = nullptr;
    RwTexture* m_pCurrentTexture = nullptr;
    float m_fMultiTextureTime = 0.0f;
    std::vector<RwTexture*> m_ppMultiTexture;
    int m_nMultiTextureIndex = -1;
    int m_nRandomSeed = 0;
    CQelInstanceComponentSystem* m_pEndLinkSystem = nullptr;
    RwV3d m_vFinishSize{1.0f, 1.0f, 1.0f};
    RwSphere m_BoundingSphere{{0.0f, 0.0f, 0.0f}, 0.0f};
    int m_nMemoryUseSize = 0;
    float m_fFinishAlphaCarry = 0.0f;
};
