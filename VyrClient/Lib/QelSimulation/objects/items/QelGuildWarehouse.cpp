// CQelGuildWarehouse: its slot records.
#include "VyrClient/Lib/QelSimulation/objects/items/QelGuildWarehouse.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemRecords.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Item.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLTableRecord.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelInventory.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelSobItem.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobLookup.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobItemAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/QelAvatarRecords.h"
#include "VyrClient/Lib/QelSimulation/state/QelGuild.h"
#include "core/RwsDebugStream.h"
#include "shared/tables/ItemTable.h"

#include <cstring>

namespace qelguildwarehouse_detail {
// Keeps the guild warehouse as an array of slot records and changes it as warehouse messages come
// in. HandleEvents sorts the messages by id: one carries opening, kolda and closing, the others
// fill slots, move items or move stacks. A move inside the warehouse copies records; a move across
// its border turns an item object into a record with CreateGuildWarehouseItem, or a record back
// into an item with GiveBack. A guild place minus kFirstPlace is the page. The windows are told
// through GuildWarehouseNotify after the records have changed, except at closing, where the notice
// goes out first.
constexpr std::uint8_t kFirstPlace = CONTAINER_TYPE_GUILD_FIRST;

// The bounds check of the methods that write a slot; a bad index asserts and the write is dropped.
// GetItem makes the same test silently and answers null, which its callers handle themselves.
bool Usable(std::uint8_t page, std::uint8_t pos)
{
    if (page < CQelGuildWarehouse::kPages && pos < CQelGuildWarehouse::kSlots)
        return true;
    RWS_ASSERT(false, "Invalid index : " << static_cast<int>(page) << ", " << static_cast<int>(pos));
    return false;
}
} // namespace qelguildwarehouse_detail

CQelGuildWarehouse::CQelGuildWarehouse()
{
    // The member initialisers already leave the slots empty, but Clear also stamps each one with
    // its own place and position, which a default record holds as 0.
    Clear();
}

// A message without data is dropped here, so the handlers below can read their event without
// testing for it.
void CQelGuildWarehouse::HandleEvents(RWS::CMsg& msg)
{
    if (!msg.pData)
        return;
    if (msg.Id == g_EventGuildWarehouse) {
        SQelEventGuildWarehouse event;
        std::memcpy(&event, msg.pData, sizeof event);
        switch (event.byKind) {
        case 0:
            // Opening stores the NPC and tells the windows but fills no slot; the contents arrive
            // with the item info message.
            m_hNPCHandle = event.uiParam;
            CQelSLEventGenerator::GuildWarehouseNotify(0, 0xFFFFFFFF, 0xFFFFFFFF);
            break;
        case 1:
        case 2:
        case 3:
            // Kind 1 sets the amount, kind 2 adds to it and kind 3 takes from it. With 500 stored,
            // kind 2 with 200 gives 700, and kind 3 with 300 then gives 400.
            m_uiKolda = event.byKind == 1   ? event.uiParam
                        : event.byKind == 2 ? m_uiKolda + event.uiParam
                                            : m_uiKolda - event.uiParam;
            // The notice carries the new total, not the change.
            CQelSLEventGenerator::GuildWarehouseNotify(1, m_uiKolda, 0xFFFFFFFF);
            break;
        case 5:
            // The dialogs hear of the closing while the contents are still there.
            CQelSLEventGenerator::GuildWarehouseNotify(5, 0xFFFFFFFF, 0xFFFFFFFF);
            // Resets the NPC handle, the kolda and the slots together, so the next opening starts
            // from an empty record.
            Clear();
            break;
        // Other kinds change nothing. That includes 4, the number this class sends to the windows
        // when a slot has changed.
        default: break;
        }
    } else if (msg.Id == g_EventGuildWarehouseItemInfo) {
        ItemInfoEventHandler(*static_cast<const SQelEventGuildWarehouseItemInfo*>(msg.pData));
    } else if (msg.Id == g_EventGuildWarehouseItemMove) {
        SQelEventGuildWarehouseItemMove move;
        std::memcpy(&move, msg.pData, sizeof move);
        ItemMoveEventHandler(move);
    } else if (msg.Id == g_EventGuildWarehouseItemStackMove) {
        SQelEventGuildWarehouseItemStackMove move;
        std::memcpy(&move, msg.pData, sizeof move);
        ItemStackMoveEventHandler(move);
    }
}

