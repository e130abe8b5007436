// Reading a handler's body through its packet layout: a body the layout does
// not fit is refused, a count past the records present is cut, and each says
// so in one line with the opcode, the size and the cause. The lines of one
// opcode and cause are written once a second, the next one saying how many
// were left out, so a flood cannot fill the log and none goes unsaid.
// Departure [packet-body-checked]: a handler is not simply handed the bytes as they came; a short
// or doctored body cannot make it read past the end of what was received.
#pragma once
#include "VyrShared/VyrWire/CQelBodyReader.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <optional>
#include <span>
#include <string_view>

// "<cause>: <opcode> <name>, <length> bytes[, <detail>]".
void Vyr_LogPacketFault(std::uint16_t opcode, int length, std::string_view cause, std::string_view detail = {});
void Vyr_LogRefusedPacket(std::uint16_t opcode, int length);
void Vyr_LogCutCount(std::uint16_t opcode, int length, std::size_t announced, std::size_t read);
// A variable block whose size field claims more than the body holds.
void Vyr_LogCutBlock(std::uint16_t opcode, int length, std::size_t declared, std::size_t held);
// A count from the body held to the records present; a cut one is logged.
std::size_t Vyr_CountPresent(std::uint16_t opcode, int length, std::size_t announced, std::size_t present);
// The clock the once-a-second rule reads; none for the steady clock. Every cause starts again.
void Vyr_SetPacketLogClock(std::function<std::chrono::steady_clock::time_point()> clock);

template <class Packet>
bool Vyr_ReadPacket(Packet& packet, const void* data, int length)
{
    CQelBodyReader body(data, length);
    const bool read = packet.Read(body);
    if (read && !body.Cut())
        return true;
    std::uint16_t opcode = 0;
    if (data && length >= 2)
        std::memcpy(&opcode, data, sizeof opcode);
    if (!read) {
        Vyr_LogRefusedPacket(opcode, length);
        return false;
    }
    Vyr_LogCutCount(opcode, length, body.Cut()->announced, body.Cut()->read);
    return true;
}

// The entry of a row that names its layout: the body read through it, then
// the handler with the packet; a body the layout refuses goes no further.
template <class Packet, void (*Handler)(const Packet&)>
void Vyr_HandlePacket(void* data, int length)
{
    Packet packet;
    if (Vyr_ReadPacket(packet, data, length))
        Handler(packet);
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
