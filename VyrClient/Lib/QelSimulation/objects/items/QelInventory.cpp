// CQelInventory: the equipment and bag-bar slots from the avatar's item
// list and the item messages, and the cool times shared by item groups.
#include "VyrClient/Lib/QelSimulation/objects/items/QelInventory.h"

#include "VyrClient/Lib/QelSimulation/objects/items/QelItemProfile.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemRecords.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLCreationEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Creation.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Delete.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Item.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventDef.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobIcon.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelSobItem.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobItemAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobLookup.h"
#include "core/RwsDebugStream.h"
#include "shared/tables/ItemTable.h"
#include "shared/tables/TableContainer.h"
#include "shared/tables/UseItemTable.h"

#include <cstring>
#include <string>

namespace {
// Tracks by serial which item objects sit in the avatar's equipment and bag-bar slots, and applies
// item messages to them. What lies in a bag is not held here but as child serials of the bag's own
// item object. HandleEvents looks up the message id and calls one handler; a move changes the
// slots first and then passes the message on to the items. Beside the slots runs a table of
// cool-time groups: using an item starts its groups, the icons of bag items are set from them, and
// CoolTimeUpdate counts them on until they end.
constexpr std::uint32_t kEmptySlot = 0xFFFFFFFF;
constexpr const char* kEquipSound = "System\\SYSTEM_ITEM_EQUIP.wav";
constexpr const char* kTakeOffSound = "System\\SYSTEM_ITEM_TAKEOFF.wav";

// Gives null for an empty slot, for a serial that finds no object and for an object that is not an
// item, so callers need one test for all three.
CQelSobItem* InventoryItem(std::uint32_t serial)
{
    return serial == kEmptySlot ? nullptr : dynamic_cast<CQelSobItem*>(Sob_Find(serial));
}

bool IsBagContainer(std::uint8_t type)
{
    return type >= CONTAINER_TYPE_BAG_FIRST && type <= CONTAINER_TYPE_BAG_LAST;
}

// Null when the table container, the use-item table or the record itself is missing.
sUSE_ITEM_TBLDAT* UseItemRecord(std::uint32_t tblidx)
{
    CTableContainer* tables = API_GetTableContainer();
    CTable* uses = tables ? tables->GetTable(CTableContainer::TABLE_USE_ITEM) : nullptr;
    return uses ? static_cast<sUSE_ITEM_TBLDAT*>(uses->FindData(tblidx)) : nullptr;
}

// Looks at the child serials and not at the objects, so a slot whose object is gone still counts
// as filled. A null bag holds nothing.
bool HoldsAnything(const CQelSobItem* bag)
{
    for (int i = 0; bag && i < bag->GetChildCount(); ++i)
        if (bag->GetChildSerial(i) != kEmptySlot)
            return true;
    return false;
}

// Does nothing for an empty serial. The move handlers can therefore call it for the displaced item
// without asking whether there was one.
void SetItemParent(std::uint32_t serial, std::uint32_t parent)
{
    if (CQelSobItem* item = InventoryItem(serial))
        item->SetParentItemSerial(parent);
}
} // namespace

CQelInventory::CQelInventory()
{
    m_ahEquipItem.fill(kEmptySlot);
    m_ahBagItem.fill(kEmptySlot);
    // Each entry owns one bit of the group mask, so entry 0 has mask 1 and entry 3 has mask 8. A
    // total time of 0 marks a group that is not cooling.
    for (int i = 0; i < kCoolTimeGroups; ++i)
        m_aCoolTime[i] = SItemCoolTimeInfo{1u << i, 0.0f, 0.0f};
}

std::uint32_t CQelInventory::GetEquipItem(int slot) const
{
    return slot >= 0 && slot < kEquipSlots ? m_ahEquipItem[slot] : kEmptySlot;
}

std::uint32_t CQelInventory::GetBagItem(int slot) const
{
    return slot >= 0 && slot < kBagSlots ? m_ahBagItem[slot] : kEmptySlot;
}

// Returns -1 if no slot holds the serial. Asked for the empty serial, it finds the first free
// slot.
int CQelInventory::FindBagSlot(std::uint32_t bagSerial) const
{
    for (int i = 0; i < kBagSlots; ++i)
        if (m_ahBagItem[i] == bagSerial)
            return i;
    return -1;
}

// Stores the serial and then announces the new look of that slot. Code that writes m_ahEquipItem
// directly, as creation and Destroy do, announces nothing.
void CQelInventory::SetEquipItem(int slot, std::uint32_t serial)
{
    if (slot < 0 || slot >= kEquipSlots) {
        RWS_ASSERT(false, "Invalid equip item index");
        return;
    }
    m_ahEquipItem[slot] = serial;
    // These values stay if the slot is being emptied or the item has no attributes, and the model
    // event then says that nothing is worn there.
    std::uint32_t tblidx = kEmptySlot;
    std::uint8_t grade = 0;
    std::uint8_t battleAttribute = 0;
    if (CQelSobItem* item = InventoryItem(serial); item && item->GetItemAttr()) {
        tblidx = item->GetItemAttr()->GetTblIdx();
        grade = item->GetItemAttr()->m_byGrade;
        battleAttribute = item->GetItemAttr()->m_byBattleAttribute;
    }
    CQelSLEventGenerator::SobEquipModelChange(m_hOwnerSerial, static_cast<std::uint8_t>(slot), tblidx, grade,
                                              battleAttribute);
}

