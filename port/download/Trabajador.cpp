// One worker of the transfer and the per-file transfer: resume from the
// partial file, range request, digest while writing, verify, move into place.
// 503 and 429 are passing overloads: they are retried with the same pauses as
// a broken connection, or after the pause the server asks for, up to a minute.
#include "port/download/Trabajador.h"
#include "port/download/StateFiles.h"
#include "port/download/ErrorDescarga.h"
#include "port/download/FormatearAvance.h"
#include "port/download/ParallelDigest.h"
#include "shared/crypto/Sha256.h"
#include "port/basics/QelSharedFile.h"
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

namespace vyr {

namespace worker_detail {

constexpr size_t kResumeChunk = 1048576;
// The stream's buffer for a large file: the network hands over 16 KiB at a
// time, and the file system's cost is per write and per small page, so a
// file written in 4 KiB pieces took as long to write as to digest. Larger
// writes gain little more, and what a killed process held back is fetched
// again.
constexpr size_t kWriteBuffer = 65536;
constexpr int32_t kMaxRequestedWait = 60000;

using OwnedFile = qelshared::OwnedFile;

void Registrar(const OpcionesDescarga& op, const std::string& linea)
{
    if (op.registro)
        op.registro(linea);
}

bool Cancelled(const OpcionesDescarga& op)
{
    return op.cancelar && op.cancelar();
}

bool IsOverload(int32_t codigo)
{
    return codigo == 503 || codigo == 429;
}

void Wait(const OpcionesDescarga& op, int32_t waitMs)
{
    if (op.esperar)
        op.esperar(waitMs);
    else
        std::this_thread::sleep_for(std::chrono::milliseconds(waitMs));
}

// A write the disk refused, in words a player can act on.
std::string WriteError(int error, const std::string& ruta)
{
    std::string cause;
    switch (error) {
    case ENOSPC:
    case EDQUOT: cause = "sin espacio en disco"; break;
    case EACCES:
    case EPERM: cause = "sin permiso de escritura"; break;
    case EROFS: cause = "disco de solo lectura"; break;
    default: cause = std::strerror(error); break;
    }
    return cause + " al escribir " + ruta;
}

// The space for the rest of a large file, reserved at once so the file
// system places it in one go; the length stays what was written, so a cut
// attempt still resumes from its bytes. A refusal changes nothing: the
// writes then find any lack of space themselves.
void ReserveRest(std::FILE* f, int64_t desde, int64_t tamano)
{
#if defined(__linux__)
    if (tamano - desde > int64_t(kWriteBuffer))
        (void)::fallocate(::fileno(f), FALLOC_FL_KEEP_SIZE, off_t(desde), off_t(tamano - desde));
#else
    (void)f;
    (void)desde;
    (void)tamano;
#endif
}

void RemoveQuietly(const std::string& ruta)
{
    std::error_code ec;
    std::filesystem::remove(ruta, ec);
}

// The resumed length of the partial file, its bytes already fed to the digest.
int64_t Resume(const std::string& partial, int64_t tamano, Sha256& sha)
{
    std::error_code ec;
    if (!std::filesystem::is_regular_file(partial, ec))
        return 0;
    const auto length = std::filesystem::file_size(partial, ec);
    const int64_t s = ec ? 0 : int64_t(length);
    if (s > tamano || (s >= 1 && ColaEsCeros(partial, s))) {
        RemoveQuietly(partial);
        return 0;
    }
    if (s >= 1) {
        OwnedFile f(std::fopen(partial.c_str(), "rb"));
        if (f) {
            std::vector<uint8_t> chunk(kResumeChunk);
            size_t n;
            while ((n = std::fread(chunk.data(), 1, chunk.size(), f.get())) > 0)
                sha.Sumar(chunk.data(), n);
        }
    }
    return s;
}

void Report(ContextoDescarga& ctx, int64_t p, int64_t& base)
{
    const int64_t sum = p - base;
    const int64_t b0 = ctx.bajados.fetch_add(sum);
    base = p;
    const int64_t t =
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - ctx.inicio).count();
    int64_t previous = ctx.ultimoAviso.load();
    if (t - previous < 250000000)
        return;
    if (!ctx.ultimoAviso.compare_exchange_strong(previous, t))
        return;
    const int64_t d = b0 + sum;
    const int64_t divisor = ctx.faltan < 2 ? 1 : ctx.faltan;
    Emitir(*ctx.callerOptions, "Descargando datos del juego", FormatearAvance(d, ctx.faltan, double(t) / 1e9),
           int32_t(d * 1000 / divisor));
}

} // namespace worker_detail

