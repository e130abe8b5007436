// The guild warehouse's moves and stack rules. Its slots are records, not
// objects: the source position and table record of a guild item come from
// its slot; the guild NPC from the guild warehouse.
#include "VyrClient/Client/Main/logic/VyrItemMove.h"

#include "VyrClient/Client/Main/logic/VyrItemMoveSend.h"
#include "VyrClient/Client/Main/base/items/CVyrItemMoveLink.h"
#include "VyrClient/Client/Main/base/items/VyrContainerPos.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelGuildWarehouse.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "shared/tables/ItemTable.h"

namespace imv = vyr_itemmove;

namespace vyritemmoveguild_detail {

// Guild items are records without an object to ask IsBagItem, so a bag is recognised by this item
// type in its table record.
constexpr std::uint8_t kBagItemType = 27;

// The lookup is repeated on each call and gives null while there is no avatar, so callers test the
// result before reading slots.
CQelGuildWarehouse* Guild()
{
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    return avatar ? avatar->GetGuildWarehouse() : nullptr;
}

// Without an avatar or guild warehouse the handle is kNone; the moves out of the guild warehouse
// have already refused by then, because they could not find their record.
std::uint32_t GuildNPC()
{
    CQelGuildWarehouse* guild = Guild();
    return guild ? guild->GetNPCHandle() : CVyrItemMoveLink::kNone;
}

// The range is tested before the page is narrowed to a byte. Otherwise page 256 would become 0 and
// name the first page. kNoContainer is the answer the callers turn into a refusal.
std::uint8_t PageContainer(std::uint32_t page)
{
    return page < CQelGuildWarehouse::kPages
               ? Logic_ConverGuildWarehouseIdxToContainderType(static_cast<std::uint8_t>(page))
               : imv::kNoContainer;
}

// A null slot and a slot without a handle both count as empty, so the result of GetItem can be
// passed on untested.
bool Empty(const sGuildWarehouseSlot* slot)
{
    return !slot || slot->hHandle == imv::kNoItem;
}

// Each guild request of this file goes out here. The count matters only to the stack request,
// which carries it as one byte; plain moves leave it out, so callers with nothing to split pass
// false and 0.
std::string GuildMove(std::uint8_t srcPlace, std::uint8_t srcPos, std::uint8_t destPlace, std::uint8_t destPos,
                      bool stack, std::uint32_t count)
{
    const std::uint32_t npc = GuildNPC();
    return imv::Sent([&](CGamePacketGenerator& game) {
        return stack ? game.SendGuildWarehouseMoveStackReq(npc, srcPlace, srcPos, destPlace, destPos,
                                                           static_cast<std::uint8_t>(count))
                     : game.SendGuildWarehouseMoveReq(npc, srcPlace, srcPos, destPlace, destPos);
    });
}

// Attr gives null for an item without attributes, so the callers run SourceOrAssert first. An
// empty string means the item may be stored.
std::string StorageRefusal(CQelSobItem* item)
{
    return Logic_IsCanSaveWarehouse(imv::Attr(item)) ? std::string() : "DST_ITEM_CAN_NOT_MOVE_TO_WAREHOUSE";
}

} // namespace vyritemmoveguild_detail

namespace gw = vyritemmoveguild_detail;

// Yes means a stack request, no means a plain move, not a refusal. With a maximum of 10 and a
// source of 8, moving 3 to an empty slot splits the stack, while moving all 8 is a plain move.
bool Logic_IsStackMovable_to_GuildWarehouse(sGuildWarehouseSlot* dest, std::uint32_t srcSerial, std::uint32_t count)
{
    CQelSobItemAttr* src = imv::Attr(imv::Item(srcSerial));
    // Unidentified items do not stack, and a zero count asks for no split, so both fall back to
    // the plain move.
    if (count == 0 || !src || !src->GetItemTbl() || src->IsNeedToIdentify())
        return false;
    if (gw::Empty(dest))
        return src->m_byStackCount > count;
    // Stacks merge only when both sides are the same table entry and the one in the slot is
    // identified.
    if (dest->bNeedToIdentify || !dest->pITEM_TBLDAT || dest->pITEM_TBLDAT->tblidx != src->GetTblIdx())
        return false;
    // A full stack can take nothing more, so the rule is that of an empty slot: only part of the
    // source counts as a stack move.
    if (dest->byStackcount >= dest->pITEM_TBLDAT->byMax_Stack)
        return src->m_byStackCount > count;
    // With room in the destination even the whole source merges, as long as the count is under the
    // maximum. With a maximum of 10, a count of 8 stacks, while a count of 10 goes as a plain
    // move.
    return count < src->GetItemTbl()->byMax_Stack;
}

