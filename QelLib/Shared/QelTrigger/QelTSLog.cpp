/*
 * Formats each message into one static buffer, cutting it at 2047 characters, before the
 * registered sink gets it.
 */
#include "QelLib/Shared/QelTrigger/QelTSLog.h"

#include <cstdarg>
#include <cstdio>

char CQelTSLog::s_szLine[2048];

void CQelTSLog::Log(const char* format, ...)
{
    if (!s_pLog || !format)
        return;
    va_list args;
    va_start(args, format);
    std::vsnprintf(s_szLine, sizeof(s_szLine), format, args);
    va_end(args);
    s_pLog->OnLogEvent(s_szLine);
}
