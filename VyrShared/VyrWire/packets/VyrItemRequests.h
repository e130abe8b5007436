// The item requests of the game-server builder's own file (the rest of the
// item requests live with the item builder): the look at another player's
// equipment.
#pragma once
#include "VyrShared/VyrWire/VyrWireFields.h"

#include <cstdint>

struct sUG_GAUGEL_EQUIP_CHECK_REQ : CVyrWirePacket<sUG_GAUGEL_EQUIP_CHECK_REQ, UG_GAUGEL_EQUIP_CHECK_REQ> {
    std::uint32_t hTarget = 0;
    static auto Fields(auto& p) { return std::tie(p.hTarget); }
};
