// Fuzz target of the manifest validator and the JSON reader under it: any
// bytes either give a manifest that keeps every promise of the validator or
// a message, never a crash.
#include "port/download/ErrorDescarga.h"
#include "port/download/Lector.h"
#include "port/download/Manifiesto.h"
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string texto(reinterpret_cast<const char*>(data), size);
    try {
        vyr::Lector reader(texto);
        reader.Valor();
        if (reader.pos > texto.size())
            std::abort();
    } catch (const vyr::ErrorDescarga&) {
    }
    vyr::Manifiesto m;
    std::string error;
    if (vyr::LeerManifiesto(texto, m, &error)) {
        if (m.version.empty() || m.total < 0)
            std::abort();
        for (const auto& a : m.archivos)
            if (a.tamano < 0 || a.sha.size() != 64 || a.ruta.empty() || a.ruta[0] == '/' || a.ruta.find("..") == 0 ||
                a.ruta.find('\\') != std::string::npos)
                std::abort();
    } else if (error.empty()) {
        std::abort();
    }
    return 0;
}
