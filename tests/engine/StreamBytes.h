// Byte strings for the engine-stream tests: little-endian words and joining.
#pragma once

#include <cstdint>
#include <vector>

namespace stream_bytes {

using Bytes = std::vector<uint8_t>;

inline void put32(Bytes& b, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

inline Bytes operator+(Bytes a, const Bytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

} // namespace stream_bytes
