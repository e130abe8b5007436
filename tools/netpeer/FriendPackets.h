// The friend list as the scripted peer plays it on the guild's road, through
// the client's own layouts (VyrShared/VyrWire/packets/VyrFriendPackets.h): the
// chat server's list with one friend online, and its answer to a friend moved
// to the black list.
#pragma once
#include "tools/netpeer/ScriptedPeer.h"

#include <cstdint>
#include <vector>

namespace vyr::netpeer {

// The demo's friends: Lia online (her world handle 0x2001), Bo offline, and
// Zed on the black list.
std::vector<Bytes> DemoFriendList();
// The move of a listed friend to the black list, granted; nothing for any
// other request.
std::vector<Bytes> AnswerFriendMove(const Bytes& body);

} // namespace vyr::netpeer
