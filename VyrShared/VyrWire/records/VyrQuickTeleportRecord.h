// One saved place of the quick-teleport dialog as the item replies carry it;
// the replies pass these records on and the dialog keeps its slots as them.
#pragma once
#include "VyrShared/VyrWire/VyrWireFields.h"

#include <cstddef>
#include <cstdint>

struct sQUICK_TELEPORT_INFO : CVyrWireRecord<sQUICK_TELEPORT_INFO> {
    static constexpr std::size_t kBytes = 29;
    std::uint8_t bySlotNum = 255;
    WireBytes<16> abyPlace; // the place itself, kept as it came
    std::uint16_t wYear = 0;
    std::uint8_t byMonth = 0;
    std::uint8_t byDay = 0;
    std::uint8_t byHour = 0;
    std::uint8_t byMinute = 0;
    WireBytes<2> abyUnused;
    std::uint32_t uiMapNameIndex = 0;
    static auto Fields(auto& r)
    {
        return std::tie(r.bySlotNum, r.abyPlace, r.wYear, r.byMonth, r.byDay, r.byHour, r.byMinute, r.abyUnused,
                        r.uiMapNameIndex);
    }
};
