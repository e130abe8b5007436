// Item places and handles.
#include "VyrClient/Client/Main/base/items/VyrContainerPos.h"

#include "VyrClient/Client/Main/base/items/EPlace.h"
#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventDef.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelInventory.h"
#include "VyrClient/Lib/QelSimulation/objects/QelAvatarRecords.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelSobItem.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "core/RwsDebugStream.h"

namespace vyrcontainerpos_detail {

// Translates between bag, warehouse and equipment indices, container types and item serials. The
// conversions are pure arithmetic with a range check; the lookups start from the avatar's
// inventory, resolve a bag's serial to its object through CQelSobManager and read the child
// serials it holds. Failure is reported by a reserved value that depends on the function:
// CONTAINER_TYPE_NONE, 255, 0, kNoSerial or false.
constexpr std::uint32_t kNoSerial = 0xFFFFFFFF;
// Masks over the flags of Logic_ConvertEquipSlotIdxToFlag: 0x300 is slots 8 and 9, 0xC00 is slots
// 10 and 11.
constexpr std::uint32_t kEarrings = 0x300, kRings = 0xC00;

CQelSobItem* Bag(const CQelInventory& inventory, int bagIdx)
{
    // The cast gives null both for a failed lookup and for an object that is not an item, so
    // callers need one test.
    return dynamic_cast<CQelSobItem*>(CQelSobManager::Find(inventory.GetBagItem(bagIdx)));
}

const CQelInventory* AvatarInventory()
{
    return Avatar_Inventory();
}

} // namespace vyrcontainerpos_detail

std::uint8_t Logic_ConvertBagIdxToContainerType(std::uint8_t bagIdx)
{
    if (bagIdx < CQelInventory::kBagSlots)
        return static_cast<std::uint8_t>(bagIdx + CONTAINER_TYPE_BAG1);
    RWS_ASSERT(false, "Invalid BagIndex");
    return CONTAINER_TYPE_NONE;
}

std::uint8_t Logic_ConvertContainerTypeToBagIdx(std::uint8_t container)
{
    if (container >= CONTAINER_TYPE_BAG1 && container <= CONTAINER_TYPE_BAG5)
        return static_cast<std::uint8_t>(container - CONTAINER_TYPE_BAG1);
    RWS_ASSERT(false, "Invalid ContainerType: " << static_cast<int>(container));
    return 255;
}

std::uint8_t Logic_ConverWarehouseIdxToContainderType(std::uint8_t index)
{
    // The OR acts as an addition only while the low two bits of CONTAINER_TYPE_BANK1 are clear;
    // Logic_EnableIcon relies on that when it subtracts the base to get the page back.
    if (index < 4)
        return static_cast<std::uint8_t>(index | CONTAINER_TYPE_BANK1);
    RWS_ASSERT(false, "Invalid Warehouse Index");
    return CONTAINER_TYPE_NONE;
}

std::uint8_t Logic_ConverGuildWarehouseIdxToContainderType(std::uint8_t page)
{
    if (page < 3)
        return static_cast<std::uint8_t>(page | CONTAINER_TYPE_GUILD1);
    RWS_ASSERT(false, "Invalid guild warehouse Index");
    return CONTAINER_TYPE_NONE;
}

std::uint8_t Logic_ConvertEquipSlotIdxToType(std::uint8_t slot)
{
    return slot < EQUIP_SLOT_TYPE_COUNT ? slot : 255;
}

std::uint32_t Logic_ConvertEquipSlotIdxToFlag(std::uint8_t slot)
{
    // An invalid slot yields no bits, which can never match in Logic_EquipSlotTypeFlagCheck.
    return slot < EQUIP_SLOT_TYPE_COUNT ? 1u << slot : 0u;
}

std::uint32_t Logic_EquipSlotTypeFlagCheck(std::uint32_t a, std::uint32_t b)
{
    using namespace vyrcontainerpos_detail;
    // Either ring slot fits any ring, and likewise for earrings: 0x100 against 0x200 share no bit,
    // yet give 1. The result is thus a yes or no, not always the common bits.
    if (((a & kRings) && (b & kRings)) || ((a & kEarrings) && (b & kEarrings)))
        return 1;
    return a & b;
}

