// Where Mesa's software GL driver lives: next to the EGL vendor library, in
// its dri folder, unless LIBGL_DRIVERS_PATH names another. Test programs keep
// the driver loaded, and children are started with it preloaded, so that the
// leak check never meets its blocks after it is gone.
#pragma once

#include <cstdlib>
#include <string>

#include <dlfcn.h>
#include <link.h>

inline std::string MesaSoftwareDriverPath()
{
    if (const char* path = std::getenv("LIBGL_DRIVERS_PATH"); path && *path)
        return std::string(path).substr(0, std::string(path).find(':')) + "/swrast_dri.so";
    void* egl = dlopen("libEGL_mesa.so.0", RTLD_LAZY | RTLD_NODELETE);
    link_map* map = nullptr;
    if (!egl || dlinfo(egl, RTLD_DI_LINKMAP, &map) != 0 || !map || !map->l_name)
        return {};
    const std::string library = map->l_name;
    return library.substr(0, library.rfind('/')) + "/dri/swrast_dri.so";
}
