// The game server's side of the upgrade road: the upgrade's reply.
#pragma once
#include "tools/netpeer/ScriptedPeer.h"

#include <cstdint>

namespace vyr::netpeer {

struct UpgradeOutcome {
    std::uint8_t itemPlace = 0, itemPos = 0, grade = 0;
    std::uint8_t stonePlace = 0, stonePos = 0, stonesLeft = 0;
};
// GU_ITEM_UPGRADE_RES: a success (message 0) that leaves the item at `grade`, no guard stone.
Bytes ItemUpgradeRes(std::uint16_t result, const UpgradeOutcome& outcome);

} // namespace vyr::netpeer
