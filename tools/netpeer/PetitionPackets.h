// The chat server's GM chat packets as the scripted peer sends them (little-endian, packed; texts are UTF-16
// units):
//   TU_PETITION_CHAT_START_REQ 7066: opcode, u32 petition id, u8 rating wanted, u32 game master's account,
//     17 units of the game master's name: 45 bytes;
//   TU_PETITION_CHAT_GM_SAY_REQ 7067: opcode, u32 game master's account, 2 bytes, the line and a 0 unit;
//   TU_PETITION_CHAT_USER_SAY_RES 7068: opcode, u16 result: 4 bytes;
//   TU_PETITION_CHAT_GM_END_NFY 7069: opcode only.
#pragma once
#include "tools/netpeer/ScriptedPeer.h"

#include <cstdint>
#include <string>

namespace vyr::netpeer {

Bytes PetitionChatStartReq(std::uint32_t petition, bool ratingWanted, std::uint32_t gm, const std::u16string& name);
Bytes PetitionChatGMSayReq(std::uint32_t gm, const std::u16string& line);
Bytes PetitionChatUserSayRes(std::uint16_t result);
Bytes PetitionChatGMEndNfy();

} // namespace vyr::netpeer
