// The game server's vehicle notices as the scripted peer sends them, through
// their layouts (VyrShared/VyrWire/packets/VyrVehiclePackets.h); the aspect
// notice has no layout of this feature and keeps its bytes here:
//   GU_UPDATE_CHAR_ASPECT_STATE: opcode, u32 handle, the 9-byte aspect
//     (u8 id, then for the vehicle aspect 5 its u32 table index): 15 bytes.
#pragma once
#include "tools/netpeer/ScriptedPeer.h"

#include <cstdint>

namespace vyr::netpeer {

// The rider's vehicle starts: its handle and its table index.
Bytes VehicleStartNfy(std::uint32_t rider, std::uint32_t first, std::uint32_t second);
Bytes VehicleStuntNfy(std::uint32_t handle);
// Aspect 255 ends every aspect; 5 is the vehicle's, with its table index.
// The ride's end granted (the success result, or a refusal).
Bytes VehicleEndRes(std::uint16_t result);
// The fuel insert granted with the fuel item's serial, as the client registers it.
Bytes VehicleFuelInsertRes(std::uint16_t result, std::uint32_t fuel);
Bytes CharUpdateAspect(std::uint32_t handle, std::uint8_t aspect, std::uint32_t tblidx = 0xFFFFFFFF);

} // namespace vyr::netpeer
