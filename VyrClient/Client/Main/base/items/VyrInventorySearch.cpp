// Searches over the avatar's bags.
#include "VyrClient/Client/Main/base/items/VyrInventorySearch.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventDef.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelInventory.h"
#include "VyrClient/Lib/QelSimulation/objects/QelAvatarRecords.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelSobItem.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobItemAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "core/RwsDebugStream.h"
#include "shared/tables/ItemTable.h"

namespace vyrinventorysearch_detail {

// Searches the bags, their contents and the equipment of the avatar by reading serials from the
// inventory and resolving each to a live item. Every walk goes bag 0 upward and slot 0 upward, so
// "first" means lowest bag, then lowest slot. The small helpers turn a failed lookup into null,
// which lets the searches chain them without separate checks. Results are read from live state on
// each call; nothing is cached here.
const CQelInventory* Inventory()
{
    return Avatar_Inventory();
}

// Null both for a serial the manager doesn't know and for an object that is not an item, since
// dynamic_cast passes null through and rejects other types.
CQelSobItem* Item(std::uint32_t serial)
{
    return dynamic_cast<CQelSobItem*>(CQelSobManager::Find(serial));
}

// Null-tolerant at each step, so callers may hand in an empty slot's null child directly.
const sITEM_TBLDAT* Record(const CQelSobItem* item)
{
    const CQelSobItemAttr* attr = item ? item->GetItemAttr() : nullptr;
    return attr ? attr->GetItemTbl() : nullptr;
}

// The first empty child of a bag: slot 0 when it counts children but holds
// no array yet; -1 when full.
int FirstEmpty(const CQelSobItem& bag)
{
    // Only the invalid serial marks a slot as free. A slot whose serial can't be resolved to an
    // object still counts as taken.
    for (int i = 0; i < bag.GetChildCount(); ++i)
        if (bag.GetChildSerial(i) == 0xFFFFFFFF)
            return i;
    return -1;
}

// The candidate beats the best so far when it is of the group and has strictly less time.
void KeepLeast(CQelSobItem* item, std::uint32_t group, CQelSobItem*& best, std::int64_t& least)
{
    const sITEM_TBLDAT* record = Record(item);
    if (!record || record->dwDuration_Group != group)
        return;
    // A non-null record proves that the item and its attributes exist, so neither needs another
    // check here.
    const std::int64_t remain = item->GetItemAttr()->m_nRemainTime;
    if (remain < least) {
        least = remain;
        best = item;
    }
}

} // namespace vyrinventorysearch_detail

bool Logic_FindEmptyItemSlot(int* bagIdx, int* slot)
{
    using namespace vyrinventorysearch_detail;
    const CQelInventory* inventory = Inventory();
    // The inventory test sits in the loop condition, so without an inventory the loop is skipped
    // and the outputs keep their values.
    for (int bag = 0; inventory && bag < CQelInventory::kBagSlots; ++bag) {
        const CQelSobItem* bagItem = Item(inventory->GetBagItem(bag));
        const CQelSobItemAttr* attr = bagItem ? bagItem->GetItemAttr() : nullptr;
        // Time only counts against a bag flagged as time-limited; a permanent bag is used whatever
        // its remaining time says.
        if (!attr || (attr->IsTimeLimited() && attr->m_nRemainTime <= 0))
            continue;
        if (const int free = FirstEmpty(*bagItem); free >= 0) {
            // Either output may be null when the caller needs just the other one.
            if (bagIdx)
                *bagIdx = bag;
            if (slot)
                *slot = free;
            return true;
        }
    }
    return false;
}

// Unlike the overload with outputs, this one ignores the bag's time: if the only free slot is in
// an expired bag, this returns true and the other false.
bool Logic_FindEmptyItemSlot()
{
    using namespace vyrinventorysearch_detail;
    const CQelInventory* inventory = Inventory();
    for (int bag = 0; inventory && bag < CQelInventory::kBagSlots; ++bag)
        if (const CQelSobItem* bagItem = Item(inventory->GetBagItem(bag)); bagItem && FirstEmpty(*bagItem) >= 0)
            return true;
    return false;
}

CQelSobItem* Logic_FindInventoryItemByTableId(std::uint32_t tblidx)
{
    using namespace vyrinventorysearch_detail;
    const CQelInventory* inventory = Inventory();
    for (int bag = 0; inventory && bag < CQelInventory::kBagSlots; ++bag) {
        CQelSobItem* bagItem = Item(inventory->GetBagItem(bag));
        if (!bagItem)
            continue;
        // The bag is compared before its contents, so a match on the bag wins over one inside it.
        if (const sITEM_TBLDAT* record = Record(bagItem); record && record->tblidx == tblidx)
            return bagItem;
        for (int i = 0; i < bagItem->GetChildCount(); ++i) {
            CQelSobItem* child = bagItem->GetChildItem(i);
            if (const sITEM_TBLDAT* record = Record(child); record && record->tblidx == tblidx)
                return child;
        }
    }
    return nullptr;
}

CQelSobItem* Logic_FindInventoryItemMinDurByDurationGroup(std::uint32_t group)
{
    using namespace vyrinventorysearch_detail;
    const CQelInventory* inventory = Inventory();
    CQelSobItem* best = nullptr;
    // The starting bound is 4294967295 in 64 bits; an item with that much time or more is never
    // picked.
    std::int64_t least = 0xFFFFFFFF;
    for (int bag = 0; inventory && bag < CQelInventory::kBagSlots; ++bag) {
        CQelSobItem* bagItem = Item(inventory->GetBagItem(bag));
        if (!bagItem)
            continue;
        KeepLeast(bagItem, group, best, least);
        for (int i = 0; i < bagItem->GetChildCount(); ++i)
            KeepLeast(bagItem->GetChildItem(i), group, best, least);
    }
    for (int slot = 0; inventory && slot < EQUIP_SLOT_TYPE_COUNT; ++slot) {
        CQelSobItem* equipped = Item(inventory->GetEquipItem(slot));
        // Runs before the null test below because KeepLeast ignores a null item.
        KeepLeast(equipped, group, best, least);
        // Of the equipped items, only the one in this slot has its children searched too.
        if (slot != EQUIP_SLOT_TYPE_GAUGEL || !equipped)
            continue;
        for (int i = 0; i < equipped->GetChildCount(); ++i)
            KeepLeast(equipped->GetChildItem(i), group, best, least);
    }
    return best;
}

bool Logic_FindInventoryItemByItemType(eITEM_TYPE type, unsigned char* bagIdx, unsigned char* slot)
{
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    CQelSobAvatar* avatar = global ? global->GetSobAvatar() : nullptr;
    CQelSobManager* manager = CQelSobManager::GetInstance();
    // Leaves before the manager is dereferenced in the loop.
    if (!avatar || !manager)
        return false;
    for (int bag = 0; bag < CQelInventory::kBagSlots; ++bag) {
        auto* bagItem = dynamic_cast<CQelSobItem*>(manager->GetSobObject(Avatar_Inventory()->GetBagItem(bag)));
        for (int i = 0; bagItem && i < bagItem->GetChildCount(); ++i) {
            const CQelSobItem* item = bagItem->GetChildItem(i);
            const CQelSobItemAttr* attr = item ? item->GetItemAttr() : nullptr;
            const sITEM_TBLDAT* record = attr ? attr->GetItemTbl() : nullptr;
            if (!record || record->byItem_Type != static_cast<unsigned char>(type))
                continue;
            if (bagIdx)
                *bagIdx = static_cast<unsigned char>(bag);
            if (slot)
                *slot = static_cast<unsigned char>(i);
            return true;
        }
    }
    return false;
}
