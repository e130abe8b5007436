// The senders of the item, warehouse and quest-item messages.
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventSend.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventDef.h"
#include "core/RwsMsg.h"

#include <cstring>

namespace {

SQelEventSobItemAdd ItemRecord(std::uint32_t owner, std::uint32_t item, std::uint32_t tblidx,
                               const sITEM_OPTION_SET* options, std::uint8_t place, std::uint8_t pos,
                               std::uint8_t stack, std::uint8_t rank, std::uint8_t grade, std::uint8_t dur,
                               std::uint8_t maxDur, std::int32_t unidentified, std::uint8_t battleAttribute,
                               std::uint8_t restriction, const wchar_t* maker, std::uint8_t durationType,
                               std::int64_t start, std::int64_t end)
{
    SQelEventSobItemAdd payload{};
    payload.hSerialId = owner;
    payload.hItemSerialId = item;
    payload.uiItemTblidx = tblidx;
    if (options)
        payload.sOptionSet = *options;
    else
        std::memset(&payload.sOptionSet, 0xFF, sizeof payload.sOptionSet);
    payload.byPlace = place;
    payload.byPos = pos;
    payload.byStackCount = stack;
    payload.byRank = rank;
    payload.byGrade = grade;
    payload.byDur = dur;
    payload.byMaxDur = maxDur;
    payload.bNeedToIdentify = unidentified;
    payload.byBattleAttribute = battleAttribute;
    payload.byRestrictState = restriction;
    payload.pwcMakerName = maker;
    payload.byDurationType = durationType;
    payload.nUseStartTime = start;
    payload.nUseEndTime = end;
    return payload;
}

} // namespace

void CQelSLEventGenerator::SobItemAdd(std::uint32_t owner, std::uint32_t item, std::uint32_t tblidx,
                                      sITEM_OPTION_SET* options, std::uint8_t place, std::uint8_t pos,
                                      std::uint8_t stack, std::uint8_t rank, std::uint8_t grade, std::uint8_t dur,
                                      std::uint8_t maxDur, std::int32_t unidentified, std::uint8_t battleAttribute,
                                      std::uint8_t restriction, const wchar_t* maker, std::uint8_t durationType,
                                      std::int64_t start, std::int64_t end)
{
    auto payload = ItemRecord(owner, item, tblidx, options, place, pos, stack, rank, grade, dur, maxDur, unidentified,
                              battleAttribute, restriction, maker, durationType, start, end);
    qelsl_detail::Send(g_EventSobItemAdd, payload);
}

void CQelSLEventGenerator::SobItemUpdate(std::uint32_t owner, std::uint32_t item, std::uint32_t tblidx,
                                         sITEM_OPTION_SET* options, std::uint8_t place, std::uint8_t pos,
                                         std::uint8_t stack, std::uint8_t rank, std::uint8_t grade, std::uint8_t dur,
                                         std::uint8_t maxDur, std::int32_t unidentified, std::uint8_t battleAttribute,
                                         std::uint8_t restriction, const wchar_t* maker, std::uint8_t durationType,
                                         std::int64_t start, std::int64_t end)
{
    auto payload = ItemRecord(owner, item, tblidx, options, place, pos, stack, rank, grade, dur, maxDur, unidentified,
                              battleAttribute, restriction, maker, durationType, start, end);
    qelsl_detail::Send(g_EventSobItemUpdate, payload);
}

void CQelSLEventGenerator::SobItemDelete(std::uint32_t owner, std::uint32_t item, std::uint8_t place, std::uint8_t pos)
{
    SQelEventSobItemDelete payload{owner, item, place, pos};
    qelsl_detail::Send(g_EventSobItemDelete, payload);
}

void CQelSLEventGenerator::SobAvatarItemMove(std::uint32_t owner, std::uint32_t srcItem, std::uint8_t srcPlace,
                                             std::uint8_t srcPos, std::uint32_t destItem, std::uint8_t destPlace,
                                             std::uint8_t destPos)
{
    SQelEventSobItemMove payload{owner, srcItem, srcPlace, srcPos, destItem, destPlace, destPos};
    qelsl_detail::Send(g_EventSobItemMove, payload);
}

