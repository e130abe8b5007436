// The senders of the item, warehouse and quest-item messages; payloads in QelSLItemEventDef.h.
// Each fills its payload on its own stack and delivers it at once (pointer
// fields are borrowed for the delivery only).
#pragma once

#include <cstdint>

struct sITEM_OPTION_SET;

namespace CQelSLEventGenerator {

#define VYR_SL_SENDER(Name, Event, Params, ...) void Name Params;
#define VYR_SL_SIGNAL(Name, Event) void Name();
#include "VyrClient/Lib/QelSimulation/core/QelSLEventSenders_Item.h"
#undef VYR_SL_SENDER
#undef VYR_SL_SIGNAL

// Senders that do more than fill their payload.
// The guild warehouse's message posted to the next core update, after the caller's own work.
void GuildWarehousePostEvent(std::uint8_t kind, std::uint32_t param, std::uint32_t param2);
// Items, the warehouse and quest items (payloads in QelSLItemEventDef.h).
void SobItemAdd(std::uint32_t owner, std::uint32_t item, std::uint32_t tblidx, sITEM_OPTION_SET* options,
                std::uint8_t place, std::uint8_t pos, std::uint8_t stack, std::uint8_t rank, std::uint8_t grade,
                std::uint8_t dur, std::uint8_t maxDur, std::int32_t unidentified, std::uint8_t battleAttribute,
                std::uint8_t restriction, const wchar_t* maker, std::uint8_t durationType, std::int64_t start,
                std::int64_t end);
void SobItemUpdate(std::uint32_t owner, std::uint32_t item, std::uint32_t tblidx, sITEM_OPTION_SET* options,
                   std::uint8_t place, std::uint8_t pos, std::uint8_t stack, std::uint8_t rank, std::uint8_t grade,
                   std::uint8_t dur, std::uint8_t maxDur, std::int32_t unidentified, std::uint8_t battleAttribute,
                   std::uint8_t restriction, const wchar_t* maker, std::uint8_t durationType, std::int64_t start,
                   std::int64_t end);
// The payload is the caller's own array of 17 durabilities.
void SobEquipItemDurDown(std::uint8_t* durabilities);
void SobCheckItemInOut();
void TSItemIdentity();
// The gamble merchant's draw, for the client triggers.
void TSSlotMachine();
void TSItemUpgrade();
void SobWarehouseItemAdd(std::uint32_t owner, std::uint32_t item, std::uint32_t tblidx, sITEM_OPTION_SET* options,
                         std::uint8_t place, std::uint8_t pos, std::uint8_t stack, std::uint8_t rank,
                         std::uint8_t grade, std::uint8_t dur, std::uint8_t maxDur, std::int32_t unidentified,
                         std::uint8_t battleAttribute, std::uint8_t restriction, const wchar_t* maker,
                         std::uint8_t durationType, std::int64_t start, std::int64_t end);

} // namespace CQelSLEventGenerator
