// qel_fopen: open by Windows-style name, exact letters first, then the
// spelling found on disk ignoring letter case (with a warning line, once for
// each name and the spelling it found).
#include "port/basics/QelFile.h"

#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <string>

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
    if (!f)
        return f;
    // The stat is asked here, not through the shared check, so the name becomes a string only for the line;
    // and by the descriptor alone: the library's fstat is the at-a-name call with an empty name, which the
    // kernel takes longer over, and this call is what the open costs beyond plain fopen.
    struct stat st;
#if defined(__x86_64__) && defined(SYS_fstat)
    const long asked = ::syscall(SYS_fstat, ::fileno(f), &st);
#else
    const int asked = ::fstat(::fileno(f), &st);
#endif
    if (asked == 0 && S_ISREG(st.st_mode))
        return f;
    vyr_fs::IsRegularFile(f, path);
    std::fclose(f);
    errno = EISDIR;
    return nullptr;
}

// Names with forward slashes, no doubled ones and no ".." are their own normal form and climb nowhere: most
// names the data gives, and they open with no copy and no second look.
bool PlainName(const char* path)
{
    for (const char* c = path; *c; ++c)
        if (*c == '\\' || (*c == '/' && c[1] == '/') || (*c == '.' && c[1] == '.'))
            return false;
    return true;
}

} // namespace

FILE* qel_fopen(const char* path, const char* mode)
{
    if (!path || !mode) {
        errno = EINVAL;
        return nullptr;
    }
    std::string copied;
    const char* ruta = path;
    const bool plain = PlainName(path);
    if (!plain) {
        copied = vyr_fs::Normalizar(path);
        ruta = copied.c_str();
    }
    // Departure [path-climb-refused]: a relative name whose ".." climbs above the working folder
    // fails with EACCES instead of being opened, so game data cannot reach files outside the data folder.
    if (!plain && vyr_fs_detail::LeavesFolder(ruta)) {
        vyr_fs_detail::Aviso(std::string("path refused, it leaves the folder: '") + path + "'");
        errno = EACCES;
        return nullptr;
    }
    if (mode[0] != 'r')
        return std::fopen(ruta, mode); // created under exactly this name

    // Opening the exact name answers the exact-case question at the cost of
    // one open; only a missing name goes on to the case-insensitive search.
    if (FILE* f = std::fopen(ruta, mode))
        return SoloRegular(f, path);
    if (errno != ENOENT)
        return nullptr;
    const std::string normalised = copied.empty() ? std::string(ruta) : std::move(copied);

    // A name the settled listings hold in no spelling needs no search: a missing file is what every
    // probe of an image's extensions finds but one.
    // Departure [case-listings-kept]: folder listings are kept between wrong-case opens and read again
    // when the folder changes, where listing every folder on every open makes a folder of thousands of
    // files cost a search per open.
    std::string resolved;
    bool absent = false;
    FILE* f = VyrFolderListings::Instancia().Abrir(normalised, mode, resolved, &absent);
    if (!f && errno == ENOENT && !absent)
        f = vyr_fs_detail::OpenResolving(normalised, mode, resolved);
    // A name found in another spelling warns even when that file then fails to open.
    if (f || !resolved.empty()) {
        const int kept = errno;
        vyr_fs_detail::Aviso(std::string("aviso: ruta con otras mayusculas: '") + path + "' -> '" + resolved + "'");
        errno = kept;
    }
    return SoloRegular(f, path);
}

int qel_fopen_s(FILE** out, const char* path, const char* mode)
{
    if (!out)
        return EINVAL;
    *out = qel_fopen(path, mode);
    // Departure [fopen-s-failure-never-zero]: a failed open whose errno was left 0 answers ENOENT, where
    // returning that errno would report the failure as success.
    return *out ? 0 : (errno ? errno : ENOENT);
}
