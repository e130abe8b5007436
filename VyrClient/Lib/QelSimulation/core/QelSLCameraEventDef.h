// Payloads of the simulation's camera messages.
#pragma once
#include "engine/types/RwV3d.h"

#include <cstdint>

// Plain structs hold the values a camera message hands over; CQelSob is used here only through
// pointers, so a forward declaration is enough.
class CQelSob;

struct SQelEventCameraShake {
    CQelSob* pSobObj;
    std::int32_t bFlag;
};
// Holds only with 8-byte pointers: 8 for pSobObj, 4 for bFlag and 4 of tail padding, so a 32-bit
// build stops here.
static_assert(sizeof(SQelEventCameraShake) == 16);

struct SQelEventCameraDash {
    CQelSob* pSobObj;
    float fSpeed;
    RwV3d vDest;
};

struct SQelEventCameraNpc {
    CQelSob* pSobObj;
};

using SQelEventCameraWGM = SQelEventCameraNpc;

using SQelEventCameraTimeMachine = SQelEventCameraNpc;

struct SQelEventCameraExplosion {
    CQelSob* pSobObj;
    std::uint32_t uiExplosionId;
};

struct SQelEventCameraTimeMachineArrive {
    std::int32_t bStart;
    CQelSob* pSobObj;
};

struct SQelEventCameraKnockDownMatrix {
    CQelSob* pSobObj;
    float fLifeTime;
};

struct SQelEventCameraFPS {
    RwV3d vCurrLookAt;
    RwV3d vTargetLookAt;
};
