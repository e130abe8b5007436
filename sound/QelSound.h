// One playing or waiting sound: its FMOD sound and channel, its volume
// factors and 3-D place. Allocated from a free list.
#pragma once

#include "sound/QelSoundDefine.h"

#include <cstddef>
#include <memory>
#include <string>

namespace FMOD {
class Sound;
class Channel;
} // namespace FMOD
class CQelSoundDSP;
struct RwFreeList;

class CQelSound
{
public:
    CQelSound(unsigned int handle, const char* fileName);
    virtual ~CQelSound();

    static void* operator new(std::size_t size);
    static void operator delete(void* entry);
    // Destroys the free list; the manager's Release calls it last.
    static void Shutdown();

    // Stops and releases everything, then destroys this object.
    void Release();
    void FreeMemoryData();
    void SetVolume_FadeInit();
    void SetMinMax(float minDistance, float maxDistance);

    unsigned int m_hHandle;
    int m_iChannelGroup = CHANNEL_GROUP_UI_SOUND;
    std::string m_strFileName;
    int m_eState = SOUND_STATE_NEW;
    std::uint8_t m_bLoop = 0;
    std::uint8_t m_bSharedSound = 0;
    sQelVolume m_tVolume;
    float m_fMinDistance = 1.0f;
    float m_fMaxDistance = 1.0001f;
    float m_fXPos = 0.0f;
    float m_fYPos = 0.0f;
    float m_fZPos = 0.0f;
    float m_fRequestedMinDistance = 10.0f;
    float m_fRequestedMaxDistance = 50.0f;
    FMOD::Sound* m_pFMODSound = nullptr;
    FMOD::Channel* m_pFMODChannel = nullptr;
    CQelSoundDSP* m_pDSP = nullptr;
    std::unique_ptr<char[]> m_pMemoryData;

private:
    static RwFreeList* s_pFreeList;
};
