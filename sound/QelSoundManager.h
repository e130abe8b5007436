// The one entry point through which the client plays music, voices and
// effects: the FMOD system, the master group and the thirteen channel groups.
#pragma once

#include "port/audio/fmod.hpp"
#include "sound/QelSoundDefine.h"

#include <string>

// Declares the single object that owns the FMOD master group, the channel groups and the helper
// services. Init must succeed before sound is heard, Update is then due once a frame, and Release
// undoes Init. Callers hold sounds by handle, and when sound is off the calls do nothing or return
// a neutral value.
class CQelChannelGroup;
class CQelSound;
class CQelSoundDSP;
class CQelSoundSubSystem;

class CQelSoundManager
{
public:
    virtual ~CQelSoundManager();

    static CQelSoundManager* GetInstance();
    static bool IsUsableSound();

    bool Init(const char* root, float masterVolume = 1.0f, float dopplerScale = 1.0f, float distanceFactor = 1.0f,
              float rolloffScale = 0.5f);
    FMOD_RESULT Release();
    void Update(float elapsedSeconds);

    unsigned int Play(sQelSoundPlayParameta* request);
    unsigned int CanPlay(sQelSoundPlayParameta* request);
    // Answers with a SOUNDRESULT code, but may also free a channel in a lower group or revive a
    // fading weather sound.
    unsigned int CanPlay(int group, const char* file, float x, float y, float z);
    unsigned int Replay(CQelSound* sound);
    unsigned int ReplayEnvironmentSound(CQelSound* sound);
    // Takes the handle by reference and sets it to INVALID_SOUND_HANDLE.
    void Stop(unsigned int& handle);

    CQelSound* GetSound(unsigned int handle);
    const char* GetSoundName(unsigned int handle);
    unsigned int SetSoundPosition(unsigned int handle, float x, float y, float z);
    void SetMinMaxDistance(unsigned int handle, float minDistance, float maxDistance);

    void SetListenerPosition(float x, float y, float z);
    void SetListenerPosition(float px, float py, float pz, float fx, float fy, float fz, float ux, float uy, float uz);
    float LengthFromListenerToSound(float x, float y, float z);

    void SetMasterVolume(float volume);
    void SetGroupVolume(int group, float volume);
    float GetGroupVolume(int group);
    void SetChannelVolume(unsigned int handle, float volume);
    void SetChannelEffect(unsigned int handle, FMOD_DSP_TYPE type);

    bool IsValidGroupRange(int group, float x, float y, float z);
    void FadeIn(int group, float volume, unsigned int milliseconds);
    void FadeOut(int group, float volume, unsigned int milliseconds);
    void SetProhibition(int group, int prohibited);
    CQelChannelGroup* GetChannelGroup(int group);
    const char* GetGroupName(int group);

    void Suspend();
    void Resume();

private:
    // Private, so GetInstance holds the only instance.
    CQelSoundManager() = default;
    void CreateChannelGroups();
    FMOD_RESULT OpenForGroup(CQelSound* sound, sQelSoundPlayParameta* request, std::string& path, unsigned int& ended);
    unsigned int FailRelease(CQelSound* sound, unsigned int code);
    int PlayingChannelsOf3DGroups();
    void Place3D(CQelSound* sound);

    FMOD::ChannelGroup* m_pMasterChannelGroup = nullptr;
    // Indexed by eChannelGroupType. The slots are filled together in Init and emptied in Release,
    // so they may be used without a null check only while the system is usable.
    CQelChannelGroup* m_apChannelGroup[NUM_CHANNEL_GROUP] = {};
    // Made last in Init and destroyed first in Release.
    CQelSoundDSP* m_pDSP = nullptr;
    // Outlives the groups, whose sounds use its fade manager.
    CQelSoundSubSystem* m_pSubSystem = nullptr;
};
