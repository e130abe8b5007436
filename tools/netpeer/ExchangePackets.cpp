// Builders of the exchange road's replies.
#include "tools/netpeer/ExchangePackets.h"

#include "VyrShared/VyrWire/packets/VyrItemPackets.h"
#include "VyrShared/VyrWire/packets/VyrItemServicePackets.h"
#include "VyrShared/VyrWire/packets/VyrShopPackets.h"
#include "VyrShared/VyrWire/VyrResultCode.h"
#include "tools/netpeer/ItemPackets.h"
#include "tools/netpeer/PacketBytes.h"
#include "tools/netpeer/ShopPackets.h"
#include "tools/netpeer/WorldEntryPackets.h"

#include <optional>

namespace vyr::netpeer {

Bytes ExchangeShopStartRes(std::uint16_t result, std::uint32_t npc)
{
    sGU_SHOP_START_RES p;
    p.handle = npc;
    // The type is fixed, so this reply suits the exchange shop only; the caller chooses just the
    // result and the NPC.
    p.byType = kExchangeShop;
    p.wResultCode = result;
    return Wire(p);
}

Bytes ItemExchangeRes(std::uint16_t result)
{
    // Only the result is set here, so the changes to shards, goods and money have to be sent
    // separately by the caller.
    sGU_ITEM_EXCHANGE_RES p;
    p.wResultCode = result;
    return Wire(p);
}

} // namespace vyr::netpeer
