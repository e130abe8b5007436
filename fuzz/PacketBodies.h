// A fuzz input read as a run of received bodies, each a 16-bit length and
// that many bytes (the last one cut to what is left), each handed to the
// opcode dispatch in a buffer of exactly its size.
#pragma once

#include "VyrClient/Lib/QelSimulation/core/QelPacketHandler.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

namespace vyr_fuzz {

inline void DispatchBodies(const std::uint8_t* data, std::size_t size)
{
    std::size_t at = 0;
    while (at + 2 <= size) {
        std::size_t length = data[at] | (data[at + 1] << 8);
        at += 2;
        if (length > size - at)
            length = size - at;
        auto body = std::make_unique<std::uint8_t[]>(length ? length : 1);
        std::memcpy(body.get(), data + at, length);
        CQelPacketHandler::DetectPacketHeader(body.get(), static_cast<int>(length));
        at += length;
    }
}

} // namespace vyr_fuzz
