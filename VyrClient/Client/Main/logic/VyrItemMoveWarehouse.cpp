// The warehouse and money rules. The warehouse's NPC comes from the window that
// is open; a position that names no object builds no request.
#include "VyrClient/Client/Main/logic/VyrItemMove.h"

#include "VyrClient/Client/Main/logic/items/CVyrItemMoveLink.h"
#include "VyrClient/Client/Main/logic/VyrItemMoveSend.h"
#include "VyrClient/Lib/QelSimulation/objects/QelInventory.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventDef.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobItem.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobItemAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/QelWarehouse.h"
#include "core/RwsDebugStream.h"
#include "shared/tables/ItemTable.h"

namespace {

constexpr std::uint32_t kNoItem = 0xFFFFFFFF;
constexpr std::uint8_t kNoContainer = 255;
constexpr std::uint8_t kCommonWarehouse = 3;
constexpr const char* kBagExpired = "DST_ITEM_CAN_NOT_MOVE_BAG_EXPIRED_DURATION";
constexpr const char* kBagFull = "DST_ITEM_BAG_FULL";
constexpr const char* kNotBag = "DST_ITEM_CAN_NOT_MOVE_TO_BAGSLOT_NOT_BAG";
constexpr const char* kNotEmptyBag = "DST_ITEM_CAN_NOT_MOVE_NOT_EMPTY_BAG";
constexpr const char* kInvalid = "DST_ITEM_CAN_NOT_MOVE_THERE";

CQelSobItem* Item(std::uint32_t serial)
{
    return serial == kNoItem ? nullptr : dynamic_cast<CQelSobItem*>(CQelSobManager::Find(serial));
}

CQelSobItemAttr* Attr(CQelSobItem* item)
{
    return item ? item->GetItemAttr() : nullptr;
}

bool Expired(CQelSobItem* item)
{
    CQelSobItemAttr* attr = Attr(item);
    return attr && attr->IsTimeLimited() && attr->m_nRemainTime <= 0;
}

// The warehouse bag's container: its slot among the four, past the bags.
std::uint8_t WarehouseContainer(std::uint32_t warehouseSerial)
{
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    const unsigned char slot = avatar ? avatar->GetWarehouse()->FindWarehouseSlot(warehouseSerial) : 255;
    return slot < CQelWarehouse::kWarehouseSlots ? std::uint8_t(CONTAINER_TYPE_BANK_FIRST + slot) : kNoContainer;
}

std::uint8_t BagContainer(CQelSobItem* bag)
{
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    if (!avatar || !bag)
        return kNoContainer;
    for (int i = 0; i < CQelInventory::kBagSlots; ++i)
        if (avatar->GetInventory()->GetBagItem(i) == bag->GetSerialID())
            return std::uint8_t(CONTAINER_TYPE_BAG_FIRST + i);
    return kNoContainer;
}

bool HoldsItems(CQelSobItem* bag)
{
    for (int i = 0; i < bag->GetChildCount(); ++i)
        if (bag->GetChildSerial(i) != kNoItem)
            return true;
    return false;
}

std::uint32_t ChildAt(CQelSobItem* bag, std::uint8_t slot)
{
    return bag && slot < bag->GetChildCount() ? bag->GetChildSerial(slot) : kNoItem;
}

// What may be kept in a warehouse, and in the common one (warehouse slot 3).
std::string StorageRefusal(CQelSobItem* item, std::uint8_t destContainer)
{
    if (!Logic_IsCanSaveWarehouse(Attr(item)))
        return "DST_ITEM_CAN_NOT_MOVE_TO_WAREHOUSE";
    if (destContainer == CONTAINER_TYPE_BANK_FIRST + kCommonWarehouse && !Logic_IsCanSaveCommonWarehouse(Attr(item)))
        return "DST_ITEM_CAN_NOT_SAVE_COMMON_WAREHOUSE";
    return {};
}

// Plain or stack move between warehouse and bag positions at the warehouse NPC.
std::string BankMove(std::uint32_t srcSerial, std::uint8_t srcContainer, std::uint8_t srcSlot,
                     std::uint32_t destSerial, std::uint8_t destContainer, std::uint8_t destSlot, std::uint32_t count)
{
    const std::uint32_t npc = CVyrItemMoveLink::WarehouseNPC();
    const bool stack = Logic_IsStackMovable(srcSerial, destSerial, count);
    return vyr_itemmove::Sent([&](CGamePacketGenerator& game) {
        return stack ? game.SendBankMoveStack(npc, srcContainer, srcSlot, destContainer, destSlot,
                                              static_cast<std::uint8_t>(count))
                     : game.SendBankMove(npc, srcContainer, srcSlot, destContainer, destSlot);
    });
}

CQelSobItem* SourceOrAssert(std::uint32_t serial)
{
    CQelSobItem* item = Item(serial);
    if (!Attr(item))
        RWS_ASSERT(false, "Invalid Src Item");
    return Attr(item) ? item : nullptr;
}

CQelSobItem* DestBagOrAssert(std::uint32_t serial)
{
    CQelSobItem* bag = Item(serial);
    if (!bag)
        RWS_ASSERT(false, "Invalid DestBagItem");
    return bag;
}

} // namespace

