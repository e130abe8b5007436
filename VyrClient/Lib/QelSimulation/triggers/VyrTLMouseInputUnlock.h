// A mouse input kind unlocked.
#pragma once
#include "VyrClient/Lib/QelSimulation/triggers/VyrTLEntity.h"

#include <cstdint>

// Mirrors the lock step and differs only in the flag Enter sends; a default-built one carries kind
// 0.
class CVyrTLMouseInputUnlock : public CVyrTLEntity
{
public:
    CVyrTLMouseInputUnlock() = default;
    CVyrTLMouseInputUnlock(std::uint32_t kind);
    void Enter() override;

private:
    std::uint32_t m_uiKind = 0;
};
