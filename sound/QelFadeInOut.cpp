// The fade manager. A tick is due once 100 ms have passed; a fade shorter
// than one tick finishes at its first tick instead of dividing by zero.
#include "sound/QelFadeInOut.h"

#include "core/QelTimer.h"
#include "port/audio/fmod.hpp"
#include "sound/QelChannelGroup.h"
#include "sound/QelSound.h"
#include "sound/QelSoundEvent.h"
#include "sound/QelSoundEventGenerator.h"
#include "sound/QelSoundLogic.h"

#include <algorithm>

// Keeps a list of fades and, on Update, moves the fade factor of the sound or channel group behind
// each due entry one step towards its target. FadeIn and FadeOut add entries, StopImmdiately takes
// one out early, and Update deletes a finished entry on the pass after it ended. The list owns its
// entries but not the sounds or groups: a release message makes HandleEvents drop the pointer to a
// sound, while a group has to outlive its fades.
CQelFadeInOut* CQelFadeInOut::m_pInstance = nullptr;

namespace {

constexpr std::uint32_t kTickMs = 100;

bool InDirection(eFadeType type, float target, float current)
{
    return type == FADE_IN ? target > current : target < current;
}

float StepFor(float target, float current, unsigned long milliseconds)
{
    // Only whole ticks count: 450 ms from 1.0 to 0.0 gives 4 ticks and a step of -0.25.
    unsigned long ticks = milliseconds / kTickMs;
    // Departure [fade-shorter-than-tick]: a fade under one tick takes the whole way in one step
    // instead of a division by zero, so it lands on its target rather than overshooting to 0 or 1.
    return ticks == 0 ? target - current : (target - current) / float(ticks);
}

bool Reached(const sFadeInOut& fade, float current)
{
    // Accepts a factor past the target too, since added float steps may not land on it exactly.
    return fade.eFadeType == FADE_OUT ? fade.fTargetVolume >= current : fade.fTargetVolume <= current;
}

} // namespace

CQelFadeInOut::~CQelFadeInOut()
{
    for (sFadeInOut* fade : m_listFade)
        delete fade;
}

bool CQelFadeInOut::CreateInstance()
{
    if (m_pInstance)
        return false;
    m_pInstance = new CQelFadeInOut();
    m_pInstance->LinkMsg(g_EventSoundReleaseSound, nullptr, 0x8000);
    return true;
}

void CQelFadeInOut::DestroyInstance()
{
    if (!m_pInstance)
        return;
    m_pInstance->UnLinkMsg(g_EventSoundReleaseSound);
    delete m_pInstance;
    m_pInstance = nullptr;
}

void CQelFadeInOut::AddSoundFade(eFadeType type, CQelSound* sound, float volume, unsigned long milliseconds)
{
    // The target has to lie strictly beyond the current factor: a fade-out to 0 of a sound already
    // at 0 adds no entry, so no finish message follows either.
    if (!sound || !sound->m_pFMODChannel || !InDirection(type, volume, sound->m_tVolume.fFadeVolume))
        return;
    for (const sFadeInOut* fade : m_listFade) {
        if (fade->eTarget != FADE_TARGET_SOUND || !fade->pSound ||
            fade->pSound->m_pFMODChannel != sound->m_pFMODChannel)
            continue;
        // The first entry on the same channel decides: a running fade-in blocks a new fade in
        // either direction, a running fade-out blocks just another fade-out, and a finished entry
        // waiting for deletion blocks nothing.
        bool blocks = type == FADE_IN ? (!fade->bFinish && fade->eFadeType == FADE_IN) : !fade->bFinish;
        if (blocks)
            return;
        break;
    }
    auto* fade = new sFadeInOut();
    fade->eFadeType = type;
    fade->eTarget = FADE_TARGET_SOUND;
    fade->fTargetVolume = Logic_GetFMODValidVolume(volume);
    // Departure [fade-starts-where-it-is]: the fade starts from the factor the
    // sound has now, wherever an earlier fade left it, where resetting it to the
    // sound's volume factor first would make a quiet sound jump at the start of a
    // fade-out and a faded-out one leap to full volume at the start of a fade-in.
    fade->fStep = StepFor(fade->fTargetVolume, sound->m_tVolume.fFadeVolume, milliseconds);
    fade->bSingleTick = milliseconds < kTickMs;
    fade->uiLastTick = vyr_time_detail::clock_ms();
    fade->hHandle = sound->m_hHandle;
    fade->pSound = sound;
    sound->m_eState = type == FADE_IN ? SOUND_STATE_FADE_IN : SOUND_STATE_FADE_OUT;
    m_listFade.push_back(fade);
}

void CQelFadeInOut::AddGroupFade(eFadeType type, CQelChannelGroup* group, float volume, unsigned long milliseconds)
{
    if (!group || !InDirection(type, volume, group->GetQelVolume()->fFadeVolume))
        return;
    for (const sFadeInOut* fade : m_listFade) {
        if (fade->eTarget != FADE_TARGET_GROUP || fade->pGroup != group)
            continue;
        bool blocks = type == FADE_IN ? (!fade->bFinish && fade->eFadeType == FADE_IN) : !fade->bFinish;
        if (blocks)
            return;
        break;
    }
    auto* fade = new sFadeInOut();
    fade->eFadeType = type;
    fade->eTarget = FADE_TARGET_GROUP;
    fade->fTargetVolume = Logic_GetFMODValidVolume(volume);
    fade->fStep = StepFor(fade->fTargetVolume, group->GetQelVolume()->fFadeVolume, milliseconds);
    fade->bSingleTick = milliseconds < kTickMs;
    fade->uiLastTick = vyr_time_detail::clock_ms();
    // Group entries are matched by this pointer alone; unlike a sound fade, no handle is stored
    // and no state changes.
    fade->pGroup = group;
    m_listFade.push_back(fade);
}

