// Where the XML layer, the serializers and the decipher cache open files
// (the game's Windows-path file access).
#pragma once

#include <cstdio>
#include <memory>

namespace qelshared {

std::FILE* AbrirArchivo(const char* ruta, const char* modo);

struct CerrarArchivo {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using Archivo = std::unique_ptr<std::FILE, CerrarArchivo>;

} // namespace qelshared
