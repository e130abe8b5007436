// The fields the lobby reads from a channel record: the status, the capacity
// and the load, read and written through the record's own layout.
#pragma once

#include <cstdint>
#include <cstring>

#include "VyrClient/Client/Main/base/global/VyrCharServerStructs.h"
#include "VyrShared/VyrWire/packets/VyrLobbyPackets.h"
#include "VyrShared/VyrWire/records/VyrRecordBytes.h"

namespace vyr_channel {

// The lobby keeps the record as the server sent it, byte for byte.
static_assert(sizeof(sVYR_GAME_SERVER_CHANNEL_INFO) == 119);

inline sGAME_SERVER_CHANNEL_RECORD Record(const sVYR_GAME_SERVER_CHANNEL_INFO& r)
{
    sGAME_SERVER_CHANNEL_RECORD record;
    Vyr_ReadRecord(record, &r, sizeof r);
    return record;
}

inline std::uint8_t Status(const sVYR_GAME_SERVER_CHANNEL_INFO& r)
{
    return Record(r).byServerStatus;
}
inline std::uint32_t Capacity(const sVYR_GAME_SERVER_CHANNEL_INFO& r)
{
    return Record(r).dwMaxLoad;
}
inline std::uint32_t Load(const sVYR_GAME_SERVER_CHANNEL_INFO& r)
{
    return Record(r).dwLoad;
}
// Every other byte of the record stays as it was.
inline void Set(sVYR_GAME_SERVER_CHANNEL_INFO& r, std::uint8_t status, std::uint32_t capacity, std::uint32_t load)
{
    sGAME_SERVER_CHANNEL_RECORD record = Record(r);
    record.byServerStatus = status;
    record.dwMaxLoad = capacity;
    record.dwLoad = load;
    const auto bytes = Vyr_RecordBytes<sizeof r>(record);
    std::memcpy(&r, bytes.data(), bytes.size());
}

} // namespace vyr_channel
