// The screen shot's message, which the application shell links alone. The
// other ids are declared by feature in the QelSL<Feature>EventId.h headers
// tools/includes/generate.py writes from QelSLEventList.h.
#pragma once
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"

struct SQelEventScreenShot {
    const char* chScreenShotName; // the BMP the game camera has just written
};

// Registers and unregisters only the ids the application shell links (for
// the shell running without the rest of the layer).
void API_SLRegisterShellEvents();
void API_SLUnRegisterShellEvents();
