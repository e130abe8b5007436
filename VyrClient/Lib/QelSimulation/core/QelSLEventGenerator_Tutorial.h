// The senders of the tutorial timeline and broadcast messages; payloads in QelSLTutorialEventDef.h.
// Each fills its payload on its own stack and delivers it at once (pointer
// fields are borrowed for the delivery only).
#pragma once
#include "engine/types/RwRGBA.h"
#include "engine/types/RwV2d.h"
#include "engine/types/RwV3d.h"

#include <cstdint>
#include <string>

namespace CQelSLEventGenerator {

#define VYR_SL_SENDER(Name, Event, Params, ...) void Name Params;
#define VYR_SL_SIGNAL(Name, Event) void Name();
#include "VyrClient/Lib/QelSimulation/core/QelSLEventSenders_Tutorial.h"
#undef VYR_SL_SENDER
#undef VYR_SL_SIGNAL

// Senders that do more than fill their payload.
void TLActionMapBackup();
void TLActionMapRestore();
void TLDisableMinimap();
// A tutorial's broadcast line: the six kinds, its owner, its quest text and its display time.
void BroadMsgNfy_TSBeg(std::uint32_t uiDir, std::uint32_t showHideDir, std::uint32_t balloonShape,
                       std::uint32_t speechDir, std::uint32_t ownerCondition, std::uint32_t ownerType,
                       std::uint32_t ownerTblIdx, std::uint32_t textTblIdx, float displayTime);
// The server's emergency notice: one balloon of the system's, five seconds long.
void BroadMsgNfy_Emergency(const std::wstring& text);

} // namespace CQelSLEventGenerator
