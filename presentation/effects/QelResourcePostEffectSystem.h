// CQelResourcePostEffectSystem: a flash or tint over the whole screen.
#pragma once

#include <string>

#include "presentation/effects/QelResourceComponentSystem.h"
#include "presentation/effects/QelResourceEffectBlocks.h"

// Holds the settings of a screen-wide effect: a 16-byte standard block, a texture name, and a
// single colour beside a multi-colour block with its three setting words. The name, type and
// remaining common data sit with the component base.
struct SQelPostEffectSystem {
    std::int32_t nPostEffectType = 0;
    std::int32_t bDrawFullScreen = 1;
    std::int32_t nLoopCount = 16;
    float fRadius = 512.0f;
};
// Four members of 4 bytes; a change of size stops the build.
static_assert(sizeof(SQelPostEffectSystem) == 16);

class CQelResourcePostEffectSystem : public CQelResourceComponentSystem
{
public:
    explicit CQelResourcePostEffectSystem(const char* pName)
        : CQelResourceComponentSystem(RESOURCE_SYSTEMTYPE_POSTEFFECT, pName)
    {
    }
    using CQelResourceComponentSystem::Load;

    void Destroy() override;
    int Load(CQelRecordReader& in) override;

    std::string m_strTextureName;
    SQelPostEffectSystem m_EmitterStandard;
    SQelEffectColor m_EmitterPrtCol;
    std::uint32_t m_uiMultiColorSetting[3] = {};
    RpPrtAdvEmtPrtMultiColor m_EmitterPrtMultiCol;
};