bool Logic_IsStackMovable(std::uint32_t srcSerial, std::uint32_t destSerial, std::uint32_t count)
{
    CQelSobItemAttr* src = Attr(Item(srcSerial));
    if (count == 0 || !src || !src->GetItemTbl() || src->IsNeedToIdentify())
        return false;
    if (destSerial == kNoItem)
        return src->m_byStackCount > count;
    CQelSobItemAttr* dest = Attr(Item(destSerial));
    if (!dest || !dest->GetItemTbl() || dest->IsNeedToIdentify() || dest->GetTblIdx() != src->GetTblIdx())
        return false;
    if (dest->m_byStackCount >= dest->GetItemTbl()->byMax_Stack)
        return src->m_byStackCount > count;
    return count < src->GetItemTbl()->byMax_Stack;
}

std::string Logic_ItemMoveSubProcEquipToWarehouse(std::uint32_t srcSerial, std::uint8_t srcSlot,
                                                  std::uint32_t destWarehouseSerial, std::uint8_t destSlot)
{
    CQelSobItem* item = SourceOrAssert(srcSerial);
    const std::uint8_t dest = WarehouseContainer(destWarehouseSerial);
    if (!item || dest == kNoContainer)
        return kInvalid;
    if (std::string refusal = StorageRefusal(item, dest); !refusal.empty())
        return refusal;
    return vyr_itemmove::Sent([&](CGamePacketGenerator& game) {
        return game.SendBankMove(CVyrItemMoveLink::WarehouseNPC(), CONTAINER_TYPE_EQUIP, srcSlot, dest, destSlot);
    });
}

std::string Logic_ItemMoveSubProcBagSlotToWarehouse(std::uint32_t srcSerial, std::uint8_t srcSlot,
                                                    std::uint32_t destWarehouseSerial, std::uint8_t destSlot)
{
    CQelSobItem* bag = SourceOrAssert(srcSerial);
    const std::uint8_t dest = WarehouseContainer(destWarehouseSerial);
    if (!bag || dest == kNoContainer)
        return kInvalid;
    if (std::string refusal = StorageRefusal(bag, dest); !refusal.empty())
        return refusal;
    if (HoldsItems(bag))
        return kNotEmptyBag;
    return vyr_itemmove::Sent([&](CGamePacketGenerator& game) {
        return game.SendBankMove(CVyrItemMoveLink::WarehouseNPC(), CONTAINER_TYPE_BAGSLOT, srcSlot, dest, destSlot);
    });
}

std::string Logic_ItemMoveSubProcBagChildToWarehouse(std::uint32_t srcSerial, std::uint8_t srcSlot,
                                                     std::uint32_t destWarehouseSerial, std::uint8_t destSlot,
                                                     std::uint32_t count)
{
    CQelSobItem* item = SourceOrAssert(srcSerial);
    const std::uint8_t dest = WarehouseContainer(destWarehouseSerial);
    const std::uint8_t src = item ? BagContainer(item->GetParentItem()) : kNoContainer;
    if (!item || dest == kNoContainer || src == kNoContainer)
        return kInvalid;
    if (std::string refusal = StorageRefusal(item, dest); !refusal.empty())
        return refusal;
    return BankMove(srcSerial, src, srcSlot, ChildAt(Item(destWarehouseSerial), destSlot), dest, destSlot, count);
}

std::string Logic_ItemMoveSubProcWarehouseToBagChild(std::uint32_t srcSerial, std::uint8_t srcSlot, EPlace,
                                                     std::uint32_t destBagSerial, std::uint8_t destSlot,
                                                     std::uint32_t count)
{
    CQelSobItem* item = SourceOrAssert(srcSerial);
    CQelSobItem* bag = DestBagOrAssert(destBagSerial);
    const std::uint8_t src = item ? WarehouseContainer(item->GetParentItemSerial()) : kNoContainer;
    const std::uint8_t dest = BagContainer(bag);
    if (!item || !bag || src == kNoContainer || dest == kNoContainer)
        return kInvalid;
    if (Expired(bag))
        return kBagExpired;
    return BankMove(srcSerial, src, srcSlot, ChildAt(bag, destSlot), dest, destSlot, count);
}

