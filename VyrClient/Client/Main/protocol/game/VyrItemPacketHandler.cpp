// The game server's replies and notices on the avatar's items: items that
// appear, change, move, stack, wear out, are repaired, used, upgraded,
// re-rolled, sealed or identified; quest items; picked-up items and money;
// the quick-teleport slots. Each becomes simulation and client messages; the
// inventories change their slots when those arrive.
// Raises simulation messages for what the simulation keeps and client
// events for what only the windows show.
#include "VyrClient/Client/Main/protocol/core/VyrPacketHandler.h"
#include "VyrClient/Client/Main/protocol/core/VyrReplyResult.h"

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/items/CVyrItemMoveLink.h"
#include "VyrClient/Client/Main/base/items/VyrContainerPos.h"
#include "VyrClient/Client/Main/base/text/VyrLogicText.h"
#include "VyrClient/Client/Main/protocol/core/VyrPacketRead.h"
#include "VyrClient/Client/Main/protocol/core/VyrResultAlarm.h"
#include "VyrClient/Client/Main/protocol/core/VyrWireText.h"
#include "VyrClient/Lib/QelSimulation/core/QelPacketLockManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelResultCode.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemRecords.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Item.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Skill.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSkillEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSkillRecords.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLTableRecord.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelQuestInventory.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogicNames.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelSobItem.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelSobQuestItem.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobQuestItemAttr.h"
#include "VyrClient/Lib/QelSimulation/triggers/QelSLLogicTutorial.h"
#include "VyrShared/VyrWire/packets/VyrItemPackets.h"
#include "VyrShared/VyrWire/records/VyrSkillRecords.h"
#include "VyrShared/VyrWire/packets/VyrSkillPackets.h"
#include "core/RwsDebugStream.h"
#include "shared/tables/ItemTable.h"
#include "shared/tables/TextAllTable.h"
#include "shared/tables/TextTable.h"
#include "shared/tables/UseItemTable.h"
#include "VyrShared/VyrWire/VyrGameOpcodes.h"
#include "VyrShared/VyrWire/VyrOpcode.h"
#include "VyrClient/Client/Main/base/events/VyrDialogEventDef.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <vector>

