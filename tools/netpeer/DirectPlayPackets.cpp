/*
 * Builds the packets that start, cancel and end a direction scene. No state is kept between them,
 * so the caller sends them in order; the end is a default-built layout.
 */
#include "tools/netpeer/DirectPlayPackets.h"

#include "VyrShared/VyrWire/packets/VyrDirectPlayPackets.h"
#include "tools/netpeer/PacketBytes.h"

namespace vyr::netpeer {

Bytes CharDirectPlay(std::uint32_t linkIndex, std::uint8_t option)
{
    sGU_CHAR_DIRECT_PLAY p;
    p.byPlayFlag = 1;
    p.tblidxDirectionLink = linkIndex;
    p.byOptionBits = option;
    return Wire(p);
}

Bytes CharDirectPlayCancelNfy(std::uint32_t handle)
{
    sGU_CHAR_DIRECT_PLAY_CANCEL_NFY p;
    p.hSubject = handle;
    return Wire(p);
}

Bytes CharDirectPlayEnd()
{
    return Wire(sGU_CHAR_DIRECT_PLAY_END{});
}

} // namespace vyr::netpeer
