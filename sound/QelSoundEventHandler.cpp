// The sound event handler; its Create registers every sound message.
#include "sound/QelSoundEventHandler.h"

#include "sound/QelChannelGroup.h"
#include "sound/QelFadeInOut.h"
#include "sound/QelSound.h"
#include "sound/QelSoundEvent.h"
#include "sound/QelSoundGlobal.h"
#include "sound/QelSoundManager.h"

#include <vector>

// Registers the sound messages and handles three of them: event music, knock-down and the distance
// rate. Create registers the ids before linking to them, and Destroy unlinks before unregistering.
// HandleEvents runs inside the sender's call, does nothing while sound is unusable, and casts the
// payload according to the message id.
bool CQelSoundEventHandler::Create()
{
    for (const sSoundEventEntry& entry : g_aSoundEvents)
        RWS::CEventHandler::RegisterMsg(*entry.pId, entry.pcName, entry.pcFormat);
    LinkMsg(g_EventSoundEventMusic, nullptr, 0x8000);
    LinkMsg(g_EventSoundKnockdown, nullptr, 0x8000);
    LinkMsg(g_EventSoundMinMaxRate, nullptr, 0x8000);
    return true;
}

void CQelSoundEventHandler::Destroy()
{
    UnLinkMsg(g_EventSoundEventMusic);
    UnLinkMsg(g_EventSoundKnockdown);
    UnLinkMsg(g_EventSoundMinMaxRate);
    for (const sSoundEventEntry& entry : g_aSoundEvents)
        RWS::CEventHandler::UnRegisterMsg(*entry.pId);
}

void CQelSoundEventHandler::HandleEvents(RWS::CMsg& msg)
{
    if (!CQelSoundManager::IsUsableSound())
        return;
    CQelSoundManager* manager = CQelSoundManager::GetInstance();
    if (msg.Id == g_EventSoundEventMusic) {
        unsigned char code = *static_cast<unsigned char*>(msg.pData);
        CQelChannelGroup* bgm = manager->GetChannelGroup(CHANNEL_GROUP_BGM);
        CQelFadeInOut* fade = CQelFadeInOut::GetInstance();
        // Without a BGM group or fade object these two codes do nothing, since the branch below
        // doesn't accept them either.
        if ((code == SOUND_MUSIC_FADE_OUT_BGM || code == SOUND_MUSIC_FADE_IN_BGM) && bgm && fade) {
            fade->StopImmdiately(bgm, 1);
            if (code == SOUND_MUSIC_FADE_OUT_BGM)
                fade->FadeOut(bgm, 0.0f, 3000);
            else
                fade->FadeIn(bgm, 1.0f, 3000);
        } else if (code == SOUND_MUSIC_MUTE_ALL || code == SOUND_MUSIC_UNMUTE_ALL) {
            // Muting uses a factor of its own, so the chosen volume survives: an fVolume of 0.8 is
            // still 0.8 after mute and unmute.
            CQelSoundGlobal::m_tMasterVolume.fThirdVolume = code == SOUND_MUSIC_MUTE_ALL ? 0.0f : 1.0f;
            manager->SetMasterVolume(CQelSoundGlobal::m_tMasterVolume.fVolume);
        }
    } else if (msg.Id == g_EventSoundKnockdown) {
        bool on = *static_cast<int*>(msg.pData) != 0;
        for (int group = 0; group < NUM_CHANNEL_GROUP; ++group) {
            CQelChannelGroup* channelGroup = manager->GetChannelGroup(group);
            // A group slot may be empty.
            if (!channelGroup)
                continue;
            if (on)
                channelGroup->SetPitch_SlowMotionRate(0.7f);
            else
                channelGroup->SetPitch_InitSlowMotionRate();
        }
    } else if (msg.Id == g_EventSoundMinMaxRate) {
        CQelSoundGlobal::m_fMinMaxRate = *static_cast<float*>(msg.pData);
        // Works on a copy because CQelSound::Release erases from this set, which would invalidate
        // an iterator if a sound ended during the loop.
        std::vector<unsigned int> handles(CQelSoundGlobal::m_setPlayingSoundHandle.begin(),
                                          CQelSoundGlobal::m_setPlayingSoundHandle.end());
        // Applies each sound's stored distances again under the new rate: 10 and 50 at a rate of
        // 0.5 reach FMOD as 5 and 25. Handles that yield no sound are skipped.
        for (unsigned int handle : handles)
            if (CQelSound* sound = manager->GetSound(handle))
                sound->SetMinMax(sound->m_fMinDistance, sound->m_fMaxDistance);
    }
}
