// The simulation layer's process-wide objects and their accessors, and the
// double-click interval. The start, reset and end that make them are in
// QelSLApiInit.h.
#pragma once

#include <cstdint>

class CInputActionMap;
class CQelClock;
class CQelDTContainer;
class CQelNetSender;
class CQelPacketLockManager;
class CQelSLPacketGenerator;
class CTableContainer;

CTableContainer* API_GetTableContainer();
CQelNetSender* API_GetSLNetSender();
// Null outside API_SLInit … API_SLTerminate.
CQelSLPacketGenerator* API_GetSLPacketGenerator();
CQelPacketLockManager* API_GetSLPacketLockManager();
CQelClock* API_GetGameClock();
CQelDTContainer* API_GetDTContainter();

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

// Null until API_LoadSLDevMasterInformation (QelSLApiInit.h) read a valid file.
SDevMasterInfo* API_GetSLDevMasterInformation();
extern SDevMasterInfo* g_pDevMasterInfo;

// What a game session holds beyond the simulation (the music mood manager
// and the input action map): made by API_SLInit (QelSLApiInit.h), made anew by API_SLReset and
// gone with API_SLTerminate. The layer above links it at start, since this
// layer cannot include it. The action map is made and ended at its own step.
struct SQelSLSessionHook {
    // The mood manager's creation: false when it could not be made.
    bool (*pfnCreate)() = nullptr;
    void (*pfnDestroy)() = nullptr;
    CInputActionMap* (*pfnCreateActionMap)() = nullptr;
    void (*pfnDestroyActionMap)(CInputActionMap*) = nullptr;
    void (*pfnResetActionMap)(CInputActionMap*) = nullptr;
};
void API_LinkSLSessionHook(const SQelSLSessionHook& hook);
// Drops every held input of the action map, when there is one.
void API_ResetActionMap();

const SQelSLSessionHook& API_GetSLSessionHook();
extern CInputActionMap* g_pActionMap;

void API_InitDoubleClickInterval();
void API_SetDoubleClickInterval(float interval);
void API_DestroyDoubleClickInterval();
// Made and ended by the start and end (QelSLApiInit.h); read through the accessors.
extern CTableContainer* g_pTableContainer;
extern CQelDTContainer* g_pDTContainer;
extern CQelNetSender* g_pNetSender;
extern CQelSLPacketGenerator* g_pSLPacketGenerator;
extern CQelPacketLockManager* g_pPacketLocker;
extern CQelClock* g_pGameClock;

extern unsigned int g_uiSystemMouseClickInterval;
extern float g_fCurMouseClickInterval;
