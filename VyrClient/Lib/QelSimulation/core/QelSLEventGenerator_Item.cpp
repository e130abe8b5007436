// The senders of the item, warehouse and quest-item messages.
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Item.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemOptionSet.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLEventSend.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventDef.h"
#include "core/QelEventQueue.h"
#include "core/RwsMsg.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventPayloads.h"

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
        payload.sOptionSet = QelAllBitsOptionSet();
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

void CQelSLEventGenerator::SobEquipItemDurDown(std::uint8_t* durabilities)
{
    RWS::CMsg msg(g_EventSobEquipItemDurDown, durabilities);
    RWS::_SendMsg(msg);
}

void CQelSLEventGenerator::SobCheckItemInOut()
{
    RWS::CMsg msg(g_EventSobCheckItemInOut, nullptr);
    RWS::_SendMsg(msg);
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

void CQelSLEventGenerator::TSItemIdentity()
{
    RWS::CMsg msg(g_EventTSItemIdentity, nullptr);
    RWS::_SendMsg(msg);
}

void CQelSLEventGenerator::TSSlotMachine()
{
    RWS::CMsg msg(g_EventTSSlotMachine, nullptr);
    RWS::_SendMsg(msg);
}

void CQelSLEventGenerator::TSItemUpgrade()
{
    RWS::CMsg msg(g_EventTSItemUpgrade, nullptr);
    RWS::_SendMsg(msg);
}

void CQelSLEventGenerator::GuildWarehousePostEvent(std::uint8_t kind, std::uint32_t param, std::uint32_t param2)
{
    SQelEventGuildWarehouse payload{kind, param, param2};
    RWS::CMsg msg(g_EventGuildWarehouse, &payload);
    PostMsg(msg, &payload, static_cast<int>(sizeof payload), 0.0f);
}

#define VYR_SL_SENDER VYR_SL_DEFINE_SENDER
#define VYR_SL_SIGNAL VYR_SL_DEFINE_SIGNAL
#include "VyrClient/Lib/QelSimulation/core/QelSLEventSenders_Item.h"
#undef VYR_SL_SENDER
#undef VYR_SL_SIGNAL
