// The game server's collection-event notices: the season's schedule.
#pragma once
#include "VyrShared/VyrWire/VyrWireFields.h"

#include <cstdint>

struct sGU_WISHGEM_SCHEDULE_INFO : CVyrWirePacket<sGU_WISHGEM_SCHEDULE_INFO, GU_WISHGEM_SCHEDULE_INFO> {
    std::uint8_t bySeason = 0; // 1 while the season runs
    std::uint8_t byValue = 0;
    std::int64_t tmStart = 0; // seconds
    std::int64_t tmEnd = 0;
    std::uint32_t uiValue1 = 0;
    std::uint32_t uiValue2 = 0;
    std::uint8_t byValue3 = 0;
    static auto Fields(auto& p)
    {
        return std::tie(p.bySeason, p.byValue, p.tmStart, p.tmEnd, p.uiValue1, p.uiValue2, p.byValue3);
    }
};