// Changes the bag bar alone; the bag's parent serial is left to the caller.
void CQelInventory::SetBagItem(int slot, std::uint32_t serial)
{
    if (slot < 0 || slot >= kBagSlots) {
        RWS_ASSERT(false, "Invalid bag item index");
        return;
    }
    m_ahBagItem[slot] = serial;
}

// Tells whether a position exists in its container. Positions are unsigned, so the upper bound is
// enough.
bool CQelInventory::IsPlaceInRange(std::uint8_t type, std::uint8_t pos) const
{
    if (type == CONTAINER_TYPE_BAGSLOT)
        return pos < kBagSlots;
    if (type == CONTAINER_TYPE_EQUIP)
        return pos < kEquipSlots;
    if (IsBagContainer(type)) {
        const CQelSobItem* bag = GetBagObject(type - CONTAINER_TYPE_BAG_FIRST);
        // A missing bag passes this test on purpose of order: the move handlers look the bag up
        // again and report it as missing rather than as a bad position. With a bag of 16 places,
        // position 15 passes and 16 does not.
        return !bag || pos < bag->GetChildCount();
    }
    return true;
}

CQelSobItem* CQelInventory::GetBagObject(int slot) const
{
    return InventoryItem(GetBagItem(slot));
}

// Finds the item at a place inside a bag. A place that is no bag, a missing bag and an empty
// position each assert and give null; `what` is the text for the first case.
CQelSobItem* CQelInventory::GetBagChild(std::uint8_t type, std::uint8_t pos, const char* what) const
{
    if (!IsBagContainer(type)) {
        RWS_ASSERT(false, what);
        return nullptr;
    }
    CQelSobItem* bag = GetBagObject(type - CONTAINER_TYPE_BAG_FIRST);
    if (!bag) {
        RWS_ASSERT(false, "Bag not found");
        return nullptr;
    }
    CQelSobItem* item = bag->GetChildItem(pos);
    if (!item)
        RWS_ASSERT(false, "Item not found");
    return item;
}

// The count is what remains after use, so 0 removes the item and another value replaces the stack.
// A null item is accepted, which lets callers pass the result of GetBagChild straight in.
void CQelInventory::SetStackOrDelete(CQelSobItem* item, std::uint8_t type, std::uint8_t pos, std::uint8_t count)
{
    if (!item)
        return;
    if (count == 0)
        CQelSLEventGenerator::SobItemDelete(m_hOwnerSerial, item->GetSerialID(), type, pos);
    else if (CQelSobItemAttr* attr = item->GetItemAttr())
        attr->m_byStackCount = count;
}

void CQelInventory::PassToItem(std::uint32_t serial, RWS::CMsg& msg) const
{
    if (CQelSobItem* item = InventoryItem(serial))
        item->HandleEvents(msg);
}

// Builds an item from entry `index` of the avatar's stored item profiles. The parent is the bag
// for a bag's content and null for equipment and bags.
CQelSob* CQelInventory::CreateItem(CQelSob* parent, int index)
{
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    if (!global || index < 0 || index >= static_cast<int>(VYR_MAX_COUNT_AVATAR_ITEM))
        return nullptr;
    const sITEM_PROFILE profile = QelItemProfile(global->GetAvatarInfo()->abyItemPf[index]);
    return QelCreateItemFromProfile(parent, profile, m_hOwnerSerial);
}

void CQelInventory::HandleEvents(RWS::CMsg& msg)
{
    if (!msg.Id)
        return;
    using Handler = void (CQelInventory::*)(RWS::CMsg&);
    // The table holds pointers to the event ids, so the ids are read at each comparison and not
    // fixed when the table is first built.
    static const std::pair<RWS::CEventId*, Handler> kHandlers[] = {
        {&g_EventSobCreate, &CQelInventory::CreateEventHandler},
        {&g_EventSobItemAdd, &CQelInventory::AddEventHandler},
        {&g_EventSobItemDelete, &CQelInventory::DeleteEventHandler},
        {&g_EventSobItemMove, &CQelInventory::ItemMoveEventHandler},
        {&g_EventSobItemStackMove, &CQelInventory::ItemStackMoveEventHandler},
        {&g_EventSobEquipItemDurDown, &CQelInventory::ItemDurDownEventHandler},
        {&g_EventSobItemDurUpdate, &CQelInventory::ItemDurUpdateEventHandler},
        {&g_EventSobItemUseAction, &CQelInventory::ItemUseActionEventHandler},
        {&g_EventSobItemUpgrade, &CQelInventory::ItemUpgradeEventHandler},
        {&g_EventSobItemChangeOptionSet, &CQelInventory::ItemChangeOptionSetEventHandler},
        {&g_EventSobItemChangeBattleAttribute, &CQelInventory::ItemChangeBattleAttributeEventHandler},
        {&g_EventSobEquippedItemUpgradeAll, &CQelInventory::EquippedItemUpgradeAllEventHandler},
        {&g_EventSobItemRestrictionUpdate, &CQelInventory::ItemRestrictionUpdateEventHandler},
        {&g_EventItemSocketInsertBead, &CQelInventory::ItemSocketInsertBeadEventHandler},
        {&g_EventItemSocketDestroyBead, &CQelInventory::ItemSocketDestroyBeadEventHandler},
    };
    // An update concerns a single item and no slot, so it goes to the item named in it. Its data
    // is read as an item-add event to find the serial.
    if (msg.Id == g_EventSobItemUpdate) {
        if (msg.pData)
            PassToItem(static_cast<SQelEventSobItemAdd*>(msg.pData)->hItemSerialId, msg);
        return;
    }
    for (const auto& [id, handler] : kHandlers)
        if (msg.Id == *id) {
            // The handlers read msg.pData without a test of their own and depend on this one.
            if (msg.pData)
                (this->*handler)(msg);
            return;
        }
}