namespace vyritempackethandler_detail {

// Stands for "no object": AvatarHandle returns it when there is no avatar, system messages tied to
// no object carry it, and the dialog events take it as filler.
constexpr std::uint32_t kNoSerial = 0xFFFFFFFF;
constexpr std::uint8_t kGambleItem = 40, kCapsuleLockItem = 34;
// Compared with an upgrade reply's wResultMessageCode, not with its wResultCode.
constexpr std::uint16_t kUpgradeDestroyed = 3;
// The value of a use-item record's wAction_Animation_Index that means the item has no animation;
// PacketHandler_GSItemAction then shows an effect instead.
constexpr std::uint16_t kNoAnimation = 0xFFFF;

// The records the simulation takes as its own structs.
static_assert(SSkillResultRecord::kBytes == vyr_items::kSkillResultBytes);
// An action's results go to the simulation as a bare array with a count, so both sides must agree
// on the largest number of records.
static_assert(vyr_items::kMaxActionResults == QEL_MAX_SKILL_RESULT);
// SobEquipItemDurDown gets a pointer without a count, so the number of equipment slots has to be
// the same on both sides.
static_assert(vyr_items::kEquipSlots == QEL_EQUIP_SLOT_COUNT);

using ItemEvent = void (*)(std::uint32_t, std::uint32_t, std::uint32_t, sITEM_OPTION_SET*, std::uint8_t, std::uint8_t,
                           std::uint8_t, std::uint8_t, std::uint8_t, std::uint8_t, std::uint8_t, std::int32_t,
                           std::uint8_t, std::uint8_t, const wchar_t*, std::uint8_t, std::int64_t, std::int64_t);

// An item record raised as an add or update, with the maker's name as text.
void RaiseItem(ItemEvent raise, std::uint32_t owner, std::uint32_t handle, const SItemData& item, std::uint8_t place)
{
    // The maker's name and the option set are locals handed over by pointer. They end with this
    // function, so a receiver that needs them later must hold its own copy.
    const std::wstring maker = Vyr_FromWireText(item.awchMaker.Bytes());
    sITEM_OPTION_SET options = QelOptionSet(item.abyOptionSet.bytes);
    // The place is the caller's argument, not item.byPlace, which lets a replacement land in the
    // old item's container. The position is still the record's own.
    raise(owner, handle, item.itemTblidx, &options, place, item.byPosition, item.byStackcount, item.byRank,
          item.byGrade, item.byCurrentDurability, item.byCurrentDurability, item.bNeedToIdentify,
          item.byBattleAttribute, item.byRestrictState, maker.c_str(), item.byDurationType, item.nUseStartTime,
          item.nUseEndTime);
}

// Profiles handed on as their records' bytes, which the viewer reads through the record.
std::vector<std::uint8_t> ProfileBytes(std::span<const SItemProfile> profiles)
{
    // Each record is written straight after the one before, so the result is a flat run of records
    // in the order of the span. An empty span gives an empty vector.
    CQelBodyWriter bytes;
    for (const SItemProfile& profile : profiles)
        profile.Write(bytes);
    // The bytes are copied out because the writer is local to this function.
    return {bytes.Bytes().begin(), bytes.Bytes().end()};
}

// The avatar is looked up anew on each call. Callers don't test for kNoSerial, so without an
// avatar their messages go out under that value.
std::uint32_t AvatarHandle()
{
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    return avatar ? avatar->GetSerialID() : kNoSerial;
}

// A result without a name (success among them) has no text to show: no message is raised for it.
void SystemMessage(std::uint32_t handle, std::uint16_t result, const char* fallback = "")
{
    const std::string key = Logic_GetResultCodeString(result, fallback);
    if (!key.empty())
        CQelSLEventGenerator::SysMsg(handle, key.c_str(), 1);
}

// A failed reply's result among the result texts, or the reply's name.
void ResultAlarm(std::uint16_t result, eVyrOpcode reply)
{
    // Unlike SystemMessage this has no test for an empty text, so it is meant for results already
    // known to be failures, as at each of its callers. The temporary string lives until the call
    // has returned, which keeps c_str() valid.
    CQelSLEventGenerator::SysMsg(kNoSerial, Logic_GetResultCodeString(result, Vyr_OpcodeName(reply)).c_str(), 1);
}

// Raises a notice whose arguments fill the text found under the key, so their order and types must
// fit that text. Callers widen byte counts to int first, because std::uint8_t is normally a
// character type and could be formatted as a letter.
template <class... A>
void Notice(const char* key, const A&... args)
{
    CQelSLEventGenerator::FormatSysMsg(kNoSerial, key, 0, args...);
}

// Both ends are included, and the test relies on the container types from BANK1 to BANK4 having
// consecutive values.
bool IsWarehouse(std::uint8_t place)
{
    return place >= CONTAINER_TYPE_BANK1 && place <= CONTAINER_TYPE_BANK4;
}

// The warehouse has a delete message of its own, so the place picks the message. Adds and updates,
// by contrast, go through RaiseItem with one message for all places.
void DeleteItem(std::uint32_t handle, std::uint8_t place, std::uint8_t pos)
{
    if (IsWarehouse(place))
        CQelSLEventGenerator::SobWarehouseItemDelete(AvatarHandle(), handle, place, pos);
    else
        CQelSLEventGenerator::SobItemDelete(AvatarHandle(), handle, place, pos);
}

// The effect of an item landing in a bag and the notice of what came.
void NewItemNotice(std::uint32_t handle, std::uint8_t place, std::uint8_t pos, std::uint8_t stack, bool unidentified,
                   std::uint32_t tblidx)
{
    // The effect wants a bag index counted from zero: BAG1 gives 0 and BAG3 gives 2. Items landing
    // outside the five bags get no effect, but the notice below still comes.
    if (place >= CONTAINER_TYPE_BAG1 && place <= CONTAINER_TYPE_BAG5)
        CVyrEventGenerator::ItemCreatedEffect(handle, static_cast<std::uint8_t>(place - CONTAINER_TYPE_BAG1), pos);
    // An unidentified item is announced without its name or count, so the notice doesn't give away
    // what it is.
    if (unidentified)
        Notice("DST_NOTIFY_GET_UNIDENTIFIED_ITEM");
    else
        Notice("DST_NOTIFY_GET_ITEM", static_cast<int>(stack), Logic_GetItemName(tblidx));
}

// Null means either that no object has this handle or that the object isn't an item; callers can't
// tell the two apart.
CQelSobItem* FindItem(std::uint32_t handle)
{
    return dynamic_cast<CQelSobItem*>(CQelSobManager::Find(handle));
}

// Any missing link gives null: no avatar, no quest inventory, an empty slot or an attribute of
// another type. The pointer leads to the live attribute, so read it before raising a message that
// changes the slot.
const CQelSobQuestItemAttr* QuestItemAt(std::uint8_t pos)
{
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    CQelQuestInventory* quests = avatar ? avatar->GetQuestInventory() : nullptr;
    CQelSobQuestItem* item = quests ? quests->GetQuestItemFromIdx(pos) : nullptr;
    return item ? dynamic_cast<CQelSobQuestItemAttr*>(item->GetSobAttr()) : nullptr;
}

// Move and stack-move replies share their success: the drag ends, the item's
// put-down sound plays, the inventory moves it and the information window goes.
template <class RaiseMove>
void MoveSucceeded(const SItemMove& move, bool equipReport, RaiseMove raiseMove)
{
    // The drag ends before the item is looked up, so it ends even when the source object can't be
    // found.
    CVyrItemMoveLink::IconMoveEnd();
    if (FindItem(move.hSrcItem)) {
        sITEM_TBLDAT* record = Logic_GetItemDataFromSob(move.hSrcItem);
        // Only a plain move passes equipReport as true; a stack move never reports an equip. The
        // record is needed because the report carries its table index.
        if (equipReport && move.byDestPlace == CONTAINER_TYPE_EQUIP && record)
            CQelSLEventGenerator::TSItemEquip(record->tblidx);
        Logic_PlayItemPutDownSound(record, move.byDestPlace);
    } else {
        RWS_WARNING(false, "Not exist sob item of handle : " << move.hSrcItem);
    }
    // The move is raised whether or not the source object was found; a missing object costs only
    // the equip report and the sound. The information window is hidden last, after the inventory
    // has been told.
    raiseMove(move);
    CVyrItemMoveLink::HideInfoWindow();
}

} // namespace vyritempackethandler_detail

