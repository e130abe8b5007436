// The error report written on a crash.
#include "VyrClient/Client/Main/shell/VyrExceptionHandler.h"

#include "VyrClient/Client/Main/base/global/CVyrExtraErrorReport.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "core/QelCallStack.h"

#include <cstdio>

long VyrExceptionHandler(void*)
{
    // In a game session its option files are saved first, once the option files exist.
    CVyrExtraErrorReport report;
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    report.WriteInfo("USER_ID", global ? global->m_wchUserId : L"");
    char version[16];
    std::snprintf(version, sizeof version, "%d.%d", 1, 20);
    report.WriteInfo("CLIENT_VER", version);
    report.WriteInfo("TOON_GEOMS", "");
    report.WriteInfo("TOON_PAINT", "");
    report.Save("VyrErrorInfo.xml");
    CQelCallStack::GetInstance()->LogFilePrint();
    return 0;
}