// Raises an item-add event for the avatar from a record. It reads the record after the slot may
// have been overwritten, so callers pass a saved copy and not a reference into m_aSlots.
void CQelGuildWarehouse::GiveBack(const sGuildWarehouseSlot& record, std::uint8_t place, std::uint8_t pos)
{
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    const std::uint32_t avatar = global ? global->GetAvatarInfo()->uiSerialID : 0xFFFFFFFF;
    // The options are passed by address and the record is const, so the call gets the address of a
    // local copy.
    sITEM_OPTION_SET options = record.sOptionSet;
    // The record keeps one durability, so byCurDur fills both the current and the maximum
    // position. Maker name and use period are not kept in a slot either and go out as null and
    // zeros.
    CQelSLEventGenerator::SobItemAdd(avatar, record.hHandle,
                                     record.pITEM_TBLDAT ? record.pITEM_TBLDAT->tblidx : 0xFFFFFFFF, &options, place,
                                     pos, record.byStackcount, record.byRank, record.byGrade, record.byCurDur,
                                     record.byCurDur, static_cast<std::int32_t>(record.bNeedToIdentify),
                                     record.byBattleAttribute, record.byRestrictState, nullptr, 0, 0, 0);
}

// An item that enters loses its object, one that leaves gets a new one; a
// swap with the avatar's slot sends that slot's item the other way.
void CQelGuildWarehouse::ItemMoveEventHandler(const SQelEventGuildWarehouseItemMove& move)
{
    using qelguildwarehouse_detail::kFirstPlace;
    // Only the lower bound is tested here. A place past the last page still counts as a guild
    // place, and GetItem then refuses it: kFirstPlace + 3 gives page 3, which is outside 0 to 2.
    const bool srcGuild = move.bySrcPlace >= kFirstPlace, destGuild = move.byDestPlace >= kFirstPlace;
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    const std::uint32_t avatar = global ? global->GetAvatarInfo()->uiSerialID : 0xFFFFFFFF;
    // For an avatar place the subtraction wraps to a meaningless page, so srcPage and destPage may
    // be used only on a side that is known to be the guild's.
    const auto srcPage = static_cast<std::uint8_t>(move.bySrcPlace - kFirstPlace);
    const auto destPage = static_cast<std::uint8_t>(move.byDestPlace - kFirstPlace);
    if (srcGuild && destGuild) {
        sGuildWarehouseSlot* src = GetItem(srcPage, move.bySrcPos);
        sGuildWarehouseSlot* dest = GetItem(destPage, move.byDestPos);
        if (!src || !dest)
            return;
        // src points into m_aSlots and the next call overwrites it, so its contents must be copied
        // before the exchange. Without the copy both slots would end up with the destination's
        // data.
        const sGuildWarehouseSlot saved = *src;
        // The handles come from the message and the rest from the records. When the destination
        // was empty, its empty record lands in the source slot and so clears it.
        SetGuildWarehouseItem(move.hDestItem, srcPage, move.bySrcPos, *dest);
        SetGuildWarehouseItem(move.hSrcItem, destPage, move.byDestPos, saved);
        CQelSLEventGenerator::GuildWarehouseNotify(4, srcPage, move.bySrcPos);
        CQelSLEventGenerator::GuildWarehouseNotify(4, destPage, move.byDestPos);
    } else if (srcGuild && move.byDestPlace <= CONTAINER_TYPE_EQUIP) {
        sGuildWarehouseSlot* src = GetItem(srcPage, move.bySrcPos);
        // An empty source slot has nothing to hand over, so the move stops before any event is
        // raised.
        if (!src || src->hHandle == 0xFFFFFFFF) {
            RWS_ASSERT(false, "Not exist item of Pos : " << int(move.bySrcPos) << " in Place : " << int(srcPage));
            return;
        }
        // The target bag must exist before anything changes. Once the record is removed from the
        // warehouse, an item without a bag to enter would be in neither place.
        if (move.byDestPlace >= CONTAINER_TYPE_BAG_FIRST && move.byDestPlace <= CONTAINER_TYPE_BAG_LAST) {
            CQelInventory* inventory = Avatar_Inventory();
            const std::uint32_t bagHandle =
                inventory ? inventory->GetBagItem(move.byDestPlace - CONTAINER_TYPE_BAG_FIRST) : 0xFFFFFFFF;
            if (!dynamic_cast<CQelSobItem*>(Sob_Find(bagHandle))) {
                RWS_ASSERT(false, "CONTAINER_TYPE_BAG_FIRST <= pEvent->byDestPlace dest parent item instance is null "
                                  "!!!. dest item handle is "
                                      << bagHandle);
                return;
            }
        }
        // The slot is refilled or emptied below, while GiveBack still needs the old data.
        const sGuildWarehouseSlot saved = *src;
        if (move.hDestItem != 0xFFFFFFFF) {
            // The record has to be built first, because it is read from the item object that the
            // delete event on the next line is about.
            CreateGuildWarehouseItem(srcPage, move.bySrcPos, move.hDestItem);
            CQelSLEventGenerator::SobItemDelete(avatar, move.hDestItem, move.byDestPlace, move.byDestPos);
        } else {
            DeleteGuildWarehouseItem(srcPage, move.bySrcPos);
        }
        // The item is given back after the delete event for the one that held the avatar's slot,
        // so the place is vacated before it is filled again.
        GiveBack(saved, move.byDestPlace, move.byDestPos);
        CQelSLEventGenerator::GuildWarehouseNotify(4, srcPage, move.bySrcPos);
    } else if (destGuild && move.bySrcPlace <= CONTAINER_TYPE_EQUIP) {
        sGuildWarehouseSlot* dest = GetItem(destPage, move.byDestPos);
        if (!dest)
            return;
        // The old contents are kept because the incoming item is written over them.
        const sGuildWarehouseSlot saved = *dest;
        // As in the other direction, the item object is copied into the record before its deletion
        // is requested.
        CreateGuildWarehouseItem(destPage, move.byDestPos, move.hSrcItem);
        CQelSLEventGenerator::SobItemDelete(avatar, move.hSrcItem, move.bySrcPlace, move.bySrcPos);
        // In a swap the displaced item goes to the place the incoming one has left. If the slot
        // was empty there is nothing to return.
        if (saved.hHandle != 0xFFFFFFFF)
            GiveBack(saved, move.bySrcPlace, move.bySrcPos);
        CQelSLEventGenerator::GuildWarehouseNotify(4, destPage, move.byDestPos);
    }
}

