// Entry points of the core layer and the core's message ids.
#pragma once

#include "core/RwsEventId.h"
#include "core/RwsEventTable.h"

bool API_CoreInit();
void API_CoreUpdate(float elapsed);
void API_CoreTerminate();
void API_CoreToggleFullScreenNotify(bool fullScreen);

void g_SetElapsedTime(float elapsed);
float g_GetElapsedTime();

// The core logic's ids, registered by CQelCoreLogic::Create.
#define QEL_CORE_LOGIC_EVENT_IDS(X)                                                                                    \
    X(g_EventUpdateTick, "g_EventUpdateTickStr", "float")                                                              \
    X(g_EventQueueProcessFilter, "g_EventQueueProcessFilterStr", "EventQueueProcessFilterStr")                         \
    X(g_EventToggleFullScreen, "g_EventToggleFullScreen", "bool")                                                      \
    /* one line per id, above this one */
QEL_CORE_LOGIC_EVENT_IDS(RWS_EVENT_ID_DECLARE)

// The stage manager's ids, registered by CQelStageManager::Create.
#define QEL_STAGE_EVENT_IDS(X)                                                                                         \
    X(g_EventCreateStage, "g_EventCreateStageStr", "SQelEventStageData")                                               \
    X(g_EventDeleteStage, "g_EventDeleteStageStr", "SQelEventStageData")                                               \
    /* one line per id, above this one */
QEL_STAGE_EVENT_IDS(RWS_EVENT_ID_DECLARE)
