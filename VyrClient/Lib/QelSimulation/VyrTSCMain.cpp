// CVyrTSCMain: its one instance, the archive paths and the load sequence.
#include "VyrClient/Lib/QelSimulation/VyrTSCMain.h"

#include "core/RwsDebugStream.h"
#include "port/basics/QelFile.h"

namespace {
constexpr const char* kEventMapperFile = ".\\ts\\evt.e";
}

CVyrTSCMain::CVyrTSCMain()
{
    RWS_ASSERT(s_pInstance == nullptr, "CVyrTSCMain::CVyrTSCMain");
    s_pInstance = this;
}

CVyrTSCMain::~CVyrTSCMain()
{
    Delete();
    RWS_ASSERT(s_pInstance != nullptr, "CVyrTSCMain::~CVyrTSCMain");
    if (s_pInstance == this)
        s_pInstance = nullptr;
}

bool CVyrTSCMain::Create()
{
    m_strQuestPath = ".\\ts\\quest.e";
    m_strPCTriggerPath = ".\\ts\\pctrigger.e";
    m_strObjTriggerPath = ".\\ts\\objtrigger.e";
    FILE* mappers = nullptr;
    m_bLazyLoading = qel_fopen_s(&mappers, kEventMapperFile, "rb") == 0;
    if (mappers)
        std::fclose(mappers);
    if (!LoadScripts()) {
        Delete();
        return false;
    }
    m_bCreated = true;
    return true;
}

bool CVyrTSCMain::LoadScripts()
{
    // The trigger engine that deciphers and parses the archives is not in the
    // client yet: the scripts cannot load, so quests and triggers stay inert.
    return false;
}

void CVyrTSCMain::Delete()
{
    m_bCreated = false;
}
