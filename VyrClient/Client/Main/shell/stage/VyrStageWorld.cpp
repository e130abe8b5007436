// The world header is read through the pack manager first: a terrain pack
// hides the loose files of the same name.
#include "VyrClient/Client/Main/shell/stage/VyrStageWorld.h"

#include "core/RwsDebugStream.h"
#include "port/basics/QelFile.h"
#include "port/basics/VyrFindFile.h"
#include "presentation/core/QelPLGlobal.h"
#include "presentation/core/QelPLResoucePackManager.h"
#include "presentation/core/QelWorldParam.h"

#if VYR_HAS_ENGINE
#include "engine/RpWorldObject.h"
#endif

#include <cstdio>
#include <cstring>

namespace {

constexpr const char* kWorldVersion = "1.4";

bool LoadWorldHeader(const std::string& header)
{
    _SPackResFileData entry;
    FILE* file = nullptr;
    std::string path = "." + header;
    if (CQelPLResoucePackManager::GetInstance()->LoadTerrain(header.c_str(), &entry)) {
        path = entry.strPath;
        file = qel_fopen(entry.strPath.c_str(), "rb");
        if (file && std::fseek(file, static_cast<long>(entry.uiOffset), SEEK_SET) != 0) {
            std::fclose(file);
            file = nullptr;
        }
    } else {
        file = qel_fopen(path.c_str(), "rb");
    }
    if (!file) {
        RWS_ASSERT(false, "world header " << path << " cannot be opened");
        return false;
    }
    const bool read = LoadFileWorldState(&g_sQelWorldParam, file);
    std::fclose(file);
    if (!read)
        RWS_ASSERT(false, "world header " << path << " is cut short or does not describe a world that can be built");
    return read;
}

} // namespace

bool Vyr_ReadStageWorldHeader(const std::string& name)
{
    char cwd[256] = {};
    VyrGetCurrentDirectory(sizeof cwd, cwd);
    const std::string here(cwd);
    std::snprintf(g_sQelWorldParam.CurWorkingFolderName, sizeof g_sQelWorldParam.CurWorkingFolderName, "%s", cwd);
    std::snprintf(g_sQelWorldParam.CurDefaultTexPath, sizeof g_sQelWorldParam.CurDefaultTexPath, "%s",
                  (here + "\\texture\\verav\\").c_str());
    std::snprintf(g_sQelWorldParam.WorldProjectFolderName, sizeof g_sQelWorldParam.WorldProjectFolderName, "%s",
                  (here + "\\world\\" + name).c_str());
    // Departure [world-unread-header-builds-nothing]: a header that cannot be opened or is refused builds no
    // world, where the design goes on silently and builds one from the record as it stood: that record still
    // holds the previous world's sizes (the lobby's backdrop before the game's world), by which the new world's
    // fields would be read.
    if (!LoadWorldHeader("\\world\\" + name + "\\#######.gwp"))
        return false;
    if (std::strcmp(g_sQelWorldParam.WorldVer, kWorldVersion) != 0)
        RWS_ASSERT(false, "invalid world resource version. world("
                              << g_sQelWorldParam.WorldProjectFolderName << ") support_version(" << kWorldVersion
                              << ") resource_version(" << g_sQelWorldParam.WorldVer << ")");
    return true;
}

bool Vyr_StageCameraInWorld(bool add)
{
#if VYR_HAS_ENGINE
    if (!CQelPLGlobal::m_pRpWorld || !CQelPLGlobal::m_RwCamera)
        return false;
    if (add)
        RpWorldAddCamera(CQelPLGlobal::m_pRpWorld, CQelPLGlobal::m_RwCamera);
    else
        RpWorldRemoveCamera(CQelPLGlobal::m_pRpWorld, CQelPLGlobal::m_RwCamera);
    return true;
#else
    (void)add;
    return false;
#endif
}
