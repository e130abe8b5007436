// Splitting and joining normalised paths, and the layer's warning line.
#include "port/basics/VyrFsPath.h"
#include "port/basics/SystemLog.h"

#include <cstdio>

namespace vyr_fs_detail {
PathParts Partir(const std::string& normalised)
{
    PathParts parts;
    std::size_t i = 0;
    // The root keeps the drive and its separators: "C:/Data//x" splits into "C:/", "Data" and "x",
    // and "C:x" into "C:" and "x".
    if (normalised.size() >= 2 && normalised[1] == ':')
        i = 2;
    while (i < normalised.size() && normalised[i] == '/')
        ++i;
    parts.root = normalised.substr(0, i);
    while (i < normalised.size()) {
        std::size_t fin = normalised.find('/', i);
        if (fin == std::string_view::npos)
            fin = normalised.size();
        // Doubled or trailing separators give empty pieces, which are dropped.
        if (fin > i)
            parts.components.emplace_back(normalised, i, fin - i);
        i = fin + 1;
    }
    return parts;
}

std::string Unir(const std::string& carpeta, const std::string& nombre)
{
    // A separator after an empty folder would make a relative name absolute, and one after "C:"
    // would change a drive-relative name.
    if (carpeta.empty() || carpeta.back() == '/' || carpeta.back() == ':')
        return carpeta + nombre;
    return carpeta + "/" + nombre;
}

bool LeavesFolder(std::string_view normalised)
{
    // Read in place: every open asks, and most names climb nowhere.
    if (normalised.empty() || normalised[0] == '/' || (normalised.size() >= 2 && normalised[1] == ':'))
        return false; // absolute paths are built by the program itself
    // Depth below the start: "a/../b" runs 1, 0, 1 and stays inside, while "a/../../b" runs 1, 0,
    // -1 and leaves.
    int profundidad = 0;
    for (std::size_t i = 0; i < normalised.size();) {
        std::size_t fin = normalised.find('/', i);
        if (fin == std::string_view::npos)
            fin = normalised.size();
        const std::size_t n = fin - i;
        if (n == 2 && normalised[i] == '.' && normalised[i + 1] == '.') {
            // Checked at each step, since "../a" ends at depth 0 yet has been outside.
            if (--profundidad < 0)
                return true;
        } else if (n > 0 && !(n == 1 && normalised[i] == '.'))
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
