// Letter-case resolution of Windows-style names against the real folders.
// Exact lookups take the entry's status: on the case-sensitive file systems
// this runs on, that answers what a listing would, without reading a folder
// of thousands of names. Only a case-insensitive lookup lists a folder, after
// trying the all-lower and all-upper spellings that packed data mostly uses.
#include "port/basics/VyrFs.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <memory>

#include "port/basics/VyrFsPath.h"

namespace vyrfs_detail {
using vyr_fs_detail::CloseFolder;
using vyr_fs_detail::LowerAscii;
using vyr_fs_detail::Lowercased;
using vyr_fs_detail::Uppercased;

// Only the first string comes with a length, so unequal lengths are refused before a letter is
// compared.
bool EqualIgnoringCase(const char* a, std::size_t la, const std::string& b)
{
    if (la != b.size())
        return false;
    for (std::size_t i = 0; i < la; ++i)
        if (LowerAscii(a[i]) != LowerAscii(b[i]))
            return false;
    return true;
}

bool Exists(const std::string& ruta)
{
    struct stat st;
    // lstat looks at the entry itself, so a link whose target is gone still counts as existing,
    // just as a listing would show it.
    return ::lstat(ruta.c_str(), &st) == 0;
}

bool FindByListing(const std::string& carpeta, const std::string& nombre, std::string& out);

bool BuscarEnCarpeta(const std::string& carpeta, const std::string& nombre, bool exact, std::string& out)
{
    if (exact) {
        if (!Exists(vyr_fs_detail::Unir(carpeta, nombre)))
            return false;
        out = nombre;
        return true;
    }
    // The spelling as given is skipped because the caller has already tried it. For "Data.Pak"
    // this asks for "data.pak", then "DATA.PAK", and only then lists the folder.
    for (const std::string& candidate : {Lowercased(nombre), Uppercased(nombre)}) {
        if (candidate != nombre && Exists(vyr_fs_detail::Unir(carpeta, candidate))) {
            out = candidate;
            return true;
        }
    }
    return FindByListing(carpeta, nombre, out);
}

bool FindByListing(const std::string& carpeta, const std::string& nombre, std::string& out)
{
    // A relative path starts from an empty folder name, which opendir would refuse, so it is read
    // as the current folder.
    std::unique_ptr<DIR, CloseFolder> dir(::opendir(carpeta.empty() ? "." : carpeta.c_str()));
    if (!dir)
        return false;
    while (const dirent* e = ::readdir(dir.get())) {
        std::size_t len = std::strlen(e->d_name);
        // When several entries differ only in case, the first one readdir returns wins, and that
        // order is up to the file system.
        if (EqualIgnoringCase(e->d_name, len, nombre)) {
            out.assign(e->d_name, len);
            return true;
        }
    }
    return false;
}
} // namespace vyrfs_detail

namespace vyr_fs_detail {
FILE* OpenResolving(const std::string& normalised, const char* modo, std::string& resolved)
{
    PathParts parts = Partir(normalised);
    // With no component, or "." or ".." at the end, there is no last name to try in other
    // spellings, so the whole path is resolved at once.
    if (parts.components.empty() || parts.components.back() == "." || parts.components.back() == "..") {
        if (!vyr_fs::ResolverInsensible(normalised, resolved) || resolved == normalised) {
            resolved.clear(); // no other spelling: nothing to warn of
            errno = ENOENT;
            return nullptr;
        }
        return std::fopen(resolved.c_str(), modo);
    }
    // Taken as a copy, since pop_back destroys the element.
    const std::string lastPart = parts.components.back();
    parts.components.pop_back();
    std::string carpeta = parts.root;
    for (const std::string& c : parts.components)
        carpeta = Unir(carpeta, c);
    // Without folder components the resolver is not called and the root alone is the folder, empty
    // for a bare file name.
    std::string resolvedFolder = parts.root;
    if (!parts.components.empty() && !vyr_fs::ResolverInsensible(carpeta, resolvedFolder)) {
        errno = ENOENT;
        return nullptr;
    }

    // The exact spelling under unchanged folders is what already failed.
    std::string candidatos[3] = {lastPart, vyrfs_detail::Lowercased(lastPart), vyrfs_detail::Uppercased(lastPart)};
    const bool sameFolders = resolvedFolder == carpeta;
    // Index 0 is the exact spelling. It is worth opening only when the folders resolved to another
    // spelling: for "Data/a.txt" with "data" on disk, "data/a.txt" has not been tried yet.
    for (int i = sameFolders ? 1 : 0; i < 3; ++i) {
        // A lower or upper spelling equal to the name itself would repeat an attempt already made.
        if (i > 0 && candidatos[i] == lastPart)
            continue;
        const std::string ruta = Unir(resolvedFolder, candidatos[i]);
        if (FILE* f = std::fopen(ruta.c_str(), modo)) {
            resolved = ruta;
            return f;
        }
        // Only ENOENT leads on to the next spelling. Another error, such as EACCES, ends the
        // search, and `resolved` names the path that gave it.
        if (errno != ENOENT) {
            resolved = ruta;
            return nullptr;
        }
    }
    std::string found;
    // Reached only for mixed-case names on disk, as this is the one step that reads the whole
    // folder.
    if (!vyrfs_detail::FindByListing(resolvedFolder, lastPart, found)) {
        errno = ENOENT;
        return nullptr;
    }
    resolved = Unir(resolvedFolder, found);
    return std::fopen(resolved.c_str(), modo);
}
} // namespace vyr_fs_detail

