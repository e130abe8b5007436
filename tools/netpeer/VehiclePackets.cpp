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

Bytes VehicleEndRes(std::uint16_t result)
{
    Bytes b = WithOpcode(GU_VEHICLE_END_RES, 4);
    PutU16(b, 2, result);
    return b;
}

Bytes VehicleFuelInsertRes(std::uint16_t result, std::uint32_t fuel)
{
    sGU_VEHICLE_FUEL_INSERT_RES p;
    p.wResultCode = result;
    p.tblidxFuel = fuel;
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
