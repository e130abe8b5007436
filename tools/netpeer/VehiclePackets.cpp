#include "tools/netpeer/VehiclePackets.h"

#include "tools/netpeer/PacketBytes.h"

namespace vyr::netpeer {

Bytes VehicleStartNfy(std::uint32_t rider, std::uint32_t first, std::uint32_t second)
{
    Bytes b = WithOpcode(5405, 18);
    PutU32(b, 2, rider);
    PutU32(b, 10, first);
    PutU32(b, 14, second);
    return b;
}

Bytes VehicleStuntNfy(std::uint32_t handle)
{
    Bytes b = WithOpcode(5407, 6);
    PutU32(b, 2, handle);
    return b;
}

Bytes CharUpdateAspect(std::uint32_t handle, std::uint8_t aspect, std::uint32_t tblidx)
{
    Bytes b = WithOpcode(5135, 15);
    PutU32(b, 2, handle);
    b[6] = aspect;
    PutU32(b, 7, tblidx);
    return b;
}

} // namespace vyr::netpeer
