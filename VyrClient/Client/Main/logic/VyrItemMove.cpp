// The pair of places picks the rule.
#include "VyrClient/Client/Main/logic/VyrItemMove.h"

#include "VyrClient/Client/Main/logic/CVyrAlarmLink.h"
#include "VyrClient/Client/Main/base/items/CVyrItemMoveLink.h"
#include "VyrClient/Client/Main/logic/VyrItemMoveSend.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelGuildWarehouse.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventDef.h"
#include "VyrClient/Lib/QelSimulation/objects/QelAvatarRecords.h"

namespace {

// Routes a move of an item or of kolda to the rule for its pair of places. ItemMoveRule picks a
// family of moves from both ends, and that family's function switches on the places to choose the
// sub-procedure or packet. The layers share one convention: an empty string means no objection,
// and anything else is the key of a text that says why not. Logic_ItemMoveProc turns that answer
// into true, or into an alarm and false.
constexpr const char* kThere = "DST_ITEM_CAN_NOT_MOVE_THERE";

// Quest items can change slots within their own bag; every other destination is refused.
std::string FromQuestBag(std::uint8_t srcSlot, EPlace destPlace, std::uint8_t destSlot)
{
    if (destPlace != PLACE_QUEST_BAG)
        return kThere;
    // Dropping an item back on its own slot needs no request. The icon move is ended here, and the
    // empty answer keeps an alarm from appearing.
    if (srcSlot == destSlot) {
        CVyrItemMoveLink::IconMoveEnd();
        return {};
    }
    return vyr_itemmove::Sent([&](CGamePacketGenerator& game) { return game.SendQuestItemMoveReq(srcSlot, destSlot); });
}

// Covers kolda leaving the bags. The mail system takes just the amount; the other three
// destinations also need the parent serial.
std::string FromSubBagKolda(EPlace destPlace, std::uint32_t destParentSerial, std::uint32_t count)
{
    switch (destPlace) {
    case PLACE_WAREHOUSE_KOLDA: return Logic_ItemMoveSubProcSubBagKoldaToWarehouseKolda(destParentSerial, count);
    case PLACE_GUILD_WAREHOUSE_KOLDA:
        return Logic_ItemMoveSubProcSubBagKoldaToGuildWarehouseKolda(destParentSerial, count);
    case PLACE_TRADECART_KOLDA: return Logic_ItemMoveSubProcSubBagKoldaToTradeCartKolda(destParentSerial, count);
    case PLACE_MAILSYSTEM_KOLDA: return Logic_ItemMoveSubProcSubBagKoldaToMailSystemKolda(count);
    default: return kThere;
    }
}

// Without an avatar the guild warehouse record is not touched, and kNone stands in for the NPC
// handle.
std::uint32_t GuildWarehouseNPC()
{
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    CQelSobAvatar* avatar = global ? global->GetSobAvatar() : nullptr;
    return avatar ? Avatar_GuildWarehouse()->GetNPCHandle() : CVyrItemMoveLink::kNone;
}

// The reverse of FromSubBagKolda, with the same four places as sources. Amounts are captured by
// reference in the lambdas, so they must run before this function returns.
std::string ToSubBagKolda(EPlace srcPlace, std::uint32_t count)
{
    switch (srcPlace) {
    case PLACE_WAREHOUSE_KOLDA:
        return vyr_itemmove::Sent([&](CGamePacketGenerator& game) {
            return game.SendBankKolda(CVyrItemMoveLink::CommonWarehouseNPC(), count, false);
        });
    case PLACE_GUILD_WAREHOUSE_KOLDA:
        return vyr_itemmove::Sent(
            [&](CGamePacketGenerator& game) { return game.SendGuildWarehouseKoldaReq(GuildWarehouseNPC(), count, 0); });
    case PLACE_TRADECART_KOLDA: return Logic_ItemMoveSubProcTradeCartKoldaToSubBagKolda(count);
    case PLACE_MAILSYSTEM_KOLDA: {
        // The attached money is held as a negative adjustment: taking it back shrinks it.
        if (CQelSLGlobal* global = CQelSLGlobal::GetInstance()) {
            SAdjustKoldaInfo* adjust = global->GetAdjustKoldaInfo();
            // With 500 attached the adjustment is -500; taking back 200 makes it -500 + 200 =
            // -300.
            adjust->SetAdjustKolda(2, adjust->GetAdjustKolda(2) + static_cast<int>(count));
        }
        // Taking money back from a mail changes local state and sends no packet in this branch, so
        // the icon move has to be ended here.
        CVyrItemMoveLink::IconMoveEnd();
        return {};
    }
    default: return kThere;
    }
}

// Expects the warehouse at one end at least, which ItemMoveRule ensures. The destination is tested
// first, so a move inside the warehouse is handled by the first switch.
std::string ToOrFromWarehouse(std::uint32_t srcSerial, EPlace srcPlace, std::uint8_t srcSlot, EPlace destPlace,
                              std::uint32_t destParentSerial, std::uint8_t destSlot, std::uint32_t count)
{
    if (destPlace == PLACE_WAREHOUSE) {
        switch (srcPlace) {
        case PLACE_EQUIP: return Logic_ItemMoveSubProcEquipToWarehouse(srcSerial, srcSlot, destParentSerial, destSlot);
        // The device has one fixed equipment slot, so 5 is passed in place of the caller's
        // srcSlot.
        case PLACE_GAUGEL: return Logic_ItemMoveSubProcEquipToWarehouse(srcSerial, 5, destParentSerial, destSlot);
        case PLACE_BAGSLOT:
            return Logic_ItemMoveSubProcBagSlotToWarehouse(srcSerial, srcSlot, destParentSerial, destSlot);
        case PLACE_BAGCHILD:
            return Logic_ItemMoveSubProcBagChildToWarehouse(srcSerial, srcSlot, destParentSerial, destSlot, count);
        case PLACE_WAREHOUSE:
            return Logic_ItemMoveSubProcWarehouseToWarehouse(srcSerial, srcSlot, srcPlace, destParentSerial, destSlot,
                                                             count);
        // A guild warehouse source also ends here: items do not go directly from there to this
        // warehouse.
        default: return kThere;
        }
    }
    // Reached with the warehouse as the source, since the other case has returned on every path
    // above.
    switch (destPlace) {
    case PLACE_EQUIP: return Logic_ItemMoveSubProcWarehouseToEquip(srcSerial, srcSlot, destSlot);
    // The caller's destSlot is ignored, because the device fits a single slot.
    case PLACE_GAUGEL: return Logic_ItemMoveSubProcWarehouseToEquip(srcSerial, srcSlot, EQUIP_SLOT_TYPE_GAUGEL);
    case PLACE_BAGSLOT: return Logic_ItemMoveSubProcWarehouseToBagSlot(srcSerial, srcSlot, destSlot, count);
    case PLACE_BAGCHILD:
        return Logic_ItemMoveSubProcWarehouseToBagChild(srcSerial, srcSlot, srcPlace, destParentSerial, destSlot,
                                                        count);
    default: return kThere;
    }
}

// Equipment (the power-reading device is equipment slot 5), bag slots and bags.
std::string WithinInventory(std::uint32_t srcSerial, EPlace srcPlace, std::uint8_t srcSlot, EPlace destPlace,
                            std::uint32_t destParentSerial, std::uint8_t destSlot, std::uint32_t count)
{
    // Must come before the switch: the cases below treat equipment and device as one destination
    // and pass destSlot on as it is.
    if (destPlace == PLACE_GAUGEL)
        destSlot = EQUIP_SLOT_TYPE_GAUGEL;
    switch (srcPlace) {
    case PLACE_GAUGEL:
        // Moving the device onto itself ends the icon move but still answers with a key, so the
        // alarm is shown, unlike the same-slot case in FromQuestBag.
        if (destPlace == PLACE_GAUGEL) {
            CVyrItemMoveLink::IconMoveEnd();
            return kThere;
        }
        srcSlot = EQUIP_SLOT_TYPE_GAUGEL;
        // With srcSlot replaced by the fixed slot, the device follows the equipment rules from
        // here on, so the case must stay directly above PLACE_EQUIP.
        [[fallthrough]];
    case PLACE_EQUIP:
        switch (destPlace) {
        case PLACE_EQUIP:
        case PLACE_GAUGEL: return Logic_ItemMoveSubProcEquipToEquip(srcSerial, srcSlot, destSlot, count);
        case PLACE_BAGCHILD:
            return Logic_ItemMoveSubProcEquipToBagChild(srcSerial, srcSlot, destParentSerial, destSlot, count);
        case PLACE_BAGSLOT: return Logic_ItemMoveSubProcEquipToBagSlot(srcSerial, srcSlot, destSlot, count);
        default: return kThere;
        }
    case PLACE_BAGCHILD:
        switch (destPlace) {
        case PLACE_EQUIP:
        case PLACE_GAUGEL: return Logic_ItemMoveSubProcBagChildToEquip(srcSerial, srcSlot, destSlot, count);
        case PLACE_BAGCHILD:
            return Logic_ItemMoveSubProcBagChildToBagChild(srcSerial, srcSlot, destParentSerial, destSlot, count);
        case PLACE_BAGSLOT: return Logic_ItemMoveSubProcBagChildToBagSlot(srcSerial, srcSlot, destSlot, count);
        default: return kThere;
        }
    case PLACE_BAGSLOT:
        // A bag in a bag slot can go into a bag or to another bag slot; equipment and device
        // places are refused. The count plays no part in these two moves.
        switch (destPlace) {
        case PLACE_BAGCHILD:
            return Logic_ItemMoveSubProcBagSlotToBagChild(srcSerial, srcSlot, destParentSerial, destSlot);
        case PLACE_BAGSLOT: return Logic_ItemMoveSubProcBagSlotToBagSlot(srcSerial, srcSlot, destSlot);
        default: return kThere;
        }
    // Sources outside the inventory that no earlier family took, such as trade cart kolda bound
    // for a bag, are refused here.
    default: return kThere;
    }
}

// Into and out of the guild warehouse; its page comes as the parent.
std::string ToOrFromGuildWarehouse(std::uint32_t srcSerial, EPlace srcPlace, std::uint8_t srcSlot, EPlace destPlace,
                                   std::uint32_t destParentSerial, std::uint8_t destSlot, std::uint32_t count)
{
    // As with the other warehouse, testing the destination first sends moves between guild
    // warehouse slots to this switch.
    if (destPlace == PLACE_GUILD_WAREHOUSE) {
        switch (srcPlace) {
        case PLACE_EQUIP:
            return Logic_ItemMoveSubProcEquipToGuildWarehouse(srcSerial, srcSlot, destParentSerial, destSlot);
        case PLACE_GAUGEL:
            // The fixed device slot replaces srcSlot, as it does for the other warehouse.
            return Logic_ItemMoveSubProcEquipToGuildWarehouse(srcSerial, EQUIP_SLOT_TYPE_GAUGEL, destParentSerial,
                                                              destSlot);
        case PLACE_BAGSLOT:
            return Logic_ItemMoveSubProcBagSlotToGuildWarehouse(srcSerial, srcSlot, destParentSerial, destSlot);
        case PLACE_BAGCHILD:
            return Logic_ItemMoveSubProcBagChildToGuildWarehouse(srcSerial, srcSlot, destParentSerial, destSlot, count);
        case PLACE_GUILD_WAREHOUSE:
            return Logic_ItemMoveSubProcGuildWarehouseToGuildWarehouse(srcSerial, srcSlot, destParentSerial, destSlot,
                                                                       count);
        default: return kThere;
        }
    }
    // The source is the guild warehouse from here on. Its items are named by serial alone; srcSlot
    // is not passed, unlike in the moves out of the other warehouse.
    switch (destPlace) {
    case PLACE_EQUIP: return Logic_ItemMoveSubProcGuildWarehouseToEquip(srcSerial, destSlot);
    case PLACE_GAUGEL: return Logic_ItemMoveSubProcGuildWarehouseToEquip(srcSerial, EQUIP_SLOT_TYPE_GAUGEL);
    case PLACE_BAGCHILD:
        return Logic_ItemMoveSubProcGuildWarehouseToBagChild(srcSerial, destParentSerial, destSlot, count);
    case PLACE_BAGSLOT: return Logic_ItemMoveSubProcGuildWarehouseToBagSlot(srcSerial, destSlot, count);
    default: return kThere;
    }
}

// The order of the tests is part of the rule. The quest bag comes first, so a quest item dropped
// on a warehouse is refused by FromQuestBag and does not reach the warehouse rules.
std::string ItemMoveRule(std::uint32_t srcSerial, EPlace srcPlace, std::uint8_t srcSlot, EPlace destPlace,
                         std::uint32_t destParentSerial, std::uint8_t destSlot, std::uint32_t count)
{
    if (srcPlace == PLACE_QUEST_BAG)
        return FromQuestBag(srcSlot, destPlace, destSlot);
    // Testing the source before the destination means that bag kolda dropped on bag kolda lands in
    // FromSubBagKolda, which refuses it.
    if (srcPlace == PLACE_SUBBAG_KOLDA)
        return FromSubBagKolda(destPlace, destParentSerial, count);
    if (destPlace == PLACE_SUBBAG_KOLDA)
        return ToSubBagKolda(srcPlace, count);
    // Pairs of the two warehouses are left out here and fall to the next test, where both
    // directions end in a default that refuses them. Without the two exclusions they would enter
    // ToOrFromGuildWarehouse instead.
    if ((srcPlace == PLACE_GUILD_WAREHOUSE || destPlace == PLACE_GUILD_WAREHOUSE) && srcPlace != PLACE_WAREHOUSE &&
        destPlace != PLACE_WAREHOUSE)
        return ToOrFromGuildWarehouse(srcSerial, srcPlace, srcSlot, destPlace, destParentSerial, destSlot, count);
    if (srcPlace == PLACE_WAREHOUSE || destPlace == PLACE_WAREHOUSE)
        return ToOrFromWarehouse(srcSerial, srcPlace, srcSlot, destPlace, destParentSerial, destSlot, count);
    // Whatever is left goes here, including pairs with places this family does not know; its
    // defaults refuse those.
    return WithinInventory(srcSerial, srcPlace, srcSlot, destPlace, destParentSerial, destSlot, count);
}

} // namespace

bool Logic_ItemMoveProc(std::uint32_t srcSerial, EPlace srcPlace, std::uint8_t srcSlot, EPlace destPlace,
                        std::uint32_t destParentSerial, std::uint8_t destSlot, std::uint32_t count)
{
    const std::string key = ItemMoveRule(srcSerial, srcPlace, srcSlot, destPlace, destParentSerial, destSlot, count);
    // True means that no rule objected, not that the item has moved: some accepted moves, such as
    // a drop on the same quest slot, send nothing at all.
    if (key.empty())
        return true;
    CVyrAlarmLink::KeyAlarm(key, 0);
    return false;
}
