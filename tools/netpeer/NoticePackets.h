// The servers' notices as the scripted peer sends them: an operator's text of
// a kind, the reason for a disconnect, and where to go.
#pragma once
#include "tools/netpeer/ScriptedPeer.h"

#include <cstdint>
#include <string>

namespace vyr::netpeer {

// Kinds: 0 a chat line, 1 a public notice, 3 an emergency broadcast.
Bytes SystemDisplayText(std::uint8_t kind, const std::u16string& text);
Bytes DisconnectedNfy(std::uint16_t result);
// The arrow towards a point (mode 1), or none (0).
Bytes DirectionIndicateNfy(std::uint8_t mode, float x, float y, float z);

} // namespace vyr::netpeer
