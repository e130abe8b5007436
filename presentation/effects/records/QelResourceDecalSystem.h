// CQelResourceDecalSystem: a texture laid on the ground under the effect.
#pragma once

#include "presentation/effects/records/QelResourceEffectBlocks.h"
#include "presentation/effects/records/QelResourceImVertexSystem.h"

struct SQelDecalEmitterStandard {
    std::int32_t nTextureAddressMode = 3;
    float fVisibleDistance = 40.0f;
    RwV3d vSize{1.0f, 1.0f, 1.0f};
    float fScale = 1.0f;
    float fYOffset = 0.02f;
    RwRGBA color{255, 255, 255, 255};
};
static_assert(sizeof(SQelDecalEmitterStandard) == 32);

// The engine's 2-D rotation layout; the decal turns by its end value, in degrees a second.
struct SQelDecalEmitterPrt2DRotate {
    float prtStartAngle = 0.0f;
    float prtStartAngleBias = 0.0f;
    float prtEndAngle = 0.0f;
    float prtEndAngleBias = 0.0f;
};

class CQelResourceDecalSystem : public CQelResourceImVertexSystem
{
public:
    explicit CQelResourceDecalSystem(const char* pName) : CQelResourceImVertexSystem(RESOURCE_SYSTEMTYPE_DECAL, pName)
    {}
    using CQelResourceImVertexSystem::Load;

    int Load(CQelRecordReader& in) override;

    SQelDecalEmitterStandard m_EmitterStandard;
    SQelDecalEmitterPrt2DRotate m_EmitterPrtRotate;
    SQelPrtStdEmitterPrtUVAnim m_EmitterUVAnim;
};