void CQelSLEventGenerator::SobAvatarItemStackMove(std::uint32_t owner, std::uint32_t srcItem, std::uint8_t srcPlace,
                                                  std::uint8_t srcPos, std::uint8_t srcCount, std::uint32_t destItem,
                                                  std::uint8_t destPlace, std::uint8_t destPos, std::uint8_t destCount)
{
    SQelEventSobItemStackMove payload{owner,    srcItem,   srcPlace, srcPos,   srcCount,
                                      destItem, destPlace, destPos,  destCount};
    qelsl_detail::Send(g_EventSobItemStackMove, payload);
}

void CQelSLEventGenerator::SobEquipModelChange(std::uint32_t owner, std::uint8_t slot, std::uint32_t tblidx,
                                               std::uint8_t grade, std::uint8_t attribute)
{
    SQelEventSobEquipChange payload{owner, slot, tblidx, grade, attribute};
    qelsl_detail::Send(g_EventSobEquipChange, payload);
}

void CQelSLEventGenerator::SobEquipItemDurDown(std::uint8_t* durabilities)
{
    RWS::CMsg msg(g_EventSobEquipItemDurDown, durabilities);
    RWS::_SendMsg(msg);
}

void CQelSLEventGenerator::SobEquipItemDurUpdate(std::uint32_t item, std::uint8_t durability)
{
    SQelEventSobItemDurUpdate payload{item, durability};
    qelsl_detail::Send(g_EventSobItemDurUpdate, payload);
}

void CQelSLEventGenerator::SobItemUseAction(std::uint32_t user, std::uint32_t tblidx, std::uint8_t count, void* results)
{
    SQelEventSobItemUseAction payload{user, tblidx, count, results};
    qelsl_detail::Send(g_EventSobItemUseAction, payload);
}

void CQelSLEventGenerator::SobItemUpgrade(std::uint8_t grade, std::uint8_t place, std::uint8_t pos,
                                          std::uint8_t stonePlace, std::uint8_t stonePos, std::uint8_t stoneCount,
                                          std::uint8_t corePlace, std::uint8_t corePos, std::uint8_t coreCount,
                                          bool destroyed)
{
    SQelEventSobItemUpgrade payload{
        grade,      place,     pos,     stonePlace, stonePos,
        stoneCount, corePlace, corePos, coreCount,  static_cast<std::uint8_t>(destroyed ? 1 : 0)};
    qelsl_detail::Send(g_EventSobItemUpgrade, payload);
}

void CQelSLEventGenerator::SobItemChangeOptionSet(void* options, std::uint8_t place, std::uint8_t pos,
                                                  std::uint8_t kitPlace, std::uint8_t kitPos, std::uint8_t kitCount)
{
    SQelEventSobItemChangeOptionSet payload{options, place, pos, kitPlace, kitPos, kitCount};
    qelsl_detail::Send(g_EventSobItemChangeOptionSet, payload);
}

void CQelSLEventGenerator::SobItemChangeBattleAttribute(std::uint8_t attribute, std::uint8_t place, std::uint8_t pos)
{
    SQelEventSobItemChangeBattleAttribute payload{attribute, place, pos};
    qelsl_detail::Send(g_EventSobItemChangeBattleAttribute, payload);
}

void CQelSLEventGenerator::SobEquipItemUpgradeAll(std::uint8_t count, std::uint8_t* grades)
{
    SQelEventSobEquippedItemUpgradeAll payload{count, grades};
    qelsl_detail::Send(g_EventSobEquippedItemUpgradeAll, payload);
}

void CQelSLEventGenerator::SobCheckItemInOut()
{
    RWS::CMsg msg(g_EventSobCheckItemInOut, nullptr);
    RWS::_SendMsg(msg);
}

void CQelSLEventGenerator::SobItemRestrictUpdate(std::uint8_t place, std::uint8_t pos, std::uint8_t state)
{
    SQelEventSobItemRestrictionUpdate payload{0xFFFFFFFF, place, pos, state};
    qelsl_detail::Send(g_EventSobItemRestrictionUpdate, payload);
}