std::uint32_t Logic_ConvertClassToClassFlag(std::uint8_t cls)
{
    // The mask keeps the shift below the 32-bit width, beyond which it would be undefined; class
    // 33 therefore gives the same flag as class 1, namely 2.
    return 1u << (cls & 31);
}

std::uint8_t Logic_WhichBagHasItem(std::uint32_t itemSerial)
{
    auto* item = dynamic_cast<CQelSobItem*>(CQelSobManager::Find(itemSerial));
    const CQelInventory* inventory = vyrcontainerpos_detail::AvatarInventory();
    if (!item || !inventory)
        return CONTAINER_TYPE_NONE;
    // Goes up from the item to its parent and asks which bag slot holds that parent, so an item
    // whose parent is not one of the bags ends as CONTAINER_TYPE_NONE.
    const int bag = inventory->FindBagSlot(item->GetParentItemSerial());
    return bag >= 0 ? static_cast<std::uint8_t>(bag + CONTAINER_TYPE_BAG1) : std::uint8_t{CONTAINER_TYPE_NONE};
}

std::uint32_t Logic_GetItemHandleFromContainerPos(std::uint8_t container, std::uint8_t slot)
{
    using namespace vyrcontainerpos_detail;
    const CQelInventory* inventory = AvatarInventory();
    if (!inventory || container < CONTAINER_TYPE_BAG1 || container > CONTAINER_TYPE_BAG5)
        return kNoSerial;
    const CQelSobItem* bag = Bag(*inventory, container - CONTAINER_TYPE_BAG1);
    // The slot must be checked against this bag's own child count, since bags can differ in size.
    if (!bag || slot >= bag->GetChildCount())
        return kNoSerial;
    return bag->GetChildSerial(slot);
}

bool Logic_GetItemContainerPosFromHandle(std::uint32_t handle, std::uint8_t& container, std::uint8_t& slot)
{
    using namespace vyrcontainerpos_detail;
    const CQelInventory* inventory = AvatarInventory();
    if (!inventory) {
        RWS_ASSERT(false, "Avatar instance is null");
        return false;
    }
    // Inverse of Logic_GetItemHandleFromContainerPos by linear search; the first match wins, and
    // container and slot are written only then, so they keep their old values on false.
    for (int bagIdx = 0; bagIdx < CQelInventory::kBagSlots; ++bagIdx) {
        const CQelSobItem* bag = Bag(*inventory, bagIdx);
        if (!bag || bag->GetChildCount() <= 0)
            continue;
        for (int i = 0; i < bag->GetChildCount(); ++i) {
            if (bag->GetChildSerial(i) != handle)
                continue;
            container = static_cast<std::uint8_t>(bagIdx + CONTAINER_TYPE_BAG1);
            slot = static_cast<std::uint8_t>(i);
            return true;
        }
    }
    return false;
}

void Logic_EnableIcon(bool enable, std::uint8_t container, std::uint8_t slot)
{
    const int on = enable ? 1 : 0;
    // The last argument is the zero-based bag or warehouse page, so the third bag passes 2; places
    // without pages pass -1. Any other container, guild pages included, is ignored.
    if (container >= CONTAINER_TYPE_BAG1 && container <= CONTAINER_TYPE_BAG5)
        CVyrEventGenerator::EnableItemIcon(on, PLACE_BAGCHILD, slot, container - CONTAINER_TYPE_BAG1);
    else if (container == CONTAINER_TYPE_BAGSLOT)
        CVyrEventGenerator::EnableItemIcon(on, PLACE_BAGSLOT, slot, -1);
    else if (container == CONTAINER_TYPE_EQUIP)
        CVyrEventGenerator::EnableItemIcon(on, PLACE_EQUIP, slot, -1);
    else if (container >= CONTAINER_TYPE_BANK1 && container <= CONTAINER_TYPE_BANK4)
        CVyrEventGenerator::EnableItemIcon(on, PLACE_WAREHOUSE, slot, container - CONTAINER_TYPE_BANK1);
}
