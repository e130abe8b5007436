// Replies of a game server that breaks the protocol in ways the client must
// live through: a count that runs past the records the body carries.
// (Creates on a handle in use are DemoRoadPeer::HandleInUseCreates.)
#pragma once
#include "tools/netpeer/ScriptedPeer.h"

#include <cstdint>

namespace vyr::netpeer {

// The party information announcing `members` members, cut right after its count: none of them came.
Bytes PartyInfoCutAfterItsCount(std::uint8_t members);

} // namespace vyr::netpeer
