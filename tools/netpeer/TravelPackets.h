// The game server's portal, bus, teleport-proposal and dynamic-object packets
// as the scripted peer sends them, through their layouts
// (VyrShared/VyrWire/packets/VyrTravelPackets.h).
#pragma once
#include "tools/netpeer/ScriptedPeer.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace vyr::netpeer {

Bytes PortalInfo(const Bytes& portals);
Bytes PortalAddRes(std::uint16_t result, std::uint8_t portal);
Bytes PortalRes(std::uint16_t result, std::uint8_t portal);
Bytes RideOnBusRes(std::uint32_t bus, std::uint16_t result);
Bytes RideOffBusRes(std::uint16_t result);
// x and z of the bus's two vectors.
Bytes BusLocationNfy(std::uint32_t bus, std::uint32_t npcTblidx, std::array<float, 2> first,
                     std::array<float, 2> second);
Bytes BusLocationErasedNfy(std::uint32_t bus);
Bytes BusLocationResetAllNfy();
// The name's first 17 units, unterminated when it has that many.
Bytes TeleportProposalNfy(std::uint32_t first, std::uint32_t second, std::uint8_t kind,
                          std::array<std::uint8_t, 3> tail, const std::u16string& name);
Bytes TeleportConfirmRes(std::uint16_t result, std::uint8_t value, std::array<std::uint8_t, 2> tail);
// A saved place of the quick teleport: its slot, when it was saved and its map-name text.
struct QuickTeleportPlace {
    std::uint8_t slot = 0;
    std::uint16_t year = 0;
    std::uint8_t month = 0, day = 0, hour = 0, minute = 0;
    std::uint32_t mapName = 0;
};
Bytes QuickTeleportLoadRes(std::uint16_t result, const std::vector<QuickTeleportPlace>& places);
Bytes QuickTeleportUseRes(std::uint16_t result, std::uint8_t slot);
Bytes DynamicObjectUpdateState(std::uint32_t handle, const std::array<std::uint8_t, 9>& brief, const Bytes& state);

} // namespace vyr::netpeer
