// CQelWarehouse: the warehouse bags, their items and the money from the
// warehouse messages.
#include "VyrClient/Lib/QelSimulation/objects/items/QelWarehouse.h"

#include "VyrClient/Lib/QelSimulation/objects/items/QelInventory.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelItemProfile.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Creation.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Delete.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Item.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventDef.h"
#include "VyrClient/Lib/QelSimulation/objects/QelAvatarRecords.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelSobItem.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobItemAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobLookup.h"
#include "core/RwsDebugStream.h"

#include <cstring>
#include <string>

namespace {
// Turns warehouse messages into changes of m_ahSlot, which holds the bags' serials by slot, and of
// the child and parent serials that tie items to bags. Objects are looked up by serial at each
// use. A bag has to stand in its slot before contents can be created in it, moved into it or taken
// out of it. A move first relinks the containers and then goes to the items, which store their own
// place. Deletions and split-off stacks go through the event generator, and update messages change
// the money.
constexpr std::uint32_t kNoBag = 0xFFFFFFFF;
constexpr unsigned char kNoWarehouseSlot = 255;
constexpr std::uint32_t kUpdateBank = 0x4000;
// A bag created in this slot sets m_bHaveCommonWarehouse.
constexpr std::uint8_t kCommonWarehouseSlot = 3;

// Finds items anywhere, not just in the warehouse: the other item of a swap may come from an
// avatar bag or the equipment.
CQelSobItem* WarehouseItem(std::uint32_t serial)
{
    return serial == kNoBag ? nullptr : dynamic_cast<CQelSobItem*>(Sob_Find(serial));
}

bool IsWarehouseBag(std::uint8_t container)
{
    return container >= CONTAINER_TYPE_BANK_FIRST && container <= CONTAINER_TYPE_BANK_LAST;
}

bool IsAvatarBag(std::uint8_t container)
{
    return container >= CONTAINER_TYPE_BAG_FIRST && container <= CONTAINER_TYPE_BAG_LAST;
}

std::uint32_t AvatarSerial()
{
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    return global ? global->GetAvatarInfo()->uiSerialID : kNoBag;
}

CQelInventory* AvatarInventory()
{
    return Avatar_Inventory();
}

CQelSobItem* AvatarBag(CQelInventory* inventory, std::uint8_t container)
{
    // The subtraction checks nothing, so callers test IsAvatarBag first. The first bag type gives
    // bag 0, the next one bag 1.
    return inventory ? WarehouseItem(inventory->GetBagItem(container - CONTAINER_TYPE_BAG_FIRST)) : nullptr;
}

// Puts serial into the bag's slot; the item lying there (if any) names the bag.
void LinkIntoBag(CQelSobItem* bag, int pos, std::uint32_t serial)
{
    // kNoBag is a valid serial here: it empties the slot, and the lookup then finds no item to
    // change. Slot and parent serial have to change together, or bag and item would disagree.
    bag->SetChildSerial(pos, serial);
    if (CQelSobItem* item = WarehouseItem(serial))
        item->SetParentItemSerial(bag->GetSerialID());
}

void Unparent(std::uint32_t serial)
{
    if (CQelSobItem* item = WarehouseItem(serial))
        item->SetParentItemSerial(kNoBag);
}
} // namespace

CQelWarehouse::CQelWarehouse()
{
    // An empty slot is marked by kNoBag; a zeroed array would read as bags with serial 0.
    m_ahSlot.fill(kNoBag);
}

std::uint32_t CQelWarehouse::GetSlotSerailID(unsigned char slot) const
{
    return slot < kWarehouseSlots ? m_ahSlot[slot] : kNoBag;
}

unsigned char CQelWarehouse::FindWarehouseSlot(std::uint32_t serial) const
{
    // Searching for kNoBag finds the first empty slot, so a caller looking for a bag must rule
    // that serial out beforehand.
    for (int i = 0; i < kWarehouseSlots; ++i)
        if (m_ahSlot[i] == serial)
            return static_cast<unsigned char>(i);
    return kNoWarehouseSlot;
}

