// The game server's movement notices and the teleport reply as the scripted
// peer sends them (little-endian, packed; a compressed direction is three
// i16 of the unit vector times 10000):
//   GU_CHAR_JUMP 5023: opcode, u32 handle, two compressed directions, u8 key: 19 bytes;
//   GU_CHAR_JUMP_END 5027: opcode, u32 handle: 6 bytes;
//   GU_CHAR_CHANGE_HEADING 5035: opcode, u32 handle, compressed direction: 12 bytes;
//   GU_CHAR_UPDATE_SPEED 5133: opcode, u32 handle, f32 walk, f32 run: 14 bytes;
//   GU_CHAR_TELEPORT_RES 5054: opcode, u16 result, 3 f32 position, 3 f32
//     direction, 5 bytes, u8 1 for another server, u32 world: 38 bytes.
#pragma once
#include "tools/netpeer/ScriptedPeer.h"

#include <array>
#include <cstdint>

namespace vyr::netpeer {

using Vector3 = std::array<float, 3>;

Bytes CharJump(std::uint32_t handle, const Vector3& direction, const Vector3& moveDirection, std::uint8_t key);
Bytes CharJumpEnd(std::uint32_t handle);
Bytes CharChangeHeading(std::uint32_t handle, const Vector3& direction);
Bytes CharUpdateSpeed(std::uint32_t handle, float walk, float run);
Bytes CharTeleportRes(std::uint16_t result, const Vector3& at, const Vector3& direction, bool otherServer,
                      std::uint32_t world);

} // namespace vyr::netpeer
