// Entry points of the core layer and the core's message ids.
#pragma once

#include "core/RwsEventId.h"

bool API_CoreInit();
void API_CoreUpdate(float elapsed);
void API_CoreTerminate();
void API_CoreToggleFullScreenNotify(bool fullScreen);

void g_SetElapsedTime(float elapsed);
float g_GetElapsedTime();

extern RWS::CEventId g_EventUpdateTick;
extern RWS::CEventId g_EventQueueProcessFilter;
extern RWS::CEventId g_EventToggleFullScreen;
extern RWS::CEventId g_EventCreateStage;
extern RWS::CEventId g_EventDeleteStage;