CQelSobItem* CQelWarehouse::GetWarehouseBag(std::uint8_t container) const
{
    // The container type counts from the first bank type: that one is slot 0, the next slot 1. The
    // bank range must not be longer than m_ahSlot. An empty slot gives null, just as a type
    // outside the range does.
    return IsWarehouseBag(container) ? WarehouseItem(m_ahSlot[container - CONTAINER_TYPE_BANK_FIRST]) : nullptr;
}

CQelSob* CQelWarehouse::CreateItem(void* parent, sITEM_PROFILE* profile)
{
    if (!profile) {
        RWS_ASSERT(false, "Null item profile pointer");
        return nullptr;
    }
    CQelSob* sob = QelCreateItemFromProfile(parent, *profile, AvatarSerial());
    if (!sob)
        RWS_ASSERT(false, "Fail to create sob item");
    return sob;
}

CQelSob* CQelWarehouse::CreateItem(void* parent, SQelEventSobItemAdd* add)
{
    if (!add) {
        RWS_ASSERT(false, "Null pointer");
        return nullptr;
    }
    CQelSob* sob = CQelSLEventGenerator::SobSlotItemCreate(
        parent, 7, add->hItemSerialId, add->uiItemTblidx, add->sOptionSet, add->byPlace, add->byPos, add->byStackCount,
        add->byRank, add->byGrade, add->byDur, add->bNeedToIdentify, 0, add->byBattleAttribute, add->byRestrictState,
        add->pwcMakerName, add->byDurationType, add->nUseStartTime, add->nUseEndTime);
    if (!sob) {
        RWS_ASSERT(false, "Fail to create sob item");
        return nullptr;
    }
    // The owner is set after the creation here, while the profile variant hands it over with the
    // call.
    sob->SetOwnerID(AvatarSerial());
    return sob;
}

void CQelWarehouse::HandleEvents(RWS::CMsg& msg)
{
    // The handlers cast pData without testing it again.
    if (!msg.Id || !msg.pData)
        return;
    if (msg.Id == g_EventSobWarehouseUpdate)
        UpdateEventHandler(msg);
    else if (msg.Id == g_EventSobWarehouseItemCreate)
        ItemCreateEventHandler(msg);
    else if (msg.Id == g_EventSobWarehouseItemAdd)
        ItemAddEventHandler(msg);
    else if (msg.Id == g_EventSobWarehouseItemDelete)
        ItemDeleteEventHandler(msg);
    else if (msg.Id == g_EventSobWarehouseItemMove)
        ItemMoveEventHandler(msg);
    else if (msg.Id == g_EventSobWarehouseItemStackMove)
        ItemStackMoveEventHandler(msg);
}

void CQelWarehouse::UpdateEventHandler(RWS::CMsg& msg)
{
    const auto& update = *static_cast<const SQelEventSobWarehouseUpdate*>(msg.pData);
    // Types 3 and 4 carry a difference, not the new total: from 100, type 3 with 50 gives 150, and
    // then type 4 with 30 gives 120. Types other than 0, 3 and 4 change nothing.
    if (update.uiMessageType == 0)
        m_bRecieveData = 1;
    else if (update.uiMessageType == 3)
        m_uiKolda += update.uiValue;
    else if (update.uiMessageType == 4)
        m_uiKolda -= update.uiValue;
}

