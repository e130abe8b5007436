// Item procedures.
#include "VyrClient/Client/Main/logic/VyrItemProc.h"

#include "VyrClient/Client/Main/logic/CVyrAlarmLink.h"
#include "VyrClient/Client/Main/logic/VyrItemMove.h"
#include "VyrClient/Client/Main/logic/VyrItemMoveSend.h"
#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/events/VyrMsgBoxRecords.h"
#include "VyrClient/Client/Main/base/items/CVyrItemMoveLink.h"
#include "VyrClient/Client/Main/base/items/VyrContainerPos.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Client/Main/protocol/core/VyrResultAlarm.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogicNames.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelSobQuestItem.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobWorldItem.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobWorldItemAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobQuestItemAttr.h"
#include "VyrClient/Lib/QelSimulation/triggers/QelSLLogicTutorial.h"
#include "shared/rules/VyrItemRules.h"
#include "shared/tables/ItemTable.h"

#include <cstring>
#include <vector>

namespace vyritemproc_detail {

// The restrict state of an item that holds a bead. Logic_ItemBeadProc refuses such an item, and
// Logic_ItemBeadDestroyProc requires it.
constexpr std::uint8_t kBeadInserted = 120;
// The item kinds that take a bead.
constexpr std::uint8_t kFirstSocketed = 65, kLastSocketed = 69;

// The item in a bag's slot, with the assertions of a missing bag or child.
CQelSobItem* ChildAt(const char* proc, std::uint8_t bagIdx, std::uint8_t slot)
{
    // The bag index is checked against kBagSlots before the inventory is asked; an index out of
    // range or a missing avatar ends as a missing bag.
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    CQelSobItem* bag = avatar && bagIdx < CQelInventory::kBagSlots
                           ? vyr_itemmove::Item(avatar->GetInventory()->GetBagItem(bagIdx))
                           : nullptr;
    if (!bag) {
        RWS_ASSERT(false, proc << ", Not exist bag of handle : " << static_cast<int>(bagIdx));
        return nullptr;
    }
    CQelSobItem* item = bag->GetChildItem(slot);
    if (!item) {
        RWS_ASSERT(false, proc << ", Not exist child item of slot : " << static_cast<int>(slot)
                               << " of bag index : " << static_cast<int>(bagIdx));
        return nullptr;
    }
    // Because this is checked here, callers may use GetItemAttr() on the returned item without a
    // null test of their own.
    if (!item->GetItemAttr()) {
        RWS_ASSERT(false, proc << ", Not exist child item attribute of slot : " << static_cast<int>(slot)
                               << " of bag index : " << static_cast<int>(bagIdx));
        return nullptr;
    }
    return item;
}

// Shared by both ways of identifying, which differ in the request alone: send receives the
// generator and the bag's container type and issues it.
template <class Send>
bool Identify(const char* proc, std::uint8_t bagIdx, std::uint8_t slot, Send send)
{
    CQelSobItem* item = ChildAt(proc, bagIdx, slot);
    if (!item)
        return false;
    if (!item->GetItemAttr()->IsNeedToIdentify()) {
        CVyrAlarmLink::KeyAlarm("DST_ITEM_IS_IDENTIFIED_ALREADY", 0);
        return false;
    }
    const std::uint8_t container = Logic_ConvertBagIdxToContainerType(bagIdx);
    // Sent answers with a message key, and an empty one means success, hence the turn into a bool.
    return vyr_itemmove::Sent([&](CGamePacketGenerator& game) { return send(game, container); }).empty();
}

// The type flags decide first. The occupant matters just for the first earring and first ring:
// with a ring already in the first slot, the search passes over it and goes on to another matching
// slot. Other slots fit even when occupied, so the new item is sent to a slot in use.
bool SlotFits(std::uint8_t slot, std::uint32_t itemFlags, std::uint32_t occupant)
{
    if (!Logic_EquipSlotTypeFlagCheck(Logic_ConvertEquipSlotIdxToFlag(slot), itemFlags))
        return false;
    // The first earring and the first ring take an item only while empty; the second ones then.
    return (slot != EQUIP_SLOT_TYPE_EARRING_1 && slot != EQUIP_SLOT_TYPE_RING_1) || occupant == vyr_itemmove::kNoItem;
}

} // namespace vyritemproc_detail

bool Logic_ItemRepairProc(std::uint8_t container, std::uint8_t slot)
{
    const std::uint32_t npc = CVyrItemMoveLink::NpcShopNPC();
    return vyr_itemmove::Sent([&](CGamePacketGenerator& game) { return game.SendItemRepair(npc, container, slot); })
        .empty();
}

