// Storage of the simulation message ids.
#include "VyrClient/Lib/QelSimulation/core/QelSLEventId.h"
#include "core/RwsEventHandler.h"

#define VYR_SL_EVENT(Name, Registered, Format, Payload) RWS::CEventId Name;
#include "VyrClient/Lib/QelSimulation/core/QelSLEventList.h"
#undef VYR_SL_EVENT

void API_SLRegisterShellEvents()
{
    RWS::CEventHandler::RegisterMsg(g_EventScreenShot, "g_EventScreenShot", "SQelEventScreenShot");
}

void API_SLUnRegisterShellEvents()
{
    RWS::CEventHandler::UnRegisterMsg(g_EventScreenShot);
}