// A stack joins another (the destination holds an item) or splits into an
// empty place; each side takes its new count where it lives, a guild record
// or an avatar's item object.
void CQelGuildWarehouse::ItemStackMoveEventHandler(const SQelEventGuildWarehouseItemStackMove& move)
{
    using qelguildwarehouse_detail::kFirstPlace;
    const bool srcGuild = move.bySrcPlace >= kFirstPlace, destGuild = move.byDestPlace >= kFirstPlace;
    // A stack move between two places of the avatar does not concern the warehouse.
    if (!srcGuild && !destGuild)
        return;
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    const std::uint32_t avatar = global ? global->GetAvatarInfo()->uiSerialID : 0xFFFFFFFF;
    const auto srcPage = static_cast<std::uint8_t>(move.bySrcPlace - kFirstPlace);
    const auto destPage = static_cast<std::uint8_t>(move.byDestPlace - kFirstPlace);
    // For each side either the record pointer or the item attribute pointer is looked up, never
    // both. The code below uses a null src or dest to tell that the side is the avatar's.
    sGuildWarehouseSlot* src = srcGuild ? GetItem(srcPage, move.bySrcPos) : nullptr;
    sGuildWarehouseSlot* dest = destGuild ? GetItem(destPage, move.byDestPos) : nullptr;
    // Gives the attributes behind a handle, or null if the handle names no item object.
    const auto object = [](std::uint32_t handle) -> CQelSobItemAttr* {
        auto* item = dynamic_cast<CQelSobItem*>(Sob_Find(handle));
        return item ? item->GetItemAttr() : nullptr;
    };
    CQelSobItemAttr* srcItem = srcGuild ? nullptr : object(move.hSrcItem);
    CQelSobItemAttr* destItem = destGuild ? nullptr : object(move.hDestItem);
    // The checks from here to the start of the changes all return with nothing written, so a
    // refused message leaves both stacks as they were.
    if ((srcGuild && !src) || (destGuild && !dest)) {
        RWS_ASSERT(false, "Invalid index : " << int(move.bySrcPos) << ", " << int(move.byDestPos));
        return;
    }
    if (!srcGuild && !srcItem) {
        RWS_ASSERT(false, "CONTAINER_TYPE_GUILD_FIRST <= pEvent->byDestPlace, Not exist sob item of handle : "
                              << move.hSrcItem);
        return;
    }
    // Only a bag's empty content slot is an empty place with the avatar.
    bool occupied = true;
    // In the warehouse the slot's own handle decides whether the place is taken, not the handles
    // in the message.
    if (destGuild) {
        occupied = dest->hHandle != 0xFFFFFFFF;
    } else if (move.byDestPlace >= CONTAINER_TYPE_BAG_FIRST && move.byDestPlace <= CONTAINER_TYPE_BAG_LAST) {
        const int bagIndex = move.byDestPlace - CONTAINER_TYPE_BAG_FIRST;
        CQelInventory* inventory = Avatar_Inventory();
        auto* bag = inventory ? dynamic_cast<CQelSobItem*>(Sob_Find(inventory->GetBagItem(bagIndex))) : nullptr;
        if (!bag) {
            RWS_ASSERT(false, "Not exist bag of index : " << bagIndex);
            return;
        }
        // The bag's child serial decides between a join and a split. For avatar places other than
        // bag contents, occupied stays true and a destination item is required.
        occupied = bag->GetChildSerial(move.byDestPos) != 0xFFFFFFFF;
    }
    // A join writes its count into the destination's attributes, so the object must be there. A
    // split needs none, since the new item is created from the record.
    if (occupied && !destGuild && !destItem) {
        RWS_ASSERT(false, "CONTAINER_TYPE_GUILD_FIRST <= pEvent->bySrcPlace, Not exist sob item of handle : "
                              << move.hDestItem);
        return;
    }
    bool avatarChanged = false;
    if (occupied) {
        // The message carries final counts, not differences. If 30 and 80 become 10 and 100, then
        // 10 and 100 are stored as they come. A source count of 0 means the whole stack was taken
        // and the source is removed.
        if (move.bySrcStackCount != 0) {
            if (src)
                src->byStackcount = move.bySrcStackCount;
            else
                srcItem->m_byStackCount = move.bySrcStackCount;
        } else if (src) {
            DeleteGuildWarehouseItem(srcPage, move.bySrcPos);
        } else {
            CQelSLEventGenerator::SobItemDelete(avatar, move.hSrcItem, move.bySrcPlace, move.bySrcPos);
        }
        if (dest)
            dest->byStackcount = move.byDestStackCount;
        else
            destItem->m_byStackCount = move.byDestStackCount;
        // True when either side is the avatar's. A join between two guild slots needs no avatar
        // update.
        avatarChanged = !src || !dest;
    } else if (src) {
        // The copy serves as the template for the split-off stack. It still has the old source
        // count, so both branches below set the count again.
        const sGuildWarehouseSlot part = *src;
        src->byStackcount = move.bySrcStackCount;
        if (dest) {
            // SetGuildWarehouseItem writes the very slot dest points to, so the count must be
            // stored after this call or the template's count would replace it.
            SetGuildWarehouseItem(move.hDestItem, destPage, move.byDestPos, part);
            dest->byStackcount = move.byDestStackCount;
        } else {
            sGuildWarehouseSlot added = part;
            added.hHandle = move.hDestItem;
            added.byStackcount = move.byDestStackCount;
            // GiveBack raises its own add event, which is why avatarChanged stays false here.
            GiveBack(added, move.byDestPlace, move.byDestPos);
        }
    } else {
        // Splitting 20 off an avatar stack of 50 sets the item to 30, builds a record from it with
        // 30 and the source handle, and then corrects that record to the new handle and 20. The
        // last two assignments must therefore follow CreateGuildWarehouseItem.
        srcItem->m_byStackCount = move.bySrcStackCount;
        CreateGuildWarehouseItem(destPage, move.byDestPos, move.hSrcItem);
        dest->hHandle = move.hDestItem;
        dest->byStackcount = move.byDestStackCount;
        avatarChanged = true;
    }
    if (src)
        CQelSLEventGenerator::GuildWarehouseNotify(4, srcPage, move.bySrcPos);
    if (dest)
        CQelSLEventGenerator::GuildWarehouseNotify(4, destPage, move.byDestPos);
    // The avatar's counts were written straight into the item attributes or changed by a delete
    // event, so the avatar's update is raised separately.
    if (avatarChanged)
        CQelSLEventGenerator::SobUpdate(avatar, 4, avatar);
}

