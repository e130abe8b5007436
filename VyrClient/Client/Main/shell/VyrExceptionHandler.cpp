// The error report written on a crash.
#include "VyrClient/Client/Main/shell/VyrExceptionHandler.h"

#include "VyrClient/Client/Main/base/global/CVyrExtraErrorReport.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Client/Main/logic/VyrOptionFile.h"
#include "VyrClient/Client/Main/shell/stage/CStageManager.h"
#include "core/QelCallStack.h"
#if VYR_HAS_ENGINE
#include "engine/RpToon.h"
#endif

#include <cstdio>
#include <cstring>

long VyrExceptionHandler(void*)
{
    // What the player set in this session outlives the crash.
    if (const char* active = CStageManager::ActiveStageName(); active && std::strcmp(active, "Game") == 0) {
        Logic_SaveAccountOption();
        Logic_SaveGameOption();
        Logic_SaveSystemOption();
        Logic_SaveGaugelOption();
        Logic_SaveQuestOption();
        Logic_SaveCharacterOption();
    }
    CVyrExtraErrorReport report;
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    report.WriteInfo("USER_ID", global ? global->m_wchUserId : L"");
    char version[16];
    std::snprintf(version, sizeof version, "%d.%d", 1, 20);
    report.WriteInfo("CLIENT_VER", version);
#if VYR_HAS_ENGINE
    // The models the toon renderer refused: a crash in drawing often follows one.
    report.WriteInfo("TOON_GEOMS", RpToonGetGeometryErrorText().c_str());
    report.WriteInfo("TOON_PAINT", RpToonGetPaintErrorText().c_str());
#else
    report.WriteInfo("TOON_GEOMS", "");
    report.WriteInfo("TOON_PAINT", "");
#endif
    report.Save("VyrErrorInfo.xml");
    CQelCallStack::GetInstance()->LogFilePrint();
    return 0;
}
