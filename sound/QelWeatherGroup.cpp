// The weather group.
#include "sound/QelWeatherGroup.h"

#include "sound/QelFadeInOut.h"
#include "sound/QelSound.h"
#include "sound/QelSoundEvent.h"

#include <vector>

// Fades weather sounds in and out instead of cutting them. Stop only starts a fade, and the real
// stop follows in HandleEvents when the finished-fade message arrives, which is why the
// constructor links that message and the destructor unlinks it. A request for a file still fading
// out turns the old sound round instead of starting a second one.
CQelWeatherGroup::CQelWeatherGroup(int groupType) : CQelChannelGroup(groupType)
{
    LinkMsg(g_EventSoundFinishFade, nullptr, 0x8000);
}

CQelWeatherGroup::~CQelWeatherGroup()
{
    UnLinkMsg(g_EventSoundFinishFade);
}

int CQelWeatherGroup::StoreSound(CQelSound* sound, sQelSoundPlayParameta* request)
{
    if (CQelFadeInOut* fade = CQelFadeInOut::GetInstance())
        fade->FadeIn(sound, 1.0f, 2000);
    return CQelChannelGroup::StoreSound(sound, request);
}

// Departure [weather-stop-own-sounds-only]: true only for a sound of this
// group, so the manager's search goes on to the groups after this one for any
// other handle instead of ending here.
bool CQelWeatherGroup::Stop(unsigned int handle)
{
    CQelSound* sound = GetSound(handle);
    if (!sound)
        return false;
    // Departure [channelless-sound-stops-at-once]: nothing a fade could end.
    if (!sound->m_pFMODChannel)
        return CQelChannelGroup::Stop(handle);
    if (CQelFadeInOut* fade = CQelFadeInOut::GetInstance())
        fade->FadeOut(sound, 0.0f, 2000);
    // Claims the handle although the sound stays in the group until its fade ends.
    return true;
}

void CQelWeatherGroup::StopGroup()
{
    // The handles are copied first because Stop can remove a sound from m_mapSound, which would
    // upset a loop running over it.
    std::vector<unsigned int> handles;
    for (auto& [handle, sound] : m_mapSound)
        handles.push_back(handle);
    for (unsigned int handle : handles)
        Stop(handle);
}

unsigned int CQelWeatherGroup::CanPlay(const char* file)
{
    if (!file)
        return SOUNDRESULT_EMPTY_FILENAME;
    for (auto& [handle, sound] : m_mapSound) {
        if (sound->m_strFileName != file)
            continue;
        if (sound->m_eState != SOUND_STATE_FADE_OUT)
            return SOUNDRESULT_ALREADY_PLAYING;
        if (CQelFadeInOut* fade = CQelFadeInOut::GetInstance()) {
            // The running fade-out is ended before the fade-in starts, so the two do not pull on
            // the same channel.
            fade->StopImmdiately(sound->m_pFMODChannel, 1);
            fade->FadeIn(sound, 1.0f, 2000);
        }
        m_hRecoveryHandle = handle;
        return SOUNDRESULT_RECOVERY_FROM_FADE_OUT;
    }
    return SOUNDRESULT_OK;
}

void CQelWeatherGroup::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id != g_EventSoundFinishFade)
        return;
    auto* fade = static_cast<sFadeInOut*>(msg.pData);
    if (fade->eTarget != FADE_TARGET_SOUND || !IsExistSound(fade->hHandle))
        return;
    // A recovered sound is spared once: the first finished fade only clears the mark, and a later
    // fade-out stops it.
    if (fade->hHandle == m_hRecoveryHandle)
        m_hRecoveryHandle = INVALID_SOUND_HANDLE;
    else if (fade->eFadeType == FADE_OUT)
        CQelChannelGroup::Stop(fade->hHandle);
}
