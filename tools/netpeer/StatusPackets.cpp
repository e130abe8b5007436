#include "tools/netpeer/StatusPackets.h"

#include "VyrShared/VyrWire/packets/VyrStatusPackets.h"
#include "tools/netpeer/PacketBytes.h"

namespace vyr::netpeer {

Bytes CharTitleInfo(std::initializer_list<std::uint32_t> owned)
{
    sGU_AVATAR_CHAR_TITLE_INFO p;
    // Title n is bit n - 1 of the set.
    for (const std::uint32_t title : owned)
        if (title >= 1 && title <= 512)
            p.abyTitleFlag.bytes[(title - 1) / 8] |= static_cast<std::uint8_t>(1u << ((title - 1) % 8));
    return Wire(p);
}

Bytes CharTitleAdd(std::uint32_t title)
{
    sGU_AVATAR_CHAR_TITLE_ADD p;
    p.tblidxTitle = title;
    return Wire(p);
}

Bytes CharTitleDel(std::uint32_t title)
{
    sGU_AVATAR_CHAR_TITLE_DEL p;
    p.tblidxTitle = title;
    return Wire(p);
}

Bytes CharTitleSelectRes(std::uint16_t result, std::uint32_t title)
{
    sGU_AVATAR_CHAR_TITLE_SELECT_RES p;
    p.wResultCode = result;
    p.tblidxTitle = title;
    return Wire(p);
}

Bytes CharAwayRes(bool away, std::uint16_t result)
{
    sGU_CHAR_AWAY_RES p;
    p.bIsAway = away ? 1 : 0;
    p.wResultCode = result;
    return Wire(p);
}

} // namespace vyr::netpeer
