// The jingle group ducks the BGM group through music codes 0 and 1.
#include "sound/QelJingleGroup.h"

#include "sound/QelSoundEvent.h"
#include "sound/QelSoundEventGenerator.h"

// Watches the sound map around the base class calls and sends a music message when the group goes
// from empty to occupied or back. Further jingles, and stops that leave one playing, send nothing.
int CQelJingleGroup::StoreSound(CQelSound* sound, sQelSoundPlayParameta* request)
{
    if (m_mapSound.empty())
        CQelSoundEventGenerator::SendEventMusic(SOUND_MUSIC_FADE_OUT_BGM);
    return CQelChannelGroup::StoreSound(sound, request);
}

bool CQelJingleGroup::Stop(unsigned int handle)
{
    bool stopped = CQelChannelGroup::Stop(handle);
    if (stopped && m_mapSound.empty())
        CQelSoundEventGenerator::SendEventMusic(SOUND_MUSIC_FADE_IN_BGM);
    return stopped;
}

void CQelJingleGroup::StopGroup()
{
    bool held = !m_mapSound.empty();
    CQelChannelGroup::StopGroup();
    if (held)
        CQelSoundEventGenerator::SendEventMusic(SOUND_MUSIC_FADE_IN_BGM);
}

void CQelJingleGroup::ReleaseFinishedSound(float elapsed)
{
    // Sampled before the base call, which may empty the map; without it, passes over an already
    // empty group would send the fade-in again.
    bool held = !m_mapSound.empty();
    CQelChannelGroup::ReleaseFinishedSound(elapsed);
    if (held && m_mapSound.empty())
        CQelSoundEventGenerator::SendEventMusic(SOUND_MUSIC_FADE_IN_BGM);
}