namespace ip = vyritempackethandler_detail;

void PacketHandler_GSItemCreate(const sGU_ITEM_CREATE& p)
{
    const SItemData& item = p.sItemData;
    // The add goes out before the notice, because the effect in NewItemNotice refers to the new
    // item by its handle and slot. Items not flagged as new are added silently.
    ip::RaiseItem(&CQelSLEventGenerator::SobItemAdd, ip::AvatarHandle(), p.hItem, item, item.byPlace);
    if (p.bIsNew == 1)
        ip::NewItemNotice(p.hItem, item.byPlace, item.byPosition, item.byStackcount, item.bNeedToIdentify != 0,
                          item.itemTblidx);
}

// A gamble item turns into its prize: the old one goes, the new one takes its
// place and the gamble window plays the opening.
void PacketHandler_GSItemReplace(const sGU_ITEM_REPLACE& p)
{
    // The old item's record is reached through its object, so it has to be read before DeleteItem
    // is called below.
    const sITEM_TBLDAT* old = Logic_GetItemDataFromSob(p.hOldItem);
    const bool gamble = old && old->byItem_Type == ip::kGambleItem;
    std::string effect;
    if (gamble) {
        // The length is bounded by 32, so a name that fills its field without a terminator isn't
        // read past the end.
        std::string icon(old->szIcon_Name, strnlen(old->szIcon_Name, 32));
        const std::size_t png = icon.find(".png");
        // The name is checked before any message is raised, so a name without ".png" changes
        // nothing in the inventory.
        if (png == std::string::npos) {
            RWS_WARNING(false, "PacketHandler_GSItemReplace - invalid icon extension name " << icon);
            return;
        }
        icon.replace(png, 4, ".swf");
        // For example "box.png" becomes "box.swf" and then "QVT_Boom_box.swf". The prefix takes 9
        // of the 32 characters, which leaves 23 for the icon name with its extension; anything
        // longer is cut at the end.
        effect = ("QVT_Boom_" + icon).substr(0, 32);
    }
    // The old item goes first, since the new one is added to the container it occupied.
    ip::DeleteItem(p.hOldItem, p.byOldPlace, p.byOldPos);
    const SItemData& item = p.sItemData;
    ip::RaiseItem(&CQelSLEventGenerator::SobItemAdd, ip::AvatarHandle(), p.hNewItem, item, p.byOldPlace);
    if (gamble) {
        // The window takes the bag as the place less one, so place 3 is passed as 2. It is told
        // after the add, so the new handle has already been announced.
        CVyrEventGenerator::GambleUseEffect(static_cast<std::uint8_t>(p.byOldPlace - 1), p.byOldPos, p.hNewItem,
                                            effect.c_str());
        // A prize gets no item notice here, even when it is flagged as new; the gamble event is
        // all that is raised for it.
        return;
    }
    if (p.bIsNew == 1)
        ip::NewItemNotice(p.hNewItem, p.byOldPlace, p.byOldPos, item.byStackcount, item.bNeedToIdentify != 0,
                          item.itemTblidx);
}

// The reply carries the whole item record, so every field RaiseItem passes is sent again, not just
// the changed ones. No notice or effect follows.
void PacketHandler_GSItemUpdate(const sGU_ITEM_UPDATE& p)
{
    ip::RaiseItem(&CQelSLEventGenerator::SobItemUpdate, ip::AvatarHandle(), p.hItem, p.sItemData, p.sItemData.byPlace);
}

void PacketHandler_GSItemDelete(const sGU_ITEM_DELETE& p)
{
    ip::DeleteItem(p.hItem, p.byPlace, p.byPos);
}

// Success needs nothing here, because the removal is raised by PacketHandler_GSItemDelete. This
// reply matters only when the server refuses.
void PacketHandler_GSItemDeleteRes(const sGU_ITEM_DELETE_RES& p)
{
    if (p.wResultCode == kVyrResultOk)
        return;
    // The item stays after a refusal, so its icon in that slot has to be usable again.
    Logic_EnableIcon(true, p.byPlace, p.byPos);
    ip::SystemMessage(ip::kNoSerial, p.wResultCode);
}

