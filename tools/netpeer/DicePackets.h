// The game server's side of the dice: the roll's answer with its number and
// another player's roll as it is told to those around.
#pragma once
#include "VyrShared/VyrWire/packets/VyrCollectionEventPackets.h"
#include "tools/netpeer/ScriptedPeer.h"

#include <cstdint>

namespace vyr::netpeer {

// The dice action's row of the demo's action table, and the number the demo's dice always rolls.
inline constexpr std::uint32_t kDemoDiceAction = 720;
inline constexpr std::uint8_t kDemoDiceNumber = 73;

Bytes DiceRollRes(std::uint16_t result, std::uint8_t number);
Bytes DiceRolledNfy(std::uint32_t player, std::uint8_t number);

} // namespace vyr::netpeer
