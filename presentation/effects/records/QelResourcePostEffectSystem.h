// CQelResourcePostEffectSystem: a flash or tint over the whole screen.
#pragma once

#include <string>

#include "presentation/effects/records/QelResourceComponentSystem.h"
#include "presentation/effects/records/QelResourceEffectBlocks.h"

// Draw mode (0 wedges, else a fan over the screen), flashes per life, rim vertices, wedge radius in pixels.
struct SQelPostEffectSystem {
    std::int32_t nPostEffectType = 0;
    std::int32_t nRepeatCount = 1;
    std::int32_t nVertexCount = 16;
    float fRadius = 512.0f;
};
static_assert(sizeof(SQelPostEffectSystem) == 16);

class CQelResourcePostEffectSystem : public CQelResourceComponentSystem
{
public:
    explicit CQelResourcePostEffectSystem(const char* pName)
        : CQelResourceComponentSystem(RESOURCE_SYSTEMTYPE_POSTEFFECT, pName)
    {}
    using CQelResourceComponentSystem::Load;

    void Destroy() override;
    int Load(CQelRecordReader& in) override;

    std::string m_strTextureName;
    SQelPostEffectSystem m_EmitterStandard;
    SQelEffectColor m_EmitterPrtCol;
    std::uint32_t m_uiMultiColorSetting[3] = {};
    SQelEffectMultiColor m_EmitterPrtMultiCol;
};