void PacketHandler_GSItemMoveRes(const sGU_ITEM_MOVE_RES& p)
{
    if (p.wResultCode != kVyrResultOk) {
        ip::SystemMessage(ip::kNoSerial, p.wResultCode);
        return;
    }
    // Passing true asks for the equip report, which MoveSucceeded gives only if the destination is
    // the equipment container.
    ip::MoveSucceeded(p.sMove, true, [](const SItemMove& move) {
        CQelSLEventGenerator::SobAvatarItemMove(ip::AvatarHandle(), move.hSrcItem, move.bySrcPlace, move.bySrcPos,
                                                move.hDestItem, move.byDestPlace, move.byDestPos);
    });
}

void PacketHandler_GSItemStackMoveRes(const sGU_ITEM_MOVE_STACK_RES& p)
{
    if (p.wResultCode != kVyrResultOk) {
        ip::SystemMessage(ip::kNoSerial, p.wResultCode);
        return;
    }
    // The stack counts aren't part of SItemMove, so the lambda takes them from the reply by
    // reference. That holds because MoveSucceeded calls it before returning and doesn't keep it.
    ip::MoveSucceeded(p.sMove, false, [&](const SItemMove& move) {
        CQelSLEventGenerator::SobAvatarItemStackMove(ip::AvatarHandle(), move.hSrcItem, move.bySrcPlace, move.bySrcPos,
                                                     p.bySrcStackCount, move.hDestItem, move.byDestPlace,
                                                     move.byDestPos, p.byDestStackCount);
    });
}

void PacketHandler_GSItemStackUpdate(const sGU_ITEM_STACK_UPDATE& p)
{
    CQelSobItem* item = ip::FindItem(p.hItem);
    if (!item) {
        RWS_WARNING(false, "PacketHanler_GSItemUseRes : Item must be present");
        return;
    }
    // The count is set directly on the item object, for new and old items alike; the flag below
    // decides only about the effect.
    Logic_SetItemStack(item, p.byStack);
    const std::uint32_t bag = item->GetParentItemSlotIdx();
    // The effect is for items inside one of the first five containers, indices 0 to 4. An item
    // without a parent item has no bag to show it in.
    if (p.bIsNew == 1 && item->GetParentItem() && bag < 5)
        CVyrEventGenerator::ItemCreatedEffect(p.hItem, static_cast<std::uint8_t>(bag),
                                              static_cast<std::uint8_t>(item->GetItemSlotIdx()));
}

void PacketHandler_GSItemDurDown(const sGU_ITEM_DUR_DOWN& p)
{
    // The reply is const, so the array is copied to give the event writable bytes. The copy lasts
    // until the call returns.
    auto durability = p.abyDur.items;
    CQelSLEventGenerator::SobEquipItemDurDown(durability.data());
}

void PacketHandler_GSItemDurUpdate(const sGU_ITEM_DUR_UPDATE& p)
{
    CQelSLEventGenerator::SobEquipItemDurUpdate(p.hItem, p.byDur);
}

void PacketHandler_GSItemRepair(const sGU_ITEM_REPAIR_RES& p)
{
    if (p.wResultCode != kVyrResultOk) {
        ip::ResultAlarm(p.wResultCode, GU_ITEM_REPAIR_RES);
        return;
    }
    Logic_PlayGUISound("System\\SYSTEM_ITEM_REPAIR.wav");
    // The name comes from the item's record, found through its handle. If that fails only the
    // notice is lost: the sound has played and the dialogs still hear that the repair is done.
    if (const sITEM_TBLDAT* record = Logic_GetItemDataFromSob(p.hItem))
        ip::Notice("DST_REPAIR_ITEM", Logic_FormatKold(p.dwSpendedKolda), Logic_GetItemName(record->tblidx));
    else
        RWS_WARNING(false, "Not exist item table of item handle : " << p.hItem);
    CVyrEventGenerator::DialogEvent(DIALOG_EVENT_REPAIR_DONE, 255, 100, 0, 0, ip::kNoSerial, ip::kNoSerial);
}

void PacketHandler_GSItemRepairAll(const sGU_ITEM_EQUIP_REPAIR_RES& p)
{
    if (p.wResultCode != kVyrResultOk) {
        ip::ResultAlarm(p.wResultCode, GU_ITEM_EQUIP_REPAIR_RES);
        return;
    }
    ip::Notice("DST_REPAIR_ALL_ITEM", Logic_FormatKold(p.dwSpendedKolda));
    CVyrEventGenerator::DialogEvent(DIALOG_EVENT_REPAIR_ALL_DONE, 255, 100, 0, 0, ip::kNoSerial, ip::kNoSerial);
}