// Each profile fills the slot at its own position; the restriction state is not touched.
void CQelGuildWarehouse::ItemInfoEventHandler(const SQelEventGuildWarehouseItemInfo& info)
{
    const int page = info.byPlace - qelguildwarehouse_detail::kFirstPlace;
    const auto* profiles = static_cast<const sITEM_PROFILE*>(info.pData);
    // A null profile array ends the loop at once. A profile with an unknown item or a bad position
    // is skipped and the rest are still read.
    for (int i = 0; profiles && i < info.byCount; ++i) {
        const sITEM_PROFILE& profile = profiles[i];
        const auto* record = SLFindTableRecord<sITEM_TBLDAT>(CTableContainer::TABLE_ITEM, profile.tblidx);
        if (!record) {
            RWS_ASSERT(false, "g_EventGuildWarehouseItemInfo, Not exist item table of index : " << profile.tblidx);
            continue;
        }
        // A place below kFirstPlace gives a negative page that wraps to a high value in the cast,
        // for example -1 to 255, and GetItem refuses it.
        sGuildWarehouseSlot* slot = GetItem(static_cast<std::uint8_t>(page), profile.byPos);
        if (!slot) {
            RWS_ASSERT(false, "Invalid index : " << static_cast<int>(profile.byPos));
            continue;
        }
        slot->hHandle = profile.handle;
        slot->pITEM_TBLDAT = record;
        slot->byPlace = profile.byPlace;
        slot->byPos = profile.byPos;
        slot->byStackcount = profile.byStackcount;
        slot->byRank = profile.byRank;
        slot->byCurDur = profile.byCurDur;
        slot->bNeedToIdentify = profile.bNeedToIdentify;
        slot->byGrade = profile.byGrade;
        slot->byBattleAttribute = profile.byBattleAttribute;
        slot->sOptionSet = QelOptionSet(profile.abyOptionSet);
    }
}

