#include "tools/netpeer/GamblePackets.h"

#include "VyrShared/VyrWire/packets/VyrShopPackets.h"
#include "tools/netpeer/PacketBytes.h"

namespace vyr::netpeer {

Bytes ShopGambleBuyRes(std::uint16_t result, std::uint32_t npc, std::uint32_t item)
{
    sGU_SHOP_GAMBLE_BUY_RES p;
    p.wResultCode = result;
    p.handle = npc;
    p.hItem = item;
    return Wire(p);
}

} // namespace vyr::netpeer
