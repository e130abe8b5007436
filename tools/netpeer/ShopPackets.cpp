// Builders of the shop road's replies.
#include "tools/netpeer/ShopPackets.h"

#include "VyrShared/VyrWire/packets/VyrShopPackets.h"
#include "VyrShared/VyrWire/VyrResultCode.h"
#include "tools/netpeer/ItemPackets.h"
#include "tools/netpeer/PacketBytes.h"
#include "tools/netpeer/WorldEntryPackets.h"

#include <algorithm>
#include <optional>

namespace vyr::netpeer {

// `result` goes out as given, so the same builder makes an acceptance or a refusal; byType is 0
// either way.
Bytes ShopStartRes(std::uint16_t result, std::uint32_t npc)
{
    sGU_SHOP_START_RES p;
    p.handle = npc;
    p.byType = 0;
    p.wResultCode = result;
    return Wire(p);
}

Bytes ShopBuyRes(std::uint16_t result, std::uint32_t npc)
{
    sGU_SHOP_BUY_RES p;
    p.handle = npc;
    p.wResultCode = result;
    return Wire(p);
}

// The reply names the NPC and the result but not what was sold.
Bytes ShopSellRes(std::uint16_t result, std::uint32_t npc)
{
    sGU_SHOP_SELL_RES p;
    p.handle = npc;
    p.wResultCode = result;
    return Wire(p);
}

// Unlike the other three replies, the closing one has no NPC handle to fill, just the result.
Bytes ShopEndRes(std::uint16_t result)
{
    sGU_SHOP_END_RES p;
    p.wResultCode = result;
    return Wire(p);
}

} // namespace vyr::netpeer
