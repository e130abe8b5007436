// Storage of the simulation message ids.
#include "VyrClient/Lib/QelSimulation/core/QelSLEventId.h"
#include "core/RwsEventHandler.h"

// Defines one id global for each line of the event list, and lets the application shell register
// the screen shot id by itself. The macro uses only the name and drops the other three arguments,
// so the payload types need not be known here.
#define VYR_SL_EVENT(Name, Registered, Format, Payload) RWS::CEventId Name;
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLCameraEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLCommunityEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLDeleteEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLDirectionEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventList.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLInputEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLMailEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLQuestEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSkillEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLTutorialEventId.h"
#undef VYR_SL_EVENT

void API_SLRegisterShellEvents()
{
    // The name and format repeat the g_EventScreenShot line of the event list; change them
    // together, or the shell and the full registry will register the id differently.
    RWS::CEventHandler::RegisterMsg(g_EventScreenShot, "g_EventScreenShot", "SQelEventScreenShot");
}

void API_SLUnRegisterShellEvents()
{
    RWS::CEventHandler::UnRegisterMsg(g_EventScreenShot);
}
