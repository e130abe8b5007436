// The plain channel group: sounds are stored by handle (so the first is the
// oldest), released at once when stopped or finished.
#include "sound/QelChannelGroup.h"

#include "sound/QelSound.h"
#include "sound/QelSoundDSP.h"
#include "sound/QelSoundGlobal.h"
#include "sound/QelSoundLogic.h"

#include <algorithm>

// Owns a set of sounds by handle and the FMOD channel group they play through. StoreSound adds a
// sound and routes its channel to the group; Stop, StopGroup, ReleaseLowRankChannel and the
// release of finished sounds in Update take it out and call Release on it. Volume and pitch are
// kept as several factors, and each setter changes one and sends the combined result to FMOD.
// Create must come first to supply the FMOD group, and Destory gives everything back.
CQelChannelGroup::CQelChannelGroup(int groupType) : m_iGroupType(groupType) {}

CQelChannelGroup::~CQelChannelGroup() = default;

bool CQelChannelGroup::Create(FMOD::ChannelGroup* fmodGroup, unsigned int duplication)
{
    // Taken over by this object: Destory releases it.
    m_pFMODChannelGroup = fmodGroup;
    m_uiSoundDuplication = duplication;
    m_pDSP = new CQelSoundDSP();
    return true;
}

void CQelChannelGroup::Reset() {}

void CQelChannelGroup::Update(float elapsed)
{
    ReleaseFinishedSound(elapsed);
}

// Effects and sounds go before the FMOD group they are attached to. The pointers end null and the
// maps empty, so a second call finds nothing to release.
void CQelChannelGroup::Destory()
{
    if (m_pDSP) {
        m_pDSP->Destroy();
        delete m_pDSP;
        m_pDSP = nullptr;
    }
    RemoveAllEffect();
    // Every sound goes now, whatever the group's own stop would do (fade, notify).
    CQelChannelGroup::StopGroup();
    if (m_pFMODChannelGroup)
        m_pFMODChannelGroup->release();
    m_pFMODChannelGroup = nullptr;
}

int CQelChannelGroup::StoreSound(CQelSound* sound, sQelSoundPlayParameta*)
{
    // emplace keeps the existing entry if the handle is already stored, so handles must be unique
    // within the group.
    m_mapSound.emplace(sound->m_hHandle, sound);
    if (sound->m_pFMODChannel)
        sound->m_pFMODChannel->setChannelGroup(m_pFMODChannelGroup);
    return STORE_RESULT_STORED;
}

bool CQelChannelGroup::Stop(unsigned int handle)
{
    auto it = m_mapSound.find(handle);
    if (it == m_mapSound.end())
        return false;
    CQelSound* sound = it->second;
    // Taken out of the map before Release, so the map does not hold a pointer to a released sound.
    m_mapSound.erase(it);
    sound->Release();
    return true;
}

void CQelChannelGroup::StopGroup()
{
    std::map<unsigned int, CQelSound*> sounds;
    // The map is emptied by the swap first, so the loop walks a local copy and lookups during
    // Release no longer find these sounds.
    sounds.swap(m_mapSound);
    for (auto& [handle, sound] : sounds)
        sound->Release();
}

CQelSound* CQelChannelGroup::GetSound(unsigned int handle)
{
    auto it = m_mapSound.find(handle);
    return it == m_mapSound.end() ? nullptr : it->second;
}

// Holds one effect per type; a repeated type, a missing FMOD system or a missing group does
// nothing.
void CQelChannelGroup::AddEffect(FMOD_DSP_TYPE type)
{
    if (m_mapEffect.count(type) || !CQelSoundGlobal::m_pFMODSystem || !m_pFMODChannelGroup)
        return;
    FMOD::DSP* dsp = nullptr;
    if (CQelSoundGlobal::m_pFMODSystem->createDSPByType(type, &dsp) != FMOD_OK)
        return;
    // The index is the number of effects already held: 0 for the first, 1 for the second. The map
    // must therefore be updated after this call.
    m_pFMODChannelGroup->addDSP(static_cast<int>(m_mapEffect.size()), dsp);
    m_mapEffect[type] = dsp;
}

