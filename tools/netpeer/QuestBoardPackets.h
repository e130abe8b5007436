// The game server's answers to the NPC boards' entry requests that the demo's
// peer sends, written through their layouts
// (VyrShared/VyrWire/packets/VyrDungeonEntryPackets.h).
#pragma once

#include <cstdint>

#include "tools/netpeer/ScriptedPeer.h"

namespace vyr::netpeer {

// GU_TIMEQUEST_ENTER_RES: the entry's result.
Bytes TimeQuestEnterRes(std::uint16_t result);
// A run under way: the server's game state at its first stage, 45% of the
// quest points and two coupons.
std::vector<Bytes> TimeQuestUnderWay();

} // namespace vyr::netpeer
