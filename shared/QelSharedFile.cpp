// Opens the files of the shared utilities.
#include "shared/QelSharedFile.h"

namespace qelshared {

std::FILE* AbrirArchivo(const char* ruta, const char* modo) { return std::fopen(ruta, modo); }

} // namespace qelshared
