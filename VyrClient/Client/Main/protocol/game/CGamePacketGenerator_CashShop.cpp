// The cash shop's requests and the cash-item store's.
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"

#include "VyrClient/Client/Main/protocol/core/VyrWireText.h"
#include "VyrShared/VyrWire/VyrGameOpcodes.h"
#include "VyrShared/VyrWire/packets/VyrCashShopPackets.h"

#include <cstdint>

// The 64-bit item id goes into qwProductId, unlike the shop's buy and gift requests, which carry a
// 32-bit product index.
ESendResult CGamePacketGenerator::SendCashItemMoveReq(std::uint64_t itemId)
{
    sUG_CASHITEM_MOVE_REQ p;
    p.qwProductId = itemId;
    return SendWireLocked(p.Body(), GU_CASHITEM_MOVE_RES);
}

ESendResult CGamePacketGenerator::SendCashItemUseReq(std::uint64_t itemId)
{
    sUG_CASHITEM_USE_REQ p;
    p.qwProductId = itemId;
    return SendWireLocked(p.Body(), GU_CASHITEM_USE_RES);
}

ESendResult CGamePacketGenerator::SendCashItemQMXShopStartReq()
{
    // The request has no fields to fill, so a temporary will do: it lives until the full
    // expression ends, which keeps Body() valid throughout the send.
    return SendWireLocked(sUG_CASHITEM_QMXSHOP_START_REQ{}.Body(), GU_CASHITEM_QMXSHOP_START_RES);
}

ESendResult CGamePacketGenerator::SendCashItemQMXShopEndReq()
{
    return SendWireLocked(sUG_CASHITEM_QMXSHOP_END_REQ{}.Body(), GU_CASHITEM_QMXSHOP_END_RES);
}

ESendResult CGamePacketGenerator::SendCashItemQMXShopRefreshReq()
{
    return SendWireLocked(sUG_CASHITEM_QMXSHOP_REFRESH_REQ{}.Body(), GU_CASHITEM_QMXSHOP_REFRESH_RES);
}

// The reply is GU_CASHITEM_BUY_RES, without the QMXSHOP part that the start, end and refresh
// replies have.
ESendResult CGamePacketGenerator::SendCashItemQMXShopBuyReq(std::uint32_t productIndex)
{
    sUG_CASHITEM_QMXSHOP_BUY_REQ p;
    p.dwProductIndex = productIndex;
    return SendWireLocked(p.Body(), GU_CASHITEM_BUY_RES);
}

ESendResult CGamePacketGenerator::SendCashItemQMXShopGiftReq(std::uint32_t productIndex, const wchar_t* recipient)
{
    sUG_CASHITEM_QMXSHOP_GIFT_REQ p;
    // A null recipient is sent as empty text. The gift is answered by GU_CASHITEM_SEND_GIFT_RES,
    // not by the buy reply.
    Vyr_ToWireText(p.wszRecipient.Span(), recipient ? recipient : L"");
    p.dwProductIndex = productIndex;
    return SendWireLocked(p.Body(), GU_CASHITEM_SEND_GIFT_RES);
}