void CQelInventory::CreateEventHandler(RWS::CMsg& msg)
{
    const auto& create = *static_cast<const SQelEventSobCreate*>(msg.pData);
    // The owner serial must be set before the loop, because CreateItem passes it to every item it
    // makes.
    m_hOwnerSerial = create.pSobObj ? create.pSobObj->GetSerialID() : create.hSerialId;
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    if (!global)
        return;
    const _SAvatarInfo& info = *global->GetAvatarInfo();
    // The count is capped at the size of the profile array, so a larger count cannot read past its
    // end.
    const int count = std::min<int>(info.wItemCount, static_cast<int>(VYR_MAX_COUNT_AVATAR_ITEM));
    for (int i = 0; i < count; ++i) {
        const sITEM_PROFILE profile = QelItemProfile(info.abyItemPf[i]);
        const std::uint8_t type = profile.byPlace;
        const std::uint8_t slot = profile.byPos;
        if (type == CONTAINER_TYPE_BAGSLOT) {
            if (slot >= kBagSlots) {
                RWS_ASSERT(false, "CQelInventory::HandleEvents : CONTAINER_TYPE_BAGSLOT Bag Slot idx is invalid : "
                                      << int(slot));
                continue;
            }
            // The slot is written only if the object was made; otherwise it keeps its former
            // value.
            if (CQelSob* bag = CreateItem(nullptr, i))
                m_ahBagItem[slot] = bag->GetSerialID();
        } else if (IsBagContainer(type)) {
            // A content whose bag is not there would be an item no slot shows.
            CQelSobItem* bag = GetBagObject(type - CONTAINER_TYPE_BAG_FIRST);
            // The bag is looked up in the slots filled so far, so a bag has to come before its
            // contents in the profile list. A content that comes first is skipped.
            if (!bag) {
                RWS_ASSERT(false, "Bag is must present");
                continue;
            }
            CreateItem(bag, i);
        } else if (type == CONTAINER_TYPE_EQUIP) {
            if (slot >= kEquipSlots) {
                RWS_ASSERT(false,
                           "CQelInventory::HandleEvents : CONTAINER_TYPE_EQUIP Slot idx is invalid : " << int(slot));
                continue;
            }
            // Writes the array directly, so creating the avatar's equipment raises no model change
            // from here.
            if (CQelSob* item = CreateItem(nullptr, i))
                m_ahEquipItem[slot] = item->GetSerialID();
        }
    }
    CQelSLEventGenerator::SobCheckItemInOut();
}

void CQelInventory::AddEventHandler(RWS::CMsg& msg)
{
    auto& add = *static_cast<SQelEventSobItemAdd*>(msg.pData);
    // Takes the owner from the first item added if no create message has set it yet.
    if (m_hOwnerSerial == kEmptySlot)
        m_hOwnerSerial = add.hSerialId;
    CQelSob* parent = nullptr;
    // The place is checked before the object is created, so a bad position does not leave an item
    // that no slot refers to.
    if (add.byPlace == CONTAINER_TYPE_BAGSLOT) {
        if (add.byPos >= kBagSlots) {
            RWS_ASSERT(false, "CQelInventory::HandleEvents : CONTAINER_TYPE_BAGSLOT Bag Slot idx is invalid : "
                                  << int(add.byPos));
            return;
        }
    } else if (IsBagContainer(add.byPlace)) {
        parent = GetBagObject(add.byPlace - CONTAINER_TYPE_BAG_FIRST);
        if (!parent) {
            RWS_ASSERT(false, "Bag is must present");
            return;
        }
    } else if (add.byPlace == CONTAINER_TYPE_EQUIP) {
        if (add.byPos >= kEquipSlots) {
            RWS_ASSERT(false,
                       "CQelInventory::HandleEvents : CONTAINER_TYPE_EQUIP Slot idx is invalid : " << int(add.byPos));
            return;
        }
    } else {
        // Other places are not kept by the inventory, and no object is made for them.
        return;
    }
    CQelSob* sob = CQelSLEventGenerator::SobSlotItemCreate(
        parent, 7, add.hItemSerialId, add.uiItemTblidx, add.sOptionSet, add.byPlace, add.byPos, add.byStackCount,
        add.byRank, add.byGrade, add.byDur, add.bNeedToIdentify, 0, add.byBattleAttribute, add.byRestrictState,
        add.pwcMakerName, add.byDurationType, add.nUseStartTime, add.nUseEndTime);
    if (sob) {
        // A bag or a worn item is then entered in its slot. A bag's content was given its bag as
        // parent at creation and takes no slot here.
        sob->SetOwnerID(m_hOwnerSerial);
        if (add.byPlace == CONTAINER_TYPE_BAGSLOT)
            m_ahBagItem[add.byPos] = sob->GetSerialID();
        else if (add.byPlace == CONTAINER_TYPE_EQUIP)
            SetEquipItem(add.byPos, sob->GetSerialID());
    }
    CQelSLEventGenerator::SobCheckItemInOut();
}

