// The little-endian values the property and effect writers append.
#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

namespace vyr_property {

inline void AppendU32(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

inline void AppendF32(std::vector<std::uint8_t>& out, float f)
{
    std::uint32_t bits = 0;
    std::memcpy(&bits, &f, 4);
    AppendU32(out, bits);
}

} // namespace vyr_property
