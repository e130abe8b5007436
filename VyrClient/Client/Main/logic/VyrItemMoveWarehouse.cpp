// The warehouse and money rules. The warehouse's NPC comes from the window that
// is open; a position that names no object builds no request.
#include "VyrClient/Client/Main/logic/VyrItemMove.h"

#include "VyrClient/Client/Main/base/items/CVyrItemMoveLink.h"
#include "VyrClient/Client/Main/logic/VyrItemMoveSend.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelInventory.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventDef.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/QelAvatarRecords.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelSobItem.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobItemAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelWarehouse.h"
#include "core/RwsDebugStream.h"
#include "shared/tables/ItemTable.h"

namespace imv = vyr_itemmove;

namespace {

// Zero-based place among the warehouse slots, added to CONTAINER_TYPE_BANK_FIRST before it is
// compared with a container.
constexpr std::uint8_t kCommonWarehouse = 3;

// The warehouse bag's container: its slot among the four, past the bags.
std::uint8_t WarehouseContainer(std::uint32_t warehouseSerial)
{
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    // Without an avatar the slot becomes 255, which fails the range test below and gives
    // kNoContainer. A warehouse in slot 2 gives CONTAINER_TYPE_BANK_FIRST + 2. Callers compare the
    // result with kNoContainer before they send it.
    const unsigned char slot = avatar ? Avatar_Warehouse()->FindWarehouseSlot(warehouseSerial) : 255;
    return slot < CQelWarehouse::kWarehouseSlots ? std::uint8_t(CONTAINER_TYPE_BANK_FIRST + slot) : imv::kNoContainer;
}

// What may be kept in a warehouse, and in the common one (warehouse slot 3).
std::string StorageRefusal(CQelSobItem* item, std::uint8_t destContainer)
{
    // The general rule is tested before the common warehouse's, so an item barred by both gets the
    // general message. An empty string means the item may be stored.
    if (!Logic_IsCanSaveWarehouse(imv::Attr(item)))
        return "DST_ITEM_CAN_NOT_MOVE_TO_WAREHOUSE";
    if (destContainer == CONTAINER_TYPE_BANK_FIRST + kCommonWarehouse &&
        !Logic_IsCanSaveCommonWarehouse(imv::Attr(item)))
        return "DST_ITEM_CAN_NOT_SAVE_COMMON_WAREHOUSE";
    return {};
}

// Plain or stack move between warehouse and bag positions at the warehouse NPC.
std::string BankMove(std::uint32_t srcSerial, std::uint8_t srcContainer, std::uint8_t srcSlot, std::uint32_t destSerial,
                     std::uint8_t destContainer, std::uint8_t destSlot, std::uint32_t count)
{
    const std::uint32_t npc = CVyrItemMoveLink::WarehouseNPC();
    // A count that Logic_IsStackMovable turns down is no error here: the move goes out as a plain
    // one and the count is dropped. A count of 0 is sent that way.
    const bool stack = Logic_IsStackMovable(srcSerial, destSerial, count);
    return imv::Sent([&](CGamePacketGenerator& game) {
        return stack ? game.SendBankMoveStack(npc, srcContainer, srcSlot, destContainer, destSlot,
                                              static_cast<std::uint8_t>(count))
                     : game.SendBankMove(npc, srcContainer, srcSlot, destContainer, destSlot);
    });
}

} // namespace

// Tells whether a move goes out with a count. False does not forbid the move; it covers a count of
// 0, an unknown source, a missing table record and an item still to be identified.
bool Logic_IsStackMovable(std::uint32_t srcSerial, std::uint32_t destSerial, std::uint32_t count)
{
    CQelSobItemAttr* src = imv::Attr(imv::Item(srcSerial));
    if (count == 0 || !src || !src->GetItemTbl() || src->IsNeedToIdentify())
        return false;
    // To an empty position a stack move has to leave something behind. From a stack of 20, a count
    // of 5 passes, while a count of 20 gives 20 > 20, false, and goes as a plain move.
    if (destSerial == imv::kNoItem)
        return src->m_byStackCount > count;
    CQelSobItemAttr* dest = imv::Attr(imv::Item(destSerial));
    if (!dest || !dest->GetItemTbl() || dest->IsNeedToIdentify() || dest->GetTblIdx() != src->GetTblIdx())
        return false;
    // A full destination can take no more, so the rule for an empty position decides here too.
    if (dest->m_byStackCount >= dest->GetItemTbl()->byMax_Stack)
        return src->m_byStackCount > count;
    // With room at the destination the count is held against the stack limit, not the source's
    // stack. With a limit of 20, a whole stack of 5 still goes as a stack move.
    return count < src->GetItemTbl()->byMax_Stack;
}

