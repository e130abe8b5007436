// The chat server's game-master chat as the scripted peer sends it, through
// the client's own layouts (VyrShared/VyrWire/packets/VyrPetitionPackets.h):
// the request to talk (the game master's name keeps 16 units), a line (at
// most 256 units and its 0 unit), the answer to the player's line, the end.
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
