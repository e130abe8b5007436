// One item held in the cash-item warehouse, as that window keeps it and hands
// it to the information window: its count, when it came, who sent it and what
// it is. The bytes before the count are the warehouse's own.
#pragma once

#include <cstddef>
#include <cstdint>

struct sCASHITEM {
    std::uint8_t abyWarehouse[12] = {};
    std::uint8_t byStackCount = 0;
    std::uint8_t byReserved0 = 0;
    std::uint16_t wYear = 0;
    std::uint8_t byMonth = 0;
    std::uint8_t byDay = 0;
    std::uint8_t byHour = 0;
    std::uint8_t byMinute = 0;
    std::uint8_t abyReserved1[2] = {};
    char16_t awchSenderName[17] = {}; // the last unit is the terminator
    std::uint32_t itemTblidx = 0xFFFFFFFF;
};

static_assert(offsetof(sCASHITEM, byStackCount) == 12 && offsetof(sCASHITEM, wYear) == 14 &&
              offsetof(sCASHITEM, byMinute) == 19 && offsetof(sCASHITEM, awchSenderName) == 22 &&
              offsetof(sCASHITEM, itemTblidx) == 56 && sizeof(sCASHITEM) == 60);
