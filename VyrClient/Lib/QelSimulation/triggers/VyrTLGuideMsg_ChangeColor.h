// A guide text changing its colours.
#pragma once
#include "VyrClient/Lib/QelSimulation/triggers/VyrTLTimedEntity.h"
#include "engine/types/RwRGBA.h"

#include <cstdint>

class CVyrTLGuideMsg_ChangeColor : public CVyrTLTimedEntity
{
public:
    CVyrTLGuideMsg_ChangeColor() = default;
    CVyrTLGuideMsg_ChangeColor(std::uint32_t text, RwRGBA backColor, RwRGBA color, float seconds);
    void Enter() override;

private:
    // A script call without this argument gives 0, not this default, because the loader passes 0
    // for absent numbers.
    std::uint32_t m_uiText = 0xFFFFFFFF;
    // Opaque white; colours from the loader have alpha 255 as well.
    RwRGBA m_rgbBack{255, 255, 255, 255};
    RwRGBA m_rgbFont{255, 255, 255, 255};
};