// Worn gear moves whole, so there is no count and the plain bank move is sent whatever lies in the
// destination slot. The serial serves the checks; the request names the item by container and
// slot.
std::string Logic_ItemMoveSubProcEquipToWarehouse(std::uint32_t srcSerial, std::uint8_t srcSlot,
                                                  std::uint32_t destWarehouseSerial, std::uint8_t destSlot)
{
    CQelSobItem* item = imv::SourceOrAssert(srcSerial);
    const std::uint8_t dest = WarehouseContainer(destWarehouseSerial);
    if (!item || dest == imv::kNoContainer)
        return imv::kInvalid;
    if (std::string refusal = StorageRefusal(item, dest); !refusal.empty())
        return refusal;
    return imv::Sent([&](CGamePacketGenerator& game) {
        return game.SendBankMove(CVyrItemMoveLink::WarehouseNPC(), CONTAINER_TYPE_EQUIP, srcSlot, dest, destSlot);
    });
}

std::string Logic_ItemMoveSubProcBagSlotToWarehouse(std::uint32_t srcSerial, std::uint8_t srcSlot,
                                                    std::uint32_t destWarehouseSerial, std::uint8_t destSlot)
{
    CQelSobItem* bag = imv::SourceOrAssert(srcSerial);
    const std::uint8_t dest = WarehouseContainer(destWarehouseSerial);
    if (!bag || dest == imv::kNoContainer)
        return imv::kInvalid;
    if (std::string refusal = StorageRefusal(bag, dest); !refusal.empty())
        return refusal;
    // Tested after the storage rules, so a bag that may not be stored is refused for that reason
    // even while it holds items.
    if (imv::HoldsItems(bag))
        return imv::kNotEmptyBag;
    return imv::Sent([&](CGamePacketGenerator& game) {
        return game.SendBankMove(CVyrItemMoveLink::WarehouseNPC(), CONTAINER_TYPE_BAGSLOT, srcSlot, dest, destSlot);
    });
}

std::string Logic_ItemMoveSubProcBagChildToWarehouse(std::uint32_t srcSerial, std::uint8_t srcSlot,
                                                     std::uint32_t destWarehouseSerial, std::uint8_t destSlot,
                                                     std::uint32_t count)
{
    CQelSobItem* item = imv::SourceOrAssert(srcSerial);
    const std::uint8_t dest = WarehouseContainer(destWarehouseSerial);
    // The source container comes from the item's parent and not from the caller, while srcSlot is
    // taken as passed.
    const std::uint8_t src = item ? imv::BagContainer(item->GetParentItem()) : imv::kNoContainer;
    if (!item || dest == imv::kNoContainer || src == imv::kNoContainer)
        return imv::kInvalid;
    if (std::string refusal = StorageRefusal(item, dest); !refusal.empty())
        return refusal;
    return BankMove(srcSerial, src, srcSlot, imv::ChildAt(imv::Item(destWarehouseSerial), destSlot), dest, destSlot,
                    count);
}

std::string Logic_ItemMoveSubProcWarehouseToBagChild(std::uint32_t srcSerial, std::uint8_t srcSlot, EPlace,
                                                     std::uint32_t destBagSerial, std::uint8_t destSlot,
                                                     std::uint32_t count)
{
    CQelSobItem* item = imv::SourceOrAssert(srcSerial);
    CQelSobItem* bag = imv::DestBagOrAssert(destBagSerial);
    const std::uint8_t src = item ? WarehouseContainer(item->GetParentItemSerial()) : imv::kNoContainer;
    const std::uint8_t dest = imv::BagContainer(bag);
    if (!item || !bag || src == imv::kNoContainer || dest == imv::kNoContainer)
        return imv::kInvalid;
    // The destination bag's expiry bars putting items in. StorageRefusal is not asked, since
    // nothing is being stored.
    if (imv::Expired(bag))
        return imv::kBagExpired;
    return BankMove(srcSerial, src, srcSlot, imv::ChildAt(bag, destSlot), dest, destSlot, count);
}

std::string Logic_ItemMoveSubProcWarehouseToBagSlot(std::uint32_t srcSerial, std::uint8_t srcSlot,
                                                    std::uint8_t destBagSlot, std::uint32_t count)
{
    CQelSobItem* item = imv::SourceOrAssert(srcSerial);
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    if (!item || !avatar || destBagSlot >= CQelInventory::kBagSlots)
        return imv::kInvalid;
    // What the bag slot holds decides the meaning of the move. An empty slot takes nothing but a
    // bag, which goes there itself; an occupied slot stands for the bag in it, and the item goes
    // to an empty position inside.
    CQelSobItem* bag = imv::Item(Avatar_Inventory()->GetBagItem(destBagSlot));
    if (!bag) {
        if (!item->IsBagItem())
            return imv::kNotBag;
        const std::uint8_t src = WarehouseContainer(item->GetParentItemSerial());
        if (src == imv::kNoContainer)
            return imv::kInvalid;
        return imv::Sent([&](CGamePacketGenerator& game) {
            return game.SendBankMove(CVyrItemMoveLink::WarehouseNPC(), src, srcSlot, CONTAINER_TYPE_BAGSLOT,
                                     destBagSlot);
        });
    }
    if (bag->FullChild())
        return imv::kBagFull;
    // A negative result means no position was found. It must be caught before the cast below,
    // which would turn -1 into 255.
    const int slot = bag->FindEmptyChildSlot();
    if (slot < 0)
        return imv::kBagFull;
    // The bag-child path looks the item up again and adds the expiry check, which has not been
    // made so far.
    return Logic_ItemMoveSubProcWarehouseToBagChild(srcSerial, srcSlot, PLACE_WAREHOUSE, bag->GetSerialID(),
                                                    static_cast<std::uint8_t>(slot), count);
}

