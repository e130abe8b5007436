// Start, reset and end of the simulation layer and the developer options; the
// objects it makes are reached through QelSLApi.h.
#pragma once

#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "port/basics/VyrWindowsTypes.h"

#include <cstdint>
#include <string_view>

class CInputActionMap;
class CQelCamera;
class CVyrTSCQAgency;

// The developer-options record of devmaster.xml.
struct SDevMasterInfo {
    std::int32_t bValid = 0;
    float fCoolTimeFactor = 0.0f;
    std::int32_t iDataFileXml = 0;
    std::int32_t iPackFileUse = 1;
    std::int32_t iThreadLoad = 1;
    float fFov = 0.0f;
    float fNear = 0.0f;
    float fFar = 0.0f;
    float fZoomMin = 0.0f;
    float fZoomMax = 0.0f;
    std::int32_t iModeChange = 0;
};

// The developer access code is a setting: 12 letters, digits or underscores.
// Unset (the default) or malformed, no file is accepted.
void API_SetSLDevMasterCode(std::string_view code);
// 0 read completely, 1 wrong access code, 2 no file, 3 an attribute missing.
int API_LoadSLDevMasterInformation(const char* path = "devmaster.xml");
SDevMasterInfo* API_GetSLDevMasterInformation();

// What a game session holds beyond the simulation (the music mood manager
// and the input action map): made by API_SLInit, made anew by API_SLReset and
// gone with API_SLTerminate. The layer above links it at start, since this
// layer cannot include it. The action map is made and ended at its own step.
struct SQelSLSessionHook {
    void (*pfnCreate)() = nullptr;
    void (*pfnDestroy)() = nullptr;
    CInputActionMap* (*pfnCreateActionMap)() = nullptr;
    void (*pfnDestroyActionMap)(CInputActionMap*) = nullptr;
    void (*pfnResetActionMap)(CInputActionMap*) = nullptr;
};
void API_LinkSLSessionHook(const SQelSLSessionHook& hook);
// Drops every held input of the action map, when there is one.
void API_ResetActionMap();

int API_SLInit(int virtualNet, CQelCamera* camera, unsigned char tableLoadMethod, int loadDirect);
int API_SLReset();
void API_SLTerminate();
int API_SLResourceInit();
void API_SLResourceTerminate();

// The avatar's quest agency; null without an avatar or while the client
// trigger system is not created.
CVyrTSCQAgency* API_GetQuestAgency();

int CreateTableContainer(unsigned char loadMethod);

extern CInputActionMap* g_pActionMap;
// The memory figures the start reads its limit from; all zero here.
extern MEMORYSTATUS g_memStaus;
