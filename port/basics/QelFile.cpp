// qel_fopen: open by Windows-style name, exact letters first, then the
// spelling found on disk ignoring letter case (with a warning line, once for
// each name and the spelling it found).
#include "port/basics/QelFile.h"

#include <cerrno>
#include <mutex>
#include <string>
#include <unordered_set>

#include "port/basics/VyrRegularFile.h"
#include "port/basics/VyrFs.h"
#include "port/basics/VyrFsPath.h"
#include "port/basics/VyrFolderListings.h"

namespace {
// A folder opens for reading on this system and then reads as nothing.
// Departure [folder-not-opened-as-file]: a read-mode name that is a folder (or anything but a
// regular file) fails with EISDIR instead of giving a stream, so a loader never takes it for an empty file.
FILE* SoloRegular(FILE* f, const char* path)
{
    if (!f || vyr_fs::IsRegularFile(f, path))
        return f;
    std::fclose(f);
    errno = EISDIR;
    return nullptr;
}

// The data names a file the same way every time it opens it: one line says so, a line an open would flood the
// log and cost more than the open.
// Departure [case-warning-once]: the letter-case warning is written once for each name and the spelling found,
// not on every open of it.
void WarnOnce(const std::string& message)
{
    static std::mutex guardLock;
    static std::unordered_set<std::string> dichos;
    {
        const std::lock_guard<std::mutex> lock(guardLock);
        if (!dichos.insert(message).second)
            return;
    }
    vyr_fs_detail::Aviso(message);
}
} // namespace

FILE* qel_fopen(const char* path, const char* mode)
{
    if (!path || !mode) {
        errno = EINVAL;
        return nullptr;
    }
    const std::string normalizada = vyr_fs::Normalizar(path);
    // Departure [path-climb-refused]: a relative name whose ".." climbs above the working folder
    // fails with EACCES instead of being opened, so game data cannot reach files outside the data folder.
    if (vyr_fs_detail::LeavesFolder(normalizada)) {
        vyr_fs_detail::Aviso(std::string("ruta rechazada, sale de la carpeta: '") + path + "'");
        errno = EACCES;
        return nullptr;
    }
    if (mode[0] != 'r')
        return std::fopen(normalizada.c_str(), mode); // created under exactly this name

    // Opening the exact name answers the exact-case question at the cost of
    // one open; only a missing name goes on to the case-insensitive search.
    if (FILE* f = std::fopen(normalizada.c_str(), mode))
        return SoloRegular(f, path);
    if (errno != ENOENT)
        return nullptr;

    // A name the settled listings hold in no spelling needs no search: a missing file is what every
    // probe of an image's extensions finds but one.
    // Departure [case-listings-kept]: folder listings are kept between wrong-case opens and read again
    // when the folder changes, where listing every folder on every open makes a folder of thousands of
    // files cost a search per open.
    std::string resuelta;
    bool absent = false;
    FILE* f = VyrFolderListings::Instancia().Abrir(normalizada, mode, resuelta, &absent);
    if (!f && errno == ENOENT && !absent)
        f = vyr_fs_detail::OpenResolving(normalizada, mode, resuelta);
    if (f)
        WarnOnce(std::string("aviso: ruta con otras mayusculas: '") + path + "' -> '" + resuelta + "'");
    return SoloRegular(f, path);
}

int qel_fopen_s(FILE** out, const char* path, const char* mode)
{
    if (!out)
        return EINVAL;
    *out = qel_fopen(path, mode);
    return *out ? 0 : (errno ? errno : ENOENT);
}
