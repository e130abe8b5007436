// CQelResourceLightningSystem: a jagged bolt between the part's position and
// the point its rotation field holds, drawn from its own vertices.
#pragma once

#include "engine/types/RwRGBA.h"
#include "presentation/effects/records/QelResourceImVertexSystem.h"

// Colour and size (start half-width, end half-width, overall half-width) for a record without those blocks;
// the first sideways swing, its shrink per subdivision as a power of two, and the seconds between two shapes.
struct SQelLightningSystem {
    RwRGBA color{0, 0, 0, 0};
    RwV3d vSize{0.0f, 0.0f, 0.0f};
    float fAmplitude = 0.0f;
    float fRough = 0.0f;
    float fUpdateTime = 0.0f;
};
static_assert(sizeof(SQelLightningSystem) == 28);

class CQelResourceLightningSystem : public CQelResourceImVertexSystem
{
public:
    explicit CQelResourceLightningSystem(const char* pName)
        : CQelResourceImVertexSystem(RESOURCE_SYSTEMTYPE_LIGHTNING, pName)
    {}
    using CQelResourceImVertexSystem::Load;

    int Load(CQelRecordReader& in) override;

    SQelLightningSystem m_EmitterStandard;
};
