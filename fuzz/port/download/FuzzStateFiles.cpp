// Fuzz target of the download's state files as found on disk: the state
// map (one "<digest>[@<time>[,<change time>,<inode>]] <path>" line per finished file), the one-line files
// (version, ETag) and the zero-tail check. Every entry read keeps the
// line form's promises.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/FuzzScratch.h"
#include "port/download/StateFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string ruta = vyr_fuzz::Scratch::Get().Write(vyr::kStateFile, data, size);
    for (const auto& [path, digest] : vyr::LeerEstado(ruta)) {
        if (digest.size() != 64 || path.empty() || path.find('\n') != std::string::npos ||
            path.find('\0') != std::string::npos)
            std::abort();
    }
    for (const auto& [path, valor] : vyr::ReadStateLines(ruta)) {
        if (valor.sha.size() != 64 || path.empty() || path.find('\n') != std::string::npos)
            std::abort();
    }
    std::string linea;
    if (vyr::LeerLinea(ruta, linea)) {
        if (linea.find('\0') != std::string::npos)
            std::abort();
        if (!linea.empty() && (linea.back() == '\n' || linea.back() == '\r' || linea.back() == ' '))
            std::abort();
    }
    vyr::ColaEsCeros(ruta, size > 0 ? int64_t(data[0]) + 1 : 1);
    return 0;
}