void PacketHandler_GSItemUseRes(const sGU_ITEM_USE_RES& p)
{
    if (p.wResultCode != kVyrResultOk) {
        // The reply's own name serves as the fallback text here, and the failure event is raised
        // even when there is no text to show.
        ip::SystemMessage(ip::AvatarHandle(), p.wResultCode, Vyr_OpcodeName(GU_ITEM_USE_RES));
        CQelSLEventGenerator::SobItemUseResFailed(ip::AvatarHandle());
        return;
    }
    // The record is found by the table index in the reply, not through the item's object, so it
    // doesn't matter whether the used item still exists.
    const auto* record = SLFindTableRecord<sITEM_TBLDAT>(CTableContainer::TABLE_ITEM, p.tblidxItem);
    if (record && record->byItem_Type == ip::kCapsuleLockItem)
        CVyrEventGenerator::CapsuleLockItem(1, 2, p.byPos, Logic_ConvertContainerTypeToBagIdx(p.byPlace));
    Logic_PlayGUISound("System\\SYSTEM_ITEM_SPEND.wav");
}

// The result is shown whatever it says: a cancel is always news to the user.
void PacketHandler_GSItemCancel(const sGU_ITEM_CASTING_CANCELED& p)
{
    // Other characters' cancels arrive here too. Only the avatar's own gives a message, while the
    // cancel event below is raised for any user.
    if (p.hUser == ip::AvatarHandle())
        ip::SystemMessage(p.hUser, p.wResultCode);
    CQelSLEventGenerator::SobItemCancel(p.hUser);
}

// An item's casting is delayed as a skill's is, read through the skill's layout.
void PacketHandler_GSCharSkillCastingDelayed(const sGU_SKILL_CASTING_DELAYED_NFY& p);

// Both packets are read through one struct and end in one handler, so a change to either affects
// items and skills together.
void PacketHandler_GSItemCastingDelayed(void* data, int length)
{
    Vyr_HandlePacket<sGU_SKILL_CASTING_DELAYED_NFY, &PacketHandler_GSCharSkillCastingDelayed>(data, length);
}

// The results beyond the bytes that came, or beyond 32, are dropped.
void PacketHandler_GSItemAction(void* data, int length)
{
    // The packet is parsed by hand because the raw bytes are needed again at the end, for
    // TSItemUse. A packet that can't be read is dropped whole.
    sGU_CHAR_ACTION_ITEM action;
    if (!Vyr_ReadPacket(action, data, length))
        return;
    const std::uint32_t user = action.hUser;
    if (action.wResultCode != kVyrResultOk) {
        ip::SystemMessage(user, action.wResultCode);
        return;
    }
    // The lookup takes two steps: the item's record names a use-item record, and that one holds
    // the effect and the animation. A miss at either step leaves use null.
    const auto* record = SLFindTableRecord<sITEM_TBLDAT>(CTableContainer::TABLE_ITEM, action.itemTblidx);
    const auto* use =
        record ? SLFindTableRecord<sUSE_ITEM_TBLDAT>(CTableContainer::TABLE_USE_ITEM, record->dwUse_Item_Tblidx)
               : nullptr;
    // A missing record doesn't stop the action: the event still carries the results, with
    // 0xFFFFFFFF as the index, and only the visuals below are skipped.
    if (!use)
        RWS_WARNING(false, "PacketHandler_GSItemAction => use item table data not found");
    const auto count = static_cast<std::uint8_t>(action.aSkillResult.size());
    CQelSLEventGenerator::SobItemUseAction(user, use ? use->tblidx : 0xFFFFFFFF, count,
                                           action.aSkillResult.items.data());
    CQelSob* sob = CQelSobManager::Find(user);
    CQelSobProxy* proxy = sob ? sob->GetSobProxy() : nullptr;
    // The visuals need the object, its proxy and the use-item record; without any one of them the
    // user just isn't animated.
    if (sob && use && proxy) {
        if (use->wAction_Animation_Index == ip::kNoAnimation) {
            if (use->szAction_Effect[0]) {
                RwV3d at = sob->GetPosition();
                // The effect position is a percentage of the character's height: with a height of
                // 2.0 and a position of 50 the effect appears 1.0 above the object's origin.
                at.y += proxy->GetPLEntityHeight() * use->byAction_Effect_Position / 100.0f;
                proxy->CreatePLEffect(use->szAction_Effect, &at, 0);
            }
            RWS_WARNING(false, "PacketHandler_GSItemAction => item " << use->tblidx << " has no action animation");
        } else if (count > 0) {
            // Only the first result decides where the user turns, however many targets the action
            // has.
            const sSKILL_RESULT first = QelSkillResult(action.aSkillResult[0].bytes);
            if (CQelSob* target = CQelSobManager::Find(first.hTarget)) {
                const RwV3d from = sob->GetPosition(), to = target->GetPosition();
                RwV3d dir{to.x - from.x, to.y - from.y, to.z - from.z};
                // A user who is their own target, or stands exactly on it, gives a length of zero;
                // the test avoids dividing by it and leaves the direction alone. Otherwise the
                // vector is scaled to length one: (3, 0, 4) has length 5 and becomes (0.6, 0,
                // 0.8).
                if (const float len = std::sqrt(dir.x * dir.x + dir.y * dir.y + dir.z * dir.z); len > 0.0f) {
                    dir = {dir.x / len, dir.y / len, dir.z / len};
                    sob->SetDirection(&dir);
                }
            }
            // The animation starts even if the target wasn't found, since only the turn depends on
            // it. It is set after the turn, so the user already faces the target.
            proxy->SetBaseAnimation(use->wAction_Animation_Index, 0, 0.0f);
        }
    }
    // This takes the packet's raw bytes, not the parsed action, together with the count of results
    // that were actually read.
    if (sob)
        CQelSLEventGenerator::TSItemUse(data, count);
}

