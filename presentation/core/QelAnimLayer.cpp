// CQelAnimLayer: the base hierarchy's interpolator receives the pose; the
// channels never touch the model's frames themselves.
#include "presentation/core/QelAnimLayer.h"

#include <algorithm>

#include "core/QelCallback.h"
#include "core/RwsDebugStream.h"
#include "engine/RpHAnim.h"
#include "presentation/core/QelInstanceAnimTable.h"
#include "presentation/core/QelPLResource.h"
#include "presentation/core/QelPrefetch.h"
#include "presentation/core/QelTypeAnimData.h"

namespace {

// The animation behind a table entry, or null when the entry is null or has no resource attached;
// callers treat that null as nothing to play.
RtAnimAnimation* animationOf(const SInstanceAnimData* pData)
{
    return pData != nullptr && pData->pResource != nullptr ? static_cast<RtAnimAnimation*>(pData->pResource->GetData())
                                                           : nullptr;
}

void prefetchInterpolator(RtAnimInterpolator* pAnim)
{
    if (pAnim == nullptr)
        return;
    const auto* p = reinterpret_cast<const char*>(pAnim);
    // Index numNodes is one past the last frame, so the range runs from the interpolator's head to
    // the end of its frames. Working out that address reads the head itself, which is why
    // PrefetchInterpolatorHeads asks for the heads first.
    const auto* pEnd = static_cast<const char*>(rtANIMGETINTERPFRAME(pAnim, pAnim->numNodes));
    QelPrefetchBytes(p, static_cast<std::size_t>(pEnd - p));
}

} // namespace

// Needs a base that is already playing something, since the copy takes both its frame size and its
// first animation from there. m_pAnimData stays null, so GetTime and GetDuration report 0 until
// SetAnimData gives the channel an entry of its own.
int CQelAnimChannel::Create(RpHAnimHierarchy* pBase)
{
    if (pBase == nullptr || pBase->currentAnim == nullptr || pBase->currentAnim->pCurrentAnim == nullptr)
        return 0;
    // Flags and key frame size come from the base, so that the channel's frames match the base's
    // when they are later copied or blended into it.
    m_pHierarchy = RpHAnimHierarchyCreateFromHierarchy(pBase, pBase->flags, pBase->currentAnim->maxInterpKeyFrameSize);
    if (m_pHierarchy == nullptr)
        return 0;
    RtAnimInterpolatorSetCurrentAnim(m_pHierarchy->currentAnim, pBase->currentAnim->pCurrentAnim);
    return 1;
}

// Moves only the channel's own clock and pose; the base sees nothing until CopyToBase or the blend
// in the layer's Update.
int CQelAnimChannel::Update(float fElapsed)
{
    if (m_pHierarchy != nullptr)
        RtAnimInterpolatorAddAnimTime(m_pHierarchy->currentAnim, fElapsed);
    return 1;
}

// Frees the private hierarchy but only lets go of the animation entry, which the channel does not
// own. Both pointers are cleared, so a second call does nothing.
void CQelAnimChannel::Destroy()
{
    if (m_pHierarchy != nullptr)
        RpHAnimHierarchyDestroy(m_pHierarchy);
    m_pHierarchy = nullptr;
    m_pAnimData = nullptr;
}

RpHAnimHierarchy* CQelAnimChannel::GetHierarchy() const
{
    if (m_pHierarchy == nullptr)
        RWS_ASSERT(false, "m_pHierarchy Failed");
    return m_pHierarchy;
}

SInstanceAnimData* CQelAnimChannel::GetAnimData() const
{
    return m_pAnimData;
}

// A null entry, or one without an animation, leaves the interpolator on its previous animation.
// After a null entry the time and duration getters return 0 all the same, because they test
// m_pAnimData too.
void CQelAnimChannel::SetAnimData(SInstanceAnimData* pData)
{
    m_pAnimData = pData;
    if (RtAnimAnimation* pAnim = animationOf(pData); pAnim != nullptr && m_pHierarchy != nullptr)
        RtAnimInterpolatorSetCurrentAnim(m_pHierarchy->currentAnim, pAnim);
}

float CQelAnimChannel::GetTime() const
{
    if (m_pHierarchy == nullptr || m_pHierarchy->currentAnim->pCurrentAnim == nullptr || m_pAnimData == nullptr)
        return 0.0f;
    return m_pHierarchy->currentAnim->currentTime;
}