std::string Logic_ItemMoveSubProcWarehouseToWarehouse(std::uint32_t srcSerial, std::uint8_t srcSlot, EPlace,
                                                      std::uint32_t destWarehouseSerial, std::uint8_t destSlot,
                                                      std::uint32_t count)
{
    CQelSobItem* item = imv::SourceOrAssert(srcSerial);
    const std::uint8_t dest = WarehouseContainer(destWarehouseSerial);
    const std::uint8_t src = item ? WarehouseContainer(item->GetParentItemSerial()) : imv::kNoContainer;
    if (!item || dest == imv::kNoContainer || src == imv::kNoContainer)
        return imv::kInvalid;
    // The destination's rules apply between warehouses too: an item going from slot 0 to slot 3
    // must pass the common warehouse's rule.
    if (std::string refusal = StorageRefusal(item, dest); !refusal.empty())
        return refusal;
    // An item put back where it came from needs no request, so the drag is ended here and the
    // empty string reports success.
    if (src == dest && srcSlot == destSlot) {
        CVyrItemMoveLink::IconMoveEnd();
        return {};
    }
    return BankMove(srcSerial, src, srcSlot, imv::ChildAt(imv::Item(destWarehouseSerial), destSlot), dest, destSlot,
                    count);
}

std::string Logic_ItemMoveSubProcSubBagKoldaToWarehouseKolda(std::uint32_t npcHandle, std::uint32_t amount)
{
    return imv::Sent([&](CGamePacketGenerator& game) { return game.SendBankKolda(npcHandle, amount, true); });
}

std::string Logic_ItemMoveSubProcSubBagKoldaToGuildWarehouseKolda(std::uint32_t npcHandle, std::uint32_t amount)
{
    return imv::Sent([&](CGamePacketGenerator& game) { return game.SendGuildWarehouseKoldaReq(npcHandle, amount, 1); });
}

namespace {
// The money offered in the open trade, held as a negative amount.
std::int64_t OfferedInTrade()
{
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    return global ? global->GetAdjustKoldaInfo()->GetAdjustKolda(0) : 0;
}

// Departure [trade-money-total-bounds]: the new total offered is refused
// where it would fall below nothing or past what 32 bits hold, where it would
// be sent wrapped round as some other amount.
std::string SendTradeTotal(std::uint32_t partner, std::int64_t total)
{
    if (total < 0 || total > 0xFFFFFFFFll)
        return imv::kInvalid;
    return imv::Sent([&](CGamePacketGenerator& game) {
        return game.SendTradeKoldaUpdateReq(partner, static_cast<std::uint32_t>(total));
    });
}
} // namespace

std::string Logic_ItemMoveSubProcSubBagKoldaToTradeCartKolda(std::uint32_t partnerSerial, std::uint32_t amount)
{
    // The request carries the new total, not the amount added. With 300 on offer, held as -300,
    // adding 200 gives 200 - (-300) = 500.
    return SendTradeTotal(partnerSerial, std::int64_t(amount) - OfferedInTrade());
}

std::string Logic_ItemMoveSubProcTradeCartKoldaToSubBagKolda(std::uint32_t amount)
{
    std::uint32_t partner = CVyrItemMoveLink::kNone;
    // The caller names no partner, so it comes from the open trade; without one nothing is sent.
    if (!CVyrItemMoveLink::TradePartner(&partner))
        return "DST_KOLDA_CAN_NOT_MOVE_TO_TRADECART_NOT_VALID";
    // Taking 200 back from 500 gives -200 - (-500) = 300. Taking back 600 gives -100, which
    // SendTradeTotal refuses.
    return SendTradeTotal(partner, -std::int64_t(amount) - OfferedInTrade());
}

std::string Logic_ItemMoveSubProcSubBagKoldaToMailSystemKolda(std::uint32_t amount)
{
    // Mail money sends no request here: it is booked in entry 2 of the adjustments, downwards like
    // the trade's. An entry of -100 becomes -150 when 50 is added. The drag ends and success is
    // reported even without the global object.
    if (CQelSLGlobal* global = CQelSLGlobal::GetInstance()) {
        SAdjustKoldaInfo* adjust = global->GetAdjustKoldaInfo();
        adjust->SetAdjustKolda(2, adjust->GetAdjustKolda(2) - static_cast<int>(amount));
    }
    CVyrItemMoveLink::IconMoveEnd();
    return {};
}
