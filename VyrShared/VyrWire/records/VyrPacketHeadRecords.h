// The heads many packets share, for the helpers that read only them: a
// reply's result code after its opcode, and the object a notice names
// after its opcode; and the layout of a reply that carries its result alone.
#pragma once
#include "VyrShared/VyrWire/VyrOpcode.h"
#include "VyrShared/VyrWire/VyrWireFields.h"

#include <cstddef>
#include <cstdint>

struct SReplyResultHead : CVyrWireRecord<SReplyResultHead> {
    static constexpr std::size_t kBytes = 4;
    std::uint16_t wOpCode = 0;
    std::uint16_t wResultCode = 0;
    static auto Fields(auto& r) { return std::tie(r.wOpCode, r.wResultCode); }
};

struct SPacketSerialHead : CVyrWireRecord<SPacketSerialHead> {
    static constexpr std::size_t kBytes = 6;
    std::uint16_t wOpCode = 0;
    std::uint32_t hSerial = 0;
    static auto Fields(auto& r) { return std::tie(r.wOpCode, r.hSerial); }
};

// A reply that carries its result alone: the layout of every such reply
// that has no fields of its own.
template <eVyrOpcode Opcode>
struct CVyrResultReply : CVyrWirePacket<CVyrResultReply<Opcode>, Opcode> {
    std::uint16_t wResultCode = 0;
    static auto Fields(auto& p) { return std::tie(p.wResultCode); }
};
