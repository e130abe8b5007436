// CQelResourceLineSystem: a burst of streaks: how many, how often, how far
// and fast they fly, how wide and long they are, and how they turn.
#pragma once

#include "presentation/effects/records/QelResourceImVertexSystem.h"

struct SQelLineSystem {
    float fLineLifeTime = 1.0f;
    std::int32_t nMaxLineCount = 100;
    std::int32_t nEmitterCount = 1;
    float fEmitterGap = 0.03f;
    float fEmitterRaduis = 0.0f;
    float fEmitterBias = 0.0f;
    float fEmitterConeSpread = 1.0f;
    RwV2d vLineSize{0.2f, 10.0f};
    float fVelocity = 50.0f;
    std::int32_t bShake = 0;
    float fShakeBias = 0.1f;
    std::int32_t bMoveLine = 1;
    std::int32_t bZTest = 1;
    std::int32_t bCameraAxis = 1;
};
static_assert(sizeof(SQelLineSystem) == 60);

class CQelResourceLineSystem : public CQelResourceImVertexSystem
{
public:
    explicit CQelResourceLineSystem(const char* pName) : CQelResourceImVertexSystem(RESOURCE_SYSTEMTYPE_LINE, pName) {}
    using CQelResourceImVertexSystem::Load;

    void Destroy() override;
    int Load(CQelRecordReader& in) override;

    SQelAdvMultiRotateEmitter m_EmitterPrtMultiRotate;
    SQelLineSystem m_EmitterStandard;
    RwV3d m_vEmitterSphereScale{1.0f, 1.0f, 1.0f};
    SQelPrtStdEmitterPrtRotate m_EmitterPrtRotate;
};
