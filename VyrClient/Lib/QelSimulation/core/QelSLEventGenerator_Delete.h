// The senders of the deletion, the state queries of the objects (answers stay 0 when no actor of
// the serial answers) and the pet spawn sync; payloads in QelSLDeleteEventDef.h.
// Each fills its payload on its own stack and delivers it at once (pointer
// fields are borrowed for the delivery only).
#pragma once

#include <cstdint>

namespace CQelSLEventGenerator {

#define VYR_SL_SENDER(Name, Event, Params, ...) void Name Params;
#define VYR_SL_SIGNAL(Name, Event) void Name();
#include "VyrClient/Lib/QelSimulation/core/QelSLEventSenders_Delete.h"
#undef VYR_SL_SENDER
#undef VYR_SL_SIGNAL

// Senders that do more than fill their payload.
void SobDeletePostMsg(std::uint32_t serial);
// Queries: the answers stay 0 when no actor of that serial answers; the name is not read.
void SobGetState(std::uint32_t serial, std::uint8_t& serverState, std::uint8_t& clientState, char* name);
void SobGetFightingMode(std::uint32_t serial, std::int32_t& result);
void SobGetAirMode(std::uint32_t serial, std::int32_t& result);

} // namespace CQelSLEventGenerator
