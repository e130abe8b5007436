// The game server's portal, bus, teleport-proposal and dynamic-object packets
// as the scripted peer sends them (little-endian, packed):
//   GU_PORTAL_INFO 5496: opcode, u8 count, the u8 portal indices;
//   GU_PORTAL_ADD_RES 5497, GU_PORTAL_RES 5498: opcode, u16 result, 4 bytes, u8 portal: 9 bytes;
//   GU_RIDE_ON_BUS_RES 5522: opcode, u32 bus, u16 result: 8 bytes;
//   GU_RIDE_OFF_BUS_RES 5523: opcode, u16 result: 4 bytes;
//   GU_BUS_LOCATION_NFY 5425: opcode, u32 bus, u32 NPC index, f32 x and z of two vectors: 26 bytes;
//   GU_BUS_LOCATION_ERASED_NFY 5426: opcode, u32 bus; GU_BUS_LOCATION_RESET_ALL_NFY 5427: opcode;
//   GU_TELEPORT_PROPOSAL_NFY 5376: opcode, two u32, u8 kind, 3 bytes, 17 UTF-16 units of name: 48 bytes;
//   GU_TELEPORT_CONFIRM_RES 5377: opcode, u16 result, u8 value, 2 bytes: 7 bytes;
//   GU_DYNAMIC_OBJECT_UPDATE_STATE 5389: opcode, u32 handle, 9-byte brief, the state's bytes.
#pragma once
#include "tools/netpeer/ScriptedPeer.h"

#include <array>
#include <cstdint>
#include <string>

namespace vyr::netpeer {

Bytes PortalInfo(const Bytes& portals);
Bytes PortalAddRes(std::uint16_t result, std::uint8_t portal);
Bytes PortalRes(std::uint16_t result, std::uint8_t portal);
Bytes RideOnBusRes(std::uint32_t bus, std::uint16_t result);
Bytes RideOffBusRes(std::uint16_t result);
Bytes BusLocationNfy(std::uint32_t bus, std::uint32_t npcTblidx, std::array<float, 2> first,
                     std::array<float, 2> second);
Bytes BusLocationErasedNfy(std::uint32_t bus);
Bytes BusLocationResetAllNfy();
Bytes TeleportProposalNfy(std::uint32_t first, std::uint32_t second, std::uint8_t kind,
                          std::array<std::uint8_t, 3> tail, const std::u16string& name);
Bytes TeleportConfirmRes(std::uint16_t result, std::uint8_t value, std::array<std::uint8_t, 2> tail);
Bytes DynamicObjectUpdateState(std::uint32_t handle, const std::array<std::uint8_t, 9>& brief, const Bytes& state);

} // namespace vyr::netpeer
