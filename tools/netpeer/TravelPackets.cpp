#include "tools/netpeer/TravelPackets.h"

#include "tools/netpeer/PacketBytes.h"

#include <algorithm>

namespace vyr::netpeer {

namespace {

Bytes PortalReply(std::uint16_t opcode, std::uint16_t result, std::uint8_t portal)
{
    Bytes b = WithOpcode(opcode, 9);
    PutU16(b, 2, result);
    b[8] = portal;
    return b;
}

} // namespace

Bytes PortalInfo(const Bytes& portals)
{
    Bytes b = WithOpcode(5496, 3 + portals.size());
    b[2] = static_cast<unsigned char>(portals.size());
    std::copy(portals.begin(), portals.end(), b.begin() + 3);
    return b;
}

Bytes PortalAddRes(std::uint16_t result, std::uint8_t portal)
{
    return PortalReply(5497, result, portal);
}

Bytes PortalRes(std::uint16_t result, std::uint8_t portal)
{
    return PortalReply(5498, result, portal);
}

Bytes RideOnBusRes(std::uint32_t bus, std::uint16_t result)
{
    Bytes b = WithOpcode(5522, 8);
    PutU32(b, 2, bus);
    PutU16(b, 6, result);
    return b;
}

Bytes RideOffBusRes(std::uint16_t result)
{
    Bytes b = WithOpcode(5523, 4);
    PutU16(b, 2, result);
    return b;
}

Bytes BusLocationNfy(std::uint32_t bus, std::uint32_t npcTblidx, std::array<float, 2> first,
                     std::array<float, 2> second)
{
    Bytes b = WithOpcode(5425, 26);
    PutU32(b, 2, bus);
    PutU32(b, 6, npcTblidx);
    PutF32(b, 10, first[0]);
    PutF32(b, 14, first[1]);
    PutF32(b, 18, second[0]);
    PutF32(b, 22, second[1]);
    return b;
}

Bytes BusLocationErasedNfy(std::uint32_t bus)
{
    Bytes b = WithOpcode(5426, 6);
    PutU32(b, 2, bus);
    return b;
}

Bytes BusLocationResetAllNfy()
{
    return WithOpcode(5427, 2);
}

Bytes TeleportProposalNfy(std::uint32_t first, std::uint32_t second, std::uint8_t kind,
                          std::array<std::uint8_t, 3> tail, const std::u16string& name)
{
    constexpr std::size_t kUnits = 17;
    Bytes b = WithOpcode(5376, 14 + 2 * kUnits);
    PutU32(b, 2, first);
    PutU32(b, 6, second);
    b[10] = kind;
    std::copy(tail.begin(), tail.end(), b.begin() + 11);
    for (std::size_t i = 0; i < name.size() && i < kUnits; ++i)
        PutU16(b, 14 + 2 * i, static_cast<std::uint16_t>(name[i]));
    return b;
}

Bytes TeleportConfirmRes(std::uint16_t result, std::uint8_t value, std::array<std::uint8_t, 2> tail)
{
    Bytes b = WithOpcode(5377, 7);
    PutU16(b, 2, result);
    b[4] = value;
    b[5] = tail[0];
    b[6] = tail[1];
    return b;
}

Bytes DynamicObjectUpdateState(std::uint32_t handle, const std::array<std::uint8_t, 9>& brief, const Bytes& state)
{
    Bytes b = WithOpcode(5389, 15 + state.size());
    PutU32(b, 2, handle);
    std::copy(brief.begin(), brief.end(), b.begin() + 6);
    std::copy(state.begin(), state.end(), b.begin() + 15);
    return b;
}

} // namespace vyr::netpeer