// There is nothing to allocate, since the slots are members; it returns 1 at every call.
int CQelGuildWarehouse::Create()
{
    return 1;
}

void CQelGuildWarehouse::Destroy()
{
    Clear();
}

// Also used by the constructor and at closing. It raises no event, so a caller that wants the
// windows to know must tell them itself.
void CQelGuildWarehouse::Clear()
{
    m_hNPCHandle = 0xFFFFFFFF;
    m_uiKolda = 0;
    for (std::uint8_t page = 0; page < kPages; ++page)
        for (std::uint8_t pos = 0; pos < kSlots; ++pos)
            DeleteGuildWarehouseItem(page, pos);
}

void CQelGuildWarehouse::DeleteGuildWarehouseItem(std::uint8_t page, std::uint8_t pos)
{
    if (!qelguildwarehouse_detail::Usable(page, pos))
        return;
    sGuildWarehouseSlot& slot = m_aSlots[page][pos];
    // The assignment empties the slot, options included, and the place and position are then
    // restored, so an empty slot still knows where it is.
    slot = sGuildWarehouseSlot{};
    slot.byPlace = static_cast<std::uint8_t>(qelguildwarehouse_detail::kFirstPlace + page);
    slot.byPos = pos;
}

// If the item, its attributes or its table record is missing, or the index is bad, the slot keeps
// its former contents.
void CQelGuildWarehouse::CreateGuildWarehouseItem(std::uint8_t page, std::uint8_t pos, std::uint32_t itemHandle)
{
    auto* item = dynamic_cast<CQelSobItem*>(Sob_Find(itemHandle));
    const CQelSobItemAttr* attr = item ? item->GetItemAttr() : nullptr;
    if (!attr) {
        RWS_ASSERT(false, "Not exist sob item of handle : " << itemHandle);
        return;
    }
    if (!attr->GetItemTbl()) {
        RWS_ASSERT(false, "Not exist item table : " << itemHandle);
        return;
    }
    if (!qelguildwarehouse_detail::Usable(page, pos))
        return;
    sGuildWarehouseSlot record;
    record.pITEM_TBLDAT = attr->GetItemTbl();
    record.byStackcount = attr->m_byStackCount;
    record.byRank = attr->m_byRank;
    record.byCurDur = attr->m_byDurability;
    record.bNeedToIdentify = attr->m_uiUnidentified;
    record.byGrade = attr->m_byGrade;
    record.byBattleAttribute = attr->m_byBattleAttribute;
    record.byRestrictState = attr->m_byRestrictState;
    record.sOptionSet = attr->m_sOptionSet;
    // The handle, place and position left at their defaults in the record are filled in by this
    // call.
    SetGuildWarehouseItem(itemHandle, page, pos, record);
}

