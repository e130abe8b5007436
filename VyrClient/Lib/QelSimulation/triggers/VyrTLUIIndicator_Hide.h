// The pointer taken away.
#pragma once
#include "VyrClient/Lib/QelSimulation/triggers/VyrTLEntity.h"

#include <cstdint>

// Holds the kind alone; a default-built step sends 0xFFFFFFFF as its kind, not 0.
class CVyrTLUIIndicator_Hide : public CVyrTLEntity
{
public:
    CVyrTLUIIndicator_Hide() = default;
    CVyrTLUIIndicator_Hide(std::uint32_t kind);
    void Enter() override;

private:
    std::uint32_t m_uiKind = 0xFFFFFFFF;
};