// The object is deleted and, for equipment and the bag bar, the slot is emptied. Other places
// return early, without the item check at the end.
void CQelInventory::DeleteEventHandler(RWS::CMsg& msg)
{
    const auto& del = *static_cast<const SQelEventSobItemDelete*>(msg.pData);
    if (IsBagContainer(del.byPlace)) {
        CQelSLEventGenerator::SobDelete(del.hItemSerialId);
    } else if (del.byPlace == CONTAINER_TYPE_EQUIP) {
        CQelSLEventGenerator::SobDelete(del.hItemSerialId);
        // Emptying the slot this way also raises the model change that takes the item off the
        // figure.
        SetEquipItem(del.byPos, kEmptySlot);
    } else if (del.byPlace == CONTAINER_TYPE_BAGSLOT) {
        // The contents can be examined only before the delete below, since they are read from the
        // bag object.
        if (HoldsAnything(InventoryItem(del.hItemSerialId)))
            RWS_ASSERT(false, "CQelInventory::DeleteEventHandler, Bag Must be Empty!!");
        CQelSLEventGenerator::SobDelete(del.hItemSerialId);
        SetBagItem(del.byPos, kEmptySlot);
    } else {
        return;
    }
    CQelSLEventGenerator::SobCheckItemInOut();
}

// Each returns false when the move is refused or an object is missing: the items are then not told.
bool CQelInventory::MoveFromBagBar(const SQelEventSobItemMove& move, CQelSobItem* src)
{
    const std::uint8_t to = move.byDestPlace;
    if (to == CONTAINER_TYPE_BAGSLOT) {
        // Both slots are written from the message, so a swap and a move to a free slot run the
        // same way: with no destination item, hDestSerial is the empty serial and clears the
        // source slot.
        SetBagItem(move.byDestPos, move.hSrcSerial);
        SetBagItem(move.bySrcPos, move.hDestSerial);
    } else if (IsBagContainer(to)) {
        // The destination bag is looked up before the first write, so a refusal leaves the bag bar
        // unchanged.
        CQelSobItem* destBag = GetBagObject(to - CONTAINER_TYPE_BAG_FIRST);
        if (!destBag) {
            RWS_ASSERT(false, "CQelInventory::ItemMoveEventHandler : dest parent item instance is null !!!");
            return false;
        }
        src->SetParentItemSerial(destBag->GetSerialID());
        destBag->SetChildSerial(move.byDestPos, move.hSrcSerial);
        SetBagItem(move.bySrcPos, move.hDestSerial);
    } else if (to == CONTAINER_TYPE_EQUIP) {
        // A bag cannot be worn. The false result also keeps the message from the items.
        RWS_ASSERT(false, "CQelInventory::ItemMoveEventHandler : source item type is CONTAINER_TYPE_BAGSLOT");
        return false;
    }
    return true;
}

// Moves an item out of a bag to the bag bar, the equipment or a bag. The child serial and the
// parent serial describe the same link from two ends and have to be changed together.
bool CQelInventory::MoveFromBag(const SQelEventSobItemMove& move, CQelSobItem* src)
{
    CQelSobItem* srcBag = GetBagObject(move.bySrcPlace - CONTAINER_TYPE_BAG_FIRST);
    if (!srcBag) {
        RWS_ASSERT(false, "CQelInventory::ItemMoveEventHandler : source parent item instance is null !!!");
        return false;
    }
    const std::uint8_t to = move.byDestPlace;
    const std::uint32_t destSerial = move.hDestSerial;
    if (to == CONTAINER_TYPE_BAGSLOT) {
        // On the bag bar an item has no parent, so the link to the old bag is cut before it enters
        // its slot.
        src->SetParentItemSerial(kEmptySlot);
        srcBag->SetChildSerial(move.bySrcPos, destSerial);
        SetBagItem(move.byDestPos, move.hSrcSerial);
    } else if (to == CONTAINER_TYPE_EQUIP) {
        // An occupied equipment slot needs a live object, since that item is about to enter the
        // bag. The test stands before the writes, so a refusal changes neither side.
        if (destSerial != kEmptySlot && !InventoryItem(destSerial)) {
            RWS_ASSERT(false, "CQelInventory::ItemMoveEventHandler : Dest item instance is null !!!");
            return false;
        }
        src->SetParentItemSerial(kEmptySlot);
        srcBag->SetChildSerial(move.bySrcPos, destSerial);
        SetEquipItem(move.byDestPos, move.hSrcSerial);
        // The item taken off now lies in the source bag and names it as parent. For an empty slot
        // the call does nothing.
        SetItemParent(destSerial, srcBag->GetSerialID());
        Logic_PlayGUISound(kEquipSound);
    } else if (IsBagContainer(to)) {
        CQelSobItem* destBag = GetBagObject(to - CONTAINER_TYPE_BAG_FIRST);
        if (!destBag) {
            RWS_ASSERT(false, "CQelInventory::ItemMoveEventHandler : dest bag item instance is null !!!");
            return false;
        }
        src->SetParentItemSerial(destBag->GetSerialID());
        // Works for a move within one bag as well. Swapping positions 2 and 5 puts the destination
        // serial in 2 and then the source serial in 5, both in the same object.
        srcBag->SetChildSerial(move.bySrcPos, destSerial);
        SetItemParent(destSerial, srcBag->GetSerialID());
        destBag->SetChildSerial(move.byDestPos, move.hSrcSerial);
    }
    return true;
}

