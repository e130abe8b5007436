// The rules of moves between the avatar's equipment, bag slots and bags, and
// from the warehouse into the equipment. A position that names no object
// builds no request.
#include "VyrClient/Client/Main/logic/VyrItemMove.h"

#include "VyrClient/Client/Main/logic/VyrItemMoveSend.h"
#include "VyrClient/Client/Main/base/items/CVyrItemMoveLink.h"
#include "VyrClient/Client/Main/base/items/VyrContainerPos.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelWarehouse.h"
#include "shared/tables/ItemTable.h"

#include <cstring>

namespace imv = vyr_itemmove;

namespace vyritemmoveinventory_detail {

constexpr const char* kEquipType = "DST_ITEM_CAN_NOT_MOVE_NOT_EQUIAL_EQUIPTYPE";
constexpr const char* kEquipExpired = "DST_ITEM_CAN_NOT_EQUIP_EXPIRED_DURATION";
constexpr const char* kBasicBag = "DST_ITEM_CAN_NOT_MOVE_BASICBAG";
constexpr std::uint8_t kBagItemType = 27;

// Null passes through the whole chain, so a lookup that found no item can be handed in directly.
const sITEM_TBLDAT* Record(CQelSobItem* item)
{
    CQelSobItemAttr* attr = imv::Attr(item);
    return attr ? attr->GetItemTbl() : nullptr;
}

CQelInventory* Inventory()
{
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    return avatar ? avatar->GetInventory() : nullptr;
}

// Without an avatar the slot reads as empty, the same answer as for a slot where nothing is worn.
std::uint32_t EquippedAt(std::uint8_t slot)
{
    CQelInventory* inventory = Inventory();
    return inventory ? inventory->GetEquipItem(slot) : imv::kNoItem;
}

// The range is tested before GetBagItem is called. A slot out of range and an empty one both give
// null.
CQelSobItem* BagInSlot(std::uint8_t bagSlot)
{
    CQelInventory* inventory = Inventory();
    return inventory && bagSlot < CQelInventory::kBagSlots ? imv::Item(inventory->GetBagItem(bagSlot)) : nullptr;
}

// Plain or stack move between two inventory positions, by the stack rule.
std::string Move(std::uint32_t srcSerial, std::uint8_t srcContainer, std::uint8_t srcSlot, std::uint32_t destSerial,
                 std::uint8_t destContainer, std::uint8_t destSlot, std::uint32_t count)
{
    // A yes from the stack rule sends the count along; a no sends the same two positions without
    // it, for the whole item.
    const bool stack = Logic_IsStackMovable(srcSerial, destSerial, count);
    return imv::Sent([&](CGamePacketGenerator& game) {
        return stack ? game.SendItemStackMoveReq(srcContainer, srcSlot, destContainer, destSlot,
                                                 static_cast<std::uint8_t>(count))
                     : game.SendItemMoveReq(srcContainer, srcSlot, destContainer, destSlot);
    });
}

// The record can be present only if the attributes are, so the second Attr call needs no test.
// Activation is needed for a restricted item whose state is still 0.
bool NeedsActivation(CQelSobItem* item)
{
    const sITEM_TBLDAT* record = Record(item);
    return record && record->byRestrict_Type != 0 && imv::Attr(item)->m_byRestrictState == 0;
}
} // namespace vyritemmoveinventory_detail

namespace inv = vyritemmoveinventory_detail;

// Both slots and both items are checked, because a move onto a worn item puts each in the other's
// slot.
std::string Logic_ItemMoveSubProcEquipToEquip(std::uint32_t srcSerial, std::uint8_t srcSlot, std::uint8_t destSlot,
                                              std::uint32_t count)
{
    // Dropping on its own slot is a success that sends nothing, so the drag is closed here and no
    // reply is awaited.
    if (srcSlot == destSlot) {
        CVyrItemMoveLink::IconMoveEnd();
        return {};
    }
    // Here two slot flags are compared with each other, not an item with a slot: the item is
    // already worn and so fits the source slot.
    if (!Logic_EquipSlotTypeFlagCheck(Logic_ConvertEquipSlotIdxToFlag(srcSlot),
                                      Logic_ConvertEquipSlotIdxToFlag(destSlot)))
        return inv::kEquipType;
    // An empty destination gives the invalid serial; Item then gives null and Expired false, so it
    // passes without a case of its own.
    const std::uint32_t dest = inv::EquippedAt(destSlot);
    if (imv::Expired(imv::Item(srcSerial)) || imv::Expired(imv::Item(dest)))
        return inv::kEquipExpired;
    return inv::Move(srcSerial, CONTAINER_TYPE_EQUIP, srcSlot, dest, CONTAINER_TYPE_EQUIP, destSlot, count);
}

