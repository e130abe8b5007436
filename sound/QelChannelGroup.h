// A bin for one kind of sound over one FMOD channel group: it owns the
// sounds that play in it and decides what storing, stopping and finishing mean.
#pragma once

#include "port/audio/fmod.hpp"
#include "sound/QelSoundDefine.h"

#include <map>

class CQelSound;
class CQelSoundDSP;

class CQelChannelGroup
{
public:
    explicit CQelChannelGroup(int groupType);
    virtual ~CQelChannelGroup();

    virtual bool Create(FMOD::ChannelGroup* fmodGroup, unsigned int duplication);
    virtual void Reset();
    virtual void Update(float elapsed);
    virtual void Destory();
    virtual int StoreSound(CQelSound* sound, sQelSoundPlayParameta* request);
    virtual bool Stop(unsigned int handle);
    virtual void StopGroup();
    virtual CQelSound* GetSound(unsigned int handle);
    virtual void AddEffect(FMOD_DSP_TYPE type);
    virtual void RemoveEffect(FMOD_DSP_TYPE type);
    virtual void RemoveAllEffect();
    virtual bool ReleaseLowRankChannel();
    virtual unsigned int CanPlay(const char* file);
    virtual void SetMute(bool mute);
    virtual void SetProhibition(int prohibited);
    virtual int IsProhibition();
    virtual void SetValidGroupRange(float range);
    virtual float GetValidGroupRange();
    virtual void SetGroupVolume(float volume);
    virtual bool SetChannelVolume(unsigned int handle, float volume);
    virtual void SetVolume_FadeInit();
    virtual float GetGroupVolume();
    virtual sQelVolume* GetQelVolume();
    virtual void SetGroupPitch(float pitch);
    virtual void SetPitch_SlowMotionRate(float rate);
    virtual void SetPitch_InitSlowMotionRate();
    virtual float GetGroupPitch();
    virtual int GetGroupType();
    virtual int GetPlayingChannels();
    virtual unsigned int GetSoundDuplication();
    virtual FMOD::ChannelGroup* GetFMODChannelGroup();
    virtual bool IsExistSound(unsigned int handle);
    virtual bool IsMute();
    virtual void ReleaseFinishedSound(float elapsed);

    // The product of the volume factors onto the FMOD group.
    void ApplyVolume();
    std::size_t GetSoundCount() const { return m_mapSound.size(); }

protected:
    // A sound that had its channel and has stopped, not looping.
    static bool IsFinished(CQelSound* sound);
    void ApplyPitch();

    int m_iGroupType;
    unsigned int m_uiSoundDuplication = 0;
    sQelVolume m_tVolume;
    sQelPitch m_tPitch;
    float m_fValidGroupRange = 50.0f;
    int m_iProhibition = 0;
    CQelSoundDSP* m_pDSP = nullptr;
    FMOD::ChannelGroup* m_pFMODChannelGroup = nullptr;
    std::map<unsigned int, CQelSound*> m_mapSound;
    std::map<FMOD_DSP_TYPE, FMOD::DSP*> m_mapEffect;
};
