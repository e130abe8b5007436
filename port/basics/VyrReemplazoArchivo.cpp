// The one temporary-file-and-rename writer, with its failure hook for tests.
#include "port/basics/VyrReemplazoArchivo.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <mutex>

namespace vyr_fs {
namespace {
struct FalloInyectado {
    std::mutex cerrojo;
    PasoReemplazo paso = PasoReemplazo::Ninguno;
    std::string nombre;
};

FalloInyectado& Inyectado()
{
    // Built on first use, which the language makes safe between threads; the mutex inside guards
    // later access.
    static FalloInyectado f;
    return f;
}

bool Falla(PasoReemplazo paso, const std::string& ruta)
{
    FalloInyectado& f = Inyectado();
    std::lock_guard<std::mutex> lock(f.cerrojo);
    // Callers ask about real steps only, so the default Ninguno never matches. The name is
    // compared with the last path component: "a.dat" hits "/x/a.dat".
    if (f.paso != paso || !(f.nombre.empty() || std::filesystem::path(ruta).filename() == f.nombre))
        return false;
    // The caller reads errno after a failed step, so an injected failure must set it as a real one
    // would.
    errno = EIO;
    return true;
}

void SincronizarCarpeta(const std::string& ruta)
{
    // The rename changes the folder, not the file, so it needs its own sync to last through a
    // power cut. Errors are ignored because the file has already been replaced by then.
    const std::string carpeta = std::filesystem::path(ruta).parent_path().string();
    const int fd = ::open(carpeta.empty() ? "." : carpeta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

ResultadoReemplazo Fallo(ResultadoReemplazo r, PasoReemplazo paso, int error)
{
    r.fallo = paso;
    // A writer may return false without setting errno; EIO keeps a failure from carrying error 0.
    r.error = error ? error : EIO;
    return r;
}
} // namespace

namespace {
// Only a plain file can be one this writer left; anything else in its place
// is left alone and makes the open fail or write where it points.
bool QuitarSiEsArchivo(const std::string& temporal)
{
    std::error_code error;
    // symlink_status does not follow links, so a link under this name is not taken for a plain
    // file.
    return std::filesystem::is_regular_file(std::filesystem::symlink_status(temporal, error)) &&
           std::filesystem::remove(temporal, error);
}

// The temporary file, made with the mode asked for from its first byte on
// (a left-over temporary file is replaced, not reused: it may share its
// bytes with another name through a hard link).
std::FILE* AbrirTemporal(const std::string& temporal, Permisos permisos)
{
    if (permisos == Permisos::Normales) {
        QuitarSiEsArchivo(temporal);
        return std::fopen(temporal.c_str(), "wb");
    }
    ::unlink(temporal.c_str());
    // O_EXCL fails if the name has reappeared since the unlink, and 0600 applies at creation, so
    // the content is never readable by others in between.
    const int fd = ::open(temporal.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return nullptr;
    // From here the stream owns the descriptor; only when fdopen fails must it be closed by hand.
    std::FILE* f = ::fdopen(fd, "wb");
    if (!f)
        ::close(fd);
    return f;
}
} // namespace

ResultadoReemplazo ReplaceFile(const std::string& ruta, const EscritorArchivo& escribir, Durabilidad durabilidad,
                               Permisos permisos)
{
    ResultadoReemplazo r;
    // Being in the target's folder keeps both names on one file system, which rename requires. The
    // name is fixed, so calls for the same path must not overlap.
    r.temporal = ruta + ".tmp";
    std::FILE* f = AbrirTemporal(r.temporal, permisos);
    if (!f)
        return Fallo(r, PasoReemplazo::Abrir, errno);

    PasoReemplazo paso = PasoReemplazo::Ninguno;
    // Cleared so that a stale value is not reported as the writer's error.
    errno = 0;
    // The flush comes before fsync, which sees only what has left the stream's buffer.
    if (!escribir(f) || std::fflush(f) != 0 || std::ferror(f) || Falla(PasoReemplazo::Escribir, ruta))
        paso = PasoReemplazo::Escribir;
    else if (durabilidad == Durabilidad::Sincronizada &&
             (::fsync(::fileno(f)) != 0 || Falla(PasoReemplazo::Sincronizar, ruta)))
        paso = PasoReemplazo::Sincronizar;
    // Saved now, because fclose may overwrite it.
    int error = errno;
    // The stream is closed on every path, but its error counts only if no earlier step failed.
    if (std::fclose(f) != 0 && paso == PasoReemplazo::Ninguno) {
        paso = PasoReemplazo::Escribir;
        error = errno;
    }
    // An injected failure is asked for first, so the rename is skipped and the old file stays.
    if (paso == PasoReemplazo::Ninguno &&
        (Falla(PasoReemplazo::Renombrar, ruta) || std::rename(r.temporal.c_str(), ruta.c_str()) != 0)) {
        paso = PasoReemplazo::Renombrar;
        error = errno;
    }
    if (paso != PasoReemplazo::Ninguno) {
        std::remove(r.temporal.c_str());
        return Fallo(r, paso, error);
    }
    if (durabilidad == Durabilidad::Sincronizada)
        SincronizarCarpeta(ruta);
    return r;
}

ResultadoReemplazo ReplaceFile(const std::string& ruta, std::string_view contenido, Durabilidad durabilidad,
                               Permisos permisos)
{
    // The view is not copied; its bytes are read before this call returns.
    return ReplaceFile(
        ruta,
        [contenido](std::FILE* f) {
            // An empty view may hold a null pointer, so fwrite is not called for it.
            return contenido.empty() || std::fwrite(contenido.data(), 1, contenido.size(), f) == contenido.size();
        },
        durabilidad, permisos);
}

bool RemoveTemporary(const std::string& ruta)
{
    return QuitarSiEsArchivo(ruta + ".tmp");
}

// The setting holds for the whole process until the next call replaces it.
void FallarReemplazo(PasoReemplazo paso, const std::string& nombre)
{
    FalloInyectado& f = Inyectado();
    std::lock_guard<std::mutex> lock(f.cerrojo);
    f.paso = paso;
    f.nombre = nombre;
}
} // namespace vyr_fs
