#include "tools/netpeer/QuestPackets.h"

#include "tools/netpeer/PacketBytes.h"

namespace vyr::netpeer {

Bytes TSConfirmStepRes(std::uint8_t kind, std::uint16_t result, std::uint16_t triggerId, std::uint8_t current,
                       std::uint8_t next)
{
    Bytes b = WithOpcode(5187, 9);
    b[2] = kind;
    PutU16(b, 3, result);
    PutU16(b, 5, triggerId);
    b[7] = current;
    b[8] = next;
    return b;
}

Bytes TSUpdateEventNfy(std::uint8_t kind, std::uint32_t eventId)
{
    Bytes b = WithOpcode(5190, 7);
    b[2] = kind;
    PutU32(b, 3, eventId);
    return b;
}

} // namespace vyr::netpeer
