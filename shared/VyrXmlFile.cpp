// Opens the XML layer's files.
#include "shared/VyrXmlFile.h"

namespace vyrxml {

std::FILE* AbrirArchivo(const char* ruta, const char* modo) { return std::fopen(ruta, modo); }

} // namespace vyrxml
