// The per-screen PNG paths of a headless run.
#include "port/basics/VyrCapturePath.h"

#include <cstdlib>

std::string VyrCapturePath(std::string_view screen)
{
    const char* carpeta = std::getenv("VYR_SHOTS");
    if (!carpeta || !*carpeta || screen.empty())
        return {};
    return std::string(carpeta) + "/shot_" + std::string(screen) + ".png";
}
