// The client's travel requests that the game-server builder sends: the
// answer to a teleport proposal and a portal's destination.
#pragma once
#include "VyrShared/VyrWire/VyrWireFields.h"

#include <cstdint>

struct sUG_TELEPORT_CONFIRM_REQ : CVyrWirePacket<sUG_TELEPORT_CONFIRM_REQ, UG_TELEPORT_CONFIRM_REQ> {
    std::uint8_t bTeleport = 0; // 1 accepted, 0 refused
    std::uint8_t byTeleportIndex = 0; // the proposal's byte as its notice carried it
    static auto Fields(auto& p) { return std::tie(p.bTeleport, p.byTeleportIndex); }
};

struct sUG_PORTAL_REQ : CVyrWirePacket<sUG_PORTAL_REQ, UG_PORTAL_REQ> {
    std::uint32_t handle = 0; // the portal NPC
    std::uint8_t byPoint = 0;
    static auto Fields(auto& p) { return std::tie(p.handle, p.byPoint); }
};