float CQelAnimChannel::GetDuration() const
{
    if (m_pHierarchy == nullptr || m_pHierarchy->currentAnim->pCurrentAnim == nullptr || m_pAnimData == nullptr)
        return 0.0f;
    return m_pHierarchy->currentAnim->pCurrentAnim->duration;
}

void CQelAnimChannel::SetTime(float fTime)
{
    if (m_pHierarchy != nullptr)
        RtAnimInterpolatorSetCurrentTime(m_pHierarchy->currentAnim, fTime);
}

// The animation is set before the time because GetDuration must already read the new one: with a
// duration of 2.0 and fStartTime 0.25 the clock starts at 0.5. Clearing m_bEnd lets a non-looping
// animation report its end again.
void CQelAnimChannel::Start(SInstanceAnimData* pData, float fStartTime, int bLoop)
{
    SetAnimData(pData);
    m_bLoop = bLoop;
    m_bEnd = 0;
    SetTime(GetDuration() * fStartTime);
}

int CQelAnimLayer::Create(RpHAnimHierarchy* pBaseHierarchy)
{
    if (pBaseHierarchy == nullptr) {
        RWS_ASSERT(false, "pBaseHierarchy != __null Failed");
        return 0;
    }
    if (pBaseHierarchy->currentAnim == nullptr || pBaseHierarchy->currentAnim->pCurrentAnim == nullptr) {
        RWS_ASSERT(false, "pHierarchy Failed");
        return 0;
    }
    m_pBaseHierarchy = pBaseHierarchy;
    // Both channels or none: if either copy fails, both are destroyed and the base is forgotten,
    // so a failed layer makes Update and the setters stop at their null test of the base.
    if (!m_Channel[0].Create(pBaseHierarchy) || !m_Channel[1].Create(pBaseHierarchy)) {
        m_Channel[0].Destroy();
        m_Channel[1].Destroy();
        m_pBaseHierarchy = nullptr;
        return 0;
    }
    return 1;
}

// The base hierarchy belongs to the model and is only forgotten; the channels' copies and the
// callback are the layer's own and are freed. The destructor runs this again, which the cleared
// pointers make harmless.
void CQelAnimLayer::Destroy()
{
    m_Channel[0].Destroy();
    m_Channel[1].Destroy();
    m_pBaseHierarchy = nullptr;
    delete m_pCallBack;
    m_pCallBack = nullptr;
}

void CQelAnimLayer::SetCallBack(CQelCallbackVPParam1* pCallBack)
{
    // Setting the callback already held must not delete it, or the layer would keep a dangling
    // pointer. A null argument removes the current one.
    if (pCallBack != m_pCallBack)
        delete m_pCallBack;
    m_pCallBack = pCallBack;
}

void CQelAnimLayer::PrefetchHierarchies() const
{
    if (m_pBaseHierarchy == nullptr)
        return;
    QelPrefetchBytes(m_pBaseHierarchy, sizeof(RpHAnimHierarchy));
    // Channel 1 takes part only in a cross-fade, so outside one its memory is not asked for.
    for (int i = 0; i < (m_bBlending ? 2 : 1); ++i)
        if (const RpHAnimHierarchy* pHierarchy = m_Channel[i].m_pHierarchy)
            QelPrefetchBytes(pHierarchy, sizeof(RpHAnimHierarchy));
}

void CQelAnimLayer::PrefetchInterpolatorHeads() const
{
    if (m_pBaseHierarchy == nullptr)
        return;
    QelPrefetchBytes(m_pBaseHierarchy->currentAnim, sizeof(RtAnimInterpolator));
    for (int i = 0; i < (m_bBlending ? 2 : 1); ++i)
        if (const RpHAnimHierarchy* pHierarchy = m_Channel[i].m_pHierarchy)
            QelPrefetchBytes(pHierarchy->currentAnim, sizeof(RtAnimInterpolator));
}

void CQelAnimLayer::Prefetch() const
{
    if (m_pBaseHierarchy == nullptr)
        return;
    prefetchInterpolator(m_pBaseHierarchy->currentAnim);
    for (int i = 0; i < (m_bBlending ? 2 : 1); ++i)
        if (const RpHAnimHierarchy* pHierarchy = m_Channel[i].m_pHierarchy)
            prefetchInterpolator(pHierarchy->currentAnim);
}

