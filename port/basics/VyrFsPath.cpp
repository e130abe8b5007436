// Splitting and joining normalised paths, and the layer's warning line.
#include "port/basics/VyrFsPath.h"
#include "port/basics/SystemLog.h"

#include <cstdio>

namespace vyr_fs_detail {
PathParts Partir(const std::string& normalizada)
{
    PathParts parts;
    std::size_t i = 0;
    if (normalizada.size() >= 2 && normalizada[1] == ':')
        i = 2;
    while (i < normalizada.size() && normalizada[i] == '/')
        ++i;
    parts.root = normalizada.substr(0, i);
    while (i < normalizada.size()) {
        std::size_t fin = normalizada.find('/', i);
        if (fin == std::string_view::npos)
            fin = normalizada.size();
        if (fin > i)
            parts.componentes.emplace_back(normalizada, i, fin - i);
        i = fin + 1;
    }
    return parts;
}

std::string Unir(const std::string& carpeta, const std::string& nombre)
{
    if (carpeta.empty() || carpeta.back() == '/' || carpeta.back() == ':')
        return carpeta + nombre;
    return carpeta + "/" + nombre;
}

bool LeavesFolder(std::string_view normalizada)
{
    // Read in place: every open asks, and most names climb nowhere.
    if (normalizada.empty() || normalizada[0] == '/' || (normalizada.size() >= 2 && normalizada[1] == ':'))
        return false; // absolute paths are built by the program itself
    int profundidad = 0;
    for (std::size_t i = 0; i < normalizada.size();) {
        std::size_t fin = normalizada.find('/', i);
        if (fin == std::string_view::npos)
            fin = normalizada.size();
        const std::size_t n = fin - i;
        if (n == 2 && normalizada[i] == '.' && normalizada[i + 1] == '.') {
            if (--profundidad < 0)
                return true;
        } else if (n > 0 && !(n == 1 && normalizada[i] == '.'))
            ++profundidad;
        i = fin + 1;
    }
    return false;
}

void Aviso(const std::string& message)
{
    vyr::SystemLog("[vyr_fs] " + message);
}
} // namespace vyr_fs_detail
