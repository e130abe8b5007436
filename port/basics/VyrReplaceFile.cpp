// The one temporary-file-and-rename writer, with its failure hook for tests.
#include "port/basics/VyrReplaceFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <mutex>

namespace vyr_fs {
namespace {
struct InjectedFailure {
    std::mutex guardLock;
    ReplaceStep step = ReplaceStep::None;
    std::string nombre;
};

InjectedFailure& Injected()
{
    static InjectedFailure f;
    return f;
}

bool Falla(ReplaceStep step, const std::string& ruta)
{
    InjectedFailure& f = Injected();
    std::lock_guard<std::mutex> lock(f.guardLock);
    if (f.step != step || !(f.nombre.empty() || std::filesystem::path(ruta).filename() == f.nombre))
        return false;
    errno = EIO;
    return true;
}

void SyncFolder(const std::string& ruta)
{
    const std::string carpeta = std::filesystem::path(ruta).parent_path().string();
    const int fd = ::open(carpeta.empty() ? "." : carpeta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

ReplaceResult Fail(ReplaceResult r, ReplaceStep step, int error)
{
    r.fallo = step;
    r.error = error ? error : EIO;
    return r;
}
} // namespace

namespace {
// Only a plain file can be one this writer left; anything else in its place
// is left alone and makes the open fail or write where it points.
bool RemoveIfFile(const std::string& temporal)
{
    std::error_code error;
    return std::filesystem::is_regular_file(std::filesystem::symlink_status(temporal, error)) &&
           std::filesystem::remove(temporal, error);
}

// The temporary file, made with the mode asked for from its first byte on
// (a left-over temporary file is replaced, not reused: it may share its
// bytes with another name through a hard link).
std::FILE* OpenTemporary(const std::string& temporal, Permissions permissions)
{
    if (permissions == Permissions::Normals) {
        RemoveIfFile(temporal);
        return std::fopen(temporal.c_str(), "wb");
    }
    ::unlink(temporal.c_str());
    const int fd = ::open(temporal.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return nullptr;
    std::FILE* f = ::fdopen(fd, "wb");
    if (!f)
        ::close(fd);
    return f;
}
} // namespace

ReplaceResult ReplaceFile(const std::string& ruta, const EscritorArchivo& escribir, Durability durability,
                                     Permissions permissions)
{
    ReplaceResult r;
    r.temporal = ruta + ".tmp";
    std::FILE* f = OpenTemporary(r.temporal, permissions);
    if (!f)
        return Fail(r, ReplaceStep::Abrir, errno);

    ReplaceStep step = ReplaceStep::None;
    errno = 0;
    if (!escribir(f) || std::fflush(f) != 0 || std::ferror(f) || Falla(ReplaceStep::Write, ruta))
        step = ReplaceStep::Write;
    else if (durability == Durability::Synchronised &&
             (::fsync(::fileno(f)) != 0 || Falla(ReplaceStep::Synchronise, ruta)))
        step = ReplaceStep::Synchronise;
    int error = errno;
    if (std::fclose(f) != 0 && step == ReplaceStep::None) {
        step = ReplaceStep::Write;
        error = errno;
    }
    if (step == ReplaceStep::None &&
        (Falla(ReplaceStep::Rename, ruta) || std::rename(r.temporal.c_str(), ruta.c_str()) != 0)) {
        step = ReplaceStep::Rename;
        error = errno;
    }
    if (step != ReplaceStep::None) {
        std::remove(r.temporal.c_str());
        return Fail(r, step, error);
    }
    if (durability == Durability::Synchronised)
        SyncFolder(ruta);
    return r;
}

ReplaceResult ReplaceFile(const std::string& ruta, std::string_view contents, Durability durability,
                                     Permissions permissions)
{
    return ReplaceFile(
        ruta,
        [contents](std::FILE* f) {
            return contents.empty() || std::fwrite(contents.data(), 1, contents.size(), f) == contents.size();
        },
        durability, permissions);
}

bool RemoveTemporary(const std::string& ruta)
{
    return RemoveIfFile(ruta + ".tmp");
}

void FailReplace(ReplaceStep step, const std::string& nombre)
{
    InjectedFailure& f = Injected();
    std::lock_guard<std::mutex> lock(f.guardLock);
    f.step = step;
    f.nombre = nombre;
}
} // namespace vyr_fs
