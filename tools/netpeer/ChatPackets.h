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
// TU_GUILD_INFO 7015: opcode, the guild record (u32 id, 16 units of name from
// 4, u32 master at 40, four second masters, reputation at 60, the notice's
// writer at 94 and its text at 128), 653 bytes.
Bytes GuildInfo(std::uint32_t id, const std::u16string& name, std::uint32_t master, const std::u16string& writer,
                const std::u16string& notice);
// TU_GUILD_MEMBER_INFO 7016: opcode, u32 character, 16 units of name from 6,
// class at 41, level at 42, u32 reputation at 46, online at 50: 51 bytes.
Bytes GuildMemberInfo(std::uint32_t charId, const std::u16string& name, std::uint8_t cls, std::uint8_t level,
                      bool online);
// The line of a UT_CHAT_MESSAGE_SAY request (u16 n, n units), or empty when the body is not one.
std::u16string SaidLine(const Bytes& body);

} // namespace vyr::netpeer
