// Room for an item: empty slots of the avatar's bags and warehouse, and the
// place of an item in the warehouse.
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelAvatarRecords.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelSobItem.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "core/RwsDebugStream.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelGuildWarehouse.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelWarehouse.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelInventory.h"

namespace {
// Walks the avatar's bag places, its warehouse places or the guild warehouse pages in ascending
// order to find an empty slot, count the empty ones or locate an item. A bag or warehouse place
// holds the handle of a bag object, which SearchBag resolves and whose child serials are the
// slots; the guild warehouse holds item handles directly. The value 0xFFFFFFFF marks emptiness
// throughout, for a place without a bag as well as for a slot without an item.
constexpr std::uint32_t kNoHandle = 0xFFFFFFFF;

// The bag object of a handle; a handle without object is reported.
CQelSobItem* SearchBag(std::uint32_t handle)
{
    CQelSobManager* manager = CQelSobManager::GetInstance();
    auto* bag = manager ? dynamic_cast<CQelSobItem*>(manager->GetSobObject(handle)) : nullptr;
    // No manager, an unknown handle and an object that is no CQelSobItem all end here as null.
    // Callers filter out kNoHandle first, so an empty place raises no report.
    if (!bag)
        RWS_ASSERT(false, "Not exist sob item of handle : " << handle);
    return bag;
}

// Gives the lowest empty index, or -1 for a bag that is full or has no children: serials 7, 9,
// 0xFFFFFFFF give 2.
int FirstEmptyChild(const CQelSobItem& bag)
{
    for (int i = 0; i < bag.GetChildCount(); ++i)
        if (bag.GetChildSerial(i) == kNoHandle)
            return i;
    return -1;
}
} // namespace

// Two bags of 8 slots holding 5 and 8 items count 3. A result of 0 can mean full bags, no bags or
// no avatar.
unsigned int Logic_GetCountEmptySlotofBag()
{
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    if (!avatar) {
        RWS_ASSERT(false, "Logic_GetCountEmptySlotofBag : avatar must be present");
        return 0;
    }
    unsigned int count = 0;
    for (int place = 0; place < CQelInventory::kBagSlots; ++place) {
        const std::uint32_t handle = Avatar_Inventory()->GetBagItem(place);
        if (handle == kNoHandle)
            continue;
        const CQelSobItem* bag = SearchBag(handle);
        for (int i = 0; bag && i < bag->GetChildCount(); ++i)
            count += bag->GetChildSerial(i) == kNoHandle ? 1 : 0;
    }
    return count;
}

// Without an avatar the three outputs stay as the caller left them; with one they are always
// written, all as 0xFFFFFFFF when no bag has room.
void Logic_GetFirstEmptySlot_of_Bag(unsigned int& bagPlace, unsigned int& bagHandle, unsigned int& slot)
{
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    if (!avatar)
        return;
    for (int place = 0; place < CQelInventory::kBagSlots; ++place) {
        const std::uint32_t handle = Avatar_Inventory()->GetBagItem(place);
        const CQelSobItem* bag = handle == kNoHandle ? nullptr : SearchBag(handle);
        const int empty = bag ? FirstEmptyChild(*bag) : -1;
        if (empty >= 0) {
            bagPlace = static_cast<unsigned int>(place);
            bagHandle = handle;
            slot = static_cast<unsigned int>(empty);
            return;
        }
    }
    bagPlace = bagHandle = slot = kNoHandle;
}

// Works like the bag search, but place and slot are bytes, so their "none" is 255 while bagHandle
// keeps the 32-bit 0xFFFFFFFF.
void Logic_GetFirstEmptySlot_of_Warehouse(unsigned char& place, unsigned int& bagHandle, unsigned char& slot)
{
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    if (!avatar)
        return;
    for (unsigned char i = 0; i < CQelWarehouse::kWarehouseSlots; ++i) {
        const std::uint32_t handle = Avatar_Warehouse()->GetSlotSerailID(i);
        const CQelSobItem* bag = handle == kNoHandle ? nullptr : SearchBag(handle);
        const int empty = bag ? FirstEmptyChild(*bag) : -1;
        if (empty >= 0) {
            place = i;
            bagHandle = handle;
            slot = static_cast<unsigned char>(empty);
            return;
        }
    }
    place = 255;
    bagHandle = kNoHandle;
    slot = 255;
}

void Logic_GetFirstEmptySlot_of_GuildWarehouse(unsigned char& page, unsigned char& slot)
{
    CQelGuildWarehouse* guild = Avatar_GuildWarehouse();
    if (!guild)
        return;
    // Set before the search, so a full warehouse reports 255 for both; without a guild warehouse
    // neither output is touched.
    page = slot = 255;
    for (unsigned char p = 0; p < CQelGuildWarehouse::kPages; ++p)
        for (unsigned char i = 0; i < CQelGuildWarehouse::kSlots; ++i)
            if (const sGuildWarehouseSlot* held = guild->GetItem(p, i); held && held->hHandle == kNoHandle) {
                page = p;
                slot = i;
                return;
            }
}

// Writes place and slot only when it returns true. The handle must name a real item, because
// 0xFFFFFFFF would match the first empty slot.
bool Logic_FindWarehouseItem(unsigned int itemHandle, unsigned char& place, unsigned char& slot)
{
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    if (!avatar)
        return false;
    for (unsigned char i = 0; i < CQelWarehouse::kWarehouseSlots; ++i) {
        const std::uint32_t handle = Avatar_Warehouse()->GetSlotSerailID(i);
        if (handle == kNoHandle)
            continue;
        const CQelSobItem* bag = SearchBag(handle);
        if (!bag)
            return false;
        for (int j = 0; j < bag->GetChildCount(); ++j)
            if (bag->GetChildSerial(j) == itemHandle) {
                place = i;
                slot = static_cast<unsigned char>(j);
                return true;
            }
    }
    return false;
}
