// The chat server's chat lines as the scripted peer sends them (little-endian,
// packed; texts are UTF-16 units):
//   TU_CHAT_MESSAGE_SAY 7006: opcode, u32 speaker's handle, 17 units of the
//     speaker's name, u16 n, the line's n units.
#pragma once
#include "tools/netpeer/ScriptedPeer.h"

#include <cstdint>
#include <string>

namespace vyr::netpeer {

Bytes ChatMsgSay(std::uint32_t speaker, const std::u16string& name, const std::u16string& line);
// The line of a UT_CHAT_MESSAGE_SAY request (u16 n, n units), or empty when the body is not one.
std::u16string SaidLine(const Bytes& body);

} // namespace vyr::netpeer
