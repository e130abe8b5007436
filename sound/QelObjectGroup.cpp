// The object group. A sound put to rest has its channel and sound pointers
// cleared, so nothing touches the retired channel again.
#include "sound/QelObjectGroup.h"

#include "shared/maths/QelMath.h"
#include "sound/QelFadeInOut.h"
#include "sound/QelSound.h"
#include "sound/QelSoundEvent.h"
#include "sound/QelSoundManager.h"

#include <vector>

// Moves sounds between three maps: the base class map for playing ones, m_mapReleased for those
// that gave up their channel in ReleaseLowRankChannel, and m_mapSleeping for those beyond their
// maximum distance. PutToRest strips a sound of its FMOD objects before it waits, and PostUpdate
// sends far sounds to sleep and replays sleeping ones once the listener is near enough. Waiting
// sounds still belong to the group, which releases them on Stop, Destory or the release message.
CQelObjectGroup::CQelObjectGroup(int groupType) : CQelChannelGroup(groupType)
{
    LinkMsg(g_EventSoundReleaseObjectGroup, nullptr, 0x8000);
}

CQelObjectGroup::~CQelObjectGroup() = default;

void CQelObjectGroup::ReleaseAll(std::map<unsigned int, CQelSound*>& sounds)
{
    std::map<unsigned int, CQelSound*> taken;
    // The member map is empty before the first Release, so a call back into the group during the
    // loop can't disturb the iteration or find a sound that is on its way out.
    taken.swap(sounds);
    for (auto& [handle, sound] : taken)
        sound->Release();
}

void CQelObjectGroup::Destory()
{
    ReleaseAll(m_mapReleased);
    ReleaseAll(m_mapSleeping);
    CQelChannelGroup::Destory();
    UnLinkMsg(g_EventSoundReleaseObjectGroup);
}

void CQelObjectGroup::StoreReleasedSound(CQelSound* sound)
{
    sound->m_eState = SOUND_STATE_WAITING;
    m_mapReleased[sound->m_hHandle] = sound;
}

void CQelObjectGroup::StoreSleepingSound(CQelSound* sound)
{
    sound->m_eState = SOUND_STATE_WAITING;
    m_mapSleeping[sound->m_hHandle] = sound;
}

void CQelObjectGroup::DelSleepingSound(unsigned int handle)
{
    auto it = m_mapSleeping.find(handle);
    if (it == m_mapSleeping.end())
        return;
    CQelSound* sound = it->second;
    m_mapSleeping.erase(it);
    sound->Release();
}

void CQelObjectGroup::DelReleasedSound(unsigned int handle)
{
    auto it = m_mapReleased.find(handle);
    if (it == m_mapReleased.end())
        return;
    CQelSound* sound = it->second;
    m_mapReleased.erase(it);
    sound->Release();
}

void CQelObjectGroup::DetachWaitingSound(unsigned int handle)
{
    // Forgets the handle without releasing the sound, unlike the Del methods; the caller keeps
    // responsibility for it.
    m_mapReleased.erase(handle);
    m_mapSleeping.erase(handle);
}

bool CQelObjectGroup::Stop(unsigned int handle)
{
    DelReleasedSound(handle);
    DelSleepingSound(handle);
    return CQelChannelGroup::Stop(handle);
}

CQelSound* CQelObjectGroup::GetSound(unsigned int handle)
{
    if (auto it = m_mapReleased.find(handle); it != m_mapReleased.end())
        return it->second;
    if (auto it = m_mapSleeping.find(handle); it != m_mapSleeping.end())
        return it->second;
    return CQelChannelGroup::GetSound(handle);
}

bool CQelObjectGroup::IsExistSound(unsigned int handle)
{
    return m_mapReleased.count(handle) || m_mapSleeping.count(handle) || CQelChannelGroup::IsExistSound(handle);
}

