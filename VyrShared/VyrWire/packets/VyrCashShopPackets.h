// The client's cash-shop requests that the game-server builder sends: moving
// a cash item into the inventory and using one.
#pragma once
#include "VyrShared/VyrWire/VyrWireFields.h"

#include <cstdint>

struct sUG_CASHITEM_MOVE_REQ : CVyrWirePacket<sUG_CASHITEM_MOVE_REQ, UG_CASHITEM_MOVE_REQ> {
    std::uint64_t qwProductId = 0;
    static auto Fields(auto& p) { return std::tie(p.qwProductId); }
};

struct sUG_CASHITEM_USE_REQ : CVyrWirePacket<sUG_CASHITEM_USE_REQ, UG_CASHITEM_USE_REQ> {
    std::uint64_t qwProductId = 0;
    static auto Fields(auto& p) { return std::tie(p.qwProductId); }
};
