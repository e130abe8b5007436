// The capsule gamble's reply as the scripted peer sends it.
#pragma once
#include "tools/netpeer/ScriptedPeer.h"

#include <cstdint>

namespace vyr::netpeer {

// The road's prize: a potion the peer puts in the bag under its own handle.
inline constexpr std::uint32_t kDemoGamblePrize = 0x8C00;
inline constexpr std::uint8_t kDemoGamblePrizePos = 14;

// A gamble purchase at `npc` that gave the item object `item` (the success result: bought).
Bytes ShopGambleBuyRes(std::uint16_t result, std::uint32_t npc, std::uint32_t item);

} // namespace vyr::netpeer