// Overwrites the base's pose with the channel's. A channel without an animation entry copies
// nothing, so the base keeps the pose it had before the first SetAnimation.
void CQelAnimLayer::CopyToBase(CQelAnimChannel& channel)
{
    if (m_pBaseHierarchy != nullptr && channel.GetAnimData() != nullptr)
        RtAnimInterpolatorCopy(m_pBaseHierarchy->currentAnim, channel.GetHierarchy()->currentAnim);
}

int CQelAnimLayer::SetAllAnimation(SInstanceAnimData* pData, float fStartTime, int bLoop)
{
    if (pData == nullptr || animationOf(pData) == nullptr || m_pBaseHierarchy == nullptr) {
        RWS_ASSERT(false, "pInstanceAnimData Failed");
        return 0;
    }
    // Both channels and the base are set to the same animation and time, so no pose of an earlier
    // animation remains in any of them. The base is set directly here instead of through
    // CopyToBase, and a running cross-fade is dropped.
    m_Channel[0].Start(pData, fStartTime, bLoop);
    m_Channel[1].Start(pData, fStartTime, bLoop);
    RtAnimInterpolator* pBase = m_pBaseHierarchy->currentAnim;
    RtAnimInterpolatorSetCurrentAnim(pBase, animationOf(pData));
    RtAnimInterpolatorSetCurrentTime(pBase, animationOf(pData)->duration * fStartTime);
    m_bBlending = 0;
    return 1;
}

// Chooses the channel that receives the animation: channel 1 when it is to be faded in, channel 0
// when it replaces the current one at once. The decision depends on the blend time stored by
// SetBlend as well as on bBlend.
int CQelAnimLayer::SetAnimation(SInstanceAnimData* pData, float fStartTime, int bLoop, int bBlend)
{
    if (pData == nullptr || animationOf(pData) == nullptr || m_pBaseHierarchy == nullptr) {
        RWS_ASSERT(false, "pInstanceAnimData Failed");
        return 0;
    }
    bool bToNext = false;
    // With a positive stored time, bBlend decides, and the stored settings restart the fade from
    // their start weight. If a fade was already running, channel 0 remains its source and channel
    // 1 is replaced.
    if (m_sConfigBlend.fBlendTime > 0.0f) {
        m_bBlending = bBlend;
        m_sBlend = m_sConfigBlend;
        bToNext = bBlend != 0;
    } else {
        // With no stored time bBlend is ignored. A fade already running keeps its weight and
        // remaining time and merely gets a new target animation; otherwise the switch is
        // immediate.
        bToNext = m_bBlending != 0;
    }
    if (bToNext) {
        m_Channel[1].Start(pData, fStartTime, bLoop);
        return 1;
    }
    m_Channel[0].Start(pData, fStartTime, bLoop);
    CopyToBase(m_Channel[0]);
    return 1;
}

// Stores settings for later SetAnimation calls and leaves a running fade as it is. The target
// weight is not touched and stays at its default of 1.
int CQelAnimLayer::SetBlend(EBlendType eType, float fStartWeight, float fBlendTime)
{
    m_sConfigBlend.eType = eType;
    m_sConfigBlend.fWeight = fStartWeight;
    m_sConfigBlend.fBlendTime = fBlendTime;
    return 1;
}

// Shows the new time on the base at once, without firing the events jumped over. m_bEnd is not
// cleared, so an animation that has ended stays ended at the new time.
void CQelAnimLayer::SetCurrentAnimTime(float fTime)
{
    m_Channel[0].SetTime(fTime);
    CopyToBase(m_Channel[0]);
}

void CQelAnimLayer::FireEvents(float fFrom, float fTo)
{
    const SInstanceAnimData* pData = m_Channel[0].GetAnimData();
    if (pData == nullptr || pData->pTypeAnimData == nullptr)
        return;
    for (SEventAnim* pEvent : pData->pTypeAnimData->vecAnimEvent) {
        const float e = pEvent->fTime;
        // Open at the start and closed at the end, so steps that meet share no event: one at 0.5
        // fires in the step from 0.4 to 0.5 and not in the step from 0.5 to 0.6.
        if (e > fFrom && e <= fTo)
            m_pCallBack->Call(pEvent);
    }
}

