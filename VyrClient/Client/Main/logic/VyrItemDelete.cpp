// The delete request after the player confirmed dropping an item. The rules
// refuse what may not be discarded, a sealed item, the dojo's seal item during
// a scramble and a bag or device that still holds something.
#include "VyrClient/Client/Main/logic/VyrItemDelete.h"

#include "VyrClient/Client/Main/logic/VyrItemMoveSend.h"
#include "VyrClient/Client/Main/base/events/VyrMsgBoxRecords.h"
#include "VyrClient/Client/Main/base/items/EPlace.h"
#include "VyrClient/Client/Main/base/items/VyrContainerPos.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLTableRecord.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/QelAvatarRecords.h"
#include "VyrClient/Lib/QelSimulation/state/QelDojo.h"
#include "core/RwsDebugStream.h"
#include "shared/tables/DojoTable.h"
#include "shared/tables/ItemTable.h"

namespace vyritemdelete_detail {

// Checks a confirmed delete and sends the request that fits the item's place. A quest item goes
// out directly by its slot; for the other places the item object is found and the rules are tried
// in order, the first refusal ending the call. The place then gives the container type and the
// item object gives the slot. The result is true when the sending helper answers with an empty
// string.
constexpr std::uint8_t kSealed = 100;

void Say(const char* key)
{
    CQelSLEventGenerator::SysMsg(0xFFFFFFFF, key, 0);
}

// Sent answers with an empty string on success; a key returned for a failure is dropped here, so
// the caller learns just true or false.
bool Send(std::uint8_t container, std::uint8_t slot, int* pending)
{
    return vyr_itemmove::Sent(
               [&](CGamePacketGenerator& game) { return game.SendItemDeleteReq(container, slot, pending); })
        .empty();
}

// During a scramble the dojo's seal item (its controller) cannot be thrown away;
// true when the item may go on to be deleted.
bool NotTheScramblesSeal(const CQelSobItemAttr& attr, std::uint32_t serial)
{
    const CQelWorldConcept* concepts = CQelWorldConcept::GetInstance();
    // The comparison is made for an identified item while the scramble concept is active; in other
    // cases the item passes at once.
    if (attr.IsNeedToIdentify() || !concepts || !concepts->IsActivePlayConcept(WORLD_PLAY_DOJO_SCRAMBLE))
        return true;
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    const std::uint32_t dojo = avatar ? Avatar_Dojo()->GetScramble()->uiScrambleDojo : 0xFFFFFFFF;
    const auto* record = SLFindTableRecord<sDOJO_TBLDAT>(CTableContainer::TABLE_DOJO, dojo);
    // If the dojo cannot be looked up, the seal cannot be recognised, so the delete is refused
    // rather than let through.
    if (!record) {
        RWS_ASSERT(false, "Not exist dojo table of index : " << dojo);
        return false;
    }
    const sITEM_TBLDAT* table = attr.GetItemTbl();
    if (!table) {
        RWS_ASSERT(false, "Not exist item table of sob item handle : " << serial);
        return false;
    }
    // Just the item whose table index equals this dojo's controller is held back; another dojo's
    // seal passes.
    if (table->tblidx != record->dwController_Tblidx)
        return true;
    Say("DST_WORLD_CONCEPT_DOJO_SCRAMBLE");
    return false;
}

// A bag or device is deleted only empty; the device says so in its own words.
bool EmptyOrSaid(CQelSobItem* item)
{
    if (!vyr_itemmove::HoldsItems(item))
        return true;
    Say(item->IsGaugelItem() ? "GAME_GAUGEL_BODY_IS_NOT_EMPTY" : "GAME_ITEM_BAG_IS_NOT_EMPTY");
    return false;
}

} // namespace vyritemdelete_detail

bool Logic_ItemDeleteProc(sMsgVyrItemInfo* info, int* pending)
{
    using namespace vyritemdelete_detail;
    if (!info || info->hItem == vyr_itemmove::kNoItem)
        return false;
    const auto slot = static_cast<std::uint8_t>(info->nSlotIdx);
    // This branch must come before the item lookup: quest items are addressed by the slot in the
    // message and skip the rules below.
    if (info->ePlace == PLACE_QUEST_BAG)
        return vyr_itemmove::Sent(
                   [&](CGamePacketGenerator& game) { return game.SendQuestItemDeleteReq(slot, pending); })
            .empty();
    CQelSobItem* item = vyr_itemmove::Item(info->hItem);
    if (!item) {
        RWS_WARNING(false, "Logic_ItemDeleteProc : Item Is Null ( " << info->hItem << " )");
        return false;
    }
    CQelSobItemAttr* attr = item->GetItemAttr();
    if (!attr) {
        RWS_ASSERT(false, "Logic_ItemDeleteProc : Item attribute is null ( " << info->hItem << " )");
        return false;
    }
    // The order of these tests decides which message appears: an item that is both undiscardable
    // and sealed gets the first one.
    if (!Logic_IsCanDiscardItem(attr)) {
        Say("DST_ITEM_CAN_NOT_DELETE");
        return false;
    }
    if (attr->m_byRestrictState == kSealed) {
        Say("DST_SEALING_NOT_EXTRACT");
        return false;
    }
    if (!NotTheScramblesSeal(*attr, info->hItem))
        return false;
    // From here the slot comes from the item object and not from the message's nSlotIdx.
    const auto own = static_cast<std::uint8_t>(item->GetItemSlotIdx());
    switch (info->ePlace) {
    case PLACE_EQUIP:
    // The device is deleted as a piece of equipment, so both places share a container type. The &&
    // keeps the request from going out for something that still holds items.
    case PLACE_GAUGEL: return EmptyOrSaid(item) && Send(CONTAINER_TYPE_EQUIP, own, pending);
    case PLACE_BAGCHILD:
        // Here nPlaceIdx is a bag index, so bag 2 is sent as container type 3.
        return Send(Logic_ConvertBagIdxToContainerType(static_cast<std::uint8_t>(info->nPlaceIdx)), own, pending);
    case PLACE_BAGSLOT: return EmptyOrSaid(item) && Send(CONTAINER_TYPE_BAGSLOT, own, pending);
    case PLACE_WAREHOUSE: {
        // The bag wording is used for any full container in the warehouse, a device included,
        // unlike in EmptyOrSaid.
        if (vyr_itemmove::HoldsItems(item)) {
            Say("GAME_ITEM_BAG_IS_NOT_EMPTY");
            return false;
        }
        // The place index counts from the first bank container, so index 0 is
        // CONTAINER_TYPE_BANK_FIRST itself.
        const auto container = static_cast<std::uint8_t>(CONTAINER_TYPE_BANK_FIRST + info->nPlaceIdx);
        return vyr_itemmove::Sent(
                   [&](CGamePacketGenerator& game) { return game.SendBankDeleteItem(container, own, pending); })
            .empty();
    }
    // Places without a delete rule here, such as the guild warehouse, end as false without a
    // message.
    default: return false;
    }
}
