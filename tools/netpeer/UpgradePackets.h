// The game server's side of the upgrade road: an upgrade stone lying on the
// ground, its pick-up, and the upgrade's reply. The world item notice is an
// object of kind 6 (handle, kind, item brief, position, identify flag, drop
// flags, the option set).
#pragma once
#include "tools/netpeer/ScriptedPeer.h"

#include <array>
#include <cstdint>

namespace vyr::netpeer {

// GU_OBJECT_CREATE of an item lying at `at`; `fresh` drops it with its show.
Bytes ItemDrop(std::uint32_t handle, std::uint32_t tblidx, std::uint8_t grade, const std::array<float, 3>& at,
               bool fresh);
Bytes ItemPickRes(std::uint16_t result, std::uint32_t handle);

struct UpgradeOutcome {
    std::uint8_t itemPlace = 0, itemPos = 0, grade = 0;
    std::uint8_t stonePlace = 0, stonePos = 0, stonesLeft = 0;
};
// GU_ITEM_UPGRADE_RES: a success (message 0) that leaves the item at `grade`, no guard stone.
Bytes ItemUpgradeRes(std::uint16_t result, const UpgradeOutcome& outcome);

} // namespace vyr::netpeer
