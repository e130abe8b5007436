// The client's free-battle requests that the game-server builder sends: the
// answer to a challenge.
#pragma once
#include "VyrShared/VyrWire/VyrWireFields.h"

#include <cstdint>

struct sUG_FREEBATTLE_ACCEPT_RES : CVyrWirePacket<sUG_FREEBATTLE_ACCEPT_RES, UG_FREEBATTLE_ACCEPT_RES> {
    std::uint8_t byAccept = 0; // 1 accepted, 0 declined, 2 answered without the player
    static auto Fields(auto& p) { return std::tie(p.byAccept); }
};