void CQelWarehouse::ItemCreateEventHandler(RWS::CMsg& msg)
{
    const auto& create = *static_cast<const SQelEventSobWarehouseItemCreate*>(msg.pData);
    auto* profiles = static_cast<sITEM_PROFILE*>(create.pItems);
    // The list must name a bag before its contents, because GetWarehouseBag finds the bag only
    // once its serial stands in m_ahSlot. A null list is taken as empty.
    for (int i = 0; profiles && i < create.byItemCount; ++i) {
        sITEM_PROFILE& profile = profiles[i];
        if (profile.byPlace == CONTAINER_TYPE_BANKSLOT) {
            // A bad slot ends the whole list, whereas a bag that cannot be created is skipped and
            // the loop goes on.
            if (profile.byPos >= kWarehouseSlots) {
                RWS_ASSERT(false, "CONTAINER_TYPE_BANKSLOT Bag Slot idx is invalid : " << int(profile.byPos));
                return;
            }
            CQelSob* bag = CreateItem(nullptr, &profile);
            if (!bag)
                continue;
            m_ahSlot[profile.byPos] = bag->GetSerialID();
            if (profile.byPos == kCommonWarehouseSlot)
                m_bHaveCommonWarehouse = 1;
            // Sent once for each bag created, after its serial is in place, so a receiver that
            // reads the slots finds the new bag.
            CQelSLEventGenerator::SobUpdate(AvatarSerial(), kUpdateBank, 2);
        } else if (IsWarehouseBag(profile.byPlace)) {
            // A content whose bag is not there would be an item no slot shows.
            if (CQelSobItem* bag = GetWarehouseBag(profile.byPlace))
                CreateItem(bag, &profile);
            else
                RWS_ASSERT(false, "dest parent item instance is null !!!. dest item handle : " << profile.handle);
        }
    }
}

void CQelWarehouse::ItemAddEventHandler(RWS::CMsg& msg)
{
    auto& add = *static_cast<SQelEventSobItemAdd*>(msg.pData);
    // An item added to any other place, a warehouse slot included, is ignored here; m_ahSlot is
    // filled from the creation list.
    if (!IsWarehouseBag(add.byPlace))
        return;
    // The child slot is not written here: CQelSobItem links itself into the parent named in its
    // creation message.
    if (CQelSobItem* bag = GetWarehouseBag(add.byPlace))
        CreateItem(bag, &add);
    else
        RWS_ASSERT(false, "dest parent item instance is null !!!. dest item handle : " << add.hItemSerialId);
}

void CQelWarehouse::ItemDeleteEventHandler(RWS::CMsg& msg)
{
    const auto& del = *static_cast<const SQelEventSobItemDelete*>(msg.pData);
    if (del.byPlace == CONTAINER_TYPE_BANKSLOT) {
        if (del.byPos >= kWarehouseSlots) {
            RWS_ASSERT(false, "Invalid index : " << int(del.byPos));
            return;
        }
        // Departure [deleted-warehouse-bag-object-goes-too]: a bag deleted from a warehouse slot is also
        // deleted as an object, where only the slot would be emptied and the bag left behind in the manager.
        CQelSLEventGenerator::SobDelete(m_ahSlot[del.byPos]);
        // Emptied only after the deletion is sent, since the serial to delete is read from this
        // slot. The bag's contents are deleted by its own Destroy.
        m_ahSlot[del.byPos] = kNoBag;
    } else if (IsWarehouseBag(del.byPlace)) {
        // The child slot below is emptied whether or not the item has already taken itself out of
        // the bag in its Destroy.
        CQelSLEventGenerator::SobDelete(del.hItemSerialId);
        if (CQelSobItem* bag = GetWarehouseBag(del.byPlace))
            bag->SetChildSerial(del.byPos, kNoBag);
        else
            RWS_ASSERT(false, "src parent item instance is null !!!. src item handle is "
                                  << m_ahSlot[del.byPlace - CONTAINER_TYPE_BANK_FIRST]);
    }
}

