/*
 * Turns plain values into the bytes of the travel packets: portals, buses, teleport proposals,
 * quick-teleport places and dynamic objects. Each builder fills a fresh layout and hands it to
 * Wire, which gives the bytes returned to the caller. Nothing is kept between calls, so the order
 * of packets in a session, and whether a result agrees with the values beside it, is up to the
 * caller.
 */
#include "tools/netpeer/TravelPackets.h"

#include "VyrShared/VyrWire/packets/VyrItemPackets.h"
#include "VyrShared/VyrWire/packets/VyrTravelPackets.h"
#include "tools/netpeer/PacketBytes.h"

#include <algorithm>

namespace vyr::netpeer {

namespace {

// Serves any layout that has both wResultCode and portalID. Reply appears in no argument, so a
// caller must name it explicitly.
template <class Reply>
Bytes PortalReply(std::uint16_t result, std::uint8_t portal)
{
    Reply p;
    p.wResultCode = result;
    p.portalID = portal;
    return Wire(p);
}

} // namespace

Bytes PortalInfo(const Bytes& portals)
{
    sGU_PORTAL_INFO p;
    // Each byte of the argument is one portal's id, not ready-made packet data; an empty argument
    // adds none.
    for (unsigned char portal : portals)
        p.aPortalID.Add(portal);
    return Wire(p);
}

Bytes PortalAddRes(std::uint16_t result, std::uint8_t portal)
{
    return PortalReply<sGU_PORTAL_ADD_RES>(result, portal);
}

Bytes PortalRes(std::uint16_t result, std::uint8_t portal)
{
    return PortalReply<sGU_PORTAL_RES>(result, portal);
}

// The bus comes before the result here, unlike the result-first replies around it.
Bytes RideOnBusRes(std::uint32_t bus, std::uint16_t result)
{
    sGU_RIDE_ON_BUS_RES p;
    p.hTarget = bus;
    p.wResultCode = result;
    return Wire(p);
}

Bytes RideOffBusRes(std::uint16_t result)
{
    sGU_RIDE_OFF_BUS_RES p;
    p.wResultCode = result;
    return Wire(p);
}

// Both arrays hold x then z, with no height: a first of {12, 34} sets fCurLocX to 12 and fCurLocZ
// to 34.
Bytes BusLocationNfy(std::uint32_t bus, std::uint32_t npcTblidx, std::array<float, 2> first,
                     std::array<float, 2> second)
{
    sGU_BUS_LOCATION_NFY p;
    p.hSubject = bus;
    p.tblidxBus = npcTblidx;
    p.fCurLocX = first[0];
    p.fCurLocZ = first[1];
    p.fCurDirX = second[0];
    p.fCurDirZ = second[1];
    return Wire(p);
}

Bytes BusLocationErasedNfy(std::uint32_t bus)
{
    sGU_BUS_LOCATION_ERASED_NFY p;
    p.hSubject = bus;
    return Wire(p);
}

Bytes BusLocationResetAllNfy()
{
    return Wire(sGU_BUS_LOCATION_RESET_ALL_NFY{});
}

Bytes TeleportProposalNfy(std::uint32_t first, std::uint32_t second, std::uint8_t kind,
                          std::array<std::uint8_t, 3> tail, const std::u16string& name)
{
    sGU_TELEPORT_PROPOSAL_NFY p;
    p.dwValue1 = first;
    p.dwValue2 = second;
    p.byKind = kind;
    p.abyKindTail.bytes = tail;
    // The smaller length guards both ends: a 5-unit name copies 5 and leaves the remaining units
    // as the layout starts them, and a 20-unit name copies 17.
    std::copy_n(name.begin(), std::min(name.size(), kTeleportProposalNameUnits), p.awchName.units.begin());
    return Wire(p);
}

Bytes TeleportConfirmRes(std::uint16_t result, std::uint8_t value, std::array<std::uint8_t, 2> tail)
{
    sGU_TELEPORT_CONFIRM_RES p;
    p.wResultCode = result;
    p.byValue = value;
    p.abyReplyTail.bytes = tail;
    return Wire(p);
}

// The brief has a fixed 9 bytes, checked by its type, while the state's length is the caller's.
Bytes DynamicObjectUpdateState(std::uint32_t handle, const std::array<std::uint8_t, 9>& brief, const Bytes& state)
{
    sGU_DYNAMIC_OBJECT_UPDATE_STATE p;
    p.handle = handle;
    p.dynamicObjBrief.bytes = brief;
    p.dynamicObjState.Set(state);
    return Wire(p);
}

Bytes QuickTeleportLoadRes(std::uint16_t result, const std::vector<QuickTeleportPlace>& places)
{
    sGU_QUICK_TELEPORT_LOAD_RES p;
    p.wResultCode = result;
    // Records keep the caller's order, and each carries its own slot number, so a place's index in
    // the list does not decide its slot.
    for (const QuickTeleportPlace& place : places) {
        sQUICK_TELEPORT_INFO record;
        record.bySlotNum = place.slot;
        record.wYear = place.year;
        record.byMonth = place.month;
        record.byDay = place.day;
        record.byHour = place.hour;
        record.byMinute = place.minute;
        record.uiMapNameIndex = place.mapName;
        p.asData.Add(record);
    }
    return Wire(p);
}

Bytes QuickTeleportUseRes(std::uint16_t result, std::uint8_t slot)
{
    sGU_QUICK_TELEPORT_USE_RES p;
    p.wResultCode = result;
    p.bySlotNum = slot;
    return Wire(p);
}

} // namespace vyr::netpeer
