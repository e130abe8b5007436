// Simulation-layer message ids and payloads that the application shell uses.
#pragma once
#include "core/RwsEventId.h"
#include "core/RwsEventTable.h"

struct SQelEventScreenShot
{
    const char* chScreenShotName; // the BMP the game camera has just written
};

// The ids the shell uses: id, registered name, data format; one line each.
#define QEL_SL_SHELL_EVENT_IDS(X)                                     \
    X(g_EventScreenShot, "g_EventScreenShot", "SQelEventScreenShot")  \
    /* one line per id, above this one */
QEL_SL_SHELL_EVENT_IDS(RWS_EVENT_ID_DECLARE)

// Registers and unregisters the ids above (the simulation layer's start and end).
void API_SLRegisterShellEvents();
void API_SLUnRegisterShellEvents();
