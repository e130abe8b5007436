#include "tools/netpeer/VehiclePackets.h"

#include "VyrShared/VyrWire/packets/VyrVehiclePackets.h"
#include "tools/netpeer/PacketBytes.h"

namespace vyr::netpeer {

Bytes VehicleStartNfy(std::uint32_t rider, std::uint32_t first, std::uint32_t second)
{
    sGU_VEHICLE_START_NFY p;
    p.hRider = rider;
    p.hVehicle = first;
    p.tblidxVehicle = second;
    return Wire(p);
}

Bytes VehicleStuntNfy(std::uint32_t handle)
{
    sGU_VEHICLE_STUNT_NFY p;
    p.hRider = handle;
    return Wire(p);
}

Bytes CharUpdateAspect(std::uint32_t handle, std::uint8_t aspect, std::uint32_t tblidx)
{
    Bytes b = WithOpcode(GU_UPDATE_CHAR_ASPECT_STATE, 15);
    PutU32(b, 2, handle);
    b[6] = aspect;
    PutU32(b, 7, tblidx);
    return b;
}

} // namespace vyr::netpeer
