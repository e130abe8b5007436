// Simulation-layer message ids and payloads that the application shell uses.
#pragma once
#include "core/RwsEventId.h"

struct SQelEventScreenShot
{
    const char* chScreenShotName; // the BMP the game camera has just written
};

extern RWS::CEventId g_EventScreenShot;

// Registers and unregisters the ids above (the simulation layer's start and end).
void API_SLRegisterShellEvents();
void API_SLUnRegisterShellEvents();
