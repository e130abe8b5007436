/*
 * Sends trigger log lines to RWS_WARNING, with "NULL" for a null pointer.
 */
#include "VyrClient/Lib/QelSimulation/triggers/ClientTSLog.h"

#include "core/RwsDebugStream.h"

void CClientTSLog::OnLogEvent(const char* line)
{
    RWS_WARNING(false, (line ? line : "NULL"));
}