// Taking equipment off into a given cell. If the cell is occupied, the item there has to be
// wearable in the slot being vacated, or the move is refused as if the bag were full.
std::string Logic_ItemMoveSubProcEquipToBagChild(std::uint32_t srcSerial, std::uint8_t srcSlot,
                                                 std::uint32_t destBagSerial, std::uint8_t destSlot,
                                                 std::uint32_t count)
{
    CQelSobItem* bag = imv::DestBagOrAssert(destBagSerial);
    const std::uint8_t container = imv::BagContainer(bag);
    // The container is kNoContainer both for a null bag and for one that is in no bag slot, so one
    // test covers both.
    if (!imv::SourceOrAssert(srcSerial) || container == imv::kNoContainer)
        return imv::kInvalid;
    if (imv::Expired(bag))
        return imv::kBagExpired;
    const std::uint32_t occupant = imv::ChildAt(bag, destSlot);
    if (occupant != imv::kNoItem) {
        // The item there must fit the slot the moved one leaves; the flag is taken to 16 bits.
        const sITEM_TBLDAT* record = inv::Record(imv::Item(occupant));
        const std::uint32_t leaving = Logic_ConvertEquipSlotIdxToFlag(srcSlot) & 0xFFFF;
        if (!record || !imv::Item(occupant)->IsEquipItem() ||
            !Logic_EquipSlotTypeFlagCheck(record->dwEquip_Slot_Type_Bit_Flag, leaving))
            return imv::kBagFull;
    }
    return inv::Move(srcSerial, CONTAINER_TYPE_EQUIP, srcSlot, occupant, container, destSlot, count);
}

// Resolves the bag slot to a free cell and leaves the source check and the sending to the move
// into a bag cell.
std::string Logic_ItemMoveSubProcEquipToBagSlot(std::uint32_t srcSerial, std::uint8_t srcSlot, std::uint8_t destBagSlot,
                                                std::uint32_t count)
{
    CQelSobItem* bag = inv::BagInSlot(destBagSlot);
    if (!bag)
        return imv::kNotBag;
    if (imv::Expired(bag))
        return imv::kBagExpired;
    // The cell index stays an int until the negative answer has been ruled out, and only then is
    // it narrowed for the call below.
    const int free = bag->FindEmptyChildSlot();
    if (bag->FullChild() || free < 0)
        return imv::kBagFull;
    return Logic_ItemMoveSubProcEquipToBagChild(srcSerial, srcSlot, bag->GetSerialID(), static_cast<std::uint8_t>(free),
                                                count);
}

// Exchanging or moving whole bags. The order matters for the text shown: the same slot ends
// quietly even for slot 0, and slot 0 is refused before any item is looked up.
std::string Logic_ItemMoveSubProcBagSlotToBagSlot(std::uint32_t srcSerial, std::uint8_t srcSlot, std::uint8_t destSlot)
{
    if (srcSlot == destSlot) {
        CVyrItemMoveLink::IconMoveEnd();
        return {};
    }
    // The bag in slot 0 is the basic bag and stays put, so it can be neither the source nor the
    // destination.
    if (srcSlot == 0 || destSlot == 0)
        return inv::kBasicBag;
    CQelSobItem* bag = imv::SourceOrAssert(srcSerial);
    if (!bag)
        return imv::kInvalid;
    if (imv::Expired(bag))
        return imv::kBagExpired;
    // The bag being moved must be empty; one already in the destination slot may hold items as
    // long as it is not full.
    if (imv::HoldsItems(bag))
        return imv::kNotEmptyBag;
    if (CQelSobItem* other = inv::BagInSlot(destSlot)) {
        if (imv::Expired(other))
            return imv::kBagExpired;
        if (other->FullChild())
            return imv::kBagFull;
    }
    return imv::Sent([&](CGamePacketGenerator& game) {
        return game.SendItemMoveReq(CONTAINER_TYPE_BAGSLOT, srcSlot, CONTAINER_TYPE_BAGSLOT, destSlot);
    });
}

