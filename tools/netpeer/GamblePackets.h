// The capsule gamble as the scripted peer plays it: the gamble machine it
// brings ahead of the avatar and the machine's reply to a purchase.
#pragma once
#include "tools/netpeer/ScriptedPeer.h"

#include <array>
#include <cstdint>

namespace vyr::netpeer {

// The road's prize: a potion the peer puts in the bag under its own handle.
inline constexpr std::uint32_t kDemoGamblePrize = 0x8C00;
inline constexpr std::uint8_t kDemoGamblePrizePos = 14;
// The gamble machine's handle and NPC table row (its first merchant row is the same number: a draw for kolda).
inline constexpr std::uint32_t kDemoGambleMachine = 0x8C10, kDemoGambleMachineRow = 360;

// The machine ahead of one at `at` facing `way`, a little to the right, facing back.
Bytes GambleMachineAhead(const std::array<float, 3>& at, const std::array<float, 3>& way);

// A gamble purchase at `npc` that gave the item object `item` (the success result: bought).
Bytes ShopGambleBuyRes(std::uint16_t result, std::uint32_t npc, std::uint32_t item);

} // namespace vyr::netpeer
