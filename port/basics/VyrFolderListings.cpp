// Kept folder listings for qel_fopen's wrong-case names. Listings are keyed
// by the folder as the path names it (relative ones from the working folder),
// so no open asks for the working folder; an open through a listing proves the
// spelling still exists, and a refresh re-reads a key that now names another
// folder (a change of working folder) by its device and inode.
#include "port/basics/VyrFolderListings.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <memory>
#include <vector>

#include "port/basics/VyrFsPath.h"

namespace {
using vyr_fs_detail::CloseFolder;
using vyr_fs_detail::Lowercased;
using vyr_fs_detail::Uppercased;

bool SameInstant(const timespec& a, const timespec& b)
{
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

// File times come from a coarse clock: a folder changed in the same second
// as it was read may change again without its time moving.
bool Recent(const timespec& mtime)
{
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return now.tv_sec - mtime.tv_sec <= 1;
}
} // namespace

VyrFolderListings& VyrFolderListings::Instancia()
{
    static VyrFolderListings instance;
    return instance;
}

void VyrFolderListings::Olvidar()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_folders.clear();
}

namespace {
bool SameFolder(const struct stat& st, const VyrFolderListings::Listed& listed)
{
    return st.st_dev == listed.dispositivo && st.st_ino == listed.inode && SameInstant(st.st_mtim, listed.mtime);
}

const char* OnDisk(const std::string& carpeta)
{
    return carpeta.empty() ? "." : carpeta.c_str();
}
} // namespace

bool VyrFolderListings::Read(const std::string& carpeta, Listed& out) const
{
    std::unique_ptr<DIR, CloseFolder> dir(::opendir(OnDisk(carpeta)));
    if (!dir)
        return false;
    struct stat st;
    if (::fstat(::dirfd(dir.get()), &st) != 0)
        return false;
    out.mtime = st.st_mtim;
    out.dispositivo = st.st_dev;
    out.inode = st.st_ino;
    out.recent = Recent(st.st_mtim);
    out.names.clear();
    out.foldedNames.clear();
    std::vector<std::string> ordered;
    while (const dirent* e = ::readdir(dir.get()))
        ordered.emplace_back(e->d_name);
    out.names.insert(ordered.begin(), ordered.end());
    // Each folded name keeps the spelling the search over the folders would
    // pick: all-lower, then all-upper, then the first listed.
    std::unordered_map<std::string, int> rank;
    for (const std::string& nombre : ordered) {
        std::string folded = Lowercased(nombre);
        const int r = nombre == folded ? 2 : nombre == Uppercased(nombre) ? 1 : 0;
        auto [it, newValue] = rank.emplace(folded, r);
        if (newValue || r > it->second) {
            it->second = r;
            out.foldedNames[std::move(folded)] = nombre;
        }
    }
    return true;
}

const VyrFolderListings::Listed* VyrFolderListings::Get(const std::string& carpeta, bool reload)
{
    auto it = m_folders.find(carpeta);
    if (it != m_folders.end()) {
        if (!reload)
            return &it->second;
        struct stat st;
        if (::stat(OnDisk(carpeta), &st) != 0) {
            m_folders.erase(it);
            return nullptr;
        }
        if (!it->second.recent && SameFolder(st, it->second))
            return &it->second;
    }
    Listed newValue;
    if (!Read(carpeta, newValue)) {
        if (it != m_folders.end())
            m_folders.erase(it);
        return nullptr;
    }
    if (it == m_folders.end() && m_folders.size() >= MAX_FOLDERS)
        m_folders.clear();
    Listed& saved = m_folders[carpeta];
    saved = std::move(newValue);
    return &saved;
}

// The exact spelling first, as the search over the folders does.
bool VyrFolderListings::Choose(const Listed& listed, const std::string& nombre, std::string& out)
{
    if (listed.names.count(nombre)) {
        out = nombre;
        return true;
    }
    auto it = listed.foldedNames.find(Lowercased(nombre));
    if (it == listed.foldedNames.end())
        return false;
    out = it->second;
    return true;
}

bool VyrFolderListings::Resolver(const std::string& normalised, bool reload, std::string& resolved, bool* absent)
{
    const vyr_fs_detail::PathParts parts = vyr_fs_detail::Partir(normalised);
    if (parts.components.empty() || (!parts.root.empty() && parts.root.back() != '/'))
        return false; // a bare drive letter: left to the search
    std::string carpeta = parts.root;
    std::string relative = parts.root;
    for (const std::string& c : parts.components) {
        if (c == "..")
            return false; // a climb makes the folder key ambiguous: left to the search
        std::string found = c;
        if (c != ".") {
            const Listed* listed = Get(carpeta, reload);
            if (!listed)
                return false;
            if (!Choose(*listed, c, found)) {
                // Checked against the folder just now and older than the clock can tell apart: no spelling
                // of the name is there.
                if (absent && reload && !listed->recent)
                    *absent = true;
                return false;
            }
            carpeta = vyr_fs_detail::Unir(carpeta, found);
        }
        relative = vyr_fs_detail::Unir(relative, found);
    }
    resolved = relative;
    return true;
}

FILE* VyrFolderListings::Abrir(const std::string& normalised, const char* modo, std::string& resolved, bool* absent)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (absent)
        *absent = false;
    for (bool reload : {false, true}) {
        std::string ruta;
        if (!Resolver(normalised, reload, ruta, reload ? absent : nullptr))
            continue;
        if (FILE* f = std::fopen(ruta.c_str(), modo)) {
            resolved = ruta;
            return f;
        }
        if (errno != ENOENT) {
            resolved = ruta; // found, though it would not open: the caller still warns
            return nullptr;
        }
    }
    errno = ENOENT;
    return nullptr;
}
