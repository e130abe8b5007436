// The sandbox folders (Documents, Application Support, bundle) and the
// backup-exclusion mark of the data folder.
#pragma once
#include "port/basics/SystemLog.h"
#include <string>

namespace vyr {

struct RutasIos {
    std::string documentos;
    std::string soporte;
    std::string bundle;
};

// The search-path directory codes the boot asks for.
enum SearchDirectory {
    DocumentsDirectory = 9,
    DirectorioSoporte = 14,
};

std::string RutaDe(int directorio);
bool ObtenerRutasIos(RutasIos* rutas);
bool ExcluirDeRespaldo(const std::string& carpeta, bool* excluida = nullptr);

} // namespace vyr