void BajarArchivo(RedDescarga& red, const OpcionesDescarga& op, const std::string& carpeta, const std::string& urlBase,
                  const ArchivoManifiesto& file, const std::function<void(int64_t)>& progreso)
{
    using namespace worker_detail;
    const std::string final = JoinPath(carpeta, file.ruta);
    const std::string partial = PartialPath(final);
    {
        std::error_code ec;
        std::filesystem::create_directories(std::filesystem::path(final).parent_path(), ec);
        // Departure [disk-write-fails-at-once]: a folder, file or write the disk refuses fails the
        // run at once with its cause (no space, no permission, read-only), where it would pass for a
        // broken connection, be retried with pauses and end on the network's reason.
        if (ec)
            throw ErrorDescarga(worker_detail::WriteError(ec.value(), file.ruta), true);
    }
    const int intentos = std::max(op.intentos, 1);
    const std::string url = PathUrl(urlBase, file.ruta);
    // Outlives every stream that uses it; small files keep the default buffer.
    std::unique_ptr<char[]> buffer;
    if (file.tamano > int64_t(kWriteBuffer))
        buffer.reset(new char[kWriteBuffer]);

    for (int attempt = 1;; ++attempt) {
        if (Cancelled(op))
            throw ErrorDescarga("cancelado");
        Sha256 sha;
        int64_t desde = Resume(partial, file.tamano, sha);
        int64_t written = desde;
        // A large file's bytes are digested beside the transfer, not in its way.
        std::optional<ParallelDigest> parallel;
        bool overflow = false;
        OwnedFile opened;
        // The errno of a failed local write: never a network fault, never retried.
        int errorLocal = 0;
        CabeceraHttp cab;
        std::string reason;
        bool success = true;

        const auto openFile = [&]() {
            if (cab.codigo == 200 && desde > 0) {
                sha = Sha256();
                desde = written = 0;
            }
            // A large file goes to the disk in the digest's blocks, straight from them.
            if (file.tamano - desde > int64_t(kWriteBuffer))
                parallel.emplace(sha, [&opened, &errorLocal](const uint8_t* bloque, size_t n) {
                    if (std::fwrite(bloque, 1, n, opened.get()) == n)
                        return true;
                    errorLocal = errno ? errno : EIO;
                    return false;
                });
            opened.reset(std::fopen(partial.c_str(), desde > 0 ? "ab" : "wb"));
            if (!opened) {
                errorLocal = errno ? errno : EIO;
                return false;
            }
            if (parallel)
                std::setvbuf(opened.get(), nullptr, _IONBF, 0);
            else if (buffer)
                std::setvbuf(opened.get(), buffer.get(), _IOFBF, kWriteBuffer);
            ReserveRest(opened.get(), desde, file.tamano);
            return true;
        };

        if (!(desde >= 1 && desde == file.tamano)) {
            const int64_t inicio = desde > 0 && desde < file.tamano ? desde : 0;
            const DownloadSink sumidero = [&](const uint8_t* bytes, size_t n) {
                if (cab.codigo != 200 && cab.codigo != 206)
                    return true;
                if (Cancelled(op))
                    return false;
                if (!opened && !openFile())
                    return false;
                if (int64_t(n) > file.tamano - written) {
                    overflow = true;
                    return false;
                }
                if (parallel) {
                    if (!parallel->Sumar(bytes, n))
                        return false;
                } else {
                    if (std::fwrite(bytes, 1, n, opened.get()) < n) {
                        errorLocal = errno ? errno : EIO;
                        return false;
                    }
                    sha.Sumar(bytes, n);
                }
                written += int64_t(n);
                if (progreso)
                    progreso(written);
                return true;
            };
            success = red.Get(url, inicio, "", &cab, sumidero, &reason);
            if (!opened && success && (cab.codigo == 200 || cab.codigo == 206) && file.tamano == 0)
                openFile();
            if (parallel && !parallel->Finish())
                success = false;
            if (opened && std::fclose(opened.release()) != 0) {
                success = false;
                if (!errorLocal)
                    errorLocal = errno ? errno : EIO;
            }
            if (errorLocal)
                throw ErrorDescarga(WriteError(errorLocal, file.ruta), true);

            // Departure [overload-retried]: 503 and 429 are retried like a broken transfer (after the
            // pause the server asks for, up to a minute), where any status but 200 and 206 would end
            // the run at once; a server that is only busy for a moment does not fail the download.
            if (cab.codigo != 0 && cab.codigo != 200 && cab.codigo != 206 && !IsOverload(cab.codigo))
                throw ErrorDescarga("HTTP " + std::to_string(cab.codigo) + " en " + file.ruta);
            if (IsOverload(cab.codigo)) {
                success = false;
                reason = "HTTP " + std::to_string(cab.codigo) + " en " + file.ruta;
            }
            if (!success && !overflow) {
                if (Cancelled(op))
                    throw ErrorDescarga("cancelado");
                if (attempt < intentos) {
                    Registrar(op, "corte en " + file.ruta + " a " + std::to_string(written) + "/" +
                                      std::to_string(file.tamano) + ", reintento " + std::to_string(attempt) + ": " +
                                      reason);
                    const bool requested = IsOverload(cab.codigo) && cab.retryAfter >= 0;
                    Wait(op, requested ? std::min(cab.retryAfter * 1000, kMaxRequestedWait)
                                       : std::min(attempt * 1000, 5000));
                    continue;
                }
                if (reason.empty())
                    throw ErrorDescarga("sin conexión");
                // Departure [file-reason-names-file]: the network's reason ends in " en " and the file's
                // path, so the player learns which file the connection broke on.
                throw ErrorDescarga(reason.ends_with(" en " + file.ruta) ? reason : reason + " en " + file.ruta);
            }
        }

        if (written == file.tamano && !overflow && sha.Hex() == file.sha) {
            RemoveQuietly(final);
            if (std::rename(partial.c_str(), final.c_str()) != 0)
                throw ErrorDescarga("no se pudo mover " + file.ruta + ": " + std::strerror(errno));
            return;
        }
        Registrar(op, "verificación fallida " + file.ruta + " intento " + std::to_string(attempt) + " (" +
                          std::to_string(written) + "/" + std::to_string(file.tamano) + ")");
        RemoveQuietly(partial);
        if (attempt >= intentos)
            throw ErrorDescarga("archivo dañado tras " + std::to_string(intentos) + " intentos: " + file.ruta);
        // Departure [bad-copy-pause]: one bad copy is fetched again at once; a server that keeps sending
        // wrong bytes is asked again only after a pause (1 s a further copy, at most 5 s), never hammered.
        if (attempt >= 2)
            Wait(op, std::min((attempt - 1) * 1000, 5000));
    }
}

