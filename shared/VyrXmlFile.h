// Where the XML layer opens its files (the game's Windows-path file access).
#pragma once

#include <cstdio>

namespace vyrxml {

std::FILE* AbrirArchivo(const char* ruta, const char* modo);

} // namespace vyrxml
