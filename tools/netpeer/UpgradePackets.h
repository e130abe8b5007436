// The game server's side of the upgrade road: an upgrade stone lying on the
// ground, its pick-up, and the upgrade's reply. The world item notice is an
// object of kind 6 (handle, kind, item brief, position, identify flag, drop
// flags, the option set).
#pragma once
#include "tools/netpeer/ItemPackets.h"
#include "tools/netpeer/ScriptedPeer.h"

#include <array>
#include <cstdint>
#include <vector>

struct sUG_ITEM_CHANGE_OPTION_REQ;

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

// GU_ITEM_CHANGE_OPTION_RES for `request` over `items` (places as the request
// gives them, the bag's index + 1): an item of rank 2 or more re-rolled with a
// kit (item type 89, whose table row `kitRow` names) takes `rolled` as its option
// set and spends one kit; anything else is refused and changes nothing.
Bytes ChangeItemOption(std::vector<ItemRecord>& items, const sUG_ITEM_CHANGE_OPTION_REQ& request, std::uint32_t kitRow,
                       const std::array<std::uint8_t, 56>& rolled);

} // namespace vyr::netpeer