std::uint32_t Logic_AllRepairCost()
{
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    std::uint32_t cost = 0;
    // The avatar is part of the loop condition, so without one the cost is 0. Empty slots and
    // items without a table record add nothing.
    for (int slot = 0; avatar && slot < EQUIP_SLOT_TYPE_COUNT; ++slot) {
        CQelSobItemAttr* attr = vyr_itemmove::Attr(vyr_itemmove::Item(avatar->GetInventory()->GetEquipItem(slot)));
        if (attr && attr->GetItemTbl())
            cost += Vyr_GetRepairPay(attr->GetItemTbl()->dwCost, attr->m_byMaxDurability, attr->m_byDurability);
    }
    return cost;
}

bool Logic_ItemIdentificationProc(std::uint8_t bagIdx, std::uint8_t slot)
{
    return vyritemproc_detail::Identify("Logic_ItemIdentificationProc", bagIdx, slot,
                                        [&](CGamePacketGenerator& game, std::uint8_t container) {
                                            return game.SendItemIdentification(container, slot);
                                        });
}

bool Logic_ItemIdentification_in_NPCShop_Proc(std::uint8_t bagIdx, std::uint8_t slot)
{
    // The NPC is the avatar's current target, read before the item checks, whereas repair takes it
    // from the open shop window.
    const std::uint32_t npc = Logic_GetAvatarTargetHandle();
    return vyritemproc_detail::Identify("Logic_ItemIdentification_in_NPCShop_Proc", bagIdx, slot,
                                        [&](CGamePacketGenerator& game, std::uint8_t container) {
                                            return game.SendItemIdentifyReq(npc, container, slot);
                                        });
}

bool Logic_ItemBeadProc(std::uint8_t bagIdx, std::uint8_t slot)
{
    using namespace vyritemproc_detail;
    CQelSobItem* item = ChildAt("Logic_ItemBeadProc", bagIdx, slot);
    if (!item)
        return false;
    const CQelSobItemAttr* attr = item->GetItemAttr();
    const sITEM_TBLDAT* record = attr->GetItemTbl();
    // The kinds run from 65 to 69 inclusive, so 64 and 70 are refused. An unidentified item, a
    // missing record and a bead already in place are refused as well, without a message.
    if (attr->IsNeedToIdentify() || !record || record->byItem_Type < kFirstSocketed ||
        record->byItem_Type > kLastSocketed || attr->m_byRestrictState == kBeadInserted)
        return false;
    CQelSobItem* bead = vyr_itemmove::Item(CVyrItemMoveLink::BeadItem());
    // The request names the bead by container and slot, so a bead that lies in no bag cannot be
    // sent and is treated like a missing one.
    CQelSobItem* beadBag = bead ? bead->GetParentItem() : nullptr;
    if (!beadBag) {
        RWS_ASSERT(false, "Logic_ItemBeadProc, Not exist pBeadItem");
        return false;
    }
    // The parent bag's own slot index is its bag index, which converts to a container type just as
    // bagIdx does for the item below.
    const std::uint8_t beadContainer =
        Logic_ConvertBagIdxToContainerType(static_cast<std::uint8_t>(beadBag->GetItemSlotIdx()));
    const auto beadSlot = static_cast<std::uint8_t>(bead->GetItemSlotIdx());
    const std::uint8_t itemContainer = Logic_ConvertBagIdxToContainerType(bagIdx);
    return vyr_itemmove::Sent([&](CGamePacketGenerator& game) {
               return game.SendItemSocketInsertBeadReq(beadContainer, beadSlot, itemContainer, slot);
           })
        .empty();
}

bool Logic_ItemBeadDestroyProc(std::uint8_t bagIdx, std::uint8_t slot)
{
    CQelSobItem* item = vyritemproc_detail::ChildAt("Logic_ItemBeadDestroyProc", bagIdx, slot);
    // Nothing is sent from here: true means the confirmation box was opened, not that the bead is
    // gone.
    if (!item || item->GetItemAttr()->m_byRestrictState != vyritemproc_detail::kBeadInserted)
        return false;
    sMsgBoxData box;
    sMsgVyrItemInfo info;
    // The box carries the item's serial and position, so the answer can be handled without looking
    // at the inventory again. The record must be written into the box before the box is shown.
    info.hItem = item->GetSerialID();
    info.ePlace = PLACE_BAGCHILD;
    info.nPlaceIdx = bagIdx;
    info.nSlotIdx = slot;
    info.Write(box);
    CVyrAlarmLink::FormattedKeyBox("DST_ITEM_BEAD_DESTROY_CONFIR_MESSAGE", 0, &box, {});
    return true;
}

