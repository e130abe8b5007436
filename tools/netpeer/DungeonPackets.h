// The battle dungeon as the demo's peer plays it: the dungeon keeper it
// brings ahead of the avatar and its answers to the entry request, written
// through their layouts (VyrShared/VyrWire/packets/VyrDungeonEntryPackets.h).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "tools/netpeer/ScriptedPeer.h"

namespace vyr::netpeer {

// The keeper's handle and NPC table row (the dungeon road's own range).
constexpr std::uint32_t kDungeonKeeper = 0x1100, kDungeonKeeperRow = 90;

// GU_BATTLE_DUNGEON_ENTER_RES: the entry's result.
Bytes BattleDungeonEnterRes(std::uint16_t result);
// The keeper standing ahead of one at `at` facing `way`, a little to the right, facing back.
Bytes DungeonKeeperAhead(const std::array<float, 3>& at, const std::array<float, 3>& way);
// The replies to a request of the dungeon road, empty for any other request.
std::vector<Bytes> AnswerDungeons(const Bytes& body, std::uint16_t ok);

} // namespace vyr::netpeer
