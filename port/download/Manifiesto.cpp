// Manifest validation. Beyond the path rules of the format, paths with
// control characters, paths that would collide on a case- or
// normalisation-insensitive file system, a file where another entry needs a
// folder, another entry's partial file or one of the engine's own files are
// refused, and counts must be plain non-negative integers.
// Departure [manifest-paths-stricter]: a server manifest with such a path is refused as a whole,
// so no download can overwrite another of its files or the client's own.
#include "port/download/Manifiesto.h"
#include "port/download/ErrorDescarga.h"
#include "port/download/Lector.h"
#include <algorithm>
#include <limits>
#include <string_view>
#include <unicode/unorm2.h>
#include <unicode/ustring.h>
#include <unordered_map>
#include <vector>

namespace vyr {

namespace manifest_detail {

std::string Fold(std::string_view s)
{
    std::string r(s);
    for (char& c : r)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return r;
}

bool IsHexLowerCase(const std::string& s)
{
    if (s.size() != 64)
        return false;
    for (char c : s)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    return true;
}

bool AllowedPath(const std::string& r)
{
    if (r.empty() || r[0] == '/' || r[0] == '\\')
        return false;
    if (r.find('\\') != std::string::npos || r.find('\0') != std::string::npos)
        return false;
    if (r.size() > 1 && r[1] == ':')
        return false;
    size_t inicio = 0;
    for (;;) {
        const size_t barra = r.find('/', inicio);
        const std::string_view piece =
            std::string_view(r).substr(inicio, barra == std::string::npos ? std::string::npos : barra - inicio);
        if (piece.empty() || piece == "." || piece == "..")
            return false;
        if (barra == std::string::npos)
            return true;
        inicio = barra + 1;
    }
}

bool IsCount(const Json* v)
{
    return v && v->tipo == Json::Number && v->integer && v->numero >= 0;
}

constexpr std::string_view kPartialSuffix = ".part";

// Departure [manifest-path-limits]: a path longer than the file systems the client runs on take, or
// with a name one of them cannot hold, is refused with the manifest, where it would fail file by file
// (or be cut) once the download is under way. The file's own name leaves room for its partial file.
constexpr size_t kMaxPath = 1024;
constexpr size_t kMaxFolderName = 255;
constexpr size_t kMaxFileName = kMaxFolderName - kPartialSuffix.size();
// A long path is shown by its start only: the log line stays a line.
constexpr size_t kShownPath = 80;

// The message for a path past the limits, or empty when it is within them.
std::string PathLimitError(const std::string& r)
{
    if (r.size() > kMaxPath) {
        size_t cut = kShownPath;
        while (cut > 0 && (static_cast<unsigned char>(r[cut]) & 0xC0) == 0x80)
            --cut;
        return "manifiesto: ruta de " + std::to_string(r.size()) + " bytes (más de " + std::to_string(kMaxPath) +
               "): " + r.substr(0, cut) + "...";
    }
    size_t inicio = 0;
    for (;;) {
        const size_t barra = r.find('/', inicio);
        const size_t length = (barra == std::string::npos ? r.size() : barra) - inicio;
        const size_t limit = barra == std::string::npos ? kMaxFileName : kMaxFolderName;
        if (length > limit)
            return "manifiesto: nombre de " + std::to_string(length) + " bytes (más de " + std::to_string(limit) +
                   ") en " + r;
        if (barra == std::string::npos)
            return {};
        inicio = barra + 1;
    }
}

// datos_version.txt is read without its trailing blanks: a version ending in one would never
// read back as itself, and every start would fetch the whole manifest again.
bool VersionKeepsItsBytes(const std::string& v)
{
    return !v.empty() && v.back() != ' ';
}

bool HasControlChar(std::string_view s)
{
    for (unsigned char c : s)
        if (c < 0x20 || c == 0x7F)
            return true;
    return false;
}

bool EsAscii(std::string_view s)
{
    for (unsigned char c : s)
        if (c >= 0x80)
            return false;
    return true;
}

// The name as a case-insensitive, normalisation-insensitive file system
// sees it: case-folded and in NFC. Empty when the text is not UTF-8.
std::string UnicodeKey(const std::string& ruta)
{
    UErrorCode e = U_ZERO_ERROR;
    std::vector<UChar> u(ruta.size() + 1);
    int32_t n = 0;
    u_strFromUTF8(u.data(), int32_t(u.size()), &n, ruta.data(), int32_t(ruta.size()), &e);
    if (U_FAILURE(e))
        return {};
    const UNormalizer2* nfd = unorm2_getNFDInstance(&e);
    const UNormalizer2* nfc = unorm2_getNFCInstance(&e);
    if (U_FAILURE(e))
        return {};
    const auto normalizar = [&e](const UNormalizer2* shape, const std::vector<UChar>& de, int32_t length) {
        std::vector<UChar> a(size_t(length) * 4 + 4);
        const int32_t m = unorm2_normalize(shape, de.data(), length, a.data(), int32_t(a.size()), &e);
        a.resize(U_FAILURE(e) ? 0 : size_t(m));
        return a;
    };
    std::vector<UChar> d = normalizar(nfd, u, n);
    std::vector<UChar> f(d.size() * 3 + 4);
    const int32_t nf = u_strFoldCase(f.data(), int32_t(f.size()), d.data(), int32_t(d.size()), U_FOLD_CASE_DEFAULT, &e);
    if (U_FAILURE(e))
        return {};
    std::vector<UChar> c = normalizar(nfc, f, nf);
    if (U_FAILURE(e))
        return {};
    std::string r(c.size() * 3 + 1, '\0');
    int32_t nr = 0;
    u_strToUTF8(r.data(), int32_t(r.size()), &nr, c.data(), int32_t(c.size()), &e);
    if (U_FAILURE(e))
        return {};
    r.resize(size_t(nr));
    return r;
}

char LowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

int CompareFolded(std::string_view a, std::string_view b)
{
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        const unsigned char x = static_cast<unsigned char>(LowerAscii(a[i]));
        const unsigned char y = static_cast<unsigned char>(LowerAscii(b[i]));
        if (x != y)
            return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// The entries as they are read, and the checks that need all of them. Only
// an index per entry (and a key for the rare non-ASCII path) is kept beyond
// the entries themselves.
struct Lectura {
    std::vector<ArchivoManifiesto> archivos;
    std::unordered_map<uint32_t, std::string> unicodeKeys;
    int64_t sum = 0;
    bool closed = false;
    size_t errorIndex = 0;
    std::string errorMessage;
    // The first failing entry's own checks come before the repeat check
    // only when they are about its path or digest (not its size).
    bool errorBeforeDuplicates = true;

    void Fail(std::string message, bool beforeDuplicates)
    {
        closed = true;
        errorIndex = archivos.size();
        errorMessage = std::move(message);
        errorBeforeDuplicates = beforeDuplicates;
    }

    void Entry(const Json& e)
    {
        if (closed)
            return;
        if (e.tipo != Json::Object || e.campos.empty())
            return Fail("manifiesto: archivo mal formado", true);
        const Json* r = e.Field("r");
        const Json* t = e.Field("t");
        const Json* h = e.Field("h");
        if (!r || !t || !h || r->tipo != Json::Cadena || !IsCount(t) || h->tipo != Json::Cadena)
            return Fail("manifiesto: archivo mal formado", true);
        if (!AllowedPath(r->texto) || IsReservedName(r->texto) || HasControlChar(r->texto))
            return Fail("manifiesto: ruta no permitida: " + r->texto, true);
        if (std::string limitError = PathLimitError(r->texto); !limitError.empty())
            return Fail(std::move(limitError), true);
        std::string clave;
        if (!EsAscii(r->texto)) {
            clave = UnicodeKey(r->texto);
            if (clave.empty())
                return Fail("manifiesto: ruta no permitida: " + r->texto, true);
        }
        if (!IsHexLowerCase(h->texto))
            return Fail("manifiesto: sha invalido en " + r->texto, true);
        if (archivos.size() >= std::numeric_limits<uint32_t>::max())
            return Fail("manifiesto: demasiados archivos", true);
        if (!clave.empty())
            unicodeKeys.emplace(uint32_t(archivos.size()), std::move(clave));
        archivos.push_back({r->texto, t->numero, h->texto});
        if (t->numero > std::numeric_limits<int64_t>::max() - sum) {
            archivos.pop_back();
            return Fail("manifiesto: tamaño excesivo en " + r->texto, false);
        }
        sum += t->numero;
    }

    std::string_view Key(uint32_t i) const
    {
        const auto it = unicodeKeys.find(i);
        return it == unicodeKeys.end() ? std::string_view(archivos[i].ruta) : std::string_view(it->second);
    }

    void Check()
    {
        std::vector<uint32_t> orden(archivos.size());
        for (uint32_t i = 0; i < orden.size(); ++i)
            orden[i] = i;
        std::stable_sort(orden.begin(), orden.end(),
                         [this](uint32_t a, uint32_t b) { return CompareFolded(Key(a), Key(b)) < 0; });
        // The first repeat in document order: the second-earliest of a group.
        size_t repeated = archivos.size();
        for (size_t k = 1; k < orden.size(); ++k)
            if (CompareFolded(Key(orden[k - 1]), Key(orden[k])) == 0)
                repeated = std::min<size_t>(repeated, orden[k]);
        if (closed && (errorBeforeDuplicates ? errorIndex <= repeated : errorIndex < repeated))
            throw ErrorDescarga(errorMessage);
        if (repeated < archivos.size())
            throw ErrorDescarga("manifiesto: ruta repetida: " + archivos[repeated].ruta);
        if (closed)
            throw ErrorDescarga(errorMessage);
        const auto exists = [&](std::string_view clave) {
            const auto it = std::lower_bound(orden.begin(), orden.end(), clave, [this](uint32_t a, std::string_view c) {
                return CompareFolded(Key(a), c) < 0;
            });
            return it != orden.end() && CompareFolded(Key(*it), clave) == 0;
        };
        for (uint32_t i = 0; i < archivos.size(); ++i) {
            const std::string_view c = Key(i);
            // An entry may not be another entry's partial file ("x.part" beside "x").
            if (c.size() > kPartialSuffix.size() &&
                CompareFolded(c.substr(c.size() - kPartialSuffix.size()), kPartialSuffix) == 0 &&
                exists(c.substr(0, c.size() - kPartialSuffix.size())))
                throw ErrorDescarga("manifiesto: ruta no permitida: " + archivos[i].ruta);
            // Nor a file where another entry needs a folder ("a" beside "a/b").
            for (size_t barra = c.find('/'); barra != std::string_view::npos; barra = c.find('/', barra + 1))
                if (exists(c.substr(0, barra)))
                    throw ErrorDescarga("manifiesto: archivo y carpeta con el mismo nombre: " + archivos[i].ruta);
        }
    }
};

} // namespace manifest_detail

bool IsReservedName(const std::string& ruta)
{
    static const char* const kReserved[] = {
        "datos_version.txt",     "datos_etag.txt",     "datos_estado.txt",
        "datos_manifiesto.json", "datos_ceros_ok.txt", "ConfigOptions.local.xml",
    };
    const std::string folded = manifest_detail::Fold(ruta);
    for (const char* nombre : kReserved) {
        const std::string base = manifest_detail::Fold(nombre);
        // The finishing writes go through "<name>.tmp" first.
        if (folded == base || folded == base + ".tmp")
            return true;
    }
    return false;
}

bool LeerManifiesto(const std::string& texto, Manifiesto& manifest, std::string* error)
{
    using namespace manifest_detail;
    try {
        // The list of files is read entry by entry into its final form: a
        // large manifest never exists as a tree of JSON values.
        Lector reader(texto);
        Json version, total;
        bool hasVersion = false, hasTotal = false, hasFiles = false, filesIsArray = false;
        Lectura read;
        const auto field = [&](const std::string& clave) {
            if (clave == "archivos" && !hasFiles) {
                hasFiles = true;
                if (reader.texto[reader.pos] == '[') {
                    filesIsArray = true;
                    reader.EachElement([&] { read.Entry(reader.Valor()); });
                    return;
                }
            } else if (clave == "version" && !hasVersion) {
                hasVersion = true;
                version = reader.Valor();
                return;
            } else if (clave == "total" && !hasTotal) {
                hasTotal = true;
                total = reader.Valor();
                return;
            }
            reader.Valor();
        };
        if (reader.texto.empty() || reader.OnlyWhitespace())
            reader.Valor();
        if (reader.texto[reader.pos] == '{') {
            reader.EachField(field);
        } else {
            reader.Valor();
            if (!reader.OnlyWhitespace())
                throw ErrorDescarga("JSON: texto sobrante");
            throw ErrorDescarga("manifiesto: no es un objeto");
        }
        if (!reader.OnlyWhitespace())
            throw ErrorDescarga("JSON: texto sobrante");
        if (!hasVersion || version.tipo != Json::Cadena || version.texto.empty())
            throw ErrorDescarga("manifiesto: falta version");
        if (HasControlChar(version.texto) || !VersionKeepsItsBytes(version.texto))
            throw ErrorDescarga("manifiesto: version no permitida");
        if (!hasTotal || !IsCount(&total))
            throw ErrorDescarga("manifiesto: falta total");
        if (!filesIsArray)
            throw ErrorDescarga("manifiesto: faltan archivos");
        read.Check();

        Manifiesto newValue;
        newValue.version = std::move(version.texto);
        newValue.total = total.numero;
        newValue.archivos = std::move(read.archivos);
        newValue.archivos.shrink_to_fit();
        manifest = std::move(newValue);
        return true;
    } catch (const ErrorDescarga& e) {
        if (error)
            *error = e.Mensaje();
        return false;
    } catch (const std::exception& e) {
        if (error)
            *error = e.what();
        return false;
    }
}

} // namespace vyr