void Logic_ItemDropConfirmProc()
{
    std::uint32_t serial = 0, place = 0, slot = 0;
    // The refusals run from the general to the particular: tutorial, no dragged icon, place, then
    // the object itself. Each shows its own alarm and leaves the drag as it was.
    if (!Logic_CanMouseInput_in_Tutorial(26)) {
        CVyrAlarmLink::KeyAlarm("DST_ITEM_CAN_NOT_DISCARD_NOT_STATE", 0);
        return;
    }
    if (!CVyrItemMoveLink::DraggedIcon(&serial, &place, &slot)) {
        CVyrAlarmLink::KeyAlarm("DST_ITEM_CAN_NOT_DISCARD_NOT_PICKUP", 0);
        return;
    }
    // Tested ahead of the list of allowed places, which lacks it too, so that the guild warehouse
    // gets its own message.
    if (place == PLACE_GUILD_WAREHOUSE) {
        CVyrAlarmLink::KeyAlarm("DST_GUILD_WAREHOUSE_CAN_NOT_DISCARD", 0);
        return;
    }
    if (place != PLACE_EQUIP && place != PLACE_BAGCHILD && place != PLACE_GAUGEL && place != PLACE_BAGSLOT &&
        place != PLACE_QUEST_BAG && place != PLACE_WAREHOUSE) {
        CVyrAlarmLink::KeyAlarm("DST_ITEM_CAN_NOT_MOVE_THERE", 0);
        return;
    }
    CQelSob* sob = CQelSobManager::Find(serial);
    // The serial may name an ordinary item or a quest item, two separate types; at most one
    // pointer is expected to be set, and the quest item is given precedence below.
    auto* item = dynamic_cast<CQelSobItem*>(sob);
    auto* questItem = dynamic_cast<CQelSobQuestItem*>(sob);
    if (!item && !questItem) {
        // The assertion fires when the serial names no object. An object of some other type gets
        // the alarm alone.
        RWS_ASSERT(sob, "Logic_ItemDropConfirmProc : Invalid PickupIcon Serial");
        CVyrAlarmLink::KeyAlarm("DST_ITEM_CAN_NOT_DISCARD_NOT_PICKUP", 0);
        return;
    }
    sMsgVyrItemInfo info;
    info.hItem = serial;
    info.ePlace = static_cast<std::int32_t>(place);
    info.nSlotIdx = static_cast<std::int32_t>(slot);
    // Only an item inside a bag or warehouse has a parent whose slot matters; for other places
    // nPlaceIdx keeps its initial value.
    if (item && (place == PLACE_BAGCHILD || place == PLACE_WAREHOUSE) && item->GetParentItem())
        info.nPlaceIdx = static_cast<std::int32_t>(item->GetParentItemSlotIdx());
    // The icon is disabled with the same place, slot and parent index that the box carries, so
    // whoever handles the answer can find it again.
    CVyrEventGenerator::EnableItemIcon(0, info.ePlace, slot, info.nPlaceIdx);
    sMsgBoxData box;
    info.Write(box);
    // The default text takes a name and a count. Each branch that picks another key must also
    // supply arguments to match it, here a name alone or none of the count.
    const char* key = "DST_STACKITEM_CONFIRM_DROP";
    std::vector<SVyrFormatArg> args;
    if (questItem) {
        const auto* attr = dynamic_cast<CQelSobQuestItemAttr*>(questItem->GetSobAttr());
        // A quest item without its attribute still gets a box, with 0xFFFFFFFF as its table index
        // and a count of 0.
        args = {Logic_GetQuestItemName(attr ? attr->m_uiTblidx : 0xFFFFFFFF),
                static_cast<int>(attr ? attr->m_byCount : 0)};
    } else {
        CQelSobItemAttr* attr = item->GetItemAttr();
        const sITEM_TBLDAT* record = attr ? attr->GetItemTbl() : nullptr;
        // A missing attribute is shown like an unidentified item, whose name is withheld. This
        // must stay the first branch, since the later ones read attr without a null test.
        if (!attr || attr->IsNeedToIdentify()) {
            key = "DST_ITEM_CONFIRM_DROP";
            args = {Vyr_FormatDisplayText("DST_MAILSYSTEM_NOT_IDENTIFICATION_ITEM", {})};
        } else if (attr->IsTimeLimited() && attr->m_nRemainTime < 1 && record && record->bCan_Renewal) {
            // An expired item that can be renewed gets this text even if it stacks, because the
            // branch comes before the stack size test. A remaining time of 0 already counts as
            // expired.
            key = "DST_COMMERCIAL_MB_DELETE_TERM_LIMETED_ITEM_MSG";
            args = {Logic_GetItemName(attr->GetTblIdx())};
        } else if (!record || record->byMax_Stack < 2) {
            // No record, or a stack limit of 0 or 1, means a count would say nothing, so the text
            // has the name alone.
            key = "DST_ITEM_CONFIRM_DROP";
            args = {Logic_GetItemName(attr->GetTblIdx())};
        } else {
            args = {Logic_GetItemName(attr->GetTblIdx()), static_cast<int>(attr->m_byStackCount)};
        }
    }
    // The alarm's definition gives the box its buttons: the expired item's renewal among them.
    CVyrAlarmLink::FormattedKeyBox(key, 0, &box, args);
    // The drag ends after the box is up; the box holds its own copy of the serial, place and slot
    // read from the icon at the start.
    CVyrItemMoveLink::IconMoveEnd();
}