void CQelFadeInOut::FadeIn(CQelSound* sound, float volume, unsigned long ms)
{
    AddSoundFade(FADE_IN, sound, volume, ms);
}
void CQelFadeInOut::FadeOut(CQelSound* sound, float volume, unsigned long ms)
{
    AddSoundFade(FADE_OUT, sound, volume, ms);
}
void CQelFadeInOut::FadeIn(CQelChannelGroup* group, float volume, unsigned long ms)
{
    AddGroupFade(FADE_IN, group, volume, ms);
}
void CQelFadeInOut::FadeOut(CQelChannelGroup* group, float volume, unsigned long ms)
{
    AddGroupFade(FADE_OUT, group, volume, ms);
}

// Ends the fade on a channel where it stands, without moving the volume to the target. A nonzero
// silent also skips the state change and the finish message, for a caller that is about to drop
// the channel itself.
void CQelFadeInOut::StopImmdiately(FMOD::Channel* channel, unsigned char silent)
{
    if (!channel)
        return;
    auto it = std::find_if(m_listFade.begin(), m_listFade.end(), [channel](const sFadeInOut* fade) {
        return fade->eTarget == FADE_TARGET_SOUND && fade->pSound && fade->pSound->m_pFMODChannel == channel;
    });
    if (it == m_listFade.end())
        return;
    sFadeInOut* fade = *it;
    // Leaves the list before the message goes out, so a listener that calls back into the manager
    // can't find and delete this entry a second time.
    m_listFade.erase(it);
    if (!silent && !fade->bFinish) {
        fade->pSound->m_eState = SOUND_STATE_PLAYING;
        CQelSoundEventGenerator::SendFinishFade(*fade);
    }
    delete fade;
}

void CQelFadeInOut::StopImmdiately(CQelChannelGroup* group, unsigned char silent)
{
    auto it = std::find_if(m_listFade.begin(), m_listFade.end(), [group](const sFadeInOut* fade) {
        return fade->eTarget == FADE_TARGET_GROUP && fade->pGroup == group;
    });
    if (it == m_listFade.end())
        return;
    sFadeInOut* fade = *it;
    m_listFade.erase(it);
    if (!silent)
        CQelSoundEventGenerator::SendFinishFade(*fade);
    delete fade;
}

void CQelFadeInOut::Update()
{
    std::uint32_t now = vyr_time_detail::clock_ms();
    for (auto it = m_listFade.begin(); it != m_listFade.end();) {
        sFadeInOut* fade = *it;
        if (fade->bFinish) {
            it = m_listFade.erase(it);
            delete fade;
            continue;
        }
        // Unsigned subtraction survives the clock wrapping: last 0xFFFFFFF0 and now 0x60 give 112
        // ms, so the tick is due. A late call still makes one step, so a 350 ms gap lengthens the
        // fade instead of making it jump.
        if (std::uint32_t(now - fade->uiLastTick) >= kTickMs) {
            if (fade->eTarget == FADE_TARGET_GROUP) {
                sQelVolume* volume = fade->pGroup->GetQelVolume();
                // Checked before the step, so a stepped fade ends one tick after the factor got
                // there: from 1.0 with a step of -0.25 the factor is 0 after tick 4, and tick 5
                // finishes, its extra step clamped at 0.
                fade->bFinish = Reached(*fade, volume->fFadeVolume) || fade->bSingleTick;
                fade->uiLastTick = now;
                volume->fFadeVolume =
                    fade->bSingleTick ? fade->fTargetVolume : std::clamp(volume->fFadeVolume + fade->fStep, 0.0f, 1.0f);
                fade->pGroup->ApplyVolume();
            } else if (fade->eTarget == FADE_TARGET_SOUND && fade->pSound) {
                CQelSound* sound = fade->pSound;
                fade->bFinish = Reached(*fade, sound->m_tVolume.fFadeVolume) || fade->bSingleTick;
                fade->uiLastTick = now;
                sound->m_tVolume.fFadeVolume = fade->bSingleTick
                                                   ? fade->fTargetVolume
                                                   : std::clamp(sound->m_tVolume.fFadeVolume + fade->fStep, 0.0f, 1.0f);
                if (sound->m_pFMODChannel)
                    sound->m_pFMODChannel->setVolume(Logic_CalcPlayVolume(&sound->m_tVolume));
            } else {
                fade->bFinish = true;
            }
        }
        if (fade->bFinish && fade->eTarget == FADE_TARGET_SOUND && fade->pSound) {
            // Listeners may release the sound; the entry forgets it first.
            CQelSound* sound = fade->pSound;
            sound->m_eState = SOUND_STATE_PLAYING;
            // The copy still gives listeners the sound. With the entry's own pointer cleared,
            // StopImmdiately no longer matches this entry, so a listener can't erase it that way
            // and the iterator stays valid for the increment below.
            sFadeInOut notice = *fade;
            fade->pSound = nullptr;
            CQelSoundEventGenerator::SendFinishFade(notice);
        }
        ++it;
    }
}

void CQelFadeInOut::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id != g_EventSoundReleaseSound)
        return;
    auto* sound = static_cast<CQelSound*>(msg.pData);
    bool faded = false;
    // Marks entries instead of erasing them, because a listener may release a sound while Update
    // is walking the list; Update deletes them when it next reaches them.
    for (sFadeInOut* fade : m_listFade) {
        if (fade->eTarget == FADE_TARGET_SOUND && !fade->bFinish && fade->hHandle == sound->m_hHandle) {
            fade->bFinish = true;
            fade->pSound = nullptr;
            faded = true;
        }
    }
    if (faded)
        sound->SetVolume_FadeInit();
}
