/*
 * Turns plain arguments into the vehicle and aspect messages of the scripted peer. Each builder
 * fills a fresh packet and returns its bytes through Wire, leaving unassigned fields at the
 * packet's defaults. No state is shared, so calls may come in any order.
 */
#include "tools/netpeer/VehiclePackets.h"

#include "VyrShared/VyrWire/packets/VyrCharUpdatePackets.h"
#include "VyrShared/VyrWire/packets/VyrVehiclePackets.h"
#include "tools/netpeer/PacketBytes.h"

#include <cstring>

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
    sGU_VEHICLE_END_RES p;
    p.wResultCode = result;
    return Wire(p);
}

Bytes VehicleFuelInsertRes(std::uint16_t result, std::uint32_t fuel)
{
    sGU_VEHICLE_FUEL_INSERT_RES p;
    p.wResultCode = result;
    p.tblidxFuel = fuel;
    return Wire(p);
}

// The index fills the first four detail bytes whatever the aspect is, so a call without one
// carries 0xFFFFFFFF there.
Bytes CharUpdateAspect(std::uint32_t handle, std::uint8_t aspect, std::uint32_t tblidx)
{
    sGU_UPDATE_CHAR_ASPECT_STATE p;
    p.hSubject = handle;
    p.aspectState.byAspectStateId = aspect;
    // The vehicle aspect's detail is its table index.
    std::memcpy(p.aspectState.abyAspectStateDetail.items.data(), &tblidx, sizeof tblidx);
    return Wire(p);
}

} // namespace vyr::netpeer
