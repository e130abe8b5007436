// An item's option set; items, their icons and the item messages all hold
// one. The wire carries it as 56 bytes (its record in the wire library).
#pragma once
#include <cstddef>
#include <cstdint>

inline constexpr std::size_t QEL_ITEM_OPTION_TABLES = 2;
inline constexpr std::size_t QEL_ITEM_RANDOM_OPTIONS = 8;
// Slots 6 and 7 hold the options of a bead in the socket.
inline constexpr std::size_t QEL_ITEM_BEAD_OPTION_FIRST = 6;
inline constexpr std::size_t QEL_ITEM_BEAD_OPTIONS = 2;

// An enchant table index (0xFFFF for none) and its value.
struct sITEM_RANDOM_OPTION {
    std::uint16_t wIndex;
    std::int32_t nValue;
};

// Two option table indexes (all bits set for none), then the random options.
struct sITEM_OPTION_SET {
    std::uint32_t aOptionTblidx[QEL_ITEM_OPTION_TABLES];
    sITEM_RANDOM_OPTION aRandomOption[QEL_ITEM_RANDOM_OPTIONS];
};

// No option at all: every index and value with all its bits set.
inline sITEM_OPTION_SET QelAllBitsOptionSet()
{
    sITEM_OPTION_SET set;
    for (std::uint32_t& index : set.aOptionTblidx)
        index = 0xFFFFFFFF;
    for (sITEM_RANDOM_OPTION& option : set.aRandomOption)
        option = {0xFFFF, -1};
    return set;
}