// Moves a worn item to a different equipment slot or into a bag. A move to the bag bar is refused.
bool CQelInventory::MoveFromEquipment(const SQelEventSobItemMove& move, CQelSobItem* src)
{
    const std::uint8_t to = move.byDestPlace;
    if (to == CONTAINER_TYPE_BAGSLOT) {
        RWS_ASSERT(false, "CQelInventory::ItemMoveEventHandler : source item type equip to bag slot");
        return false;
    }
    if (to == CONTAINER_TYPE_EQUIP) {
        // Each of the two calls raises a model change, so both slots are redrawn, also when one of
        // them becomes empty.
        SetEquipItem(move.bySrcPos, move.hDestSerial);
        SetEquipItem(move.byDestPos, move.hSrcSerial);
        Logic_PlayGUISound(kEquipSound);
    } else if (IsBagContainer(to)) {
        CQelSobItem* destBag = GetBagObject(to - CONTAINER_TYPE_BAG_FIRST);
        if (!destBag) {
            RWS_ASSERT(false, "CQelInventory::ItemMoveEventHandler : dest bag item instance is null !!!");
            return false;
        }
        // From here the worn item belongs to the bag. The destination bag was found above, so the
        // steps that follow cannot stop halfway.
        src->SetParentItemSerial(destBag->GetSerialID());
        // Departure [equipped-item-leaves-bag]: the item put on from the bag no longer names the bag as its
        // parent, so an equipped item is never taken for the content of the bag it came from.
        SetItemParent(move.hDestSerial, kEmptySlot);
        // Equips the item that came out of the bag, or clears the slot and its model if the bag
        // position was free.
        SetEquipItem(move.bySrcPos, move.hDestSerial);
        destBag->SetChildSerial(move.byDestPos, move.hSrcSerial);
        Logic_PlayGUISound(kTakeOffSound);
    }
    return true;
}

// Checks the move, changes the slots through the method for the source container, then tells the
// items.
void CQelInventory::ItemMoveEventHandler(RWS::CMsg& msg)
{
    const auto& move = *static_cast<const SQelEventSobItemMove*>(msg.pData);
    CQelSobItem* src = InventoryItem(move.hSrcSerial);
    if (!src) {
        RWS_ASSERT(false, "CQelInventory::ItemMoveEventHandler : source item instance is null !!!");
        return;
    }
    // Departure [item-move-slot-range]: a move naming a slot outside its container is refused whole, since a
    // swap applied on one side only would leave one item in two slots.
    if (!IsPlaceInRange(move.bySrcPlace, move.bySrcPos) || !IsPlaceInRange(move.byDestPlace, move.byDestPos)) {
        RWS_ASSERT(false, "CQelInventory::ItemMoveEventHandler : slot out of range "
                              << int(move.bySrcPlace) << "/" << int(move.bySrcPos) << " -> " << int(move.byDestPlace)
                              << "/" << int(move.byDestPos));
        return;
    }
    // Stays true for a source container that none of the three methods covers; no slot changes
    // then, but the items still get the message.
    bool moved = true;
    if (move.bySrcPlace == CONTAINER_TYPE_BAGSLOT)
        moved = MoveFromBagBar(move, src);
    else if (IsBagContainer(move.bySrcPlace))
        moved = MoveFromBag(move, src);
    else if (move.bySrcPlace == CONTAINER_TYPE_EQUIP)
        moved = MoveFromEquipment(move, src);
    if (!moved)
        return;
    // The items hear of the move after the slots and parents are final, so whatever they look up
    // in the inventory is already the new state.
    src->HandleEvents(msg);
    if (move.hDestSerial == kEmptySlot)
        return;
    if (CQelSobItem* dest = InventoryItem(move.hDestSerial))
        dest->HandleEvents(msg);
    else
        RWS_ASSERT(false, "CQelInventory::ItemMoveEventHandler : dest item instance is null !!!");
}

