// The game server's side of the shop road: the NPC shop's opening, buying,
// selling and closing replies, each written through the client's layouts.
#pragma once
#include "tools/netpeer/ScriptedPeer.h"

#include <cstdint>

namespace vyr::netpeer {

Bytes ShopStartRes(std::uint16_t result, std::uint32_t npc);
Bytes ShopBuyRes(std::uint16_t result, std::uint32_t npc);
Bytes ShopSellRes(std::uint16_t result, std::uint32_t npc);
Bytes ShopEndRes(std::uint16_t result);

} // namespace vyr::netpeer