// The mirror of the rule for storing: here the source is the record and the destination an object,
// so stack count, table entry and identification are read from different types on the two sides.
bool Logic_IsStackMovable_from_GuildWarehouse(sGuildWarehouseSlot* src, std::uint32_t destSerial, std::uint32_t count)
{
    if (count == 0 || gw::Empty(src) || src->bNeedToIdentify || !src->pITEM_TBLDAT)
        return false;
    // An empty destination must be tested before the object lookup, which gives null for the
    // invalid serial and would make every split into an empty cell a plain move.
    if (destSerial == imv::kNoItem)
        return count < src->byStackcount;
    CQelSobItemAttr* dest = imv::Attr(imv::Item(destSerial));
    if (!dest || !dest->GetItemTbl() || dest->IsNeedToIdentify() || dest->GetTblIdx() != src->pITEM_TBLDAT->tblidx)
        return false;
    if (dest->m_byStackCount >= dest->GetItemTbl()->byMax_Stack)
        return count < src->byStackcount;
    return count < src->pITEM_TBLDAT->byMax_Stack;
}

// A full destination takes part of the source only below its own count.
bool Logic_IsStackMovable_from_GuildWarehouse(sGuildWarehouseSlot* src, sGuildWarehouseSlot* dest, std::uint32_t count)
{
    if (gw::Empty(src) || src->bNeedToIdentify || !src->pITEM_TBLDAT || count == 0)
        return false;
    // Taking 4 of 9 into an empty slot is a split; taking all 9 moves the record as it is.
    if (gw::Empty(dest))
        return count < src->byStackcount;
    if (dest->bNeedToIdentify || !dest->pITEM_TBLDAT || dest->pITEM_TBLDAT->tblidx != src->pITEM_TBLDAT->tblidx)
        return false;
    if (dest->byStackcount >= dest->pITEM_TBLDAT->byMax_Stack)
        return count < dest->byStackcount;
    return count < src->pITEM_TBLDAT->byMax_Stack;
}

// Worn equipment is stored whole, so no stack rule is asked and the destination slot is not looked
// at here.
std::string Logic_ItemMoveSubProcEquipToGuildWarehouse(std::uint32_t srcSerial, std::uint8_t srcSlot,
                                                       std::uint32_t destPage, std::uint8_t destSlot)
{
    CQelSobItem* item = imv::SourceOrAssert(srcSerial);
    const std::uint8_t dest = gw::PageContainer(destPage);
    if (!item || dest == imv::kNoContainer)
        return imv::kInvalid;
    if (std::string refusal = gw::StorageRefusal(item); !refusal.empty())
        return refusal;
    return gw::GuildMove(CONTAINER_TYPE_EQUIP, srcSlot, dest, destSlot, false, 0);
}

// A bag must be empty before it is stored, because the request names just the bag's own position
// and says nothing of what it holds.
std::string Logic_ItemMoveSubProcBagSlotToGuildWarehouse(std::uint32_t srcSerial, std::uint8_t srcSlot,
                                                         std::uint32_t destPage, std::uint8_t destSlot)
{
    CQelSobItem* bag = imv::SourceOrAssert(srcSerial);
    const std::uint8_t dest = gw::PageContainer(destPage);
    if (!bag || dest == imv::kNoContainer)
        return imv::kInvalid;
    if (std::string refusal = gw::StorageRefusal(bag); !refusal.empty())
        return refusal;
    // HoldsItems reads the bag without a null test, so it has to come after the check of the
    // source.
    if (imv::HoldsItems(bag))
        return imv::kNotEmptyBag;
    return gw::GuildMove(CONTAINER_TYPE_BAGSLOT, srcSlot, dest, destSlot, false, 0);
}

// The source container is that of the bag the item lies in, found through its parent; an item
// whose parent is in none of the avatar's bag slots builds no request.
std::string Logic_ItemMoveSubProcBagChildToGuildWarehouse(std::uint32_t srcSerial, std::uint8_t srcSlot,
                                                          std::uint32_t destPage, std::uint8_t destSlot,
                                                          std::uint32_t count)
{
    CQelSobItem* item = imv::SourceOrAssert(srcSerial);
    const std::uint8_t src = item ? imv::BagContainer(item->GetParentItem()) : imv::kNoContainer;
    const std::uint8_t dest = gw::PageContainer(destPage);
    CQelGuildWarehouse* guild = gw::Guild();
    if (!item || !guild || src == imv::kNoContainer || dest == imv::kNoContainer)
        return imv::kInvalid;
    if (std::string refusal = gw::StorageRefusal(item); !refusal.empty())
        return refusal;
    // destPage can be narrowed here because PageContainer has already refused pages out of range.
    // The slot may be empty, which the stack rule handles.
    sGuildWarehouseSlot* slot = guild->GetItem(static_cast<std::uint8_t>(destPage), destSlot);
    return gw::GuildMove(src, srcSlot, dest, destSlot, Logic_IsStackMovable_to_GuildWarehouse(slot, srcSerial, count),
                         count);
}

