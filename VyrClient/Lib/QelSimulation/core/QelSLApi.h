// The simulation layer's process-wide objects and their accessors, and the
// double-click interval. The start, reset and end that make them are in
// QelSLApiInit.h.
#pragma once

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
