// The servers' notices as the scripted peer sends them: an operator's text of
// a kind, and the reason for a disconnect.
#pragma once
#include "tools/netpeer/ScriptedPeer.h"

#include <cstdint>
#include <string>

namespace vyr::netpeer {

// Kinds: 0 a chat line, 1 a public notice, 3 an emergency broadcast.
Bytes SystemDisplayText(std::uint8_t kind, const std::u16string& text);
Bytes DisconnectedNfy(std::uint16_t result);

} // namespace vyr::netpeer