void PacketHandler_GSItemUpgradeRes(const sGU_ITEM_UPGRADE_RES& p)
{
    // The upgrade window hears of every reply, so this comes before the result is tested; a
    // failure must reach it too.
    CVyrEventGenerator::ItemUpgradeResult(p.wResultCode, p.byItemGrade, p.wResultMessageCode, p.byStoneCount,
                                          p.byCoreCount);
    if (p.wResultCode != kVyrResultOk) {
        ip::ResultAlarm(p.wResultCode, GU_ITEM_UPGRADE_RES);
        return;
    }
    // A reply can be kVyrResultOk and still report that the item was destroyed: the message code
    // tells that, and the last argument passes it on as a flag.
    CQelSLEventGenerator::SobItemUpgrade(p.byItemGrade, p.byItemPlace, p.byItemPos, p.byStonePlace, p.byStonePos,
                                         p.byStoneCount, p.byCorePlace, p.byCorePos, p.byCoreCount,
                                         p.wResultMessageCode == ip::kUpgradeDestroyed);
    CQelSLEventGenerator::TSItemUpgrade();
}

void Packethandler_GSItemUpgradeAllNfy(const sGU_ITEM_UPGRADE_ALL_NFY& p)
{
    // The grades are copied out of the const reply for the event, and the count is the number of
    // entries that were read.
    auto grades = p.abyGrade.items;
    CQelSLEventGenerator::SobEquipItemUpgradeAll(static_cast<std::uint8_t>(p.abyGrade.size()), grades.data());
}

void PacketHandler_GSItemChangeOptionRes(const sGU_ITEM_CHANGE_OPTION_RES& p)
{
    if (p.wResultCode != kVyrResultOk) {
        // Null options tell the window that the change failed; the kit's remaining stack is passed
        // in both cases.
        CVyrEventGenerator::ItemChangeOptionResult(nullptr, p.byKitRemainStack);
        ip::ResultAlarm(p.wResultCode, GU_ITEM_CHANGE_OPTION_RES);
        return;
    }
    // The window and the simulation get the same local option set, one after the other, so neither
    // may hold on to the pointer after its call.
    sITEM_OPTION_SET options = QelOptionSet(p.sItemOptionSet.bytes);
    CVyrEventGenerator::ItemChangeOptionResult(&options, p.byKitRemainStack);
    CQelSLEventGenerator::SobItemChangeOptionSet(&options, p.byItemPlace, p.byItemPos, p.byKitPlace, p.byKitPos,
                                                 p.byKitRemainStack);
}

void Packethandler_GSItemChangeBattleAttributeRes(const sGU_ITEM_CHANGE_BATTLE_ATTRIBUTE_RES& p)
{
    if (p.wResultCode != kVyrResultOk) {
        // The window is told of a failure as well, with the result code and zero in place of an
        // attribute.
        CVyrEventGenerator::ItemChangeBattleAttributeResult(p.wResultCode, 0);
        ip::ResultAlarm(p.wResultCode, GU_ITEM_CHANGE_BATTLE_ATTRIBUTE_RES);
        return;
    }
    CVyrEventGenerator::ItemChangeBattleAttributeResult(p.wResultCode, p.byBattleAttribute);
    CQelSLEventGenerator::SobItemChangeBattleAttribute(p.byBattleAttribute, p.byItemPlace, p.byItemPos);
}

void PacketHandler_GSItemSealRes(const sGU_ITEM_SEAL_RES& p)
{
    if (p.wResultCode != kVyrResultOk) {
        ip::ResultAlarm(p.wResultCode, GU_ITEM_SEAL_RES);
        return;
    }
    // The seal's place is checked before its handle is looked up, so only bag positions reach the
    // lookup. A missing seal item costs just its stack update.
    if (p.bySealPlace < CONTAINER_TYPE_BAG1 || p.bySealPlace > CONTAINER_TYPE_BAG5)
        RWS_WARNING(false, "PacketHandler_GSItemSealRes Bag is must present");
    else if (CQelSobItem* seal = ip::FindItem(Logic_GetItemHandleFromContainerPos(p.bySealPlace, p.bySealPos)))
        Logic_SetItemStack(seal, p.bySealStack);
    else
        RWS_WARNING(false, "PacketHandler_GSItemSealRes Item must present");
    // Raised after a success even if the seal wasn't found, because the target item's new state
    // doesn't depend on the seal's object.
    CQelSLEventGenerator::SobItemRestrictUpdate(p.byItemPlace, p.byItemPos, p.byRestrictState);
}

