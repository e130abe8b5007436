// What the move rules share: the one way they send (a request that could not
// be sent becomes its refusal; one held back by its lock is not), their keys
// and their lookups of items and bags.
#pragma once
#include <string>

#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventDef.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelInventory.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelSobItem.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobItemAttr.h"
#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/events/VyrMsgBoxRecords.h"
#include "core/RwsDebugStream.h"

#include <cstddef>
#include <cstring>

#include <cstdint>

namespace vyr_itemmove {

// The invalid serial, which marks empty cells and slots as well as a lookup without result.
constexpr std::uint32_t kNoItem = 0xFFFFFFFF;
// Outside the container types in use; callers compare with it before building a request.
constexpr std::uint8_t kNoContainer = 255;
constexpr const char* kBagExpired = "DST_ITEM_CAN_NOT_MOVE_BAG_EXPIRED_DURATION";
constexpr const char* kBagFull = "DST_ITEM_BAG_FULL";
constexpr const char* kNotBag = "DST_ITEM_CAN_NOT_MOVE_TO_BAGSLOT_NOT_BAG";
constexpr const char* kNotEmptyBag = "DST_ITEM_CAN_NOT_MOVE_NOT_EMPTY_BAG";
constexpr const char* kInvalid = "DST_ITEM_CAN_NOT_MOVE_THERE";
// Sent answers this key when a request fails, so the player sees a text for it like for any
// refused rule.
constexpr const char* kSendError = "DST_ITEM_CAN_NOT_MOVE_ERROR_PACKET_SEND";
// The cast gives null for an object that is not an item, so a serial of another kind reads like
// one that was not found.
inline CQelSobItem* Item(std::uint32_t serial)
{
    return serial == kNoItem ? nullptr : dynamic_cast<CQelSobItem*>(CQelSobManager::Find(serial));
}

inline CQelSobItemAttr* Attr(CQelSobItem* item)
{
    return item ? item->GetItemAttr() : nullptr;
}

// A remaining time of 0 is already expired. Null and items without a time limit are not, so false
// does not prove that the item exists.
inline bool Expired(CQelSobItem* item)
{
    CQelSobItemAttr* attr = Attr(item);
    return attr && attr->IsTimeLimited() && attr->m_nRemainTime <= 0;
}

// Finds which bag slot holds the bag and counts on from the first bag container: slot 2 gives
// CONTAINER_TYPE_BAG_FIRST + 2. A null bag is answered quietly, while a bag in none of the slots
// also raises the assert.
inline std::uint8_t BagContainer(CQelSobItem* bag)
{
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    if (!avatar || !bag)
        return kNoContainer;
    for (int i = 0; i < CQelInventory::kBagSlots; ++i)
        if (avatar->GetInventory()->GetBagItem(i) == bag->GetSerialID())
            return std::uint8_t(CONTAINER_TYPE_BAG_FIRST + i);
    RWS_ASSERT(false, "Bag is not found in BagSlot");
    return kNoContainer;
}

// The bag must not be null. The child count includes empty cells, so each serial is compared with
// the invalid one instead of trusting the count.
inline bool HoldsItems(CQelSobItem* bag)
{
    for (int i = 0; i < bag->GetChildCount(); ++i)
        if (bag->GetChildSerial(i) != kNoItem)
            return true;
    return false;
}

// A cell past the end reads as empty, the same as a null bag. With 16 cells, slot 16 gives the
// invalid serial.
inline std::uint32_t ChildAt(CQelSobItem* bag, std::uint8_t slot)
{
    return bag && slot < bag->GetChildCount() ? bag->GetChildSerial(slot) : kNoItem;
}

// A source counts only with its attributes, so callers that got an item may read them without
// another test. The assert reports the bad serial, and the null still has to be refused by the
// caller.
inline CQelSobItem* SourceOrAssert(std::uint32_t serial)
{
    CQelSobItem* item = Item(serial);
    if (!Attr(item))
        RWS_ASSERT(false, "Invalid Src Item");
    return Attr(item) ? item : nullptr;
}

// The item's table record; an item without one builds no request.
inline const sITEM_TBLDAT* RecordOrAssert(CQelSobItem* item)
{
    CQelSobItemAttr* attr = Attr(item);
    const sITEM_TBLDAT* record = attr ? attr->GetItemTbl() : nullptr;
    // Asserts only when there are attributes without a record; a null item has been reported by
    // SourceOrAssert already.
    if (attr && !record)
        RWS_ASSERT(false, "Have No Table");
    return record;
}

// Checks that the object exists, not that it is a bag in use; BagContainer settles that when it
// looks through the bag slots.
inline CQelSobItem* DestBagOrAssert(std::uint32_t serial)
{
    CQelSobItem* bag = Item(serial);
    if (!bag)
        RWS_ASSERT(false, "Invalid DestBagItem");
    return bag;
}

// The callable runs before this returns, so callers may capture their locals by reference. Without
// the global or its generator nothing is called and the result is Failed.
template <class Send>
std::string Sent(Send send)
{
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    CGamePacketGenerator* game = global ? global->GetGamePacketGenerator() : nullptr;
    const ESendResult result = game ? send(*game) : ESendResult::Failed;
    // Just Failed becomes a refusal. A request held back by its lock gives the empty string like
    // one that went out, so no text is shown for it.
    return result != ESendResult::Failed ? std::string() : std::string(kSendError);
}

// The move waits for the player's yes; the box carries where it goes from and to.
inline void AskActivation(std::uint32_t serial, std::uint8_t srcContainer, std::uint8_t srcSlot, std::uint8_t destSlot,
                          bool fromWarehouse, bool fromGuildWarehouse, std::uint32_t npc)
{
    // The view is filled first and then written into the box; the NPC handle is set on the box
    // afterwards, so Write cannot replace it.
    sMsgBoxMoveView move;
    move.hItem = serial;
    move.bySrcPlace = srcContainer;
    move.bySrcSlot = srcSlot;
    move.byDestSlot = destSlot;
    move.byFromBank = std::uint8_t{fromWarehouse};
    move.byFromGuildWarehouse = std::uint8_t{fromGuildWarehouse};
    move.hNpc = npc;
    sMsgBoxData box;
    move.Write(box);
    box.hNPCHandle = npc;
    CVyrEventGenerator::MsgBoxShow("DST_REVERTED_MB_CONFIRM_ACTIVATE", nullptr, 1, 0, 0.0f, &box, nullptr, 0, 0);
}

} // namespace vyr_itemmove