// Joins a stack to another or splits one into a free position. The destination must be in a bag;
// the source is found by its serial wherever it is.
void CQelInventory::ItemStackMoveEventHandler(RWS::CMsg& msg)
{
    const auto& move = *static_cast<const SQelEventSobItemStackMove*>(msg.pData);
    CQelSobItem* destBag =
        IsBagContainer(move.byDestPlace) ? GetBagObject(move.byDestPlace - CONTAINER_TYPE_BAG_FIRST) : nullptr;
    if (!destBag) {
        RWS_ASSERT(false, "CQelInventory::ItemStackMoveEventHandler : Dest Bag is Null!!");
        return;
    }
    CQelSobItem* src = InventoryItem(move.hSrcSerial);
    if (!src) {
        RWS_ASSERT(false, "CQelInventory::ItemStackMoveEventHandler : SrcItem is Null!!");
        return;
    }
    // The bag's own child serial decides between the two cases, not the destination serial in the
    // message, which names the new item in a split.
    if (destBag->GetChildSerial(move.byDestPos) != kEmptySlot) {
        CQelSobItem* dest = InventoryItem(move.hDestSerial);
        if (!dest) {
            RWS_ASSERT(false, "CQelInventory::ItemStackMoveEventHandler : DestItem is Null!!");
            return;
        }
        // A remaining source count of 0 means the stack was used up by the join, so its item is
        // deleted instead of being told a new count.
        if (move.bySrcStackCount == 0)
            CQelSLEventGenerator::SobItemDelete(m_hOwnerSerial, move.hSrcSerial, move.bySrcPlace, move.bySrcPos);
        else
            src->HandleEvents(msg);
        dest->HandleEvents(msg);
        return;
    }
    CQelSobItemAttr* attr = src->GetItemAttr();
    if (!attr || !attr->GetItemTbl()) {
        RWS_ASSERT(false, "CQelInventory::ItemStackMoveEventHandler : SrcItem Table is NULL!");
        return;
    }
    // A split makes a new item under the destination serial. It takes the kind, options, rank,
    // grade, durability, maker and use period of the source, and its count from the message.
    CQelSLEventGenerator::SobItemAdd(m_hOwnerSerial, move.hDestSerial, attr->GetTblIdx(), &attr->m_sOptionSet,
                                     move.byDestPlace, move.byDestPos, move.byDestStackCount, attr->m_byRank,
                                     attr->m_byGrade, attr->m_byDurability, attr->m_byMaxDurability, 0,
                                     attr->m_byBattleAttribute, attr->m_byRestrictState, attr->m_wstrMaker.c_str(),
                                     attr->m_byDurationType, attr->m_nUseStartTime, attr->m_nUseEndTime);
    // The source gets the message last, when its attributes have already been read for the new
    // item.
    src->HandleEvents(msg);
}

// The data is an array with one durability for each equipment slot, so it must hold at least
// kEquipSlots bytes.
void CQelInventory::ItemDurDownEventHandler(RWS::CMsg& msg)
{
    const auto* durabilities = static_cast<const std::uint8_t*>(msg.pData);
    for (int slot = 0; slot < kEquipSlots; ++slot) {
        // 255 means no change for that slot, so the values 20, 255, 7 set slots 0 and 2 and leave
        // slot 1 alone. Empty slots are passed over without an assert.
        if (m_ahEquipItem[slot] == kEmptySlot || durabilities[slot] == 255)
            continue;
        CQelSobItem* item = InventoryItem(m_ahEquipItem[slot]);
        if (!item || !item->GetItemAttr()) {
            RWS_ASSERT(false, "CQelInventory::ItemDurDownEventHandler, pItem Must be present");
            continue;
        }
        item->GetItemAttr()->m_byDurability = durabilities[slot];
    }
}

void CQelInventory::ItemDurUpdateEventHandler(RWS::CMsg& msg)
{
    const auto& update = *static_cast<const SQelEventSobItemDurUpdate*>(msg.pData);
    // The empty serial together with 255 stands for an update with nothing in it and is dropped
    // quietly. The empty serial with another durability fails the lookup below and asserts.
    if (update.hItemSerialId == kEmptySlot && update.byDur == 255)
        return;
    CQelSobItem* item = InventoryItem(update.hItemSerialId);
    if (!item || !item->GetItemAttr()) {
        RWS_ASSERT(false, "CQelInventory::ItemDurUpdateEventHandler, pItem Must be present");
        return;
    }
    item->GetItemAttr()->m_byDurability = update.byDur;
}

void CQelInventory::ItemUseActionEventHandler(RWS::CMsg& msg)
{
    const auto& use = *static_cast<const SQelEventSobItemUseAction*>(msg.pData);
    const sUSE_ITEM_TBLDAT* record = UseItemRecord(use.uiItemTblidx);
    if (!record) {
        RWS_ASSERT(false, "CQelInventory::ItemUseActionEventHandler => use item table data not found"
                              << "(" << use.uiItemTblidx << ")");
        return;
    }
    // The groups must be started before the loop, because CoolWithItsGroup reads the times from
    // them.
    SetItemCooltimeInfo(record->dwCool_Time_Bit_Flag, static_cast<float>(record->dwCool_Time));
    // The loop visits every bag item, not just those of the groups started now. An item of another
    // group that has run 12 of its 30 is set to 30 with 12 elapsed, so it keeps its progress.
    for (int slot = 0; slot < kBagSlots; ++slot)
        if (CQelSobItem* bag = GetBagObject(slot))
            for (int i = 0; i < bag->GetChildCount(); ++i)
                CoolWithItsGroup(bag->GetChildItem(i));
}

