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
    SupportDirectory = 14,
};

std::string RutaDe(int directory);
bool ObtenerRutasIos(RutasIos* rutas);
bool ExcluirDeRespaldo(const std::string& carpeta, bool* excluded = nullptr);

} // namespace vyr
