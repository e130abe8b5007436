// A buff's parameter block as the wire carries it whole; the buff icons,
// containers and the skill messages all hold one.
#pragma once
#include <cstdint>

#pragma pack(push, 1)
// The buff packets' parameter block, copied whole.
struct sVYR_BUFF_PARAMETER {
    std::uint8_t abyData[46];
};
#pragma pack(pop)
static_assert(sizeof(sVYR_BUFF_PARAMETER) == 46);
