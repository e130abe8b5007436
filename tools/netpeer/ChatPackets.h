// The chat server's chat lines as the scripted peer sends them (little-endian,
// packed; texts are UTF-16 units):
//   TU_CHAT_MESSAGE_SAY 7006: opcode, u32 speaker's handle, 17 units of the
//     speaker's name, u16 n, the line's n units;
//   GU_BROAD_MESSAGE_BEG_NFY 5249 (from the game server): opcode, u8 shake,
//     show/hide, balloon shape, speech kinds, u8 owner condition and type,
//     u32 owner's row, u32 quest text, f32 seconds a page: 20 bytes.
#pragma once
#include "tools/netpeer/ScriptedPeer.h"

#include <cstdint>
#include <string>

namespace vyr::netpeer {

Bytes ChatMsgSay(std::uint32_t speaker, const std::u16string& name, const std::u16string& line);
Bytes BroadMessageBegNfy(std::uint8_t showHide, std::uint32_t npcRow, std::uint32_t text, float seconds);
// The line of a UT_CHAT_MESSAGE_SAY request (u16 n, n units), or empty when the body is not one.
std::u16string SaidLine(const Bytes& body);

} // namespace vyr::netpeer
