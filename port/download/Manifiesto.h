// The manifest: every data file with its size and SHA-256, and its validator.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace vyr {

struct ArchivoManifiesto {
    std::string ruta;
    int64_t tamano = 0;
    std::string sha;
};

struct Manifiesto {
    std::string version;
    int64_t total = 0;
    std::vector<ArchivoManifiesto> archivos;
};

bool LeerManifiesto(const std::string& texto, Manifiesto& manifest, std::string* error = nullptr);

// Names the engine keeps in the data folder itself; no manifest entry may use them.
bool IsReservedName(const std::string& ruta);

} // namespace vyr
