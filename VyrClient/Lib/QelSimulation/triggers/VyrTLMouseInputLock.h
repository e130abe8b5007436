// A mouse input kind locked.
#pragma once
#include "VyrClient/Lib/QelSimulation/triggers/VyrTLEntity.h"

#include <cstdint>

// Needs no Update of its own, since Enter both sends the event and ends the step.
class CVyrTLMouseInputLock : public CVyrTLEntity
{
public:
    CVyrTLMouseInputLock() = default;
    CVyrTLMouseInputLock(std::uint32_t kind);
    void Enter() override;

private:
    std::uint32_t m_uiKind = 0;
};
