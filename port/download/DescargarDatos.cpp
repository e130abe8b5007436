// The download run: conditional manifest request, the decision of what is
// missing, one confirmation, the workers and the finishing writes. A 304 is
// trusted only when the saved manifest is valid and of the local version, and
// the finishing files are replaced atomically, manifest first, version last.
#include "port/download/DescargarDatos.h"
#include "port/download/StateFiles.h"
#include "port/download/ContextoDescarga.h"
#include "port/download/Trabajador.h"
#include "port/basics/VyrShareThreads.h"
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <set>
#include <sys/stat.h>
#include <thread>
#include <unordered_set>

namespace vyr {

namespace descargardatos_detail {

constexpr size_t kManifestLimit = 268435456;

struct ManifestRequest {
    bool success = false;
    CabeceraHttp httpHeader;
    std::string body;
    std::string reason;
};

struct StatePaths {
    std::string version, etag, estado, manifest, zeros;
};

void Registrar(const OpcionesDescarga& op, const std::string& linea)
{
    if (op.registro)
        op.registro(linea);
}

ManifestRequest RequestManifest(RedDescarga& red, const std::string& url, const std::string& etag)
{
    ManifestRequest p;
    const DownloadSink sumidero = [&p](const uint8_t* bytes, size_t n) {
        if (p.httpHeader.codigo != 200)
            return true;
        p.body.append(reinterpret_cast<const char*>(bytes), n);
        return p.body.size() < kManifestLimit;
    };
    p.httpHeader.codigo = 0;
    p.success = red.Get(url, 0, etag, &p.httpHeader, sumidero, &p.reason);
    // Departure [manifest-reason-names-file]: the reason ends in " en manifiesto.json", so the line a player
    // reads says which request failed, as a data file's failure names its path.
    if (!p.success && !p.reason.empty())
        p.reason += " en manifiesto.json";
    return p;
}

// CheckFile of each file of the manifest, the files looked at by a few
// threads: a check of a complete folder opens every file, and one at a time
// that is most of a boot's download step.
std::vector<CheckedFile> CheckFiles(const std::string& carpeta, const std::vector<ArchivoManifiesto>& archivos,
                                             const StateLines& estado, const StateMap& zeros)
{
    std::vector<CheckedFile> checked(archivos.size());
    vyr_fs::ShareInThreads(archivos.size(), 128, 4,
                            [&](size_t i) { checked[i] = CheckFile(carpeta, archivos[i], estado, zeros); });
    return checked;
}

// The lines of the files whose bytes were read, or whose line was older: a
// file that still matches gets its line with today's stamp, so the next start
// need not read it; one that does not loses its line, so no later check
// trusts it. Returns how many files were read.
// Departure [state-lines-carry-file-time]: the state file is rewritten here, where it would only grow.
int64_t RenewLines(const StatePaths& rutas, const Manifiesto& m, const std::vector<CheckedFile>& checked)
{
    StateLines changes;
    int64_t readSoFar = 0;
    for (size_t i = 0; i < checked.size(); ++i) {
        readSoFar += checked[i].read ? 1 : 0;
        if (checked[i].renew)
            changes[m.archivos[i].ruta] =
                checked[i].ok ? StateLine(m.archivos[i].sha, checked[i].stamp) : StateLine{};
    }
    if (!changes.empty())
        CompactState(rutas.estado, m, changes);
    return readSoFar;
}

enum class Revision { Current, Damaged, Unsaved };

Revision CheckAfter304(const StatePaths& rutas, const std::string& carpeta, const std::string& versionLocal,
                        int64_t& readSoFar)
{
    std::string texto;
    Manifiesto saved;
    // Departure [saved-manifest-needed-for-304]: without a saved manifest of this version there is nothing
    // to check the files against, so the whole manifest is asked for again instead of declaring the folder
    // current unchecked, which let a deleted or damaged file play on.
    if (!LeerTexto(rutas.manifest, texto) || !LeerManifiesto(texto, saved) || saved.version != versionLocal)
        return Revision::Unsaved;
    const std::vector<CheckedFile> checked =
        CheckFiles(carpeta, saved.archivos, ReadStateLines(rutas.estado), LeerEstado(rutas.zeros));
    readSoFar += RenewLines(rutas, saved, checked);
    return std::all_of(checked.begin(), checked.end(), [](const CheckedFile& r) { return r.ok; })
               ? Revision::Current
               : Revision::Damaged;
}

// Departure [short-write-fails-save]: a manifest or version not fully on disk fails the download,
// where the write's errors would go unchecked and the next run trust a cut file.
bool WriteFinal(const OpcionesDescarga& op, const std::string& ruta, const std::string& texto)
{
    if (WriteTextSafely(ruta, texto))
        return true;
    Registrar(op, "no se pudo escribir " + ruta);
    return false;
}

// Without its manifest and version on disk a download is not finished: the
// next run would trust or refetch the wrong data.
void ReportFinalFailure(ResultadoDescarga& res, const std::string& ruta)
{
    res.ok = false;
    res.errorLocal = true; // the disk's fault: another attempt writes no better
    res.error = "No se pudo guardar el estado de los datos descargados.\nno se pudo escribir " + ruta;
}

// The entries of the saved manifest that the new one no longer lists. A
// folder without a saved manifest (or with one no longer valid) gives none:
// only files the download itself put there are ever taken away.
std::vector<std::string> DroppedEntries(const StatePaths& rutas, const Manifiesto& newer)
{
    std::string texto;
    Manifiesto saved;
    if (!LeerTexto(rutas.manifest, texto) || !LeerManifiesto(texto, saved))
        return {};
    std::unordered_set<std::string> listed;
    for (const ArchivoManifiesto& a : newer.archivos)
        listed.insert(a.ruta);
    std::vector<std::string> withdrawn;
    for (const ArchivoManifiesto& a : saved.archivos)
        if (!listed.count(a.ruta))
            withdrawn.push_back(a.ruta);
    return withdrawn;
}

// Departure [dropped-files-removed]: a file the last manifest listed and the new one does not is
// removed (with its partial file and the folders it leaves empty) once the new manifest is saved,
// or before the transfer when it stands where a new file or folder goes, where it would stay in
// the data folder for good (and block the new file). A file that is one of the new entries under
// another spelling (a case-insensitive disk, a link) is kept.
void RemoveDroppedFiles(const OpcionesDescarga& op, const Manifiesto& m, const std::vector<std::string>& withdrawn)
{
    if (withdrawn.empty())
        return;
    namespace fs = std::filesystem;
    const auto identity = [](const fs::path& ruta, std::pair<uint64_t, uint64_t>& id) {
        struct stat st {};
        if (::stat(ruta.c_str(), &st) != 0)
            return false;
        id = {uint64_t(st.st_dev), uint64_t(st.st_ino)};
        return true;
    };
    std::set<std::pair<uint64_t, uint64_t>> current;
    for (const ArchivoManifiesto& a : m.archivos) {
        std::pair<uint64_t, uint64_t> id;
        if (identity(JoinPath(op.carpeta, a.ruta), id))
            current.insert(id);
    }
    const fs::path carpeta = fs::path(op.carpeta).lexically_normal();
    int64_t removed = 0;
    for (const std::string& ruta : withdrawn) {
        const fs::path final = JoinPath(op.carpeta, ruta);
        std::error_code ec;
        fs::remove(PartialPath(final.string()), ec);
        std::pair<uint64_t, uint64_t> id;
        if (!identity(final, id) || current.count(id) || !fs::is_regular_file(fs::symlink_status(final, ec)))
            continue;
        if (fs::remove(final, ec))
            ++removed;
        for (fs::path parent = final.lexically_normal().parent_path();
             parent != carpeta && parent.string().size() > carpeta.string().size(); parent = parent.parent_path())
            if (!fs::remove(parent, ec)) // only an empty folder goes
                break;
    }
    if (removed > 0)
        Registrar(op, std::to_string(removed) + " archivos que el manifiesto ya no lista, quitados");
}

// The dropped entries that stand where the new manifest puts a file or needs a
// folder ("a" where "a/b" comes, or "a/b" where "a" comes): they go before the
// transfer, which could not write its files past them.
std::vector<std::string> EntriesInTheWay(const Manifiesto& m, const std::vector<std::string>& withdrawn)
{
    std::unordered_set<std::string> archivos, folders;
    for (const ArchivoManifiesto& a : m.archivos) {
        archivos.insert(a.ruta);
        for (size_t barra = a.ruta.find('/'); barra != std::string::npos; barra = a.ruta.find('/', barra + 1))
            folders.insert(a.ruta.substr(0, barra));
    }
    std::vector<std::string> hinder;
    for (const std::string& ruta : withdrawn) {
        bool hinders = folders.count(ruta) > 0;
        for (size_t barra = ruta.find('/'); !hinders && barra != std::string::npos; barra = ruta.find('/', barra + 1))
            hinders = archivos.count(ruta.substr(0, barra)) > 0;
        if (hinders)
            hinder.push_back(ruta);
    }
    return hinder;
}

void FinalizarDescarga(const OpcionesDescarga& op, const StatePaths& rutas, const Manifiesto& m,
                       const std::string& body, const std::string& newEtag, const std::vector<std::string>& withdrawn,
                       ResultadoDescarga& res)
{
    // Departure [manifest-saved-first]: manifest before ETag before version, where the design writes the
    // version first: the files on disk are already the new set, and a stop in between must not leave a saved
    // manifest of the old set, against which a start without the download would find every new file damaged.
    // The version that then does not match the saved manifest makes the next run fetch it again.
    if (!WriteFinal(op, rutas.manifest, body))
        return ReportFinalFailure(res, rutas.manifest);
    if (!newEtag.empty()) {
        WriteFinal(op, rutas.etag, newEtag);
    } else {
        std::error_code ec;
        std::filesystem::remove(rutas.etag, ec);
    }
    if (!WriteFinal(op, rutas.version, m.version))
        return ReportFinalFailure(res, rutas.version);
    CompactState(rutas.estado, m);
    CompactState(rutas.zeros, m);
    RemoveDroppedFiles(op, m, withdrawn);
    AsegurarConfig(op.carpeta);
    Emitir(op, "Datos listos", "", 1000);
    res.ok = true;
}

void Transfer(RedDescarga& red, const OpcionesDescarga& op, const StatePaths& rutas, const Manifiesto& m,
                std::vector<bool> pendientes, int64_t faltan, ResultadoDescarga& res, std::string& primerError,
                bool& fallo)
{
    ContextoDescarga ctx;
    ctx.manifest = &m;
    ctx.pendientes = std::move(pendientes);
    ctx.faltan = faltan;
    ctx.red = &red;
    ctx.carpeta = op.carpeta;
    ctx.statePath = rutas.estado;
    ctx.zerosPath = rutas.zeros;
    ctx.callerOptions = &op;
    ctx.options = op;
    ctx.options.cancelar = [&ctx, caller = op.cancelar]() {
        if (ctx.fallo.load())
            return true;
        return caller ? caller() : false;
    };
    ctx.inicio = std::chrono::steady_clock::now();
    const size_t hilos = std::max<size_t>(1, std::min<size_t>(size_t(std::max(op.hilos, 0)), m.archivos.size()));
    std::vector<std::thread> workers;
    workers.reserve(hilos);
    for (size_t i = 0; i < hilos; ++i)
        workers.emplace_back([&ctx] { Trabajador(ctx); });
    for (std::thread& t : workers)
        t.join();
    res.bajados = ctx.bajados.load();
    fallo = ctx.fallo.load();
    primerError = ctx.primerError;
    res.errorLocal = ctx.errorLocal;
}

void Ejecutar(RedDescarga& red, const OpcionesDescarga& op, ResultadoDescarga& res)
{
    std::error_code ec;
    std::filesystem::create_directories(op.carpeta, ec);
    StatePaths rutas{JoinPath(op.carpeta, kVersionFile), JoinPath(op.carpeta, kEtagFile),
                      JoinPath(op.carpeta, kStateFile), JoinPath(op.carpeta, kManifestFile),
                      JoinPath(op.carpeta, kZerosFile)};

    std::string versionLocal, etagLocal;
    bool hayDatos = false;
    if (LeerLinea(rutas.version, versionLocal) && !versionLocal.empty()) {
        hayDatos = true;
        if (!LeerLinea(rutas.etag, etagLocal))
            etagLocal.clear();
    } else {
        versionLocal.clear();
    }
    Emitir(op, "Revisando datos del juego...", "", 0);

    std::string url = op.urlBase;
    if (url.empty() || url.back() != '/')
        url += '/';
    url += "manifiesto.json";

    ManifestRequest manifestRequest;
    for (int pass = 0; pass < 2; ++pass) {
        const std::string etagSent = etagLocal;
        manifestRequest = RequestManifest(red, url, etagSent);
        if (!(manifestRequest.success && manifestRequest.httpHeader.codigo == 304 && !etagSent.empty()))
            break;
        const Revision r = CheckAfter304(rutas, op.carpeta, versionLocal, res.readSoFar);
        if (r == Revision::Current) {
            Registrar(op, "datos al día " + versionLocal + " (304)");
            AsegurarConfig(op.carpeta);
            Emitir(op, "Datos listos", "", 1000);
            res.ok = true;
            res.version = versionLocal;
            return;
        }
        Registrar(op, r == Revision::Damaged ? "304 pero hay archivos dañados: se revisa todo"
                                            : "304 sin manifiesto guardado de esta versión: se pide completo");
        etagLocal.clear();
    }

    const bool hasManifest = manifestRequest.success && manifestRequest.httpHeader.codigo == 200;
    if (!hasManifest) {
        const std::string reason = manifestRequest.success ? "HTTP " + std::to_string(manifestRequest.httpHeader.codigo) : manifestRequest.reason;
        Registrar(op, "sin manifiesto: " + reason);
        if (hayDatos) {
            AsegurarConfig(op.carpeta);
            res.ok = res.sinRed = true;
            res.version = versionLocal;
        } else {
            res.error = "No se pudo conectar con el servidor de datos.\n" + reason;
        }
        return;
    }

    Manifiesto m;
    std::string message;
    if (!LeerManifiesto(manifestRequest.body, m, &message)) {
        Registrar(op, "manifiesto inválido: " + message);
        if (hayDatos) {
            AsegurarConfig(op.carpeta);
            res.ok = res.sinRed = true;
            res.version = versionLocal;
        } else {
            res.error = "El servidor de datos entregó un manifiesto inválido.\n" + message;
        }
        return;
    }

    const std::string newEtag = manifestRequest.httpHeader.etag;
    res.version = m.version;
    std::vector<bool> pendientes(m.archivos.size(), false);
    int64_t faltan = 0;
    const std::vector<CheckedFile> onDisk =
        CheckFiles(op.carpeta, m.archivos, ReadStateLines(rutas.estado), LeerEstado(rutas.zeros));
    res.readSoFar += RenewLines(rutas, m, onDisk);
    for (size_t i = 0; i < m.archivos.size(); ++i) {
        const ArchivoManifiesto& a = m.archivos[i];
        if (!onDisk[i].ok) {
            pendientes[i] = true;
            faltan += a.tamano;
        }
    }
    res.faltan = faltan;
    Registrar(op, "version " + versionLocal + " -> " + m.version + ", faltan " + std::to_string(faltan) + " bytes");

    const std::vector<std::string> withdrawn = DroppedEntries(rutas, m);
    const bool anyPending = std::find(pendientes.begin(), pendientes.end(), true) != pendientes.end();
    if (anyPending) {
        if (op.confirmar && !op.confirmar(faltan)) {
            res.cancelado = true;
            res.error = "Descarga cancelada. Conéctate a una red WiFi y toca Reintentar.";
            return;
        }
        MarkDownloadFolder(op.carpeta);
        RemoveDroppedFiles(op, m, EntriesInTheWay(m, withdrawn));
        std::string primerError;
        bool fallo = false;
        Transfer(red, op, rutas, m, std::move(pendientes), faltan, res, primerError, fallo);
        if (fallo) {
            res.error = (res.errorLocal ? "No se pudieron guardar los datos del juego.\n"
                                        : "La descarga se cortó; al reintentar sigue donde quedó.\n") +
                        primerError;
            return;
        }
        Registrar(op, "DESCARGA_OK version=" + m.version + " bytes=" + std::to_string(faltan));
    }
    FinalizarDescarga(op, rutas, m, manifestRequest.body, newEtag, withdrawn, res);
    if (!res.ok && !anyPending) {
        // Every file already matches the manifest: a folder that cannot be written still plays.
        Registrar(op,
                  "datos completos " + m.version + " en una carpeta donde no se puede escribir: se juega con ellos");
        Emitir(op, "Datos listos", "", 1000);
        res.ok = true;
        res.errorLocal = false;
        res.error.clear();
    }
}

bool Unreserved(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~' || c == '/';
}

} // namespace descargardatos_detail

void Emitir(const OpcionesDescarga& options, const std::string& titulo, const std::string& detalle, int32_t milesimas)
{
    if (options.progreso)
        options.progreso(ProgresoDescarga{titulo, detalle, milesimas});
}

std::string PathUrl(const std::string& urlBase, const std::string& ruta)
{
    std::string url = urlBase;
    if (url.empty() || url.back() != '/')
        url += '/';
    static const char kHex[] = "0123456789ABCDEF";
    for (unsigned char c : ruta) {
        if (descargardatos_detail::Unreserved(c)) {
            url += char(c);
        } else {
            url += '%';
            url += kHex[c >> 4];
            url += kHex[c & 15];
        }
    }
    return url;
}

ResultadoDescarga DescargarDatos(RedDescarga& red, const OpcionesDescarga& options)
{
    ResultadoDescarga res;
    try {
        descargardatos_detail::Ejecutar(red, options, res);
    } catch (const std::exception& e) {
        res.ok = false;
        res.error = std::string("La descarga se cortó; al reintentar sigue donde quedó.\n") + e.what();
    }
    return res;
}

} // namespace vyr
