// Path pieces shared by the file-access sources of this folder.
#pragma once

#include <dirent.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace vyr_fs_detail {
struct PathParts {
    std::string root;                     // drive prefix and leading separators
    std::vector<std::string> components; // non-empty pieces in order
};

PathParts Partir(const std::string& normalised);
std::string Unir(const std::string& carpeta, const std::string& nombre);

// True for a relative path whose ".." components climb above its start: a
// name from game data must not reach outside the data folder.
bool LeavesFolder(std::string_view normalised);

// Opens a read-mode path whose exact spelling was not found: folders are
// resolved as vyr_fs::ResolverInsensible does, and the last component is
// looked up by opening it, exact spelling first, which saves a status call
// per open. `resolved` receives the path found, opened or not. Null with errno ENOENT when
// no spelling exists.
FILE* OpenResolving(const std::string& normalised, const char* modo, std::string& resolved);

// One line on standard error with the layer's prefix, in one write.
void Aviso(const std::string& message);

// Letter case over ASCII only: packed data names are ASCII, and a locale's rules would differ by machine.
inline char LowerAscii(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
}
inline std::string Lowercased(std::string s)
{
    for (char& c : s)
        c = LowerAscii(c);
    return s;
}
inline std::string Uppercased(std::string s)
{
    for (char& c : s)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 32);
    return s;
}

// A folder listing's owner closes it.
struct CloseFolder {
    void operator()(DIR* d) const { ::closedir(d); }
};
} // namespace vyr_fs_detail