void CQelGuildWarehouse::SetGuildWarehouseItem(std::uint32_t handle, std::uint8_t page, std::uint8_t pos,
                                               const sGuildWarehouseSlot& record)
{
    if (!qelguildwarehouse_detail::Usable(page, pos))
        return;
    sGuildWarehouseSlot& slot = m_aSlots[page][pos];
    // The whole record is copied and then handle, place and position are overwritten. That lets a
    // caller pass a record taken from another slot without its old position coming along.
    slot = record;
    slot.hHandle = handle;
    slot.byPlace = static_cast<std::uint8_t>(qelguildwarehouse_detail::kFirstPlace + page);
    slot.byPos = pos;
}

sGuildWarehouseSlot* CQelGuildWarehouse::GetItem(std::uint8_t page, std::uint8_t pos)
{
    return page < kPages && pos < kSlots ? &m_aSlots[page][pos] : nullptr;
}

// The handle of an empty slot finds the first empty slot.
sGuildWarehouseSlot* CQelGuildWarehouse::GetItem(std::uint32_t handle)
{
    // A linear search through the pages; the pointer it returns refers to the live slot, whose
    // contents change with the next message.
    for (auto& page : m_aSlots)
        for (sGuildWarehouseSlot& slot : page)
            if (slot.hHandle == handle)
                return &slot;
    return nullptr;
}

bool CQelGuildWarehouse::CanUseGuileWarehouse()
{
    constexpr unsigned char kWarehouseFunction = 4;
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    CQelSobAvatar* avatar = global ? global->GetSobAvatar() : nullptr;
    _SAvatarInfo* info = global ? global->GetAvatarInfo() : nullptr;
    // Without an avatar or its info the answer is no.
    if (!avatar || !info) {
        RWS_WARNING(false, "Not exist avatar instance");
        return false;
    }
    const CQelGuild* guild = Avatar_Guild();
    const std::uint32_t me = info->sCharPf.charId;
    // Three conditions must hold: the avatar has a guild, its character is the master or a second
    // master, and the guild has the warehouse function.
    return guild && (guild->IsGuildMaster(me) || guild->IsSecondGuildMaster(me)) &&
           guild->IsExistFunction(kWarehouseFunction);
}