namespace vyr_fs {
std::string Normalizar(const std::string& path)
{
    std::string out;
    out.reserve(path.size());
    for (char c : path) {
        if (c == '\\' || c == '/') {
            // The size test lets a second separator through only at the very start: "\\\\srv\\\\a"
            // becomes "//srv/a", while "a//b" becomes "a/b".
            if (!(out.size() > 1 && out.back() == '/'))
                out.push_back('/');
        } else
            out.push_back(c);
    }
    return out;
}

std::string PackKey(const std::string& path)
{
    // Separators are swapped one for one and runs are not collapsed, so "Gfx//A.tga" and
    // "Gfx/A.tga" give different keys. Bytes outside ASCII pass unchanged.
    std::string out = path;
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c + 32);
        else if (c == '/')
            c = '\\';
    }
    return out;
}

bool CoincideComodin(const char* pattern, const char* name)
{
    if (!pattern || !name)
        return false;
    // Handled apart because the loop below would demand a dot, and this pattern must also match
    // names without one.
    if (std::strcmp(pattern, "*.*") == 0)
        return true;
    const char* p = pattern;
    const char* n = name;
    const char* star = nullptr;
    const char* after_star = nullptr;
    // On a mismatch the scan returns to the latest star and lets it take one more character. With
    // "a*bc" and "abxbc" the star first takes nothing, fails at "x", then grows to "bx" and
    // matches. Earlier stars never need another try.
    while (*n) {
        // Tested before the plain comparison, so a star in the pattern is a wildcard even where
        // the name holds a star itself.
        if (*p == '*') {
            star = p;
            after_star = n;
            ++p;
            continue;
        }
        if (*p && (*p == '?' || vyrfs_detail::LowerAscii(*p) == vyrfs_detail::LowerAscii(*n))) {
            ++p;
            ++n;
            continue;
        }
        if (!star)
            return false;
        p = star + 1;
        n = ++after_star;
    }
    // The name is used up; what is left of the pattern may only be stars, which match nothing at
    // all.
    while (*p == '*')
        ++p;
    return *p == '\0';
}

bool ExisteExacta(const std::string& path)
{
    // A path without components, such as "/", passes the loop untouched and counts as existing.
    vyr_fs_detail::PathParts parts = vyr_fs_detail::Partir(Normalizar(path));
    std::string actual = parts.root;
    for (const std::string& c : parts.components) {
        std::string found = c;
        if (c != "." && c != ".." && !vyrfs_detail::BuscarEnCarpeta(actual, c, true, found))
            return false;
        actual = vyr_fs_detail::Unir(actual, found);
    }
    return true;
}

bool ResolverInsensible(const std::string& path, std::string& out)
{
    vyr_fs_detail::PathParts parts = vyr_fs_detail::Partir(Normalizar(path));
    std::string actual = parts.root;
    for (const std::string& c : parts.components) {
        std::string found = c;
        // The exact spelling goes first, so it wins over a neighbour that differs in case. Each
        // folder is settled before the next component and never reconsidered: if "DATA" resolves
        // to "data", a file present only in "Data" is not found.
        if (c != "." && c != ".." && !vyrfs_detail::BuscarEnCarpeta(actual, c, true, found) &&
            !vyrfs_detail::BuscarEnCarpeta(actual, c, false, found))
            return false;
        actual = vyr_fs_detail::Unir(actual, found);
    }
    out = actual;
    return true;
}
} // namespace vyr_fs
