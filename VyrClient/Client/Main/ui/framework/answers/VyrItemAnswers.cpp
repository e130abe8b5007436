// Items and paid services: dropping and deleting items, expired items, seals,
// beads, activation moves, skill resets, item swaps, warehouse space and the
// cash warehouse.
#include "VyrClient/Client/Main/ui/framework/answers/VyrMsgBoxAnswers.h"

#include <list>
#include <string_view>

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/logic/VyrItemDelete.h"
#include "VyrClient/Client/Main/logic/VyrUseProc.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/ui/framework/CMsgBoxGui.h"
#include "VyrClient/Client/Main/ui/framework/CMsgBoxManager.h"
#include "VyrClient/Client/Main/ui/framework/answers/VyrAnswerSupport.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobItemAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelSobItem.h"
#include "shared/tables/ItemTable.h"

namespace vyr_answers {

namespace {

// A refused delete re-enables the icon; one still waiting for its reply keeps its box open for another try.
void DeleteItemProc(const char* key, const sMsgVyrItemInfo& asked)
{
    // The delete call gets a writable copy, so the item the question carried stays unchanged for
    // ReEnableIcon when the delete is refused.
    sMsgVyrItemInfo item = asked;
    int pending = 0;
    if (!Logic_ItemDeleteProc(&item, &pending)) {
        ReEnableIcon(asked);
        return;
    }
    CMsgBoxManager* boxes = CMsgBoxManager::GetInstance();
    // With pending still 0 nothing more is waited for, and the box is left to close as usual.
    if (!pending || !boxes)
        return;
    // Several open boxes can share one key, so the item handle in each box's data picks out the
    // one that was answered. The first match ends the search.
    std::list<CMsgBoxGui*> found;
    boxes->GetMsgBox(key, &found);
    for (CMsgBoxGui* box : found)
        if (sMsgVyrItemInfo::Read(&box->GetData()).hItem == item.hItem) {
            box->DoNotHide();
            break;
        }
}

// "Renew" on an expired item's delete question: the icon comes back and the renewal window opens for it.
void OfferRenewal(const sMsgVyrItemInfo& asked)
{
    // The icon comes back before the lookups below, so it does so even when the item's object is
    // gone and no window can open.
    ReEnableIcon(asked);
    CQelSobManager* sobs = CQelSobManager::GetInstance();
    // Each lookup hands a null on to the next. A missing manager, object, attribute or table
    // record ends here without opening the renewal window.
    auto* item = sobs ? dynamic_cast<CQelSobItem*>(sobs->GetSobObject(asked.hItem)) : nullptr;
    const CQelSobItemAttr* attr = item ? item->GetItemAttr() : nullptr;
    if (const sITEM_TBLDAT* record = attr ? attr->GetItemTbl() : nullptr)
        CVyrEventGenerator::OpenCommercialExtendGui(
            Logic_ItemGetGUI_EXTEND_MODEByCommonPointType(record->byCommon_Point_Type), record->tblidx);
}

std::uint8_t Bag(const sMsgVyrItemInfo& item)
{
    // Only the low byte is kept, so the index must lie within 0 to 255; 256 would come out as 0.
    return static_cast<std::uint8_t>(item.nPlaceIdx);
}

std::uint8_t Slot(const sMsgVyrItemInfo& item)
{
    // The same narrowing as in Bag: slots above 255 cannot be expressed in the requests that use
    // this.
    return static_cast<std::uint8_t>(item.nSlotIdx);
}

} // namespace

// The key goes along with the item because DeleteItemProc needs it to find the answered box again
// and keep it open.
void AnswerItemDrop(const SMsgBoxAnswer& answer, const sMsgVyrItemInfo& item)
{
    if (answer.bOk)
        DeleteItemProc(answer.pcKey, item);
    else
        ReEnableIcon(item);
}

void AnswerExpiredItemDelete(const SMsgBoxAnswer& answer, const sMsgVyrItemInfo& item)
{
    // Three outcomes, and their order matters. A refusal comes first, whatever the text. Then the
    // text tells the renewal button from a plain yes. A yes with no text, or with any other text,
    // deletes the item. The comparison is exact, including case.
    if (!answer.bOk)
        ReEnableIcon(item);
    else if (answer.pwcText && std::wstring_view(answer.pwcText) == L"DST_COMMERCIAL_MB_UPDATE_TERM_LIMETED_ITEM_BTN")
        OfferRenewal(item);
    else
        DeleteItemProc(answer.pcKey, item);
}

void AnswerSealExtract(const SMsgBoxAnswer& answer, const sMsgVyrItemInfo& item)
{
    // A refusal, or a missing packet generator, sends nothing. The item is named by its bag and
    // slot, not by its handle.
    if (CGamePacketGenerator* game = Game(); answer.bOk && game)
        game->SendItemSealExtractReq(Bag(item), Slot(item));
}

// Moves into the equipment (container 6) that waited for the activation question.
void AnswerActivationMove(const SMsgBoxAnswer& answer, const sMsgBoxMoveView& move)
{
    // The destination container is fixed here; the view supplies only the slot within it.
    constexpr std::uint8_t kEquipment = 6;
    CGamePacketGenerator* game = Game();
    if (!answer.bOk || !game)
        return;
    // The source flags choose the request: bank first, then guild warehouse, otherwise a plain
    // item move. If both flags were 1, the bank would win. The two warehouse requests also need
    // the NPC handle, which the plain move does without.
    if (move.byFromBank == 1)
        SendChecked(game->SendBankMove(move.hNpc, move.bySrcPlace, move.bySrcSlot, kEquipment, move.byDestSlot));
    else if (move.byFromGuildWarehouse == 1)
        SendChecked(
            game->SendGuildWarehouseMoveReq(move.hNpc, move.bySrcPlace, move.bySrcSlot, kEquipment, move.byDestSlot));
    else
        SendChecked(game->SendItemMoveReq(move.bySrcPlace, move.bySrcSlot, kEquipment, move.byDestSlot));
}

void AnswerSkillReset(const SMsgBoxAnswer& answer, const sMsgBoxNpcView& npc)
{
    if (CGamePacketGenerator* game = Game(); answer.bOk && game)
        SendChecked(game->SendSkillInitReq(npc.hNpc), EHeldAnswer::False);
}

void AnswerSkillResetPlus(const SMsgBoxAnswer& answer, const sMsgVyrItemInfo& item)
{
    if (CGamePacketGenerator* game = Game(); answer.bOk && game)
        SendChecked(game->SendSkillResetPlusReq(Bag(item), Slot(item)), EHeldAnswer::False);
}

void AnswerBeadDestroy(const SMsgBoxAnswer& answer, const sMsgVyrItemInfo& item)
{
    if (CGamePacketGenerator* game = Game(); answer.bOk && game)
        SendChecked(game->SendItemSocketDestroyBeadReq(Bag(item), Slot(item)));
}

void AnswerItemSwapBuy(const SMsgBoxAnswer& answer, const sMsgBoxSwapView& swap)
{
    // The request swaps its first two bytes back, so the wire carries the cart's bytes in order.
    if (CGamePacketGenerator* game = Game(); answer.bOk && game)
        SendChecked(game->SendItemExchangeReq(AskedNpc(answer.pData), swap.bySlot, swap.byPlace, swap.byCount));
}

void AnswerWarehouseBuy(const SMsgBoxAnswer& answer, const sMsgBoxNpcView& warehouse)
{
    // byIndex says which warehouse is bought, as carried by the question.
    if (CGamePacketGenerator* game = Game(); answer.bOk && game)
        game->SendBankBuy(warehouse.hNpc, 0, warehouse.byIndex);
    // The talk ends on either answer, so a refusal does not leave the player in conversation with
    // the NPC.
    EndNpcTalk();
}

// Works like AnswerWarehouseBuy, except that the warehouse index is the constant below and the
// question's byIndex is not read.
void AnswerCommonWarehouseBuy(const SMsgBoxAnswer& answer, const sMsgBoxNpcView& warehouse)
{
    constexpr std::uint8_t kCommonWarehouse = 3;
    if (CGamePacketGenerator* game = Game(); answer.bOk && game)
        game->SendBankBuy(warehouse.hNpc, 0, kCommonWarehouse);
    EndNpcTalk();
}

void AnswerCashItemGet(const SMsgBoxAnswer& answer, const sMsgBoxCashItemView& cash)
{
    // The cash item is named by its 64-bit serial alone; bag and slot play no part here.
    if (CGamePacketGenerator* game = Game(); answer.bOk && game)
        game->SendCashItemMoveReq(cash.qwSerial);
}

void AnswerCashItemUse(const SMsgBoxAnswer& answer, const sMsgBoxCashItemView& cash)
{
    if (CGamePacketGenerator* game = Game(); answer.bOk && game)
        game->SendCashItemUseReq(cash.qwSerial);
}

} // namespace vyr_answers
