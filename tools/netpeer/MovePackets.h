// The game server's movement notices and the teleport reply as the scripted
// peer sends them, through their layouts (VyrMovePackets.h, VyrTravelPackets.h);
// the speed notice has no layout of this feature and keeps its bytes here:
//   GU_UPDATE_CHAR_SPEED: opcode, u32 handle, f32 walk, f32 run: 14 bytes.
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