// Wearing from the guild warehouse checks the slot type against the record's table entry, then
// either asks for activation or sends a plain move.
std::string Logic_ItemMoveSubProcGuildWarehouseToEquip(std::uint32_t srcSerial, std::uint8_t destSlot)
{
    CQelGuildWarehouse* guild = gw::Guild();
    sGuildWarehouseSlot* record = guild ? guild->GetItem(srcSerial) : nullptr;
    if (!record || !record->pITEM_TBLDAT)
        return imv::kInvalid;
    if (!Logic_EquipSlotTypeFlagCheck(Logic_ConvertEquipSlotIdxToFlag(destSlot),
                                      record->pITEM_TBLDAT->dwEquip_Slot_Type_Bit_Flag))
        return "DST_ITEM_CAN_NOT_MOVE_NOT_EQUIAL_EQUIPTYPE";
    // A restricted item whose state is still 0 changes on being worn, so the player is asked
    // first. The empty answer here means the box was shown, not that a request went out.
    if (record->pITEM_TBLDAT->byRestrict_Type != 0 && record->byRestrictState == 0) {
        imv::AskActivation(srcSerial, record->byPlace, record->byPos, destSlot, false, true, gw::GuildNPC());
        return {};
    }
    return gw::GuildMove(record->byPlace, record->byPos, CONTAINER_TYPE_EQUIP, destSlot, false, 0);
}

// The bag needs no null test of its own: BagContainer answers kNoContainer for null, and that is
// refused together with a lost record.
std::string Logic_ItemMoveSubProcGuildWarehouseToBagChild(std::uint32_t srcSerial, std::uint32_t destBagSerial,
                                                          std::uint8_t destSlot, std::uint32_t count)
{
    CQelGuildWarehouse* guild = gw::Guild();
    sGuildWarehouseSlot* record = guild ? guild->GetItem(srcSerial) : nullptr;
    CQelSobItem* bag = imv::DestBagOrAssert(destBagSerial);
    const std::uint8_t dest = imv::BagContainer(bag);
    if (!record || dest == imv::kNoContainer)
        return imv::kInvalid;
    if (imv::Expired(bag))
        return imv::kBagExpired;
    // ChildAt gives the invalid serial for an empty cell, which selects the serial overload and
    // its split rule for empty destinations.
    const bool stack = Logic_IsStackMovable_from_GuildWarehouse(record, imv::ChildAt(bag, destSlot), count);
    return gw::GuildMove(record->byPlace, record->byPos, dest, destSlot, stack, count);
}

// With no bag in the slot the item must be a bag and takes the slot; otherwise it goes into a free
// cell of the bag there. Taking 3 of 10 then splits the stack, taking all 10 is a plain move.
std::string Logic_ItemMoveSubProcGuildWarehouseToBagSlot(std::uint32_t srcSerial, std::uint8_t destBagSlot,
                                                         std::uint32_t count)
{
    CQelGuildWarehouse* guild = gw::Guild();
    sGuildWarehouseSlot* record = guild ? guild->GetItem(srcSerial) : nullptr;
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    if (!record || !record->pITEM_TBLDAT || !avatar || destBagSlot >= CQelInventory::kBagSlots)
        return imv::kInvalid;
    CQelSobItem* bag = imv::Item(avatar->GetInventory()->GetBagItem(destBagSlot));
    if (!bag) {
        if (record->pITEM_TBLDAT->byItem_Type != gw::kBagItemType)
            return imv::kNotBag;
        return gw::GuildMove(record->byPlace, record->byPos, CONTAINER_TYPE_BAGSLOT, destBagSlot, false, 0);
    }
    // A negative result means no free cell. It is tested as an int, because after the cast to a
    // byte -1 would read as cell 255.
    const int free = bag->FindEmptyChildSlot();
    if (bag->FullChild() || free < 0)
        return imv::kBagFull;
    return Logic_ItemMoveSubProcGuildWarehouseToBagChild(srcSerial, bag->GetSerialID(), static_cast<std::uint8_t>(free),
                                                         count);
}

std::string Logic_ItemMoveSubProcGuildWarehouseToGuildWarehouse(std::uint32_t srcSerial, std::uint8_t srcSlot,
                                                                std::uint32_t destPage, std::uint8_t destSlot,
                                                                std::uint32_t count)
{
    CQelGuildWarehouse* guild = gw::Guild();
    sGuildWarehouseSlot* record = guild ? guild->GetItem(srcSerial) : nullptr;
    const std::uint8_t dest = gw::PageContainer(destPage);
    if (!record || dest == imv::kNoContainer)
        return imv::kInvalid;
    // Both page and position must match: position 5 on another page is a real move. Dropping on
    // itself sends nothing, so the icon move is ended here rather than by a reply.
    if (srcSlot == destSlot && record->byPlace == dest) {
        CVyrItemMoveLink::IconMoveEnd();
        return {};
    }
    // guild is not null here, since a record was found through it.
    sGuildWarehouseSlot* target = guild->GetItem(static_cast<std::uint8_t>(destPage), destSlot);
    return gw::GuildMove(record->byPlace, record->byPos, dest, destSlot,
                         Logic_IsStackMovable_from_GuildWarehouse(record, target, count), count);
}
