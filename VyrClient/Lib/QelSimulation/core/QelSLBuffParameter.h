// A buff's parameter block as the wire carries it whole; the buff icons,
// containers and the skill messages all hold one.
#pragma once
#include <cstddef>
#include <cstdint>

// The buff packets' parameter block, copied whole: a parameter for each of
// the buff's two effects.
struct sVYR_BUFF_PARAMETER {
    static constexpr std::size_t kSecondAt = 23;
    std::uint8_t abyData[46];
};
static_assert(sizeof(sVYR_BUFF_PARAMETER) == 46 && alignof(sVYR_BUFF_PARAMETER) == 1);
