// A pointer at an interface element.
#pragma once
#include "VyrClient/Lib/QelSimulation/triggers/VyrTLEntity.h"
#include "engine/types/RwV2d.h"

#include <cstdint>
#include <string>

// Owns its name, so the text lasts as long as the step; a default-built one has kind 0xFFFFFFFF,
// an empty name and position (0, 0).
class CVyrTLUIIndicator_Show : public CVyrTLEntity
{
public:
    CVyrTLUIIndicator_Show() = default;
    CVyrTLUIIndicator_Show(std::uint32_t kind, std::string name, RwV2d position);
    void Enter() override;

private:
    std::uint32_t m_uiKind = 0xFFFFFFFF;
    std::string m_strName;
    RwV2d m_vPos{0, 0};
};