// Every bag item of a cooling group cools with it; equipment does not.
void CQelInventory::CoolWithItsGroup(CQelSobItem* item)
{
    CQelSobItemAttr* attr = item ? item->GetItemAttr() : nullptr;
    // Items that are not yet identified, or that have no table record or no icon, show no cooling.
    if (!attr || attr->IsNeedToIdentify() || !attr->GetItemTbl() || !item->GetIcon())
        return;
    const sUSE_ITEM_TBLDAT* use = UseItemRecord(attr->GetItemTbl()->dwUse_Item_Tblidx);
    // An item in several groups follows the first one in the table: mask 6 matches entries 1 and 2
    // and takes entry 1, even if that one is idle. Mask 0 matches none.
    const SItemCoolTimeInfo* entry = use ? GetFirstItemCooltimeInfo(use->dwCool_Time_Bit_Flag) : nullptr;
    if (entry && entry->fCoolTime != 0.0f)
        item->GetIcon()->SetIconState(ICON_STATE_COOLING, entry->fCoolTime, entry->fCurrentTime);
}

// Applies the result of an upgrade. The counts of the stone and the core are settled first and do
// not depend on the item being found.
void CQelInventory::ItemUpgradeEventHandler(RWS::CMsg& msg)
{
    const auto& up = *static_cast<const SQelEventSobItemUpgrade*>(msg.pData);
    if (IsBagContainer(up.byStonePlace))
        SetStackOrDelete(GetBagChild(up.byStonePlace, up.byStonePos, "Item must present"), up.byStonePlace,
                         up.byStonePos, up.byStoneStack);
    else
        RWS_ASSERT(false, "CQelInventory::ItemUpgradeEventHandler : Upgrade stone place is Wrong");
    if (IsBagContainer(up.byCorePlace))
        SetStackOrDelete(GetBagChild(up.byCorePlace, up.byCorePos, "Item must present"), up.byCorePlace, up.byCorePos,
                         up.byCoreStack);
    else if (up.byCorePlace != 255)
        RWS_ASSERT(false, "CQelInventory::ItemUpgradeEventHandler : Upgrade core stone place is Wrong");
    if (!IsBagContainer(up.byItemPlace)) {
        RWS_ASSERT(false, "CQelInventory::ItemUpgradeEventHandler : Upgrade item place is Wrong");
        return;
    }
    CQelSobItem* item = GetBagChild(up.byItemPlace, up.byItemPos, "Item must present");
    if (!item)
        return;
    // An upgrade can destroy the item. Otherwise its new grade is stored; since the item lies in a
    // bag, no model change is raised.
    if (up.bItemDestroyed == 1)
        CQelSLEventGenerator::SobItemDelete(m_hOwnerSerial, item->GetSerialID(), up.byItemPlace, up.byItemPos);
    else if (CQelSobItemAttr* attr = item->GetItemAttr())
        attr->m_byGrade = up.byGrade;
}

// The kit's remaining count is applied first, also when the item's place then turns out to be
// wrong.
void CQelInventory::ItemChangeOptionSetEventHandler(RWS::CMsg& msg)
{
    const auto& change = *static_cast<const SQelEventSobItemChangeOptionSet*>(msg.pData);
    if (IsBagContainer(change.byKitPlace))
        SetStackOrDelete(GetBagChild(change.byKitPlace, change.byKitPos, "Item must present"), change.byKitPlace,
                         change.byKitPos, change.byKitRemainStack);
    else
        RWS_ASSERT(false, "CQelInventory::ItemChangeOptionSetEventHandler : Kit place is Wrong");
    if (!IsBagContainer(change.byItemPlace)) {
        RWS_ASSERT(false, "CQelInventory::ItemChangeOptionSetEventHandler : Item place is Wrong");
        return;
    }
    CQelSobItem* item = GetBagChild(change.byItemPlace, change.byItemPos, "Item must present");
    // The option set is copied into the item, so the message's data is not needed after this call.
    if (item && item->GetItemAttr() && change.pOptionSet)
        item->GetItemAttr()->m_sOptionSet = *static_cast<const sITEM_OPTION_SET*>(change.pOptionSet);
}

void CQelInventory::ItemChangeBattleAttributeEventHandler(RWS::CMsg& msg)
{
    const auto& change = *static_cast<const SQelEventSobItemChangeBattleAttribute*>(msg.pData);
    if (!IsBagContainer(change.byItemPlace)) {
        RWS_ASSERT(false, "CQelInventory::ItemChangeBattleAttributeEventHandler : Upgrade place is Wrong");
        return;
    }
    CQelSobItem* item = GetBagChild(change.byItemPlace, change.byItemPos, "Item must present");
    // Only the stored value changes. The item is in a bag and not worn, so the figure keeps its
    // look.
    if (item && item->GetItemAttr())
        item->GetItemAttr()->m_byBattleAttribute = change.byBattleAttribute;
}

