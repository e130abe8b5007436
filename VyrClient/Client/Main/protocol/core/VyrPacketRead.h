// Reading a handler's body through its packet layout: a body the layout does
// not fit is refused, and logged once per opcode so a flood cannot fill the log.
#pragma once
#include "VyrShared/VyrWire/CQelBodyReader.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>

void Vyr_LogRefusedPacket(std::uint16_t opcode, int length);

template <class Packet>
bool Vyr_ReadPacket(Packet& packet, const void* data, int length)
{
    CQelBodyReader body(data, length);
    if (packet.Read(body))
        return true;
    std::uint16_t opcode = 0;
    if (data && length >= 2)
        std::memcpy(&opcode, data, sizeof opcode);
    Vyr_LogRefusedPacket(opcode, length);
    return false;
}

// A field of a variable block that starts with its length: one byte below
// 128, else the low 7 bits of that byte plus 128 times the next. None when
// the offset or the field's bytes lie outside the block.
inline std::optional<std::span<const std::uint8_t>> Vyr_ReadVarField(std::span<const std::uint8_t> block,
                                                                     std::size_t offset)
{
    if (offset >= block.size())
        return std::nullopt;
    std::size_t length = block[offset];
    std::size_t at = offset + 1;
    if (length >= 128) {
        if (at >= block.size())
            return std::nullopt;
        length = (length & 0x7F) + block[at] * std::size_t{128};
        ++at;
    }
    if (at + length > block.size())
        return std::nullopt;
    return block.subspan(at, length);
}
