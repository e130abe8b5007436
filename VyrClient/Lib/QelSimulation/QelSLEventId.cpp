// The simulation-layer message ids the shell links.
#include "VyrClient/Lib/QelSimulation/QelSLEventId.h"
#include "core/RwsEventHandler.h"

RWS::CEventId g_EventScreenShot;

void API_SLRegisterShellEvents()
{
    RWS::CEventHandler::RegisterMsg(g_EventScreenShot, "g_EventScreenShot", "SQelEventScreenShot");
}

void API_SLUnRegisterShellEvents()
{
    RWS::CEventHandler::UnRegisterMsg(g_EventScreenShot);
}
