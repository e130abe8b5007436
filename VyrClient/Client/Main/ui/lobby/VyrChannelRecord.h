// The fields the lobby reads from a channel record: the status, the capacity
// and the load, held in the record's bytes after the farm and channel ids.
#pragma once

#include <cstdint>
#include <cstring>

#include "VyrClient/Client/Main/base/global/VyrCharServerStructs.h"

namespace vyr_channel {

inline constexpr std::size_t kStatusAt = 0;   // in `rest`: record offset 2
inline constexpr std::size_t kCapacityAt = 2; // record offset 4
inline constexpr std::size_t kLoadAt = 6;     // record offset 8

inline std::uint8_t Status(const sVYR_GAME_SERVER_CHANNEL_INFO& r)
{
    return r.rest[kStatusAt];
}
inline std::uint32_t Capacity(const sVYR_GAME_SERVER_CHANNEL_INFO& r)
{
    std::uint32_t v;
    std::memcpy(&v, r.rest + kCapacityAt, sizeof v);
    return v;
}
inline std::uint32_t Load(const sVYR_GAME_SERVER_CHANNEL_INFO& r)
{
    std::uint32_t v;
    std::memcpy(&v, r.rest + kLoadAt, sizeof v);
    return v;
}
inline void Set(sVYR_GAME_SERVER_CHANNEL_INFO& r, std::uint8_t status, std::uint32_t capacity, std::uint32_t load)
{
    r.rest[kStatusAt] = status;
    std::memcpy(r.rest + kCapacityAt, &capacity, sizeof capacity);
    std::memcpy(r.rest + kLoadAt, &load, sizeof load);
}

} // namespace vyr_channel
