// Download workers: each takes pending manifest entries one at a time and
// brings them to disk, resumed, hashed while written, verified and recorded.
#pragma once
#include "port/download/ContextoDescarga.h"
#include <functional>

namespace vyr {

void Trabajador(ContextoDescarga& context);

void BajarArchivo(RedDescarga& red, const OpcionesDescarga& options, const std::string& carpeta,
                  const std::string& urlBase, const ArchivoManifiesto& file,
                  const std::function<void(int64_t)>& progreso);

} // namespace vyr
