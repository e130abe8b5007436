// The game server's answers about the cash shop, the cash-item store and the
// time-limited items. Each reply frees its request's lock and shows a refusal
// as an alarm; only a success reaches the shop dialogs, as their messages.
#include "VyrClient/Client/Main/protocol/core/VyrPacketHandler.h"
#include "VyrClient/Client/Main/protocol/core/VyrReplyResult.h"

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/events/VyrMsgBoxRecords.h"
#include "VyrClient/Client/Main/protocol/core/VyrPacketRead.h"
#include "VyrClient/Client/Main/protocol/core/VyrResultAlarm.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogicNames.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobItemAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelSobItem.h"
#include "VyrShared/VyrWire/VyrGameOpcodes.h"
#include "VyrShared/VyrWire/VyrOpcode.h"
#include "VyrShared/VyrWire/packets/VyrCashShopPackets.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace vyrcashshophandler_detail {

// Turns the server's shop and item packets into events for the windows. A handler reads its
// packet, shows a system line where one is due and raises the matching event, mostly through
// CVyrEventGenerator. The shop's opening, refresh and closing share one event and differ by its
// kind value. The expiry handler also changes the item object itself, and does so before it tells
// the windows. The handlers keep no state between packets.
constexpr std::uint32_t kNoSerial = 0xFFFFFFFF;
// The shop messages' kinds: opened, refreshed, closed.
constexpr std::uint8_t kShopOpened = 0;
constexpr std::uint8_t kShopRefreshed = 1;
constexpr std::uint8_t kShopClosed = 2;
// The bags' refresh asked of the simulation after an item changed.
constexpr std::uint32_t kBagsRefresh = 4;

// Shows the text of a key with no object as its subject, which is what the serial 0xFFFFFFFF
// stands for.
void Alarm(const char* key)
{
    CQelSLEventGenerator::SysMsg(kNoSerial, key, 0);
}

} // namespace vyrcashshophandler_detail

namespace csh = vyrcashshophandler_detail;

// The result is read at byte 7, past the five bytes the client leaves.
void PacketHandler_GUDurationItemBuyRes(const sGU_DURATION_ITEM_BUY_RES& p)
{
    // Only a refusal is shown; a success passes without a word or an event from here.
    if (p.wResultCode != kVyrResultOk)
        Vyr_ShowResult(p.wResultCode, Vyr_OpcodeName(GU_DURATION_ITEM_BUY_RES));
}

void PacketHandler_GUItemExpiredNfy(const sGU_ITEM_EXPIRED_NFY& p)
{
    // An unknown handle gives null, and the cast also gives null for an object that is not an
    // item. Either way the packet is dropped without a message.
    auto* item = dynamic_cast<CQelSobItem*>(CQelSobManager::Find(p.hItem));
    CQelSobItemAttr* attr = item ? item->GetItemAttr() : nullptr;
    if (!attr)
        return;
    // Both times are cleared before the refresh and the box below, so whoever reads the item in
    // answer to them already finds it expired.
    attr->m_nUseEndTime = 0;
    attr->m_nRemainTime = 0;
    sMsgBoxData box;
    sMsgVyrItemInfo info;
    info.hItem = p.hItem;
    info.ePlace = 2;
    info.nPlaceIdx = static_cast<std::int32_t>(item->GetParentItemSlotIdx());
    info.nSlotIdx = static_cast<std::int32_t>(item->GetItemSlotIdx());
    // Packs the item's handle and location into the box data, so it must come after all the fields
    // are set and before the box is shown.
    info.Write(box);
    CQelSLEventGenerator::SobUpdate(CQelSLGlobal::FindAvatarSerial(), csh::kBagsRefresh, 0);
    const wchar_t* name = Logic_GetItemName(attr->m_uiTblidx);
    // The item's name fills the placeholder of the text. An item with no name gives an empty
    // string, not a null pointer.
    const std::wstring text =
        Vyr_FormatDisplayText("DST_COMMERCIAL_MB_UPDATE_TERM_LIMETED_ITEM_MSG", {SVyrFormatArg(name ? name : L"")});
    CVyrEventGenerator::MsgBoxShow("DST_COMMERCIAL_MB_UPDATE_TERM_LIMETED_ITEM_MSG", text.c_str(), 0, 0, 0.0f, &box,
                                   nullptr, 0, 0);
}

void PacketHandler_GUInventoryCapsuleUnlockNfy(const sGU_INVENTORY_CAPSULE_UNLOCK_NFY&)
{
    // The packet only signals that something happened: none of its fields are read and the event's
    // arguments are fixed.
    CVyrEventGenerator::CapsuleLockItem(0, 2, 0, -1);
}

