// CQelQuestInventory: the quest items from the avatar information and the
// quest-item messages.
#include "VyrClient/Lib/QelSimulation/objects/items/QelQuestInventory.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLCreationEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Creation.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Delete.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventDef.h"
#include "VyrClient/Lib/QelSimulation/objects/QelAvatarRecords.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobLookup.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelSobQuestItem.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobQuestItemAttr.h"
#include "core/RwsDebugStream.h"

#include <algorithm>
#include <cstring>

namespace {
// Keeps one item serial per quest slot and looks the object up by serial whenever it is needed.
// The creation message fills the slots from the avatar information, and the add, delete, update
// and move messages change them afterwards. This value marks an empty slot.
constexpr std::uint32_t kNoQuestItem = 0xFFFFFFFF;
constexpr std::uint32_t kQuestItemClass = 8;

bool IsQuestSlot(int slot)
{
    return slot >= 0 && slot < CQelQuestInventory::kQuestSlots;
}
} // namespace

CQelQuestInventory::CQelQuestInventory()
{
    m_ahQuestItem.fill(kNoQuestItem);
}

std::uint32_t CQelQuestInventory::GetQuestItemSerial(int slot) const
{
    // An invalid slot and an empty one give the same answer, so callers need only one test.
    return IsQuestSlot(slot) ? m_ahQuestItem[slot] : kNoQuestItem;
}

CQelSobQuestItem* CQelQuestInventory::GetQuestItemFromIdx(int slot) const
{
    const std::uint32_t serial = GetQuestItemSerial(slot);
    // The cast also yields null when the serial finds no object or one of another type.
    return serial == kNoQuestItem ? nullptr : dynamic_cast<CQelSobQuestItem*>(Sob_Find(serial));
}

// Adds up the stacks across all slots, because one table id may lie in several: stacks of 3 and 4
// give 7.
int CQelQuestInventory::GetQuestItemCount(std::uint32_t tblidx) const
{
    int count = 0;
    for (int slot = 0; slot < kQuestSlots; ++slot) {
        CQelSobQuestItem* item = GetQuestItemFromIdx(slot);
        auto* attr = item ? dynamic_cast<CQelSobQuestItemAttr*>(item->GetSobAttr()) : nullptr;
        if (attr && attr->m_uiTblidx == tblidx)
            count += attr->m_byCount;
    }
    return count;
}

int Logic_GetAvatarQuestItemCount(std::uint32_t tblidx)
{
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    CQelSobAvatar* avatar = global ? global->GetSobAvatar() : nullptr;
    // The inventory is asked for only once an avatar exists; without one the count is 0.
    CQelQuestInventory* quests = avatar ? Avatar_QuestInventory() : nullptr;
    return quests ? quests->GetQuestItemCount(tblidx) : 0;
}

void CQelQuestInventory::CreateQuestItem(std::uint32_t owner, std::uint32_t tblidx, std::uint8_t slot,
                                         std::uint8_t count)
{
    // The slot comes straight from message or avatar data and indexes the array below, so it is
    // checked before an object is made.
    if (!IsQuestSlot(slot)) {
        RWS_ASSERT(false, "CQelQuestInventory::HandleEvents : quest item slot is invalid : " << int(slot));
        return;
    }
    // When creation fails, the slot keeps the serial it had.
    CQelSob* sob = CQelSLEventGenerator::SobQuestItemCreate(kQuestItemClass, kNoQuestItem, tblidx, slot, count);
    if (!sob)
        return;
    sob->SetOwnerID(owner);
    m_ahQuestItem[slot] = sob->GetSerialID();
}

void CQelQuestInventory::CreateEventHandler(RWS::CMsg& msg)
{
    const auto& create = *static_cast<const SQelEventSobCreate*>(msg.pData);
    // The object's own serial takes precedence; the one in the message serves only when no object
    // is attached.
    const std::uint32_t owner = create.pSobObj ? create.pSobObj->GetSerialID() : create.hSerialId;
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    if (!global)
        return;
    const _SAvatarInfo& info = *global->GetAvatarInfo();
    // The count is capped at the inventory maximum, so a larger byte cannot carry the loop past
    // the last entry.
    const int count = std::min<int>(info.byQuestInventoryCount, static_cast<int>(VYR_MAX_COUNT_QUEST_INVENTORY));
    for (int i = 0; i < count; ++i) {
        const std::uint8_t* entry = info.abyQuestInventory[i];
        std::uint32_t tblidx = 0;
        // Each entry is raw bytes: the table id in bytes 0 to 3, the count in byte 4 and the slot
        // in byte 5. Copying avoids reading the id through a pointer that may be misaligned.
        std::memcpy(&tblidx, entry, sizeof tblidx);
        // Slot goes before count, the reverse of their order in the entry: byte 4 = 2 and byte 5 =
        // 1 puts two items in slot 1.
        CreateQuestItem(owner, tblidx, entry[5], entry[4]);
    }
}

void CQelQuestInventory::HandleEvents(RWS::CMsg& msg)
{
    if (!msg.Id || !msg.pData)
        return;
    if (msg.Id == g_EventSobCreate) {
        CreateEventHandler(msg);
    } else if (msg.Id == g_EventSobQuestItemAdd) {
        const auto& add = *static_cast<const SQelEventSobQuestItemAdd*>(msg.pData);
        CreateQuestItem(add.hSerialId, add.uiTblidx, add.byPos, add.byCount);
    } else if (msg.Id == g_EventSobQuestItemDelete) {
        const auto& del = *static_cast<const SQelEventSobQuestItemDelete*>(msg.pData);
        if (!IsQuestSlot(del.byPos))
            return;
        // The object must be deleted before the slot is cleared, since the slot holds the only
        // serial used to name it here.
        CQelSLEventGenerator::SobDelete(m_ahQuestItem[del.byPos]);
        m_ahQuestItem[del.byPos] = kNoQuestItem;
    } else if (msg.Id == g_EventSobQuestItemUpdate) {
        // The item applies the update itself; an empty or invalid slot drops the message.
        if (CQelSobQuestItem* item =
                GetQuestItemFromIdx(static_cast<const SQelEventSobQuestItemUpdate*>(msg.pData)->byPos))
            item->HandleEvents(msg);
    } else if (msg.Id == g_EventSobQuestItemMove) {
        const auto& move = *static_cast<const SQelEventSobQuestItemMove*>(msg.pData);
        // Swapping keeps both items when the target is occupied, and moves the empty marker back
        // to the source when it is not. Only the serials change places; the item objects are not
        // told here.
        if (IsQuestSlot(move.bySrcPos) && IsQuestSlot(move.byDestPos))
            std::swap(m_ahQuestItem[move.bySrcPos], m_ahQuestItem[move.byDestPos]);
    }
}