void PacketHandler_GSItemSealExtractRes(const sGU_ITEM_SEAL_EXTRACT_RES& p)
{
    if (p.wResultCode != kVyrResultOk) {
        ip::ResultAlarm(p.wResultCode, GU_ITEM_SEAL_EXTRACT_RES);
        return;
    }
    // Extracting uses the same message as sealing; the restrict state in the reply tells the two
    // apart. No seal stack is changed here.
    CQelSLEventGenerator::SobItemRestrictUpdate(p.byItemPlace, p.byItemPos, p.byRestrictState);
}

void PacketHandler_GSItemIdentificationRes(const sGU_ITEM_IDENTIFY_RES& p)
{
    if (p.wResultCode != kVyrResultOk) {
        ip::ResultAlarm(p.wResultCode, GU_ITEM_IDENTIFY_RES);
        return;
    }
    // Identifying sends the item's full record as an update. It goes out first, so the effect and
    // the tutorial report follow the identified item's data.
    ip::RaiseItem(&CQelSLEventGenerator::SobItemUpdate, ip::AvatarHandle(), p.hItem, p.sItemData, p.sItemData.byPlace);
    CVyrEventGenerator::ItemIdentifyEffect(1, p.hItem, 255, 255);
    CQelSLEventGenerator::TSItemIdentity();
}

// The profiles beyond the bytes that came are dropped.
void PacketHandler_GSGaugelEquipCheckRes(const sGU_GAUGEL_EQUIP_CHECK_RES& p)
{
    if (p.wResultCode != kVyrResultOk) {
        ip::ResultAlarm(p.wResultCode, GU_GAUGEL_EQUIP_CHECK_RES);
        return;
    }
    // The event gets the number of profiles, not of bytes, and a pointer into this local vector,
    // which is valid only during the call.
    std::vector<std::uint8_t> profiles = ip::ProfileBytes(p.aItemProfile.View());
    CQelSLEventGenerator::GaugelEventPtr(6, p.hTarget, static_cast<int>(p.aItemProfile.size()), profiles.data());
}

void PacketHandler_GSItemLuckyDrop(const sGU_ITEM_LUCKY_DROP& p)
{
    CQelSob* sob = CQelSobManager::Find(p.hObject);
    CQelSobProxy* proxy = sob ? sob->GetSobProxy() : nullptr;
    // The proxy is null whenever the object is, so this one test covers both. Without it the sound
    // is left out along with the effect.
    if (!proxy)
        return;
    const RwV3d at = sob->GetPosition();
    proxy->CreatePLEffect("GME_Lucky_Drop_Effect", &at, 0);
    Logic_PlayGUISound("System\\SYSTEM_DROP_LUCKY.wav");
}

void PacketHandler_GSWorldItemPickRes(const sGU_ITEM_PICK_RES& p)
{
    if (p.wResultCode != kVyrResultOk) {
        ip::SystemMessage(ip::kNoSerial, p.wResultCode);
        return;
    }
    // With the lowest flag bit set a successful pick stays silent: no sound, no item report and no
    // tutorial condition.
    if (p.byFlags & 1)
        return;
    Logic_PlayGUISound("System\\SYSTEM_ITEM_GET.wav");
    CQelSLEventGenerator::TSItemGet(p.hItem);
    Logic_SendTutorialCondition(14, static_cast<int>(ip::kNoSerial));
}

void PacketHandler_GSWorldKoldaPickRes(const sGU_KOLDA_PICK_RES& p)
{
    if (p.wResultCode != kVyrResultOk) {
        ip::SystemMessage(ip::kNoSerial, p.wResultCode);
        return;
    }
    const bool party = p.bIsShare == 1;
    const std::wstring received = Logic_FormatKold(p.dwKolda);
    const std::wstring before = Logic_FormatKold(p.dwOriginalKolda);
    const std::wstring bonus = Logic_FormatKold(p.dwBonusKolda);
    const std::wstring whole = Logic_FormatKold(p.dwWholeKolda);
    // Party and bonus give four texts, each with its own arguments in its own order. Say whole is
    // 300, original 100, bonus 20 and received 120: a party with a bonus shows 300, 100, 20; a
    // party without one 300, 120; a single pick with a bonus 100, 20; a plain one 120.
    if (party && p.dwBonusKolda)
        ip::Notice("DST_PARTY_GET_KOLDA_AND_BONUS", whole, before, bonus);
    else if (party)
        ip::Notice("DST_PARTY_GET_KOLDA", whole, received);
    else if (p.dwBonusKolda)
        ip::Notice("DST_NOTIFY_GET_KOLDA_AND_BONUS", before, bonus);
    else
        ip::Notice("DST_NOTIFY_GET_KOLDA", received);
}