bool Logic_ItemDirectEquipProc(std::uint32_t serial, EPlace place, std::uint8_t slot)
{
    using namespace vyritemproc_detail;
    CQelSobItem* item = vyr_itemmove::Item(serial);
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    const sITEM_TBLDAT* record = item && item->GetItemAttr() ? item->GetItemAttr()->GetItemTbl() : nullptr;
    if (!record || !avatar)
        return false;
    CQelInventory* inventory = avatar->GetInventory();
    if (item->IsBagItem()) {
        // The search starts at 1, so bag slot 0 is never chosen here. The count of 0 asks for the
        // whole item.
        for (std::uint8_t bagSlot = 1; bagSlot < CQelInventory::kBagSlots; ++bagSlot)
            if (inventory->GetBagItem(bagSlot) == vyr_itemmove::kNoItem)
                return Logic_ItemMoveProc(serial, place, slot, PLACE_BAGSLOT, vyr_itemmove::kNoItem, bagSlot, 0);
        CVyrAlarmLink::KeyAlarm("DST_ITEM_CAN_NOT_MOVE_TO_BAGSLOT_FULLBAGSLOT", 0);
        return false;
    }
    if (!item->IsEquipItem())
        return false;
    // The first fitting slot wins, in ascending order. Whether the move itself is allowed is left
    // to Logic_ItemMoveProc, whose answer is returned.
    for (std::uint8_t equip = 0; equip < EQUIP_SLOT_TYPE_COUNT; ++equip)
        if (SlotFits(equip, record->dwEquip_Slot_Type_Bit_Flag, inventory->GetEquipItem(equip)))
            return Logic_ItemMoveProc(serial, place, slot, PLACE_EQUIP, vyr_itemmove::kNoItem, equip, 0);
    CVyrAlarmLink::KeyAlarm("DST_ITEM_CAN_NOT_MOVE_NOT_EQUIAL_EQUIPTYPE", 0);
    return false;
}

bool Logic_WorldItemLooting(CQelSob* worldItem)
{
    auto* item = dynamic_cast<CQelSobWorldItem*>(worldItem);
    if (!item || !Logic_CanKeybaordInput_in_Tutorial(1))
        return false;
    const std::uint32_t serial = item->GetSerialID();
    const CQelSobWorldItemAttr* attr = item->GetWorldItemAttr();
    // An object without its attribute is asked for as money, since isItem is then false.
    const bool isItem = attr && attr->IsItem();
    vyr_itemmove::Sent([&](CGamePacketGenerator& game) {
        return isItem ? game.SendPickUpWorldItemReq(serial) : game.SendPickUpWorldKoldaReq(serial);
    });
    // True means a world item was given and the tutorial allowed it; the outcome of Sent is not
    // looked at.
    return true;
}

bool Logic_WorldItemPick(std::uint32_t serial)
{
    CQelWorldConcept* world = CQelWorldConcept::GetInstance();
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    auto* object = dynamic_cast<CQelSobActor*>(CQelSobManager::Find(serial));
    // A missing world concept does not block the click, while a missing avatar or object does.
    // Since object comes from a dynamic_cast, a serial naming something other than an actor is
    // refused here.
    if ((world && !world->IsEnableAction(E_ACTION_PICK_OBJECT)) || !avatar || Logic_IsDirectMode(avatar) ||
        !Logic_CanMouseInput_in_Tutorial(0) || !object || !object->CanClick())
        return false;
    const bool community = Logic_IsCommunityActor(object);
    // Clicking the current target again does nothing, except for a community actor, where the
    // second click may start the talk once the avatar has come closer.
    if (Logic_GetAvatarTargetHandle() == serial && !community)
        return false;
    if (!Logic_SobTarget(serial, 1))
        return false;
    // Out of range the actor is still targeted and the result is still true; just the talk is left
    // out.
    if (community && Logic_InFollowRange(avatar, object, Logic_GetCommunityRange(object)))
        Logic_BeginActorCommunity(avatar, object);
    return true;
}