void CQelSLEventGenerator::ItemSocketInsertBead(std::uint32_t owner, std::int32_t success, std::uint8_t place,
                                                std::uint8_t pos, std::uint8_t restrict, std::uint8_t durationType,
                                                std::int64_t start, std::int64_t end, void* options,
                                                std::uint8_t beadPlace, std::uint8_t beadPos, std::uint8_t beadCount)
{
    SQelEventItemSocketInsertBead payload{owner, success, place,   pos,       restrict, durationType,
                                          start, end,     options, beadPlace, beadPos,  beadCount};
    qelsl_detail::Send(g_EventItemSocketInsertBead, payload);
}

void CQelSLEventGenerator::ItemSocketDestroyBead(std::uint32_t owner, std::uint8_t place, std::uint8_t pos,
                                                 std::uint8_t restrict, std::uint8_t durationType)
{
    SQelEventItemSocketDestroyBead payload{owner, place, pos, restrict, durationType};
    qelsl_detail::Send(g_EventItemSocketDestroyBead, payload);
}

void CQelSLEventGenerator::SobDeleteQuickSlotIcon(std::uint32_t serial)
{
    SQelEventSobDeleteQuickSlotIcon payload{serial};
    qelsl_detail::Send(g_EventSobDeleteQuickSlotIcon, payload);
}

void CQelSLEventGenerator::SobWarehouseUpdate(std::uint32_t kind, std::uint32_t npc, std::uint32_t value,
                                              std::int32_t extra)
{
    SQelEventSobWarehouseUpdate payload{kind, npc, value, extra};
    qelsl_detail::Send(g_EventSobWarehouseUpdate, payload);
}

void CQelSLEventGenerator::SobWarehouseItemCreate(std::uint8_t count, void* items)
{
    SQelEventSobWarehouseItemCreate payload{count, items};
    qelsl_detail::Send(g_EventSobWarehouseItemCreate, payload);
}

void CQelSLEventGenerator::SobWarehouseItemAdd(std::uint32_t owner, std::uint32_t item, std::uint32_t tblidx,
                                               sITEM_OPTION_SET* options, std::uint8_t place, std::uint8_t pos,
                                               std::uint8_t stack, std::uint8_t rank, std::uint8_t grade,
                                               std::uint8_t dur, std::uint8_t maxDur, std::int32_t unidentified,
                                               std::uint8_t battleAttribute, std::uint8_t restriction,
                                               const wchar_t* maker, std::uint8_t durationType, std::int64_t start,
                                               std::int64_t end)
{
    auto payload = ItemRecord(owner, item, tblidx, options, place, pos, stack, rank, grade, dur, maxDur, unidentified,
                              battleAttribute, restriction, maker, durationType, start, end);
    qelsl_detail::Send(g_EventSobWarehouseItemAdd, payload);
}

void CQelSLEventGenerator::SobWarehouseItemDelete(std::uint32_t owner, std::uint32_t item, std::uint8_t place,
                                                  std::uint8_t pos)
{
    SQelEventSobWarehouseItemDelete payload{owner, item, place, pos};
    qelsl_detail::Send(g_EventSobWarehouseItemDelete, payload);
}

void CQelSLEventGenerator::SobWarehouseItemMove(std::uint32_t owner, std::uint32_t srcItem, std::uint8_t srcPlace,
                                                std::uint8_t srcPos, std::uint32_t destItem, std::uint8_t destPlace,
                                                std::uint8_t destPos)
{
    SQelEventSobWarehouseItemMove payload{owner, srcItem, srcPlace, srcPos, destItem, destPlace, destPos};
    qelsl_detail::Send(g_EventSobWarehouseItemMove, payload);
}

void CQelSLEventGenerator::SobWarehouseItemMoveStack(std::uint32_t owner, std::uint32_t srcItem, std::uint8_t srcPlace,
                                                     std::uint8_t srcPos, std::uint8_t srcCount, std::uint32_t destItem,
                                                     std::uint8_t destPlace, std::uint8_t destPos,
                                                     std::uint8_t destCount)
{
    SQelEventSobWarehouseItemStackMove payload{owner,    srcItem,   srcPlace, srcPos,   srcCount,
                                               destItem, destPlace, destPos,  destCount};
    qelsl_detail::Send(g_EventSobWarehouseItemStackMove, payload);
}