void CQelChannelGroup::RemoveEffect(FMOD_DSP_TYPE type)
{
    auto it = m_mapEffect.find(type);
    if (it == m_mapEffect.end())
        return;
    it->second->release();
    m_mapEffect.erase(it);
}

void CQelChannelGroup::RemoveAllEffect()
{
    for (auto& [type, dsp] : m_mapEffect)
        dsp->release();
    m_mapEffect.clear();
}

// Frees the sound with the lowest handle and returns false if there is none. It erases directly
// instead of calling Stop, which a derived group may turn into a fade that frees nothing yet.
bool CQelChannelGroup::ReleaseLowRankChannel()
{
    if (m_mapSound.empty())
        return false;
    auto it = m_mapSound.begin();
    CQelSound* sound = it->second;
    m_mapSound.erase(it);
    sound->Release();
    return true;
}

// Decides from the copies of this file already in the group whether one more may start. A
// duplication of 0 means no limit.
unsigned int CQelChannelGroup::CanPlay(const char* file)
{
    if (m_uiSoundDuplication == 0 || !file || m_mapSound.empty())
        return SOUNDRESULT_OK;
    // Play time counts only for this range of group types; in other groups longest stays 0 and the
    // last check passes.
    bool timed = m_iGroupType >= CHANNEL_GROUP_AVATAR_VOICE_SOUND && m_iGroupType <= CHANNEL_GROUP_EFFECT_SOUND;
    unsigned int matches = 0;
    unsigned int longest = 0;
    for (auto& [handle, sound] : m_mapSound) {
        if (sound->m_strFileName != file)
            continue;
        ++matches;
        if (timed && sound->m_pFMODChannel) {
            unsigned int position = 0;
            sound->m_pFMODChannel->getPosition(&position, FMOD_TIMEUNIT_MS);
            longest = std::max(longest, position);
        }
    }
    if (m_uiSoundDuplication == 1)
        return matches == 1 ? SOUNDRESULT_ALREADY_PLAYING : SOUNDRESULT_OK;
    // Only more copies than the limit refuse one more, so a group may hold one over it.
    if (matches > m_uiSoundDuplication)
        return SOUNDRESULT_MORE_THAN_DUPLICATION;
    // Copies may join only near the start of the first: with a limit of 3 and one copy at 200 ms
    // another is allowed, at 600 ms it is refused.
    if (longest >= 500)
        return SOUNDRESULT_DUPLICATION_TOO_LATE;
    return SOUNDRESULT_OK;
}

void CQelChannelGroup::SetMute(bool mute)
{
    if (m_pFMODChannelGroup)
        m_pFMODChannelGroup->setMute(mute);
}

bool CQelChannelGroup::IsMute()
{
    bool mute = false;
    if (m_pFMODChannelGroup)
        m_pFMODChannelGroup->getMute(&mute);
    return mute;
}

void CQelChannelGroup::SetProhibition(int prohibited)
{
    m_iProhibition = prohibited;
}
int CQelChannelGroup::IsProhibition()
{
    return m_iProhibition;
}
void CQelChannelGroup::SetValidGroupRange(float range)
{
    m_fValidGroupRange = range;
}
float CQelChannelGroup::GetValidGroupRange()
{
    return m_fValidGroupRange;
}

// Sends the combined factors of m_tVolume to FMOD, so it has to run after a change to one of them.
// Without an FMOD group the values are only stored.
void CQelChannelGroup::ApplyVolume()
{
    if (m_pFMODChannelGroup)
        m_pFMODChannelGroup->setVolume(Logic_CalcPlayVolume(&m_tVolume));
}

