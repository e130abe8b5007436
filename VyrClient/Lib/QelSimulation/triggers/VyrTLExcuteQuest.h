// A quest the tutorial starts.
#pragma once
#include "VyrClient/Lib/QelSimulation/triggers/VyrTLEntity.h"

#include <cstdint>

class CVyrTLExcuteQuest : public CVyrTLEntity
{
public:
    CVyrTLExcuteQuest() = default;
    CVyrTLExcuteQuest(std::uint16_t questId);
    void Enter() override;

private:
    // Holds 16 bits, so the loader cuts the script's number: 65537 becomes 1.
    std::uint16_t m_tQuestId = 0xFFFF;
};