void CQelSLEventGenerator::SobQuestItemAdd(std::uint32_t owner, std::uint32_t tblidx, std::uint8_t pos,
                                           std::uint8_t count)
{
    SQelEventSobQuestItemAdd payload{owner, tblidx, pos, count};
    qelsl_detail::Send(g_EventSobQuestItemAdd, payload);
}

void CQelSLEventGenerator::SobQuestItemDelete(std::uint32_t owner, std::uint8_t pos)
{
    SQelEventSobQuestItemDelete payload{owner, pos};
    qelsl_detail::Send(g_EventSobQuestItemDelete, payload);
}

void CQelSLEventGenerator::SobAvatarQuestItemMove(std::uint32_t owner, std::uint8_t srcPos, std::uint32_t srcTblidx,
                                                  std::uint8_t destPos, std::uint32_t destTblidx)
{
    SQelEventSobQuestItemMove payload{owner, srcPos, srcTblidx, destPos, destTblidx};
    qelsl_detail::Send(g_EventSobQuestItemMove, payload);
}

void CQelSLEventGenerator::SobQuestItemUpdate(std::uint32_t owner, std::uint8_t pos, std::uint8_t count)
{
    SQelEventSobQuestItemUpdate payload{owner, pos, count};
    qelsl_detail::Send(g_EventSobQuestItemUpdate, payload);
}

void CQelSLEventGenerator::SobItemCancel(std::uint32_t serial)
{
    SQelEventSobItemCancel payload{serial};
    qelsl_detail::Send(g_EventSobItemCancel, payload);
}

void CQelSLEventGenerator::SobItemUseResFailed(std::uint32_t avatar)
{
    SQelEventSobItemCancel payload{avatar};
    qelsl_detail::Send(g_EventSobItemUseResFailed, payload);
}

void CQelSLEventGenerator::TSItemGet(std::uint32_t item)
{
    SQelEventTSItemGet payload{item};
    qelsl_detail::Send(g_EventTSItemGet, payload);
}

void CQelSLEventGenerator::TSItemEquip(std::uint32_t tblidx)
{
    SQelEventTSItemEquip payload{tblidx};
    qelsl_detail::Send(g_EventTSItemEquip, payload);
}

void CQelSLEventGenerator::TSItemIdentity()
{
    RWS::CMsg msg(g_EventTSItemIdentity, nullptr);
    RWS::_SendMsg(msg);
}

void CQelSLEventGenerator::TSItemUpgrade()
{
    RWS::CMsg msg(g_EventTSItemUpgrade, nullptr);
    RWS::_SendMsg(msg);
}

void CQelSLEventGenerator::GuildWarehouseEvent(std::uint8_t kind, std::uint32_t param, std::uint32_t param2)
{
    SQelEventGuildWarehouse payload{kind, param, param2};
    qelsl_detail::Send(g_EventGuildWarehouse, payload);
}

void CQelSLEventGenerator::GuildWarehouseNotify(std::uint8_t kind, std::uint32_t param, std::uint32_t param2)
{
    SQelEventGuildWarehouseNotify payload{kind, param, param2};
    qelsl_detail::Send(g_EventGuildWarehouseNotify, payload);
}

void CQelSLEventGenerator::GuildWarehouseItemInfo(std::uint8_t place, std::uint8_t count, void* items)
{
    SQelEventGuildWarehouseItemInfo payload{place, count, items};
    qelsl_detail::Send(g_EventGuildWarehouseItemInfo, payload);
}

void CQelSLEventGenerator::GuildWarehouseItemMove(std::uint32_t srcItem, std::uint32_t destItem, std::uint8_t srcPlace,
                                                  std::uint8_t srcPos, std::uint8_t destPlace, std::uint8_t destPos)
{
    SQelEventGuildWarehouseItemMove payload{srcItem, destItem, srcPlace, srcPos, destPlace, destPos};
    qelsl_detail::Send(g_EventGuildWarehouseItemMove, payload);
}