void CQelInventory::EquippedItemUpgradeAllEventHandler(RWS::CMsg& msg)
{
    const auto& all = *static_cast<const SQelEventSobEquippedItemUpgradeAll*>(msg.pData);
    if (!all.pGrades)
        return;
    // The count comes from the message and is limited to the slots there are. With fewer grades
    // than slots, the remaining slots are left alone.
    const int count = std::min<int>(all.byCount, kEquipSlots);
    for (int slot = 0; slot < count; ++slot) {
        // 255 leaves the grade of that slot as it is.
        if (all.pGrades[slot] == 255)
            continue;
        CQelSobItem* item = InventoryItem(m_ahEquipItem[slot]);
        if (!item || !item->GetItemAttr())
            continue;
        CQelSobItemAttr* attr = item->GetItemAttr();
        attr->m_byGrade = all.pGrades[slot];
        // Worn items are visible, so each new grade is announced with a model change. It is sent
        // directly because the serial in the slot stays the same.
        CQelSLEventGenerator::SobEquipModelChange(m_hOwnerSerial, static_cast<std::uint8_t>(slot), attr->GetTblIdx(),
                                                  attr->m_byGrade, attr->m_byBattleAttribute);
    }
}

void CQelInventory::ItemRestrictionUpdateEventHandler(RWS::CMsg& msg)
{
    const auto& update = *static_cast<const SQelEventSobItemRestrictionUpdate*>(msg.pData);
    CQelSobItem* item = GetBagChild(update.byPlace, update.byPos, "Item must present");
    // The item is told only if the state differs from the one it has. The test reads the old
    // state, so the inventory does not write the new one itself.
    if (item && item->GetItemAttr() && item->GetItemAttr()->m_byRestrictState != update.byRestrictState)
        item->HandleEvents(msg);
}

void CQelInventory::ItemSocketInsertBeadEventHandler(RWS::CMsg& msg)
{
    const auto& bead = *static_cast<const SQelEventItemSocketInsertBead*>(msg.pData);
    // A serial of 0 skips the item that receives the bead; the bead's stack below is handled
    // either way.
    if (bead.hSerialId != 0) {
        if (CQelSobItem* item = GetBagChild(bead.byPlace, bead.byPos, "pBagItemBead is must present"))
            item->HandleEvents(msg);
    }
    // Only a remaining count above 0 is written here, and the bead's place is not looked up
    // otherwise.
    if (bead.byBeadRemainStack != 0) {
        CQelSobItem* beadItem = GetBagChild(bead.byBeadPlace, bead.byBeadPos, "pItemBead must present");
        if (beadItem)
            Logic_SetItemStack(beadItem, bead.byBeadRemainStack);
    }
}

void CQelInventory::ItemSocketDestroyBeadEventHandler(RWS::CMsg& msg)
{
    const auto& bead = *static_cast<const SQelEventItemSocketDestroyBead*>(msg.pData);
    // The item itself handles the message; the inventory only finds it by place and position.
    if (CQelSobItem* item = GetBagChild(bead.byPlace, bead.byPos, "pBagItemBead is must present"))
        item->HandleEvents(msg);
}

// Restarts every group named in the mask from 0. Mask 5 sets entries 0 and 2, and a group that was
// already cooling loses its progress.
void CQelInventory::SetItemCooltimeInfo(std::uint32_t groupMask, float seconds)
{
    for (SItemCoolTimeInfo& entry : m_aCoolTime)
        if (entry.uiCoolTimeBit & groupMask) {
            entry.fCoolTime = seconds;
            entry.fCurrentTime = 0.0f;
        }
}

// Returns the live entry, not a copy, so a change made through the pointer changes the group. The
// result is null when no bit matches.
SItemCoolTimeInfo* CQelInventory::GetFirstItemCooltimeInfo(std::uint32_t groupMask)
{
    for (SItemCoolTimeInfo& entry : m_aCoolTime)
        if (entry.uiCoolTimeBit & groupMask)
            return &entry;
    return nullptr;
}

// Counts the elapsed time on, in the same unit as the cool times. Icons are not touched here.
void CQelInventory::CoolTimeUpdate(float elapsed)
{
    for (SItemCoolTimeInfo& entry : m_aCoolTime) {
        if (entry.fCoolTime == 0.0f)
            continue;
        entry.fCurrentTime += elapsed;
        // Reaching the total resets both times, which makes the group idle. A cool time of 10 with
        // steps of 4 runs to 4, then 8, and at 12 becomes 0.
        if (entry.fCurrentTime >= entry.fCoolTime)
            entry.fCoolTime = entry.fCurrentTime = 0.0f;
    }
}

// Requests deletion of the equipment and the bags and empties the slots. The arrays are written
// directly, so no model change is raised, and m_hOwnerSerial is kept.
void CQelInventory::Destroy()
{
    for (std::uint32_t& serial : m_ahEquipItem) {
        if (serial != kEmptySlot)
            CQelSLEventGenerator::SobDelete(serial);
        // Clearing each serial makes a second call harmless, since empty slots request no
        // deletion.
        serial = kEmptySlot;
    }
    for (std::uint32_t& serial : m_ahBagItem) {
        if (serial != kEmptySlot)
            CQelSLEventGenerator::SobDelete(serial);
        serial = kEmptySlot;
    }
    // The groups become idle but keep their bits, so they can be started again without rebuilding
    // the table.
    for (SItemCoolTimeInfo& entry : m_aCoolTime)
        entry.fCoolTime = entry.fCurrentTime = 0.0f;
}