// Puts a worn bag away as an ordinary item in another bag, which is why it has to be empty first.
std::string Logic_ItemMoveSubProcBagSlotToBagChild(std::uint32_t srcSerial, std::uint8_t srcSlot,
                                                   std::uint32_t destBagSerial, std::uint8_t destSlot)
{
    if (srcSlot == 0)
        return inv::kBasicBag;
    CQelSobItem* moved = imv::SourceOrAssert(srcSerial);
    CQelSobItem* bag = imv::DestBagOrAssert(destBagSerial);
    const std::uint8_t container = imv::BagContainer(bag);
    if (!moved || container == imv::kNoContainer)
        return imv::kInvalid;
    if (imv::HoldsItems(moved))
        return imv::kNotEmptyBag;
    // A bag cannot go into itself. The destination may be the moved bag's own object, so the two
    // pointers are compared.
    if (bag == moved)
        return imv::kInvalid;
    if (imv::Expired(bag))
        return imv::kBagExpired;
    const std::uint32_t occupant = imv::ChildAt(bag, destSlot);
    // Whatever lies in the cell would take the vacated bag slot, so it has to be a bag itself. An
    // occupant serial that finds no object is refused as well.
    if (occupant != imv::kNoItem && !(imv::Item(occupant) && imv::Item(occupant)->IsBagItem()))
        return imv::kNotBag;
    return imv::Sent([&](CGamePacketGenerator& game) {
        return game.SendItemMoveReq(CONTAINER_TYPE_BAGSLOT, srcSlot, container, destSlot);
    });
}

// A partial stack cannot be worn: the stack rule's yes is a refusal here,
// shown with the failed-send text.
std::string Logic_ItemMoveSubProcBagChildToEquip(std::uint32_t srcSerial, std::uint8_t srcSlot, std::uint8_t destSlot,
                                                 std::uint32_t count)
{
    CQelSobItem* item = imv::SourceOrAssert(srcSerial);
    const sITEM_TBLDAT* record = imv::RecordOrAssert(item);
    // A record implies an item, so testing the record is enough before the parent is read.
    const std::uint8_t container = record ? imv::BagContainer(item->GetParentItem()) : imv::kNoContainer;
    if (!item || !record || container == imv::kNoContainer)
        return imv::kInvalid;
    if (imv::Expired(item))
        return inv::kEquipExpired;
    if (!Logic_EquipSlotTypeFlagCheck(Logic_ConvertEquipSlotIdxToFlag(destSlot), record->dwEquip_Slot_Type_Bit_Flag))
        return inv::kEquipType;
    // For a yes of the stack rule no request is built, and nothing has been sent when the key is
    // returned.
    if (Logic_IsStackMovable(srcSerial, inv::EquippedAt(destSlot), count))
        return imv::kSendError;
    // The question comes after the other checks, so the player is asked only about a move that
    // would otherwise go out. The box gets the container and positions, with no NPC and no
    // warehouse flags.
    if (inv::NeedsActivation(item)) {
        imv::AskActivation(srcSerial, container, srcSlot, destSlot, false, false, 0);
        return {};
    }
    return imv::Sent([&](CGamePacketGenerator& game) {
        return game.SendItemMoveReq(container, srcSlot, CONTAINER_TYPE_EQUIP, destSlot);
    });
}

// Moves, splits or merges between cells, within one bag or across two; Move chooses the request
// from what lies in the destination cell.
std::string Logic_ItemMoveSubProcBagChildToBagChild(std::uint32_t srcSerial, std::uint8_t srcSlot,
                                                    std::uint32_t destBagSerial, std::uint8_t destSlot,
                                                    std::uint32_t count)
{
    CQelSobItem* item = imv::SourceOrAssert(srcSerial);
    CQelSobItem* bag = imv::DestBagOrAssert(destBagSerial);
    if (!item || !bag)
        return imv::kInvalid;
    // Slot numbers alone do not identify a cell: cell 3 of one bag and cell 3 of another differ,
    // so the parent's serial is compared too. This comes before the container lookups, as no
    // request is needed.
    if (item->GetParentItemSerial() == destBagSerial && srcSlot == destSlot) {
        CVyrItemMoveLink::IconMoveEnd();
        return {};
    }
    const std::uint8_t src = imv::BagContainer(item->GetParentItem());
    const std::uint8_t dest = imv::BagContainer(bag);
    if (src == imv::kNoContainer || dest == imv::kNoContainer)
        return imv::kInvalid;
    if (imv::Expired(bag))
        return imv::kBagExpired;
    return inv::Move(srcSerial, src, srcSlot, imv::ChildAt(bag, destSlot), dest, destSlot, count);
}

