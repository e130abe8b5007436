// The senders of the camera messages; payloads in QelSLCameraEventDef.h.
// Each fills its payload on its own stack and delivers it at once (pointer
// fields are borrowed for the delivery only). It stands with the objects, as
// its senders look their object up by serial.
#pragma once
#include "engine/types/RwV3d.h"

#include <cstdint>

namespace CQelSLEventGenerator {

#define VYR_SL_SENDER(Name, Event, Params, ...) void Name Params;
#define VYR_SL_SIGNAL(Name, Event) void Name();
#include "VyrClient/Lib/QelSimulation/objects/QelSLEventSenders_Camera.h"
#undef VYR_SL_SENDER
#undef VYR_SL_SIGNAL

// Senders that do more than fill their payload.
void CameraNpc(std::uint32_t serial);

} // namespace CQelSLEventGenerator
