// The platform-neutral download engine: one call brings the data folder up to
// the published manifest or decides that the local data will do.
#pragma once
#include "port/download/RedDescarga.h"
#include <cstdint>
#include <functional>
#include <string>

namespace vyr {

struct ProgresoDescarga {
    std::string titulo;
    std::string detalle;
    int32_t milesimas = 0;
};

struct OpcionesDescarga {
    std::string carpeta;
    std::string urlBase;
    int32_t hilos = 6;
    int32_t intentos = 8;
    std::function<void(const ProgresoDescarga&)> progreso;
    std::function<bool(int64_t)> confirmar;
    std::function<bool()> cancelar;
    std::function<void(int32_t)> esperar;
    std::function<void(const std::string&)> registro;
};

struct ResultadoDescarga {
    bool ok = false;
    bool sinRed = false;
    bool cancelado = false;
    std::string version;
    int64_t bajados = 0;
    int64_t faltan = 0;
    // Files whose bytes the check read again (their time was not their
    // state line's): none on a start after an untouched one.
    int64_t readSoFar = 0;
    std::string error;
    // The failure is this device's (a disk that refused a write): trying the
    // network again will not mend it.
    bool errorLocal = false;
};

ResultadoDescarga DescargarDatos(RedDescarga& red, const OpcionesDescarga& options);

void Emitir(const OpcionesDescarga& options, const std::string& titulo, const std::string& detalle, int32_t milesimas);

// The URL of a manifest path below the base: the base, a "/" when missing, and
// the path with every byte outside the unreserved set percent-encoded.
std::string PathUrl(const std::string& urlBase, const std::string& ruta);

} // namespace vyr
