// A mail's send date as the load notices carry it: the year, the month, the
// day, the hour (0 to 23), the minute, then one byte nothing reads.
#pragma once
#include "VyrShared/VyrWire/VyrWireFields.h"

#include <cstddef>
#include <cstdint>

struct SMailDateRecord : CVyrWireRecord<SMailDateRecord> {
    static constexpr std::size_t kBytes = 7;
    std::uint16_t wYear = 0;
    std::uint8_t byMonth = 0;
    std::uint8_t byDay = 0;
    std::uint8_t byHour = 0;
    std::uint8_t byMinute = 0;
    std::uint8_t byUnread = 0;
    static auto Fields(auto& r) { return std::tie(r.wYear, r.byMonth, r.byDay, r.byHour, r.byMinute, r.byUnread); }
};
static_assert(vyr_wire::MinBytes<SMailDateRecord>() == SMailDateRecord::kBytes);