std::string Logic_ItemMoveSubProcWarehouseToBagSlot(std::uint32_t srcSerial, std::uint8_t srcSlot,
                                                    std::uint8_t destBagSlot, std::uint32_t count)
{
    CQelSobItem* item = SourceOrAssert(srcSerial);
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    if (!item || !avatar || destBagSlot >= CQelInventory::kBagSlots)
        return kInvalid;
    CQelSobItem* bag = Item(avatar->GetInventory()->GetBagItem(destBagSlot));
    if (!bag) {
        if (!item->IsBagItem())
            return kNotBag;
        const std::uint8_t src = WarehouseContainer(item->GetParentItemSerial());
        if (src == kNoContainer)
            return kInvalid;
        return vyr_itemmove::Sent([&](CGamePacketGenerator& game) {
            return game.SendBankMove(CVyrItemMoveLink::WarehouseNPC(), src, srcSlot, CONTAINER_TYPE_BAGSLOT,
                                     destBagSlot);
        });
    }
    if (bag->FullChild())
        return kBagFull;
    const int slot = bag->FindEmptyChildSlot();
    if (slot < 0)
        return kBagFull;
    return Logic_ItemMoveSubProcWarehouseToBagChild(srcSerial, srcSlot, PLACE_WAREHOUSE, bag->GetSerialID(),
                                                    static_cast<std::uint8_t>(slot), count);
}

std::string Logic_ItemMoveSubProcWarehouseToWarehouse(std::uint32_t srcSerial, std::uint8_t srcSlot, EPlace,
                                                      std::uint32_t destWarehouseSerial, std::uint8_t destSlot,
                                                      std::uint32_t count)
{
    CQelSobItem* item = SourceOrAssert(srcSerial);
    const std::uint8_t dest = WarehouseContainer(destWarehouseSerial);
    const std::uint8_t src = item ? WarehouseContainer(item->GetParentItemSerial()) : kNoContainer;
    if (!item || dest == kNoContainer || src == kNoContainer)
        return kInvalid;
    if (std::string refusal = StorageRefusal(item, dest); !refusal.empty())
        return refusal;
    if (src == dest && srcSlot == destSlot) {
        CVyrItemMoveLink::IconMoveEnd();
        return {};
    }
    return BankMove(srcSerial, src, srcSlot, ChildAt(Item(destWarehouseSerial), destSlot), dest, destSlot, count);
}

std::string Logic_ItemMoveSubProcSubBagKoldaToWarehouseKolda(std::uint32_t npcHandle, std::uint32_t amount)
{
    return vyr_itemmove::Sent([&](CGamePacketGenerator& game) { return game.SendBankKolda(npcHandle, amount, true); });
}

std::string Logic_ItemMoveSubProcSubBagKoldaToGuildWarehouseKolda(std::uint32_t npcHandle, std::uint32_t amount)
{
    return vyr_itemmove::Sent(
        [&](CGamePacketGenerator& game) { return game.SendGuildWarehouseKoldaReq(npcHandle, amount, 1); });
}

namespace {
// The money offered in the open trade, held as a negative amount.
std::int64_t OfferedInTrade()
{
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    return global ? global->GetAdjustKoldaInfo()->GetAdjustKolda(0) : 0;
}

// The new total offered, refused where it would fall below nothing or past what 32 bits hold.
std::string SendTradeTotal(std::uint32_t partner, std::int64_t total)
{
    if (total < 0 || total > 0xFFFFFFFFll)
        return kInvalid;
    return vyr_itemmove::Sent([&](CGamePacketGenerator& game) {
        return game.SendTradeKoldaUpdateReq(partner, static_cast<std::uint32_t>(total));
    });
}
} // namespace

std::string Logic_ItemMoveSubProcSubBagKoldaToTradeCartKolda(std::uint32_t partnerSerial, std::uint32_t amount)
{
    return SendTradeTotal(partnerSerial, std::int64_t(amount) - OfferedInTrade());
}

std::string Logic_ItemMoveSubProcTradeCartKoldaToSubBagKolda(std::uint32_t amount)
{
    std::uint32_t partner = CVyrItemMoveLink::kNone;
    if (!CVyrItemMoveLink::TradePartner(&partner))
        return "DST_KOLDA_CAN_NOT_MOVE_TO_TRADECART_NOT_VALID";
    return SendTradeTotal(partner, -std::int64_t(amount) - OfferedInTrade());
}

std::string Logic_ItemMoveSubProcSubBagKoldaToMailSystemKolda(std::uint32_t amount)
{
    if (CQelSLGlobal* global = CQelSLGlobal::GetInstance()) {
        SAdjustKoldaInfo* adjust = global->GetAdjustKoldaInfo();
        adjust->SetAdjustKolda(2, adjust->GetAdjustKolda(2) - static_cast<int>(amount));
    }
    CVyrItemMoveLink::IconMoveEnd();
    return {};
}