void CQelWarehouse::MoveIntoWarehouse(const SQelEventSobItemMove& move, CQelSobItem* src, CQelInventory* inventory)
{
    CQelSobItem* destBag = GetWarehouseBag(move.byDestPlace);
    if (!destBag) {
        RWS_ASSERT(false, "dest parent item instance is null !!!. dest item handle : " << move.hDestSerial);
        return;
    }
    // kNoBag as destination serial means the target position is free; another serial names the
    // item to swap with. Both checks come before the first link is changed, so a move refused here
    // leaves the bags as they were.
    if (move.hDestSerial != kNoBag && !WarehouseItem(move.hDestSerial)) {
        RWS_ASSERT(false, "Dest item instance is null !!!. dest item handle is " << move.hDestSerial);
        return;
    }
    // The moved item is linked first, then the displaced one goes to where it came from. If A
    // moves from avatar bag position 4 to warehouse position 1, where B lies, position 1 gets A
    // and position 4 gets B. With position 1 free, position 4 gets kNoBag.
    src->SetParentItemSerial(destBag->GetSerialID());
    destBag->SetChildSerial(move.byDestPos, move.hSrcSerial);
    const std::uint8_t from = move.bySrcPlace;
    if (IsWarehouseBag(from)) {
        CQelSobItem* srcBag = GetWarehouseBag(from);
        if (!srcBag) {
            RWS_ASSERT(false, "src parent item instance is null !!!. src item handle is " << move.hSrcSerial);
            return;
        }
        LinkIntoBag(srcBag, move.bySrcPos, move.hDestSerial);
    } else if (IsAvatarBag(from)) {
        if (CQelSobItem* srcBag = AvatarBag(inventory, from))
            LinkIntoBag(srcBag, move.bySrcPos, move.hDestSerial);
    } else if (from == CONTAINER_TYPE_EQUIP) {
        // Equipment has no holding bag, so the displaced item must not keep the warehouse bag as
        // its parent. With kNoBag this does nothing.
        Unparent(move.hDestSerial);
        if (inventory)
            inventory->SetEquipItem(move.bySrcPos, move.hDestSerial);
    } else if (from == CONTAINER_TYPE_BAGSLOT) {
        if (inventory)
            inventory->SetBagItem(move.bySrcPos, move.hDestSerial);
    }
}

void CQelWarehouse::MoveOutOfWarehouse(const SQelEventSobItemMove& move, CQelSobItem* src, CQelInventory* inventory)
{
    CQelSobItem* srcBag = GetWarehouseBag(move.bySrcPlace);
    if (!srcBag) {
        RWS_ASSERT(false, "source parent item instance is null !!!. src item handle is " << move.hSrcSerial);
        return;
    }
    // The displaced item takes the vacated warehouse position, or kNoBag empties it when the
    // target was free.
    LinkIntoBag(srcBag, move.bySrcPos, move.hDestSerial);
    const std::uint8_t to = move.byDestPlace;
    if (IsAvatarBag(to)) {
        if (CQelSobItem* bag = AvatarBag(inventory, to))
            LinkIntoBag(bag, move.byDestPos, move.hSrcSerial);
    } else if (to == CONTAINER_TYPE_EQUIP) {
        // Without this GetParentItem would still find the warehouse bag for an item now worn.
        src->SetParentItemSerial(kNoBag);
        if (inventory)
            inventory->SetEquipItem(move.byDestPos, move.hSrcSerial);
    } else if (to == CONTAINER_TYPE_BAGSLOT) {
        src->SetParentItemSerial(kNoBag);
        if (inventory)
            inventory->SetBagItem(move.byDestPos, move.hSrcSerial);
    }
}

void CQelWarehouse::ItemMoveEventHandler(RWS::CMsg& msg)
{
    const auto& move = *static_cast<const SQelEventSobItemMove*>(msg.pData);
    CQelSobItem* src = WarehouseItem(move.hSrcSerial);
    if (!src) {
        RWS_ASSERT(false, "source item instance is null !!!. src item handle : " << move.hSrcSerial);
        return;
    }
    CQelInventory* inventory = AvatarInventory();
    // The destination is tested first, so a move between two warehouse bags counts as a move into
    // the warehouse and is handled there from both ends.
    if (IsWarehouseBag(move.byDestPlace))
        MoveIntoWarehouse(move, src, inventory);
    else if (IsWarehouseBag(move.bySrcPlace) && move.byDestPlace <= CONTAINER_TYPE_EQUIP)
        MoveOutOfWarehouse(move, src, inventory);
    // The links are changed before the items get the message, so what reads the parent while
    // handling it sees the new bag. Both items get the same message and tell by serial which side
    // is theirs.
    src->HandleEvents(msg);
    if (move.hDestSerial == kNoBag)
        return;
    if (CQelSobItem* dest = WarehouseItem(move.hDestSerial))
        dest->HandleEvents(msg);
    else
        RWS_ASSERT(false, "dest item instance is null !!!. dest item handle is " << move.hDestSerial);
}

