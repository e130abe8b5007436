// One play request of the sound manager.
#pragma once

#include <cstdint>

// Carries one play request to the sound manager. hHandle starts at 0xFFFFFFFF, the value the mood
// sources treat as no sound.
struct sQelSoundPlayParameta
{
    uint32_t hHandle = 0xFFFFFFFF;
    int32_t nChannelGroup = 0;
    const char* szFileName = nullptr;
    int32_t nPriority = 1;
    uint8_t uFlags = 0;
    uint8_t uLoop = 0;
    float fVolume = 1.0f;
    float fFactor = 1.0f;
    float fX = 0.0f;
    float fY = 0.0f;
    float fZ = 0.0f;
    float fMinDistance = 10.0f;
    float fMaxDistance = 50.0f;
};