void CQelChannelGroup::ApplyPitch()
{
    if (m_pFMODChannelGroup)
        m_pFMODChannelGroup->setPitch(Logic_CalcPlayPitch(&m_tPitch));
}

void CQelChannelGroup::SetGroupVolume(float volume)
{
    m_tVolume.fVolume = Logic_GetFMODValidVolume(volume);
    ApplyVolume();
}

bool CQelChannelGroup::SetChannelVolume(unsigned int handle, float volume)
{
    CQelSound* sound = GetSound(handle);
    if (!sound || !sound->m_pFMODChannel)
        return false;
    // Goes straight to the channel and is not kept in m_tVolume, so GetGroupVolume does not show
    // it.
    sound->m_pFMODChannel->setVolume(Logic_GetFMODValidVolume(volume));
    return true;
}

void CQelChannelGroup::SetVolume_FadeInit()
{
    if (!m_pFMODChannelGroup)
        return;
    m_tVolume.fFadeVolume = 1.0f;
    ApplyVolume();
}

float CQelChannelGroup::GetGroupVolume()
{
    return m_tVolume.fVolume;
}
sQelVolume* CQelChannelGroup::GetQelVolume()
{
    // Gives direct access to the stored factors; writing through the pointer does not by itself
    // reach FMOD.
    return &m_tVolume;
}

void CQelChannelGroup::SetGroupPitch(float pitch)
{
    m_tPitch.fPitch = Logic_GetFMODValidPitch(pitch);
    ApplyPitch();
}

void CQelChannelGroup::SetPitch_SlowMotionRate(float rate)
{
    // Kept apart from fPitch, so setting the rate back to 1 restores the group's own pitch without
    // having to remember it.
    m_tPitch.fSlowMotionRate = rate;
    ApplyPitch();
}

void CQelChannelGroup::SetPitch_InitSlowMotionRate()
{
    m_tPitch.fSlowMotionRate = 1.0f;
    ApplyPitch();
}

float CQelChannelGroup::GetGroupPitch()
{
    return m_tPitch.fPitch;
}
int CQelChannelGroup::GetGroupType()
{
    return m_iGroupType;
}

// Asks FMOD instead of counting m_mapSound, so the two numbers can differ; without an FMOD group
// it is 0.
int CQelChannelGroup::GetPlayingChannels()
{
    int count = 0;
    if (m_pFMODChannelGroup)
        m_pFMODChannelGroup->getNumChannels(&count);
    return count;
}

unsigned int CQelChannelGroup::GetSoundDuplication()
{
    return m_uiSoundDuplication;
}
FMOD::ChannelGroup* CQelChannelGroup::GetFMODChannelGroup()
{
    return m_pFMODChannelGroup;
}
bool CQelChannelGroup::IsExistSound(unsigned int handle)
{
    return m_mapSound.count(handle) != 0;
}

bool CQelChannelGroup::IsFinished(CQelSound* sound)
{
    // A sound without a channel or FMOD sound counts as unfinished, so it stays in the map until
    // it is stopped.
    if (!sound->m_pFMODChannel || !sound->m_pFMODSound)
        return false;
    unsigned int mode = 0;
    sound->m_pFMODChannel->getMode(&mode);
    if (mode == FMOD_LOOP_NORMAL)
        return false;
    // Starts false, so if the call below leaves it unset, the sound counts as finished and is
    // released.
    bool playing = false;
    sound->m_pFMODChannel->isPlaying(&playing);
    return !playing;
}

void CQelChannelGroup::ReleaseFinishedSound(float)
{
    for (auto it = m_mapSound.begin(); it != m_mapSound.end();) {
        CQelSound* sound = it->second;
        if (IsFinished(sound)) {
            // erase returns the next element, so the loop goes on without using the removed
            // iterator.
            it = m_mapSound.erase(it);
            sound->Release();
        } else {
            ++it;
        }
    }
}
