// The music group: a new piece fades the old one out; a piece that ends by
// itself stays and starts again after the rest time.
#include "sound/QelMusicGroup.h"

#include "sound/QelFadeInOut.h"
#include "sound/QelSound.h"
#include "sound/QelSoundEvent.h"
#include "sound/QelSoundManager.h"

// Takes a piece through play, rest and replay, and lets two pieces overlap during a change.
// ReleaseFinishedSound starts the rest countdown when the lone piece has ended, and Update replays
// it when the countdown runs out. For a playing piece, StoreSound and Stop begin a 2000 ms
// fade-out, and the finish message from CQelFadeInOut brings HandleEvents to remove it.
CQelMusicGroup::CQelMusicGroup(int groupType) : CQelChannelGroup(groupType)
{
    LinkMsg(g_EventSoundFinishFade, nullptr, 0x8000);
    LinkMsg(g_EventSoundRestTime, nullptr, 0x8000);
}

CQelMusicGroup::~CQelMusicGroup()
{
    UnLinkMsg(g_EventSoundFinishFade);
    UnLinkMsg(g_EventSoundRestTime);
}

void CQelMusicGroup::Update(float elapsed)
{
    if (m_fRestCountdown > 0.0f) {
        m_fRestCountdown -= elapsed;
        if (m_fRestCountdown <= 0.0f) {
            m_fRestCountdown = 0.0f;
            if (!m_mapSound.empty()) {
                auto first = m_mapSound.begin();
                CQelSound* sound = first->second;
                if (CQelSoundManager::GetInstance()->Replay(sound) == SOUNDRESULT_OK) {
                    // Group membership belongs to the channel, not the sound, so the channel the
                    // replay left in the sound is put into this FMOD group again.
                    if (sound->m_pFMODChannel)
                        sound->m_pFMODChannel->setChannelGroup(m_pFMODChannelGroup);
                } else {
                    // Replay released the sound already.
                    m_mapSound.erase(first);
                    m_fRestCountdown = m_fRestTime;
                }
            }
        }
    }
    CQelChannelGroup::Update(elapsed);
}

void CQelMusicGroup::ReleaseFinishedSound(float)
{
    for (auto it = m_mapSound.begin(); it != m_mapSound.end();) {
        CQelSound* sound = it->second;
        if (!IsFinished(sound)) {
            ++it;
        } else if (m_mapSound.size() > 1) {
            it = m_mapSound.erase(it);
            sound->Release();
        } else {
            // Departure [music-rest-drops-channel]: the only piece waits for its replay
            // without its ended channel, which the audio layer may already have freed.
            sound->m_pFMODChannel = nullptr;
            // A running countdown is left alone, so a later pass can't restart the rest.
            if (m_fRestCountdown == 0.0f)
                m_fRestCountdown = m_fRestTime;
            ++it;
        }
    }
}

void CQelMusicGroup::FadeOutPiece(CQelSound* sound)
{
    if (sound->m_pFMODSound)
        sound->m_pFMODSound->setMode(0);
    if (CQelFadeInOut* fade = CQelFadeInOut::GetInstance())
        fade->FadeOut(sound, 0.0f, 2000);
}

int CQelMusicGroup::StoreSound(CQelSound* sound, sQelSoundPlayParameta* request)
{
    if (sound->m_pFMODChannel)
        sound->m_pFMODChannel->setChannelGroup(m_pFMODChannelGroup);
    if (m_mapSound.size() == 1) {
        CQelSound* old = m_mapSound.begin()->second;
        // A resting piece has lost its channel, so Stop takes it out at once; a playing one fades
        // beside the new piece.
        if (m_fRestCountdown > 0.0f) {
            Stop(old->m_hHandle);
            m_fRestCountdown = 0.0f;
        } else {
            FadeOutPiece(old);
            m_fRestCountdown = 0.0f;
            m_hFadingHandle = old->m_hHandle;
        }
    } else if (m_mapSound.size() == 2) {
        // With two pieces held, the one recorded as fading is cut now, so that the new one doesn't
        // make three.
        CQelChannelGroup::Stop(m_hFadingHandle);
        m_hFadingHandle = INVALID_SOUND_HANDLE;
    }
    if (sound->m_pFMODSound)
        sound->m_pFMODSound->setMode(0);
    return CQelChannelGroup::StoreSound(sound, request);
}

bool CQelMusicGroup::Stop(unsigned int handle)
{
    // A stop for the piece already fading out for its successor cuts it short.
    if (handle == m_hFadingHandle) {
        CQelChannelGroup::Stop(handle);
        m_hFadingHandle = INVALID_SOUND_HANDLE;
        return true;
    }
    CQelSound* sound = GetSound(handle);
    if (!sound)
        return false;
    if (!sound->m_pFMODChannel) {
        // Departure [channelless-sound-stops-at-once]: a sound without a channel has
        // nothing a fade could end, so it stops at once instead of never.
        CQelChannelGroup::Stop(handle);
        return true;
    }
    FadeOutPiece(sound);
    return true;
}

void CQelMusicGroup::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id == g_EventSoundFinishFade) {
        auto* fade = static_cast<sFadeInOut*>(msg.pData);
        // The fade may belong to a sound of another group, hence the handle check. The base Stop
        // is named explicitly because this class's own Stop could start another fade.
        if (fade->eTarget == FADE_TARGET_SOUND && fade->eFadeType == FADE_OUT && IsExistSound(fade->hHandle))
            CQelChannelGroup::Stop(fade->hHandle);
    } else if (msg.Id == g_EventSoundRestTime) {
        auto* item = static_cast<sQelSoundRestTime*>(msg.pData);
        // Applies from the next rest; a countdown already running keeps its old length.
        if (item->byChannelGroup == m_iGroupType)
            m_fRestTime = item->fRestTime;
    }
}