// The state of the bag slot decides: empty, it takes the item itself if that is a bag; occupied,
// it passes the item on to a cell of the bag there.
std::string Logic_ItemMoveSubProcBagChildToBagSlot(std::uint32_t srcSerial, std::uint8_t srcSlot,
                                                   std::uint8_t destBagSlot, std::uint32_t count)
{
    CQelSobItem* item = imv::SourceOrAssert(srcSerial);
    const std::uint8_t src = item ? imv::BagContainer(item->GetParentItem()) : imv::kNoContainer;
    if (!item || src == imv::kNoContainer)
        return imv::kInvalid;
    CQelSobItem* bag = inv::BagInSlot(destBagSlot);
    if (!bag) {
        if (!item->IsBagItem())
            return imv::kNotBag;
        // Placing a bag in a bag slot puts it to use, so an expired one is refused with the text
        // for equipment.
        if (imv::Expired(item))
            return inv::kEquipExpired;
        return imv::Sent([&](CGamePacketGenerator& game) {
            return game.SendItemMoveReq(src, srcSlot, CONTAINER_TYPE_BAGSLOT, destBagSlot);
        });
    }
    // The item is already in that bag. Without this return it would be sent to another free cell
    // of the same bag.
    if (bag->GetSerialID() == item->GetParentItemSerial())
        return {};
    const int free = bag->FindEmptyChildSlot();
    if (bag->FullChild() || free < 0)
        return imv::kBagFull;
    // The target cell was found empty, so the count now decides between splitting the stack and
    // moving it whole.
    return Logic_ItemMoveSubProcBagChildToBagChild(srcSerial, srcSlot, bag->GetSerialID(),
                                                   static_cast<std::uint8_t>(free), count);
}

std::string Logic_ItemMoveSubProcWarehouseToEquip(std::uint32_t srcSerial, std::uint8_t srcSlot, std::uint8_t destSlot)
{
    CQelSobItem* item = imv::SourceOrAssert(srcSerial);
    const sITEM_TBLDAT* record = imv::RecordOrAssert(item);
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    // 255 stands for no warehouse slot. It is what is left when the item or avatar is null, and
    // the range check below turns it into a refusal.
    const unsigned char slot =
        item && avatar ? avatar->GetWarehouse()->FindWarehouseSlot(item->GetParentItemSerial()) : 255;
    // Testing the record covers the item too, since RecordOrAssert gives null for a null item.
    if (!record || slot >= CQelWarehouse::kWarehouseSlots)
        return imv::kInvalid;
    if (!Logic_EquipSlotTypeFlagCheck(Logic_ConvertEquipSlotIdxToFlag(destSlot), record->dwEquip_Slot_Type_Bit_Flag))
        return inv::kEquipType;
    // The warehouse containers are numbered in a row from CONTAINER_TYPE_BANK1, so warehouse slot
    // 2 becomes CONTAINER_TYPE_BANK1 + 2.
    const auto container = static_cast<std::uint8_t>(CONTAINER_TYPE_BANK1 + slot);
    const std::uint32_t npc = CVyrItemMoveLink::WarehouseNPC();
    // The same NPC handle goes into the box and into the direct request, so a confirmed move can
    // name the warehouse keeper too.
    if (inv::NeedsActivation(item)) {
        imv::AskActivation(srcSerial, container, srcSlot, destSlot, true, false, npc);
        return {};
    }
    return imv::Sent([&](CGamePacketGenerator& game) {
        return game.SendBankMove(npc, container, srcSlot, CONTAINER_TYPE_EQUIP, destSlot);
    });
}
