/*
 * Builds three server notices: an operator's text, a disconnect reason and the direction arrow.
 * Each call fills one packet from its arguments and returns the finished body.
 */
#include "tools/netpeer/NoticePackets.h"

#include "VyrShared/VyrWire/packets/VyrGamePackets.h"
#include "tools/netpeer/PacketBytes.h"

#include <vector>

namespace vyr::netpeer {

Bytes SystemDisplayText(std::uint8_t kind, const std::u16string& text)
{
    sGU_SYSTEM_DISPLAY_TEXT p;
    p.byDisplayType = kind;
    // The length counts UTF-16 units, while the message below holds two bytes for each, low byte
    // first: "Hi" has length 2 and 4 bytes.
    p.wMessageLengthInUnicode = static_cast<std::uint16_t>(text.size());
    std::vector<std::uint8_t> units;
    for (const char16_t u : text) {
        units.push_back(static_cast<std::uint8_t>(u & 0xFF));
        units.push_back(static_cast<std::uint8_t>(u >> 8));
    }
    p.awchMessage.Set(units);
    return Wire(p);
}

Bytes DisconnectedNfy(std::uint16_t result)
{
    sGU_DISCONNECTED_NFY p;
    p.wResultCode = result;
    return Wire(p);
}

Bytes DirectionIndicateNfy(std::uint8_t mode, float x, float y, float z)
{
    sGU_DIRECTION_INDICATE_NFY p;
    p.byMode = mode;
    p.fX = x;
    p.fY = y;
    p.fZ = z;
    return Wire(p);
}

} // namespace vyr::netpeer
