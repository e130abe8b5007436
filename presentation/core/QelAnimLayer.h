// CQelAnimChannel and CQelAnimLayer: the player of one skinned model's
// animations. Two channels, each a private copy of the model's hierarchy with
// its own clock, write into the model's hierarchy: the current one alone, or
// a blend of both while a cross-fade runs. The current channel's clock fires
// the animation's timed events and, once, the end of a non-looping one.
#pragma once

#include <cstdint>

struct RpHAnimHierarchy;
struct SInstanceAnimData;
class CQelCallbackVPParam1;

// 0: both channels advance while blending; 1: the poses hold while the weight moves.
enum EBlendType : std::int32_t {
    BLEND_MIX = 0,
    BLEND_TWEEN = 1,
};

class CQelAnimChannel
{
public:
    virtual ~CQelAnimChannel() = default;

    // A copy of the base's structure, playing the base's current animation; 0 when the base has none.
    int Create(RpHAnimHierarchy* pBase);
    int Update(float fElapsed);
    void Destroy();

    RpHAnimHierarchy* GetHierarchy() const;
    SInstanceAnimData* GetAnimData() const;
    void SetAnimData(SInstanceAnimData* pData);

    // The channel's clock: time, the animation's duration, and setting the time (clamped by the clock's own rules).
    float GetTime() const;
    float GetDuration() const;
    void SetTime(float fTime);
    // An animation starts at a fraction of its duration.
    void Start(SInstanceAnimData* pData, float fStartTime, int bLoop);

    int m_bLoop = 0;
    int m_bEnd = 0;

private:
    friend class CQelAnimLayer;
    RpHAnimHierarchy* m_pHierarchy = nullptr;
    SInstanceAnimData* m_pAnimData = nullptr;
};

class CQelAnimLayer
{
public:
    struct SBlend {
        float fWeight = 0.0f;
        float fTargetWeight = 1.0f;
        float fBlendTime = 0.1f;
        EBlendType eType = BLEND_TWEEN;
    };

    CQelAnimLayer() = default;
    CQelAnimLayer(const CQelAnimLayer&) = delete;
    CQelAnimLayer& operator=(const CQelAnimLayer&) = delete;
    virtual ~CQelAnimLayer() { Destroy(); }

    int Create(RpHAnimHierarchy* pBaseHierarchy);
    void Destroy();
    int Update(float fElapsed);

    int SetAllAnimation(SInstanceAnimData* pData, float fStartTime, int bLoop);
    int SetAnimation(SInstanceAnimData* pData, float fStartTime, int bLoop, int bBlend);
    int SetBlend(EBlendType eType, float fStartWeight, float fBlendTime);

    float GetCurrentAnimTime() const { return m_Channel[0].GetTime(); }
    float GetDurationAnimTime() const { return m_Channel[0].GetDuration(); }
    void SetCurrentAnimTime(float fTime);
    int GetCurrentAnimEnd() const { return m_Channel[0].m_bEnd; }
    // Fires at once what the current animation still holds ahead, but effects and sounds.
    void OnAfterAnimEventRun();

    // Takes the callback; it receives each fired event record.
    void SetCallBack(CQelCallbackVPParam1* pCallBack);
    int IsBlending() const { return m_bBlending; }
    const SBlend& GetRunningBlend() const { return m_sBlend; }
    SInstanceAnimData* GetCurrentAnimData() const { return m_Channel[0].GetAnimData(); }
    // Asks for the poses the next Update reads and writes, so that a crowd's layers, no longer cached a frame
    // later, wait on memory once rather than once per interpolator.
    void Prefetch() const;
    // The steps before it, a figure apart, each reading only what the step before asked for: the
    // hierarchies, then the interpolators' heads; Prefetch then finds the poses' addresses cached.
    void PrefetchHierarchies() const;
    void PrefetchInterpolatorHeads() const;

private:
    void CopyToBase(CQelAnimChannel& channel);
    // Fires the current animation's events in (t0, t1].
    void FireEvents(float fFrom, float fTo);

    RpHAnimHierarchy* m_pBaseHierarchy = nullptr;
    CQelAnimChannel m_Channel[2];
    SBlend m_sBlend;
    SBlend m_sConfigBlend;
    int m_bBlending = 0;
    CQelCallbackVPParam1* m_pCallBack = nullptr;
};