void PacketHandler_GUCashItemQMXShopStartRes(const sGU_CASHITEM_QMXSHOP_START_RES& p)
{
    CVyrEventGenerator::QMXShopEvent(csh::kShopOpened, p.dwValue);
}

void PacketHandler_GUCashItemQMXShopEndRes(const sGU_CASHITEM_QMXSHOP_END_RES& p)
{
    // Closing has no value to pass on, so 0 fills the place that the opening and the refresh use
    // for theirs.
    CVyrEventGenerator::QMXShopEvent(csh::kShopClosed, 0);
}

void PacketHandler_GUCashItemQMXShopRefreshRes(const sGU_CASHITEM_QMXSHOP_REFRESH_RES& p)
{
    CVyrEventGenerator::QMXShopEvent(csh::kShopRefreshed, p.dwValue);
}

// The list's end takes no lock of its own.
void PacketHandler_GUCashItemInfoRes(const sGU_CASHITEM_INFO_RES& p)
{
    // A refused list shows the alarm and raises no event, so a window waiting for the list's end
    // is not told by this handler.
    if (p.wResultCode != kVyrResultOk) {
        Vyr_ShowResult(p.wResultCode, Vyr_OpcodeName(GU_CASHITEM_INFO_RES));
        return;
    }
    CVyrEventGenerator::QMXShopEventItemInfoRes();
}

void PacketHandler_GUCashItemInfo(const sGU_CASHITEM_INFO& p)
{
    // The wire records are unwrapped into one contiguous array, because the event takes a pointer
    // and a count. The array lives only until this handler returns.
    std::vector<sCASHITEM_BRIEF> records;
    for (const WireRaw<sCASHITEM_BRIEF>& record : p.aInfo)
        records.push_back(record.value);
    // The count goes as one byte, so a packet may hold at most 255 records. An empty packet still
    // raises the event, with count 0 and a pointer that must not be read.
    CVyrEventGenerator::QMXShopEventItemInfo(static_cast<std::uint8_t>(records.size()), records.data());
}

void PacketHandler_GUCashItemMoveRes(const sGU_CASHITEM_MOVE_RES& p)
{
    // No result is tested in this handler, so it must be called only for a move that succeeded.
    // The same holds for the use, purchase and gift replies below.
    csh::Alarm("DST_VELMOR_MOVE_SUCCESS");
    CVyrEventGenerator::QMXShopEventItemMoveRes(p.qwProductId);
}

void PacketHandler_GUCashItemUseRes(const sGU_CASHITEM_USE_RES& p)
{
    csh::Alarm("DST_VELMOR_USE_SUCCESS");
    CVyrEventGenerator::QMXShopEventItemUseRes(p.qwProductId);
}

void PacketHandler_GUCashItemAddNfy(const sGU_CASHITEM_ADD_NFY& p)
{
    // The packet is const, so the record is copied and the event gets the copy's address, which is
    // good only during the call.
    sCASHITEM_BRIEF item = p.sInfo.value;
    CVyrEventGenerator::QMXShopEventItemAddNfy(&item);
}

void PacketHandler_GUCashItemDelNfy(const sGU_CASHITEM_DEL_NFY& p)
{
    CVyrEventGenerator::QMXShopEventItemDelNfy(p.qwProductId);
}

void PacketHandler_GUCashItemBuyRes(const sGU_CASHITEM_BUY_RES& p)
{
    csh::Alarm("DST_QMX_ITEM_BUY_SUCCESS");
    CVyrEventGenerator::QMXShopEventItemBuyRes(p.dwValue);
}

void PacketHandler_GUCashItemSendGiftRes(const sGU_CASHITEM_SEND_GIFT_RES& p)
{
    csh::Alarm("DST_QMX_ITEM_GIFT_SUCCESS");
    CVyrEventGenerator::QMXShopEventItemGiftRes(p.dwValue);
}

void PacketHandler_GUCashItemRecvGiftNfy(const sGU_CASHITEM_RECV_GIFT_NFY& p)
{
    sCASHITEM_BRIEF item = p.sInfo.value;
    // A gift joins the store list through the same event as any other added item; the side notice
    // after it is the only difference.
    CVyrEventGenerator::QMXShopEventItemAddNfy(&item);
    const std::wstring title = Vyr_FormatDisplayText("DST_SIDEICON_HINT_GIFT_TITLE", {});
    const std::wstring text = Vyr_FormatDisplayText("DST_SIDEICON_HINT_GIFT_TEXT", {});
    CQelSLEventGenerator::TumoNotify(title.c_str(), text.c_str(), 1, 5.0f);
}
