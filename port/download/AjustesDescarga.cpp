// Where the download's settings come from.
#include "port/download/AjustesDescarga.h"
#include "port/basics/VyrConfig.h"
#include <cstdlib>

namespace vyr {

namespace ajustesdescarga_detail {

// The stored setting: section "Descarga", key "urlDatos" of the preferences.
std::string UrlGuardada()
{
    std::string url;
    vyr_config::Get("Descarga", "urlDatos", url);
    return url;
}

} // namespace ajustesdescarga_detail

std::string UrlDatosServidor()
{
    const char* entorno = std::getenv("VYR_DATOS_URL");
    if (entorno && *entorno)
        return entorno;
    const std::string guardada = ajustesdescarga_detail::UrlGuardada();
    return guardada.empty() ? std::string(kUrlDatosPorDefecto) : guardada;
}

std::string HostServidorPorDefecto()
{
    return "127.0.0.1";
}

} // namespace vyr
