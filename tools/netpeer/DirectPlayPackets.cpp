#include "tools/netpeer/DirectPlayPackets.h"

#include "tools/netpeer/PacketBytes.h"

namespace vyr::netpeer {

Bytes CharDirectPlay(std::uint32_t linkIndex, std::uint8_t option)
{
    Bytes b = WithOpcode(5057, 12);
    b[6] = 1;
    PutU32(b, 7, linkIndex);
    b[11] = option;
    return b;
}

Bytes CharDirectPlayCancelNfy(std::uint32_t handle)
{
    Bytes b = WithOpcode(5050, 6);
    PutU32(b, 2, handle);
    return b;
}

Bytes CharDirectPlayEnd()
{
    return WithOpcode(5051, 2);
}

} // namespace vyr::netpeer
