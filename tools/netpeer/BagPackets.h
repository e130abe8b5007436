// The bags' road on the game server: an item lying in the world (a world
// object notice of kind 6 through the client's item spawn layout), and the
// item's pick-up reply.
#pragma once
#include "tools/netpeer/ScriptedPeer.h"

#include <array>
#include <cstdint>

namespace vyr::netpeer {

// GU_OBJECT_CREATE of an item `tblidx` lying at `at`; `fresh` has it pop up as just dropped.
Bytes ItemDrop(std::uint32_t handle, std::uint32_t tblidx, const std::array<float, 3>& at, bool fresh);
// GU_ITEM_PICK_RES: the world item's pick-up answered.
Bytes ItemPickRes(std::uint32_t handle, std::uint16_t result);

} // namespace vyr::netpeer
