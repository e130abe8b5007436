// The requests of the NPC shops, of a trade between players and of the
// warehouse's closing.
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"

#include "VyrClient/Client/Main/base/events/VyrShopEventDef.h"
#include "VyrShared/VyrWire/VyrGameOpcodes.h"
#include "VyrShared/VyrWire/packets/VyrShopPackets.h"
#include "VyrShared/VyrWire/packets/VyrTradePackets.h"
#include "VyrShared/VyrWire/packets/VyrWarehousePackets.h"

#include <cstdint>

namespace cgamepacketgenerator_shop_detail {

// The cart's lines with a count, in the cart's order.
template <class List>
void FillCart(const sSHOP_BUY_CART* const (&lines)[12], List& list)
{
    for (const sSHOP_BUY_CART* line : lines)
        if (line && line->byStack != 0) {
            SShopBuyLine out;
            out.byMerchantTab = line->byMerchantTab;
            out.byItemPos = line->byItemPos;
            out.byStack = line->byStack;
            list.Add(out);
        }
}

// Same walk for the sale. The overload is chosen by the cart's type; a sale line names a bag place
// and position where a purchase line names a merchant tab and item position.
template <class List>
void FillCart(const sSHOP_SELL_CART* const (&lines)[12], List& list)
{
    for (const sSHOP_SELL_CART* line : lines)
        if (line && line->byStack != 0) {
            SShopSellLine out;
            out.byPlace = line->byPlace;
            out.byPos = line->byPos;
            out.byStack = line->byStack;
            list.Add(out);
        }
}

} // namespace cgamepacketgenerator_shop_detail

namespace shopgen = cgamepacketgenerator_shop_detail;

// The cart is an array of exactly twelve pointers taken by reference, so a shorter array does not
// compile. Unused entries may be null.
ESendResult CGamePacketGenerator::SendNPCShopBuy(std::uint32_t npcHandle, const sSHOP_BUY_CART* const (&lines)[12])
{
    sUG_SHOP_BUY_REQ p;
    p.handle = npcHandle;
    shopgen::FillCart(lines, p.asBuyData);
    // Departure [empty-cart-refused]: a cart with no counted line sends nothing and answers a failure
    // (as do the sale and the event shop's purchase), so no caller takes it for a request sent.
    if (p.asBuyData.size() == 0)
        return ESendResult::Failed;
    return SendWireLocked(p.Body(), GU_SHOP_BUY_RES);
}

ESendResult CGamePacketGenerator::SendNPCShopSell(std::uint32_t npcHandle, const sSHOP_SELL_CART* const (&lines)[12])
{
    sUG_SHOP_SELL_REQ p;
    p.handle = npcHandle;
    shopgen::FillCart(lines, p.asSellData);
    // Must come after FillCart, since the list is empty until then. It counts the lines that were
    // kept, so twelve lines with a count of 0 are refused just like twelve null pointers.
    if (p.asSellData.size() == 0)
        return ESendResult::Failed;
    return SendWireLocked(p.Body(), GU_SHOP_SELL_RES);
}

// Carries no NPC handle, unlike the purchase and the sale.
ESendResult CGamePacketGenerator::SendNPCShopClose()
{
    return SendWireLocked(sUG_SHOP_END_REQ{}.Body(), GU_SHOP_END_RES);
}

ESendResult CGamePacketGenerator::SendEventItemShopBuyReq(std::uint32_t npcHandle,
                                                          const sSHOP_BUY_CART* const (&lines)[12])
{
    sUG_SHOP_EVENTITEM_BUY_REQ p;
    p.handle = npcHandle;
    shopgen::FillCart(lines, p.asBuyData);
    // Same refusal as in the two requests above: Failed comes back before any lock or send is
    // tried.
    if (p.asBuyData.size() == 0)
        return ESendResult::Failed;
    return SendWireLocked(p.Body(), GU_SHOP_EVENTITEM_BUY_RES);
}

ESendResult CGamePacketGenerator::SendEventItemShopEndReq()
{
    return SendWireLocked(sUG_SHOP_EVENTITEM_END_REQ{}.Body(), GU_SHOP_EVENTITEM_END_RES);
}

// Begins the trade with the other player's handle. The later trade requests carry that handle
// again, because nothing here remembers the partner.
ESendResult CGamePacketGenerator::SendTradeStartReq(std::uint32_t targetHandle)
{
    sUG_TRADE_START_REQ p;
    p.hTarget = targetHandle;
    return SendWireLocked(p.Body(), GU_TRADE_START_RES);
}

ESendResult CGamePacketGenerator::SendTradeAddReq(std::uint32_t targetHandle, std::uint32_t itemHandle,
                                                  std::uint8_t count)
{
    sUG_TRADE_ADD_REQ p;
    p.hTarget = targetHandle;
    p.hItem = itemHandle;
    // The count is one byte, so a single request can name at most 255 pieces.
    p.byCount = count;
    return SendWireLocked(p.Body(), GU_TRADE_ADD_RES);
}

// Takes the item out of the trade as a whole, so no count is sent; SendTradeUpdateItem is the one
// that changes a count.
ESendResult CGamePacketGenerator::SendTradeDelReq(std::uint32_t targetHandle, std::uint32_t itemHandle)
{
    sUG_TRADE_DEL_REQ p;
    p.hTarget = targetHandle;
    p.hItem = itemHandle;
    return SendWireLocked(p.Body(), GU_TRADE_DEL_RES);
}

// Carries the same three fields as SendTradeAddReq, but under its own opcode and with its own
// reply, so the two must not be swapped.
ESendResult CGamePacketGenerator::SendTradeUpdateItem(std::uint32_t targetHandle, std::uint32_t itemHandle,
                                                      std::uint8_t count)
{
    sUG_TRADE_MODIFY_REQ p;
    p.hTarget = targetHandle;
    p.hItem = itemHandle;
    p.byCount = count;
    return SendWireLocked(p.Body(), GU_TRADE_MODIFY_RES);
}

ESendResult CGamePacketGenerator::SendTradeEndReq(std::uint32_t targetHandle, std::uint32_t counter, bool confirm)
{
    sUG_TRADE_END_REQ p;
    p.hTarget = targetHandle;
    // The counter is the caller's and goes out unchanged. This method neither raises nor checks
    // it.
    p.dwPacketCount = counter;
    // One request serves both ways: true sends 1 to set the confirmation, false sends 0 to take it
    // back.
    p.bIsSet = confirm ? 1 : 0;
    return SendWireLocked(p.Body(), GU_TRADE_END_RES);
}

ESendResult CGamePacketGenerator::SendTradeCancelReq(std::uint32_t targetHandle)
{
    sUG_TRADE_CANCEL_REQ p;
    p.hTarget = targetHandle;
    return SendWireLocked(p.Body(), GU_TRADE_CANCEL_RES);
}

ESendResult CGamePacketGenerator::SendBankEnd()
{
    return SendWireLocked(sUG_BANK_END_REQ{}.Body(), GU_BANK_END_RES);
}
