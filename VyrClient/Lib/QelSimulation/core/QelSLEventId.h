// The simulation message ids: one global per message, from QelSLEventList.h.
#pragma once
#include "core/RwsEventId.h"

#define VYR_SL_EVENT(Name, Registered, Format, Payload) extern RWS::CEventId Name;
#include "VyrClient/Lib/QelSimulation/core/QelSLEventList.h"
#undef VYR_SL_EVENT

struct SQelEventScreenShot {
    const char* chScreenShotName; // the BMP the game camera has just written
};

// Registers and unregisters only the ids the application shell links (for
// the shell running without the rest of the layer).
void API_SLRegisterShellEvents();
void API_SLUnRegisterShellEvents();
