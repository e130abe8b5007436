// Start, reset and end of the simulation layer and the developer options; the
// objects it makes are reached through QelSLApi.h.
#pragma once

#include "VyrClient/Lib/QelSimulation/triggers/QelSLAvatarPartsLink.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLTableSelection.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "port/basics/VyrWindowsTypes.h"

#include <cstdint>
#include <string_view>

class CQelCamera;
class CVyrTSCQAgency;

// The developer access code is a setting: 12 letters, digits or underscores.
// Unset (the default) or malformed, no file is accepted.
void API_SetSLDevMasterCode(std::string_view code);
// 0 read completely, 1 wrong access code, 2 no file, 3 an attribute missing.
int API_LoadSLDevMasterInformation(const char* path = "devmaster.xml");

int API_SLInit(int virtualNet, CQelCamera* camera, unsigned char tableLoadMethod, int loadDirect);
int API_SLReset();
void API_SLTerminate();
int API_SLResourceInit();
void API_SLResourceTerminate();

// The memory figures the start reads its limit from; all zero here.
extern MEMORYSTATUS g_memStaus;
