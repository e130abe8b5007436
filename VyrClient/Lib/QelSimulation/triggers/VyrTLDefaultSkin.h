// The look and placement the tutorial dialogs take.
#pragma once
#include "VyrClient/Lib/QelSimulation/triggers/VyrTLEntity.h"
#include "engine/types/RwRGBA.h"
#include "engine/types/RwV2d.h"

#include <cstdint>
#include <string>

class CVyrTLDefaultSkin : public CVyrTLEntity
{
public:
    // Leaves the values below in place: the skin "Default", opaque black for both colours and size
    // 90.
    CVyrTLDefaultSkin() = default;
    CVyrTLDefaultSkin(std::string name, RwRGBA backColor, RwRGBA color, std::int32_t size, std::uint32_t align,
                      RwV2d font, RwV2d layer, RwV2d ok, RwV2d image);
    void Enter() override;

private:
    std::string m_strName = "Default";
    RwRGBA m_rgbBack{0, 0, 0, 255};
    RwRGBA m_rgbFont{0, 0, 0, 255};
    std::int32_t m_nFontSize = 90;
    std::uint32_t m_uiAlign = 0;
    // The loader fills these from pairs of script arguments: font from 10, layer from 12, ok from
    // 14 and image from 16.
    RwV2d m_vFont{0, 0}, m_vLayer{0, 0}, m_vOk{0, 0}, m_vImage{0, 0};
};
