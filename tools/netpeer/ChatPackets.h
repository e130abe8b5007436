// The chat server's chat and guild as the scripted peer sends them, through
// the client's own layouts (VyrShared/VyrWire/packets/VyrChatPackets.h and
// VyrGuildPackets.h), and the game server's broadcast balloon:
//   GU_BROAD_MESSAGE_BEG_NFY: opcode, u8 shake, show/hide, balloon shape,
//     speech kinds, u8 owner condition and type, u32 owner's row, u32 quest
//     text, f32 seconds a page: 20 bytes.
#pragma once
#include "tools/netpeer/ScriptedPeer.h"

#include <cstdint>
#include <string>

namespace vyr::netpeer {

// A say line: the speaker's handle and name (16 units kept), the line (257).
Bytes ChatMsgSay(std::uint32_t speaker, const std::u16string& name, const std::u16string& line);
Bytes BroadMessageBegNfy(std::uint8_t showHide, std::uint32_t npcRow, std::uint32_t text, float seconds);
// The guild record: id, name, master, no second masters, the notice's writer
// and text, no uniform colours; the functions it owns and its points.
Bytes GuildInfo(std::uint32_t id, const std::u16string& name, std::uint32_t master, const std::u16string& writer,
                const std::u16string& notice, std::uint64_t functions = 0, std::uint32_t reputation = 0,
                std::uint32_t reputationEver = 0);
Bytes GuildMemberInfo(std::uint32_t charId, const std::u16string& name, std::uint8_t cls, std::uint8_t level,
                      bool online);
// The line of a UT_CHAT_MESSAGE_SAY request, or empty when the body is not one.
std::u16string SaidLine(const Bytes& body);

} // namespace vyr::netpeer
