// The requests of the item services: the renewal of a time-limited item and
// the NPC shop's purchase that its direct buying confirms.
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"

#include "VyrClient/Client/Main/base/events/VyrEventDef.h"
#include "VyrShared/VyrWire/VyrGameOpcodes.h"
#include "VyrShared/VyrWire/packets/VyrItemServicePackets.h"
#include "VyrShared/VyrWire/packets/VyrShopPackets.h"

#include <cstdint>

ESendResult CGamePacketGenerator::SendDurationRenewReq(std::uint32_t itemSerial, std::uint32_t itemIndex)
{
    sUG_DURATION_RENEW_REQ p;
    p.hItem = itemSerial;
    p.itemTblidx = itemIndex;
    return SendWireLocked(p.Body(), GU_DURATION_RENEW_RES);
}

ESendResult CGamePacketGenerator::SendNPCShopBuy(std::uint32_t npcHandle, const sSHOP_BUY_CART* const (&lines)[12])
{
    sUG_SHOP_BUY_REQ p;
    p.handle = npcHandle;
    for (const sSHOP_BUY_CART* line : lines) {
        if (!line || line->byStack == 0)
            continue;
        SShopBuyLine buy;
        buy.byMerchantTab = line->byMerchantTab;
        buy.byItemPos = line->byItemPos;
        buy.byStack = line->byStack;
        p.asBuyData.Add(buy);
    }
    if (p.asBuyData.size() == 0)
        return ESendResult::Sent;
    return SendWireLocked(p.Body(), GU_SHOP_BUY_RES);
}
