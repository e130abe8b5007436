// Folder calls over POSIX.
#include "port/basics/VyrFolders.h"

#include <SDL3/SDL_filesystem.h>
#include <SDL3/SDL_stdinc.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace vyr_fs {
bool CreateFolder(const std::string& ruta)
{
    // The process umask still narrows this mode, and missing parents are not made: "a/b" fails
    // while "a" is absent.
    if (::mkdir(ruta.c_str(), 0770) == 0)
        return true;
    struct stat st {};
    // A plain file of that name gives EEXIST too, so stat must confirm a folder; a link to a
    // folder passes.
    return errno == EEXIST && ::stat(ruta.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool ChangeCurrentFolder(const std::string& ruta)
{
    return ::chdir(ruta.c_str()) == 0;
}

int64_t FileSize(const std::string& ruta)
{
    struct stat st {};
    if (::stat(ruta.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return -1;
    return static_cast<int64_t>(st.st_size);
}
} // namespace vyr_fs

namespace vyr_fs {
std::string SessionFolder()
{
    std::string ruta;
    // A variable set to nothing counts as unset.
    if (const char* env = std::getenv("VYR_SESSION_DIR"); env && *env) {
        ruta = env;
        if (!CreateFolder(ruta))
            return std::string();
    } else if (char* sdl = SDL_GetPrefPath("vyr", "vyr")) {
        ruta = sdl;
        SDL_free(sdl);
    }
    // An empty path stays empty here; adding the separator would turn it into the root folder.
    if (!ruta.empty() && ruta.back() != '/')
        ruta += '/';
    return ruta;
}
} // namespace vyr_fs