void CQelWarehouse::ItemStackMoveEventHandler(RWS::CMsg& msg)
{
    const auto& move = *static_cast<const SQelEventSobItemStackMove*>(msg.pData);
    CQelSobItem* src = WarehouseItem(move.hSrcSerial);
    if (!src) {
        RWS_ASSERT(false, "SrcItem is Null!! item handle : " << move.hDestSerial);
        return;
    }
    // Stacks are moved only into a warehouse bag or an avatar bag; other destinations end the call
    // without a change.
    CQelSobItem* destBag = nullptr;
    if (IsWarehouseBag(move.byDestPlace))
        destBag = GetWarehouseBag(move.byDestPlace);
    else if (IsAvatarBag(move.byDestPlace))
        destBag = AvatarBag(AvatarInventory(), move.byDestPlace);
    else
        return;
    if (!destBag) {
        RWS_ASSERT(false, "Dest Bag is Null!!. dest item handle is " << move.hDestSerial);
        return;
    }
    const std::uint32_t owner = AvatarSerial();
    // An occupied position means merging into the stack there, a free one means splitting off a
    // new stack. The bag's child slot decides this, not the destination serial.
    if (destBag->GetChildSerial(move.byDestPos) != kNoBag) {
        CQelSobItem* dest = WarehouseItem(move.hDestSerial);
        if (!dest) {
            RWS_ASSERT(false, "DestItem is Null!! item handle : " << move.hDestSerial);
            return;
        }
        // A source count left means both stacks remain.
        if (move.bySrcStackCount != 0)
            src->HandleEvents(msg);
        else if (move.bySrcPlace > CONTAINER_TYPE_EQUIP)
            CQelSLEventGenerator::SobWarehouseItemDelete(owner, move.hSrcSerial, move.bySrcPlace, move.bySrcPos);
        else
            CQelSLEventGenerator::SobItemDelete(owner, move.hSrcSerial, move.bySrcPlace, move.bySrcPos);
        // The destination takes its final count from the message: 3 put whole onto 5 arrive as 0
        // and 8, so the source is deleted above and this stack becomes 8.
        dest->HandleEvents(msg);
        return;
    }
    // The new stack is described by the source's attribute, so without one, or without its table,
    // nothing is split off.
    CQelSobItemAttr* attr = src->GetItemAttr();
    if (!attr || !attr->GetItemTbl()) {
        RWS_ASSERT(false, "SrcItem Table is NULL!. srd item handle : " << move.hSrcSerial);
        return;
    }
    // Both functions take the same arguments; the destination alone decides which message
    // announces the new stack.
    auto add = move.byDestPlace > CONTAINER_TYPE_EQUIP ? &CQelSLEventGenerator::SobWarehouseItemAdd
                                                       : &CQelSLEventGenerator::SobItemAdd;
    // The new item gets the destination serial and count and otherwise copies the source.
    // Splitting 4 from a stack of 10 adds an item with 4, and the message passed on below sets the
    // source to 6.
    add(owner, move.hDestSerial, attr->GetTblIdx(), &attr->m_sOptionSet, move.byDestPlace, move.byDestPos,
        move.byDestStackCount, attr->m_byRank, attr->m_byGrade, attr->m_byDurability, attr->m_byMaxDurability, 0,
        attr->m_byBattleAttribute, attr->m_byRestrictState, attr->m_wstrMaker.c_str(), attr->m_byDurationType,
        attr->m_nUseStartTime, attr->m_nUseEndTime);
    src->HandleEvents(msg);
}
