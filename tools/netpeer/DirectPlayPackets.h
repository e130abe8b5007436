// The game server's direction plays as the scripted peer sends them, through
// their layouts (VyrShared/VyrWire/packets/VyrDirectPlayPackets.h). The
// client answers UG_CHAR_DIRECT_PLAY_ACK when a scene was played and
// UG_CHAR_DIRECT_PLAY_CANCEL to skip one, each the opcode alone.
#pragma once
#include "tools/netpeer/ScriptedPeer.h"

#include <cstdint>

namespace vyr::netpeer {

// A scene that plays, of the direction-link table's index, with its option bits (2: skippable).
Bytes CharDirectPlay(std::uint32_t linkIndex, std::uint8_t option);
Bytes CharDirectPlayCancelNfy(std::uint32_t handle);
Bytes CharDirectPlayEnd();

} // namespace vyr::netpeer
