/*
 * Turns the VYR_CUADRO_MS environment variable from milliseconds into seconds, so 16.5 gives
 * 0.0165; unset, empty or rejected text gives 0.
 */
#include "VyrClient/Client/Main/shell/VyrCuadroFijo.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

float VyrCuadroFijo_Leer()
{
    const char* texto = std::getenv("VYR_CUADRO_MS");
    if (!texto || !*texto)
        return 0.0f;
    char* fin = nullptr;
    // Cleared because strtod sets errno on overflow but never resets it.
    errno = 0;
    const double ms = std::strtod(texto, &fin);
    // Up to a second a frame: longer frames would skip whole fades.
    if (errno != 0 || *fin != '\0' || !(ms > 0.0) || ms > 1000.0) {
        std::fprintf(stderr, "VYR_CUADRO_MS=%s no es un tiempo de cuadro (milisegundos, de 0 a 1000); se usa el real\n",
                     texto);
        return 0.0f;
    }
    return static_cast<float>(ms / 1000.0);
}
