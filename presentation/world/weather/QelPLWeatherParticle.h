// SPLWeatherParticle: one weather particle, from one engine free list of
// blocks of 10,000 records, so that no particle costs a heap allocation.
#pragma once

#include <cstdint>

#include "engine/types/RwMatrix.h"
#include "engine/types/RwRGBA.h"
#include "engine/types/RwV2d.h"
#include "engine/types/RwV3d.h"

struct RwFreeList;

struct SPLWeatherParticle {
    // uiHitFlags: what the particle meets, and whether that was worked out.
    static constexpr std::uint32_t HIT_WATER = 0x1;
    static constexpr std::uint32_t HIT_TERRAIN = 0x2;
    static constexpr std::uint32_t HIT_OBJECT = 0x4;
    static constexpr std::uint32_t HIT_COMPUTED = 0x20000000;

    float fTime = 0.0f;
    float fLife = 0.0f;
    float fLifeRatio = 0.0f;
    float fSplineRemain = 0.0f;
    float fSplineDuration = 0.0f;
    std::uint32_t uiHitFlags = 0;
    float fHitRatio = 1.0f; // 1: no collision
    RwV3d vHitPos{};
    float fSplineSide = 0.0f;
    RwV3d vSplineControl{};
    RwV3d vSplineStart{};
    RwV3d vSplineEnd{};
    RwV3d vPos{};
    RwV3d vVelocity{};
    RwMatrix matBillboard{{1, 0, 0}, 0, {0, 1, 0}, 0, {0, 0, 1}, 0, {0, 0, 0}, 0};
    RwRGBA rgbaVertex[4]{};
    RwV2d vCameraDelta{};
    float fCameraDistSq = 0.0f;

    bool IsCollisionComputed() const { return (uiHitFlags & HIT_COMPUTED) != 0; }
};

class CQelPLWeatherParticleFreeList
{
public:
    static constexpr int PARTICLES_PER_BLOCK = 10000;

    // Made by the weather handler and kept while it lives.
    static bool Create();
    static void Destroy();
    // A particle with its start values; null without the list or memory.
    static SPLWeatherParticle* Alloc();
    static void Free(SPLWeatherParticle* particle);

private:
    static inline RwFreeList* s_pFreeList = nullptr;
};
