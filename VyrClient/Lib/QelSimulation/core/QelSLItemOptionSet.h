// An item's option set as the wire carries it whole; items, their icons and
// the item messages all hold one.
#pragma once
#include <cstdint>

#pragma pack(push, 1)
// The item option set, copied whole; its last 12 bytes are two pairs of a
// 16-bit and a 32-bit value.
struct sITEM_OPTION_SET {
    std::uint8_t abyOption[44];
    std::uint16_t wRandomOptionType1;
    std::uint32_t dwRandomOptionValue1;
    std::uint16_t wRandomOptionType2;
    std::uint32_t dwRandomOptionValue2;
};
#pragma pack(pop)
static_assert(sizeof(sITEM_OPTION_SET) == 56);
