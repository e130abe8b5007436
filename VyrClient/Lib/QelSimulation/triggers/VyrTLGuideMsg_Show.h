// A guide text fading in.
#pragma once
#include "VyrClient/Lib/QelSimulation/triggers/VyrTLTimedEntity.h"

#include <cstdint>

class CVyrTLGuideMsg_Show : public CVyrTLTimedEntity
{
public:
    CVyrTLGuideMsg_Show() = default;
    CVyrTLGuideMsg_Show(std::uint32_t text, float seconds);
    void Enter() override;

private:
    // Keeps all bits set in a default-built step; a script's -1 arrives as the same value.
    std::uint32_t m_uiText = 0xFFFFFFFF;
};