int CQelAnimLayer::Update(float fElapsed)
{
    if (fElapsed < 0.0f)
        RWS_ASSERT(false, "fElapsed is minus");
    CQelAnimChannel& current = m_Channel[0];
    CQelAnimChannel& next = m_Channel[1];
    if (m_pBaseHierarchy == nullptr || current.GetAnimData() == nullptr)
        return 1;
    // This test also protects FireEvents, which uses m_pCallBack unchecked. No events fire during
    // a cross-fade: under BLEND_MIX the incoming clock passes its events silently, while under
    // BLEND_TWEEN it stands still and reaches them after the fade.
    if (m_pCallBack != nullptr && !m_bBlending && !current.m_bEnd) {
        const float t0 = current.GetTime();
        const float t1 = t0 + fElapsed;
        const float duration = current.GetDuration();
        // The clock never fires an event at 0.0, and the step that wraps fires only the end of its pass: cues
        // placed early in a looping animation are skipped for the pass the wrap lands in.
        FireEvents(t0, t1);
        // The clock is pinned to the duration instead of being advanced past it. With a duration
        // of 1.0, a time of 0.95 and a step of 0.1, events up to 1.05 fire, the clock is set to
        // 1.0 and the end is reported.
        if (t1 >= duration && !current.m_bLoop) {
            current.SetTime(duration);
            SEventAnimEnd end;
            end.uiAnimKey = current.GetAnimData()->pTypeAnimData != nullptr
                                ? current.GetAnimData()->pTypeAnimData->uiAnimKey
                                : 0xFFFFFFFFu;
            // Set before the call: a callback that starts another animation clears this flag
            // through Start, and setting it afterwards would mark the new animation as ended.
            current.m_bEnd = 1;
            // The record is a local variable, so the callback may use the pointer only during the
            // call.
            m_pCallBack->Call(&end);
            CopyToBase(current);
            return 1;
        }
    }
    // An animation that has ended holds its pose: its clock no longer advances, but the pose is
    // still copied to the base.
    if (!current.m_bLoop && current.m_bEnd && !m_bBlending) {
        CopyToBase(current);
        return 1;
    }
    if (!m_bBlending) {
        current.Update(fElapsed);
        CopyToBase(current);
        return 1;
    }
    if (m_sBlend.eType == BLEND_MIX) {
        current.Update(fElapsed);
        next.Update(fElapsed);
    }
    // Blends with the weight as it stands before this step moves it, so the first blended frame
    // shows the start weight.
    RtAnimInterpolatorBlend(m_pBaseHierarchy->currentAnim, current.GetHierarchy()->currentAnim,
                            next.GetHierarchy()->currentAnim, m_sBlend.fWeight);
    // Dividing by the time still left, not the whole time, makes the weight move evenly. From 0 to
    // 1 over 0.5 with steps of 0.25, the first covers 0.25/0.5 of the way, giving 0.5, and the
    // second 0.25/0.25 of the rest, giving 1. The cap stops a long step from overshooting.
    const float step = m_sBlend.fBlendTime > 0.0f ? std::min(fElapsed / m_sBlend.fBlendTime, 1.0f) : 1.0f;
    m_sBlend.fWeight += (m_sBlend.fTargetWeight - m_sBlend.fWeight) * step;
    m_sBlend.fBlendTime = std::max(m_sBlend.fBlendTime - fElapsed, 0.0f);
    // The fade is over: the incoming animation moves into channel 0 with its flags and time,
    // because the getters, the events and the unblended path all read channel 0.
    if (m_sBlend.fBlendTime <= 0.0f) {
        m_bBlending = 0;
        const float fTime = next.GetTime();
        current.SetAnimData(next.GetAnimData());
        current.m_bLoop = next.m_bLoop;
        current.m_bEnd = next.m_bEnd;
        // Must follow SetAnimData, since giving the interpolator an animation resets its time.
        current.SetTime(fTime);
        CopyToBase(current);
    }
    return 1;
}

// Reads the events ahead of the clock without moving it. Once the animation has ended, nothing
// fires.
void CQelAnimLayer::OnAfterAnimEventRun()
{
    CQelAnimChannel& current = m_Channel[0];
    const SInstanceAnimData* pData = current.GetAnimData();
    if (m_pCallBack == nullptr || current.m_bEnd || pData == nullptr || pData->pTypeAnimData == nullptr)
        return;
    const float t = current.GetTime();
    for (SEventAnim* pEvent : pData->pTypeAnimData->vecAnimEvent)
        if (pEvent->fTime >= t && pEvent->eEventID != EVENT_ANIM_VISUAL_EFFECT &&
            pEvent->eEventID != EVENT_ANIM_VISUAL_SOUND)
            m_pCallBack->Call(pEvent);
}
