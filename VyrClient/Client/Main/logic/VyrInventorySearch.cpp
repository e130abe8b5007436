// Searches over the avatar's bags.
#include "VyrClient/Client/Main/logic/VyrInventorySearch.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobItem.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobItemAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "core/RwsDebugStream.h"
#include "shared/tables/ItemTable.h"
#include "VyrClient/Lib/QelSimulation/objects/QelInventory.h"

// Translates a bag index into a container type and finds the first item of a kind by going through
// the bags in order, slot by slot. Container types run one above bag indexes, so index 0 gives 1
// and index 4 gives 5. A bag index found by the search can be passed straight to the conversion.
unsigned char Logic_ConvertBagIdxToContainerType(unsigned char bagIdx)
{
    if (bagIdx < CQelInventory::kBagSlots)
        return static_cast<unsigned char>(bagIdx + 1);
    RWS_ASSERT(false, "Invalid BagIndex");
    return 255;
}

bool Logic_FindInventoryItemByItemType(eITEM_TYPE type, unsigned char* bagIdx, unsigned char* slot)
{
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    CQelSobAvatar* avatar = global ? global->GetSobAvatar() : nullptr;
    CQelSobManager* manager = CQelSobManager::GetInstance();
    if (!avatar || !manager)
        return false;
    for (int bag = 0; bag < CQelInventory::kBagSlots; ++bag) {
        // A bag position without a bag item leaves this null, and the inner loop is then skipped.
        auto* bagItem = dynamic_cast<CQelSobItem*>(manager->GetSobObject(avatar->GetInventory()->GetBagItem(bag)));
        for (int i = 0; bagItem && i < bagItem->GetChildCount(); ++i) {
            const CQelSobItem* item = bagItem->GetChildItem(i);
            const CQelSobItemAttr* attr = item ? item->GetItemAttr() : nullptr;
            const sITEM_TBLDAT* record = attr ? attr->GetItemTbl() : nullptr;
            // An empty slot, or an item without attributes or table record, is passed over like
            // one of another kind.
            if (!record || record->byItem_Type != static_cast<unsigned char>(type))
                continue;
            // Either output may be null when the caller needs just the other. They are written
            // after a match, which keeps them untouched when the search fails.
            if (bagIdx)
                *bagIdx = static_cast<unsigned char>(bag);
            if (slot)
                *slot = static_cast<unsigned char>(i);
            return true;
        }
    }
    return false;
}
