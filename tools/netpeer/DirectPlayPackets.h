// The game server's direction plays as the scripted peer sends them
// (little-endian, packed):
//   GU_CHAR_DIRECT_PLAY 5057: opcode, u32 (not read), u8 play flag, u32
//     direction-link index, u8 option bits (2: skippable): 12 bytes;
//   GU_CHAR_DIRECT_PLAY_CANCEL_NFY 5050: opcode, u32 the handle of who skipped: 6 bytes;
//   GU_CHAR_DIRECT_PLAY_END 5051: the opcode alone.
// The client answers 4242 when a scene was played and 4241 to skip one.
#pragma once
#include "tools/netpeer/ScriptedPeer.h"

#include <cstdint>

namespace vyr::netpeer {

inline constexpr std::uint16_t kDirectPlayCancel = 4241;
inline constexpr std::uint16_t kDirectPlayAck = 4242;

Bytes CharDirectPlay(std::uint32_t linkIndex, std::uint8_t option);
Bytes CharDirectPlayCancelNfy(std::uint32_t handle);
Bytes CharDirectPlayEnd();

} // namespace vyr::netpeer
