// The game server's title and avatar-value packets as the scripted peer
// sends them, through their layouts (VyrShared/VyrWire/packets/VyrStatusPackets.h).
#pragma once
#include "tools/netpeer/ScriptedPeer.h"

#include <cstdint>

namespace vyr::netpeer {

Bytes CharTitleInfo(std::initializer_list<std::uint32_t> owned);
Bytes CharTitleAdd(std::uint32_t title);
Bytes CharTitleDel(std::uint32_t title);
Bytes CharTitleSelectRes(std::uint16_t result, std::uint32_t title);
Bytes CharAwayRes(bool away, std::uint16_t result);

} // namespace vyr::netpeer
