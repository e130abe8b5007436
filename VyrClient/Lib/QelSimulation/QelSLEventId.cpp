// The simulation-layer message ids the shell links.
#include "VyrClient/Lib/QelSimulation/QelSLEventId.h"
#include "core/RwsEventHandler.h"

// Defines four message ids and brackets their use: one call registers them and the other withdraws
// the same four, so an id added to one must be added to both.
RWS::CEventId g_EventScreenShot;
RWS::CEventId g_EventSobCreate;
RWS::CEventId g_EventSobDelete;
RWS::CEventId g_EventChangeWorldConceptState;

void API_SLRegisterShellEvents()
{
    // The two strings repeat the id's name and its payload struct's name, and have to follow when
    // either is renamed.
    RWS::CEventHandler::RegisterMsg(g_EventScreenShot, "g_EventScreenShot", "SQelEventScreenShot");
    RWS::CEventHandler::RegisterMsg(g_EventSobCreate, "g_EventSobCreate", "SQelEventSobCreate");
    RWS::CEventHandler::RegisterMsg(g_EventSobDelete, "g_EventSobDelete", "SQelEventSobDelete");
    RWS::CEventHandler::RegisterMsg(g_EventChangeWorldConceptState, "g_EventChangeWorldConceptState",
                                    "SQelEventChangeWorldConceptState");
}

void API_SLUnRegisterShellEvents()
{
    RWS::CEventHandler::UnRegisterMsg(g_EventScreenShot);
    RWS::CEventHandler::UnRegisterMsg(g_EventSobCreate);
    RWS::CEventHandler::UnRegisterMsg(g_EventSobDelete);
    RWS::CEventHandler::UnRegisterMsg(g_EventChangeWorldConceptState);
}
