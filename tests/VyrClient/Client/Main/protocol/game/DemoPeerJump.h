// A jump the demo roads' peer answers: the avatar jumps from a place, facing
// a way, and lands; the server's answers to both, in order.
#pragma once
#include "VyrShared/VyrWire/packets/VyrAvatarRequestPackets.h"
#include "shared/rules/QelCompress.h"
#include "tools/netpeer/DemoRoadPeer.h"
#include "tools/netpeer/PacketBytes.h"

#include <array>
#include <utility>
#include <vector>

namespace demopeer_test {

inline std::vector<vyr::netpeer::Bytes> JumpAndLand(vyr::netpeer::DemoRoadPeer& peer, std::array<float, 3> at,
                                                    std::array<float, 3> facing)
{
    using vyr::netpeer::DemoRoadPeer;
    sUG_CHAR_JUMP jump;
    QelLocationCompress(&jump.vCurLoc.value, at[0], at[1], at[2]);
    QelDirectionCompress(&jump.vCurDir.value, facing[0], facing[1], facing[2]);
    std::vector<vyr::netpeer::Bytes> replies = peer.Answer(DemoRoadPeer::Game, vyr::netpeer::Wire(jump));
    for (vyr::netpeer::Bytes& reply : peer.Answer(DemoRoadPeer::Game, vyr::netpeer::Wire(sUG_CHAR_JUMP_END{})))
        replies.push_back(std::move(reply));
    return replies;
}

} // namespace demopeer_test
