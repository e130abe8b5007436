// CQelResourceHurricaneSystem: a spinning funnel of its own vertices.
#pragma once

#include "engine/types/RwRGBA.h"
#include "engine/types/RwV3d.h"
#include "presentation/effects/records/QelResourceImVertexSystem.h"

// The ribbon's block: rise, width, colour, size of the ribbon, its fade and its helix.
struct SQelHurricaneSystem {
    float fSpeed = 0.0f;
    RwV3d vSize{0.0f, 0.0f, 0.0f};
    RwRGBA color{0, 0, 0, 0};
    std::int32_t nMaxVertex = 0;
    std::int32_t bNoFade = 0;
    float fFadeTime = 0.0f;
    float fRadius = 0.0f;
    std::uint32_t uiReserved1 = 0;
    std::int32_t nRotateCount = 0;
    std::uint32_t uiReserved2 = 0;
};
static_assert(sizeof(SQelHurricaneSystem) == 48);

class CQelResourceHurricaneSystem : public CQelResourceImVertexSystem
{
public:
    explicit CQelResourceHurricaneSystem(const char* pName)
        : CQelResourceImVertexSystem(RESOURCE_SYSTEMTYPE_HURRICANE, pName)
    {}
    using CQelResourceImVertexSystem::Load;

    int Load(CQelRecordReader& in) override;

    SQelHurricaneSystem m_HurricaneSystem;
};