namespace worker_detail {

void Fail(ContextoDescarga& ctx, const ArchivoManifiesto& file, const std::string& message, bool local)
{
    bool primero = false;
    {
        std::lock_guard<std::mutex> lock(ctx.mutexError);
        primero = ctx.primerError.empty();
        if (primero) {
            ctx.primerError = message;
            ctx.errorLocal = local;
        }
        ctx.fallo.store(true);
    }
    // Once, and after the other workers can see it.
    if (primero && message != "cancelado")
        Registrar(ctx.options, "fallo en " + file.ruta + ": " + message);
}

} // namespace worker_detail

void Trabajador(ContextoDescarga& ctx)
{
    const size_t total = ctx.manifest->archivos.size();
    if (ctx.fallo.load())
        return;
    for (;;) {
        const uint64_t i = ctx.siguiente.fetch_add(1);
        if (i >= total)
            return;
        if (!ctx.pendientes[i]) {
            if (ctx.fallo.load())
                return;
            continue;
        }
        const ArchivoManifiesto& file = ctx.manifest->archivos[i];
        int64_t base = 0;
        try {
            BajarArchivo(*ctx.red, ctx.options, ctx.carpeta, ctx.callerOptions->urlBase, file,
                         [&ctx, &base](int64_t p) { worker_detail::Report(ctx, p, base); });
        } catch (const ErrorDescarga& e) {
            worker_detail::Fail(ctx, file, e.Mensaje(), e.Local());
            return;
        } catch (const std::exception& e) {
            worker_detail::Fail(ctx, file, e.what(), false);
            return;
        }
        {
            std::lock_guard<std::mutex> lock(ctx.mutexEstado);
            const std::string final = JoinPath(ctx.carpeta, file.ruta);
            AnotarEstado(ctx.statePath, file, FileStampOf(final));
            if (ColaEsCeros(final, file.tamano))
                AnotarEstado(ctx.zerosPath, file);
        }
        if (ctx.fallo.load())
            return;
    }
}

} // namespace vyr
