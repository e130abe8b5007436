// The per-screen PNG paths of a headless run.
#include "port/basics/VyrCapturas.h"

#include <cstdlib>

std::string VyrRutaCaptura(std::string_view pantalla)
{
    const char* carpeta = std::getenv("VYR_CAPTURAS");
    if (!carpeta || !*carpeta || pantalla.empty())
        return {};
    return std::string(carpeta) + "/captura_" + std::string(pantalla) + ".png";
}
