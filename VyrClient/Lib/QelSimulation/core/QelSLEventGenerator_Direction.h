// The senders of the direction and dialog-layout messages; payloads in QelSLDirectionEventDef.h.
// Each fills its payload on its own stack and delivers it at once (pointer
// fields are borrowed for the delivery only).
#pragma once
#include "engine/types/RwV3d.h"

#include <cstdint>

struct sDYNAMIC_OBJECT_BRIEF;
struct sDYNAMIC_OBJECT_STATE;

namespace CQelSLEventGenerator {

#define VYR_SL_SENDER(Name, Event, Params, ...) void Name Params;
#define VYR_SL_SIGNAL(Name, Event) void Name();
#include "VyrClient/Lib/QelSimulation/core/QelSLEventSenders_Direction.h"
#undef VYR_SL_SENDER
#undef VYR_SL_SIGNAL

// Senders that do more than fill their payload.
// The name is cut to 32 characters.
void SobPrivateShop(std::uint32_t serial, const wchar_t* name, std::int32_t flag, std::uint8_t state);
// The quest narration record's steps as balloons; nothing for a missing or disabled record.
void BroadMsgNfy_MiniNarration(std::uint32_t narration);

} // namespace CQelSLEventGenerator