void PacketHandler_GSQuestItemCreate(const sGU_QUEST_ITEM_CREATE_NFY& p)
{
    // The slot is filled before the notice, which shows the reply's current count.
    CQelSLEventGenerator::SobQuestItemAdd(ip::AvatarHandle(), p.qItemTblidx, p.byPos, p.byCurCount);
    ip::Notice("DST_NOTIFY_GET_QUEST_ITEM", Logic_GetQuestItemName(p.qItemTblidx), static_cast<int>(p.byCurCount));
    Logic_PlayGUISound("System\\SYSTEM_Quest_item_Get.wav");
}

void PacketHandler_GSQuestItemUpdateNfy(const sGU_QUEST_ITEM_UPDATE_NFY& p)
{
    // The reply has a position but no table index, so the name must come from the item already
    // held. It has to be read before the update below is raised, while the old count is still
    // there.
    const CQelSobQuestItemAttr* kept = ip::QuestItemAt(p.byPos);
    const std::uint8_t keptCount = kept ? kept->m_byCount : 0;
    // Only a rise is announced: from 2 to 5 the notice gets 5 and 2, from 5 to 3 there is none. An
    // empty slot counts as 0. The update is raised in every case.
    if (p.byCurCount > keptCount)
        ip::Notice("DST_NOTIFY_GET_QUEST_ITEM", Logic_GetQuestItemName(kept ? kept->m_uiTblidx : 0xFFFFFFFF),
                   static_cast<int>(p.byCurCount), static_cast<int>(keptCount));
    CQelSLEventGenerator::SobQuestItemUpdate(ip::AvatarHandle(), p.byPos, p.byCurCount);
}

void PacketHandler_GSQuestItemMoveRes(const sGU_QUEST_ITEM_MOVE_RES& p)
{
    if (p.wResultCode != kVyrResultOk) {
        ip::SystemMessage(ip::AvatarHandle(), p.wResultCode);
        return;
    }
    // Quest items don't go through MoveSucceeded: the drag ends and the window hides in the same
    // order, but no sound is played and no equip is reported.
    CVyrItemMoveLink::IconMoveEnd();
    CQelSLEventGenerator::SobAvatarQuestItemMove(ip::AvatarHandle(), p.bySrcPos, p.srcTblidx, p.byDestPos,
                                                 p.destTblidx);
    CVyrItemMoveLink::HideInfoWindow();
}

void PacketHandler_GSQuestItemDeleteRes(const sGU_QUEST_ITEM_DELETE_RES& p)
{
    // The removal comes through PacketHandler_GSQuestItemDeleteNfy, so success asks for nothing
    // here.
    if (p.wResultCode == kVyrResultOk)
        return;
    // The item stays after a refusal, so its icon is enabled again before the reason is shown.
    CVyrEventGenerator::EnableItemIcon(1, 11, p.byDeletePos, static_cast<int>(ip::kNoSerial));
    ip::SystemMessage(ip::AvatarHandle(), p.wResultCode);
}

void PacketHandler_GSQuestItemDeleteNfy(const sGU_QUEST_ITEM_DELETE_NFY& p)
{
    CQelSLEventGenerator::SobQuestItemDelete(ip::AvatarHandle(), p.byDeletePos);
}

// A load names as many places as came whole in the reply, whatever its count says.
void Packethandler_QuickTeleportLoadRes(const sGU_QUICK_TELEPORT_LOAD_RES& p)
{
    if (p.wResultCode != kVyrResultOk) {
        ip::ResultAlarm(p.wResultCode, GU_QUICK_TELEPORT_LOAD_RES);
        return;
    }
    // A copy gives the event writable records, valid until it returns. The count is taken from the
    // same array, so the two always agree.
    auto places = p.asData.items;
    CVyrEventGenerator::EventQuickTeleportLoad(static_cast<std::uint8_t>(p.asData.size()), places.data());
}

void Packethandler_QuickTeleportUpdateRes(const sGU_QUICK_TELEPORT_UPDATE_RES& p)
{
    if (p.wResultCode != kVyrResultOk) {
        ip::ResultAlarm(p.wResultCode, GU_QUICK_TELEPORT_UPDATE_RES);
        return;
    }
    // Copied for the same reason as the loaded list: the reply is const and the event is handed a
    // pointer.
    auto place = p.asData;
    CVyrEventGenerator::EventQuickTeleportUpdate(&place);
}

void Packethandler_QuickTeleportDelRes(const sGU_QUICK_TELEPORT_DEL_RES& p)
{
    if (p.wResultCode != kVyrResultOk) {
        ip::ResultAlarm(p.wResultCode, GU_QUICK_TELEPORT_DEL_RES);
        return;
    }
    // The slot is dropped from the list only once the server has confirmed it; a refusal shows the
    // result and leaves the list as it was.
    CVyrEventGenerator::EventQuickTeleportDelete(p.bySlotNum);
}

void Packethandler_QuickTeleportUseRes(const sGU_QUICK_TELEPORT_USE_RES& p)
{
    if (p.wResultCode != kVyrResultOk) {
        ip::ResultAlarm(p.wResultCode, GU_QUICK_TELEPORT_USE_RES);
        return;
    }
    CVyrEventGenerator::EventQuickTeleportMove(p.bySlotNum);
}