void CQelObjectGroup::PutToRest(CQelSound* sound)
{
    // Has to come before the channel pointer is cleared, since the fade is found by its channel.
    // The 1 keeps it silent: no finish message goes out for a sound that is merely waiting.
    if (CQelFadeInOut* fade = CQelFadeInOut::GetInstance())
        fade->StopImmdiately(sound->m_pFMODChannel, 1);
    if (sound->m_pFMODChannel)
        sound->m_pFMODChannel->stop();
    sound->m_pFMODChannel = nullptr;
    // A shared sound is still in use elsewhere, so just the pointer to it is dropped.
    if (sound->m_pFMODSound && !sound->m_bSharedSound)
        sound->m_pFMODSound->release();
    sound->m_pFMODSound = nullptr;
    sound->FreeMemoryData();
}

bool CQelObjectGroup::ReleaseLowRankChannel()
{
    if (m_mapSound.empty())
        return false;
    // The map is ordered by handle, so the lowest handle gives way: of 4, 7 and 9 it is 4. If that
    // sound has no FMOD sound, nothing changes and the result is false.
    auto first = m_mapSound.begin();
    CQelSound* sound = first->second;
    if (!sound->m_pFMODSound)
        return false;
    PutToRest(sound);
    m_mapSound.erase(first);
    StoreReleasedSound(sound);
    return true;
}

CQelSound* CQelObjectGroup::GetReleasedSoundbyPriority()
{
    return m_mapReleased.empty() ? nullptr : m_mapReleased.begin()->second;
}

void CQelObjectGroup::SuccessRelay()
{
    // Drops the entry GetReleasedSoundbyPriority returned, without releasing the sound. Both take
    // the lowest handle, so no sound may be stored or removed between the two calls.
    if (!m_mapReleased.empty())
        m_mapReleased.erase(m_mapReleased.begin());
}

void CQelObjectGroup::PostUpdate(float x, float y, float z)
{
    RwV3d listener{x, y, z};
    CQelSoundManager* manager = CQelSoundManager::GetInstance();
    // Handles are copied first and looked up again below, because a replay can change the map
    // during the loop.
    std::vector<unsigned int> sleeping;
    for (auto& [handle, sound] : m_mapSleeping)
        sleeping.push_back(handle);
    for (unsigned int handle : sleeping) {
        auto it = m_mapSleeping.find(handle);
        if (it == m_mapSleeping.end())
            continue;
        CQelSound* sound = it->second;
        RwV3d at{sound->m_fXPos, sound->m_fYPos, sound->m_fZPos};
        // The channel is gone, so the sound's own position and requested distance are used. With a
        // distance of 50, a listener at exactly 50 wakes it.
        if (CQelMath::GetLength(at, listener) > sound->m_fRequestedMaxDistance)
            continue;
        // The entry leaves the list first: a replay either stores the sound,
        // releases it (0 or 15), or leaves it untouched to wait here again.
        m_mapSleeping.erase(it);
        unsigned int result = manager->ReplayEnvironmentSound(sound);
        if (result != SOUNDRESULT_OK && result != SOUNDRESULT_REFUSED_BY_GROUP)
            StoreSleepingSound(sound);
    }

    // Collected first, since erasing from m_mapSound inside its own range loop would invalidate
    // the iterator.
    std::vector<CQelSound*> beyond;
    for (auto& [handle, sound] : m_mapSound) {
        if (!sound->m_pFMODChannel)
            continue;
        FMOD_VECTOR position{};
        float minDistance = 0, maxDistance = 0;
        sound->m_pFMODChannel->get3DAttributes(&position, nullptr);
        sound->m_pFMODChannel->get3DMinMaxDistance(&minDistance, &maxDistance);
        // The channel's x axis is mirrored against the listener's: a channel at (-3, 0, 5) stands
        // for (3, 0, 5) here.
        RwV3d at{-position.x, position.y, position.z};
        if (maxDistance < CQelMath::GetLength(at, listener))
            beyond.push_back(sound);
    }
    for (CQelSound* sound : beyond) {
        PutToRest(sound);
        m_mapSound.erase(sound->m_hHandle);
        StoreSleepingSound(sound);
    }
}

void CQelObjectGroup::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id != g_EventSoundReleaseObjectGroup)
        return;
    ReleaseAll(m_mapReleased);
    ReleaseAll(m_mapSleeping);
    StopGroup();
}
