// The requests of the private shops, the own one and another's, and of the point shop.
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"

#include "VyrClient/Client/Main/base/events/VyrShopEventDef.h"
#include "VyrClient/Client/Main/protocol/core/VyrWireText.h"
#include "VyrShared/VyrWire/VyrGameOpcodes.h"
#include "VyrShared/VyrWire/packets/VyrPointShopPackets.h"
#include "VyrShared/VyrWire/packets/VyrPrivateShopPackets.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

namespace cgamepacketgenerator_privateshop_detail {

// Turns shop actions into wire requests: a method fills one request struct from its arguments and
// passes the body to SendWireLocked together with the opcode of the reply that answers it. The
// price update and the item selection use SendWire instead and name no reply. The methods keep
// nothing between calls and do not check that a shop is open or entered, so the order of calls is
// the caller's to keep. The result of the send goes straight back to the caller.
constexpr std::uint8_t kNoSlot = 255;

} // namespace cgamepacketgenerator_privateshop_detail

namespace gpgshop = cgamepacketgenerator_privateshop_detail;

ESendResult CGamePacketGenerator::SendPrivateShopExitReq()
{
    return SendWireLocked(sUG_PRIVATESHOP_EXIT_REQ{}.Body(), GU_PRIVATESHOP_EXIT_RES);
}

ESendResult CGamePacketGenerator::SendPrivateShopOpenReq(const wchar_t* name, const wchar_t* notice, bool away)
{
    sUG_PRIVATESHOP_OPEN_REQ p;
    // A null name is sent as an empty one, so the text conversion never sees a null pointer.
    Vyr_ToWireText(p.awchPrivateShopName.Span(), name ? name : L"");
    p.bIsOwnerEmpty = away ? 1 : 0;
    // The array starts zeroed because the notice's length is found below by looking for the first
    // zero unit. An empty or null notice therefore gives length 0.
    std::array<char16_t, kPrivateShopNoticeUnits> units{};
    Vyr_ToWireText(units, notice ? notice : L"");
    const std::size_t length = std::char_traits<char16_t>::length(units.data());
    // The size counts bytes, not characters: a notice of 5 units is sent as size 10. It must fit
    // one byte, so kPrivateShopNoticeUnits may not let more than 127 units through.
    p.byNoticeSize = static_cast<std::uint8_t>(2 * length);
    p.awchNotice.Set({reinterpret_cast<const std::uint8_t*>(units.data()), 2 * length});
    return SendWireLocked(p.Body(), GU_PRIVATESHOP_OPEN_RES);
}

ESendResult CGamePacketGenerator::SendPrivateShopCloseReq()
{
    return SendWireLocked(sUG_PRIVATESHOP_CLOSE_REQ{}.Body(), GU_PRIVATESHOP_CLOSE_RES);
}

ESendResult CGamePacketGenerator::SendPrivateShopEnterReq(std::uint32_t ownerHandle)
{
    sUG_PRIVATESHOP_ENTER_REQ p;
    p.hOwner = ownerHandle;
    return SendWireLocked(p.Body(), GU_PRIVATESHOP_ENTER_RES);
}

ESendResult CGamePacketGenerator::SendPrivateShopLeaveReq(std::uint32_t ownerHandle)
{
    sUG_PRIVATESHOP_LEAVE_REQ p;
    p.hOwner = ownerHandle;
    return SendWireLocked(p.Body(), GU_PRIVATESHOP_LEAVE_RES);
}

ESendResult CGamePacketGenerator::SendPrivateShopItemInsertReq(std::uint8_t shopSlot, std::uint8_t place,
                                                               std::uint8_t pos)
{
    sUG_PRIVATESHOP_ITEM_INSERT_REQ p;
    p.byPrivateShopInventorySlotPos = shopSlot;
    p.byInventoryPlace = place;
    p.byInventoryPos = pos;
    return SendWireLocked(p.Body(), GU_PRIVATESHOP_ITEM_INSERT_RES);
}

// Changes only the price of a slot, so the slot number is enough to name the item; no inventory
// place goes along.
ESendResult CGamePacketGenerator::SendPrivateShopItemUpdateReq(std::uint8_t shopSlot, std::uint32_t price)
{
    sUG_PRIVATESHOP_ITEM_UPDATE_REQ p;
    p.byPrivateShopInventorySlotPos = shopSlot;
    p.dwKolda = price;
    return SendWire(p.Body());
}

ESendResult CGamePacketGenerator::SendPrivateShopItemDeleteReq(std::uint8_t shopSlot)
{
    sUG_PRIVATESHOP_ITEM_DELETE_REQ p;
    p.byPrivateShopInventorySlotPos = shopSlot;
    return SendWireLocked(p.Body(), GU_PRIVATESHOP_ITEM_DELETE_RES);
}

ESendResult CGamePacketGenerator::SendPrivateShopItemSelectReq(std::uint32_t ownerHandle, std::uint8_t shopSlot,
                                                               std::uint8_t select)
{
    sUG_PRIVATESHOP_ITEM_SELECT_REQ p;
    p.hOwner = ownerHandle;
    p.byPrivateShopInventorySlotPos = shopSlot;
    p.byItemState = select;
    return SendWire(p.Body());
}

ESendResult CGamePacketGenerator::SendPrivateShopItemBuyingReq(std::uint32_t ownerHandle,
                                                               const std::uint8_t (&shopSlots)[12])
{
    sUG_PRIVATESHOP_ITEM_BUYING_REQ p;
    p.hOwner = ownerHandle;
    auto& slots = p.abyPrivateShopInventorySlotPos.items;
    // Slots left over after the copy must read as empty, so the whole list is set to 255 first.
    slots.fill(gpgshop::kNoSlot);
    // Closes the gaps while keeping the order: 255, 3, 255, 7 becomes 3, 7 and then 255 to the
    // end. Slot 0 is a real slot and is kept.
    std::copy_if(std::begin(shopSlots), std::end(shopSlots), slots.begin(),
                 [](std::uint8_t slot) { return slot != gpgshop::kNoSlot; });
    return SendWireLocked(p.Body(), GU_PRIVATESHOP_ITEM_BUYING_RES);
}

ESendResult CGamePacketGenerator::SendShopZinTorItemBuyReq(std::uint8_t count, const sSHOP_BUY_CART* lines)
{
    sUG_SHOP_ZINTORITEM_BUY_REQ p;
    // The count is cut to the request's capacity, and a null cart counts as no lines, so the loop
    // stays inside both arrays. A request with zero lines is still sent.
    const std::size_t copied = lines ? std::min<std::size_t>(count, kShopCartLines) : 0;
    p.byBuyCount = static_cast<std::uint8_t>(copied);
    for (std::size_t i = 0; i < copied; ++i) {
        p.asBuyData[i].byMerchantTab = lines[i].byMerchantTab;
        p.asBuyData[i].byItemPos = lines[i].byItemPos;
        p.asBuyData[i].byStack = lines[i].byStack;
    }
    return SendWireLocked(p.Body(), GU_SHOP_ZINTORITEM_BUY_RES);
}

ESendResult CGamePacketGenerator::SendShopZinTorItemEndReq()
{
    return SendWireLocked(sUG_SHOP_ZINTORITEM_END_REQ{}.Body(), GU_SHOP_ZINTORITEM_END_RES);
}
