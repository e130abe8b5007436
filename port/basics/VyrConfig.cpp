// vyr.ini: an INI text with escapes so that any byte but NUL survives a save
// and a load. A save writes a temporary file, checks every write and only
// then renames it over the old file, so a failed save loses nothing on disk.
// Departure [prefs-write-checked]: a write error inside the temporary file stops the save before the
// rename, where the design renames a half-written file over the good one.
#include "port/basics/VyrConfig.h"
#include "port/basics/SystemLog.h"
#include "port/basics/VyrRegularFile.h"
#include "port/basics/VyrReplaceFile.h"

#include <SDL3/SDL_filesystem.h>
#include <SDL3/SDL_stdinc.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>

#include "port/basics/QelFile.h"

namespace vyrconfig_detail {
// Orders section and key names without regard to ASCII case, so "Sound" and "SOUND" reach one map
// entry. The entry keeps the spelling it was first inserted with, and that spelling is what a save
// writes.
struct SinMayusculas {
    // Folds only A to Z, so 'A' (65) becomes 97 whatever the locale. The signed char cast gives
    // bytes above 127 the same negative order whether plain char is signed or not.
    static int Folded(char c) { return (c >= 'A' && c <= 'Z') ? c + 32 : static_cast<signed char>(c); }

    bool operator()(const std::string& a, const std::string& b) const
    {
        const std::size_t n = std::min(a.size(), b.size());
        for (std::size_t i = 0; i < n; ++i) {
            const int x = Folded(a[i]);
            const int y = Folded(b[i]);
            if (x != y)
                return x < y;
        }
        // With equal shared parts the shorter name sorts first; equal lengths give false both
        // ways, which the map takes as the same key.
        return a.size() < b.size();
    }
};

typedef std::map<std::string, std::string, SinMayusculas> KeyMap;
typedef std::map<std::string, KeyMap, SinMayusculas> Storage;

// The marks live in the store as an ordinary section, so they are saved and loaded with the
// settings.
const char* const kMigrated = "__migrado__";

Storage g_store;
bool g_loaded = false;

void Aviso(const std::string& message)
{
    vyr::SystemLog("[vyr_config] " + message);
}

// Reverses Escape: a backslash followed by n or r gives the control character, and before any
// other character it simply drops out. A lone backslash at the end of the text is kept as it is.
std::string Desescapar(const std::string& s)
{
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '\\' || i + 1 == s.size()) {
            out.push_back(s[i]);
            continue;
        }
        const char c = s[++i];
        out.push_back(c == 'n' ? '\n' : c == 'r' ? '\r' : c);
    }
    return out;
}

// Keys need more escaping than values. A leading ; or [ would make the line read back as a comment
// or a header, and a bare = would end the key early: the key [a=b is written \[a\=b. A value may
// hold = freely, since the reader splits at the first unescaped one.
std::string Escape(const char* s, bool isKey)
{
    std::string out;
    if (isKey && (s[0] == ';' || s[0] == '['))
        out.push_back('\\');
    for (; *s; ++s) {
        switch (*s) {
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '=':
            if (isKey)
                out.push_back('\\');
            out.push_back('=');
            break;
        default: out.push_back(*s);
        }
    }
    return out;
}

// In escaped text a backslash hides the character after it, so a\=b=c splits at index 4, not 2.
// Legacy text is split at its first equals sign.
std::size_t UnescapedEquals(const std::string& linea, bool escaped)
{
    if (!escaped)
        return linea.find('=');
    for (std::size_t i = 0; i < linea.size(); ++i) {
        if (linea[i] == '\\')
            ++i;
        else if (linea[i] == '=')
            return i;
    }
    return std::string::npos;
}

// The section name carries over from one call to the next, so a header governs the lines after it;
// keys before any header land in the section with the empty name.
void TakeLine(std::string linea, std::string& sectionName, Storage& destino, bool escaped)
{
    // Accepts CRLF files. A carriage return that belongs to a saved value is not lost here,
    // because Escape wrote it as a backslash and r.
    if (!linea.empty() && linea.back() == '\r')
        linea.pop_back();
    // The store writes its texts as C strings: a line holding a NUL byte
    // could not be written back as read, so it is left out.
    if (linea.empty() || linea[0] == ';' || linea.find('\0') != std::string::npos)
        return;
    // Tested on the raw line, before unescaping, so a saved key that begins with [ is not taken
    // for a header: its line begins with a backslash.
    if (linea[0] == '[' && linea.back() == ']' && linea.size() >= 2) {
        const std::string nombre = linea.substr(1, linea.size() - 2);
        sectionName = escaped ? Desescapar(nombre) : nombre;
        return;
    }
    const std::size_t same = UnescapedEquals(linea, escaped);
    if (same == std::string::npos)
        return;
    std::string clave = linea.substr(0, same);
    std::string valor = linea.substr(same + 1);
    if (escaped) {
        clave = Desescapar(clave);
        valor = Desescapar(valor);
    }
    // When a key is repeated in the file, the last value wins.
    destino[sectionName][clave] = valor;
}

// Takes over the stream and closes it on every path. A null stream is accepted and gives false, so
// callers can pass the result of an open straight in.
bool LeerIni(FILE* f, Storage& destino, bool escaped)
{
    if (!f)
        return false;
    if (!vyr_fs::IsRegularFile(f, "")) {
        std::fclose(f);
        return false;
    }
    std::string texto;
    char chunk[4096];
    std::size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0)
        texto.append(chunk, n);
    std::fclose(f);

    std::string sectionName;
    std::size_t inicio = 0;
    while (inicio < texto.size()) {
        std::size_t fin = texto.find('\n', inicio);
        // A last line without a newline still counts; the start then moves past the end of the
        // text and the loop stops.
        if (fin == std::string::npos)
            fin = texto.size();
        TakeLine(texto.substr(inicio, fin - inicio), sectionName, destino, escaped);
        inicio = fin + 1;
    }
    return true;
}

bool WriteAll(FILE* f)
{
    for (const auto& [sectionName, keyList] : g_store) {
        const std::string sectionHeader = "[" + Escape(sectionName.c_str(), false) + "]\n";
        if (std::fputs(sectionHeader.c_str(), f) == EOF)
            return false;
        for (const auto& [clave, valor] : keyList) {
            const std::string linea = Escape(clave.c_str(), true) + "=" + Escape(valor.c_str(), false) + "\n";
            if (std::fputs(linea.c_str(), f) == EOF)
                return false;
        }
    }
    return true;
}

// Rewrites the whole store. A failure is only logged, so the change stays in memory and goes out
// with the next save that succeeds.
void Guardar()
{
    const std::string ruta = vyr_config::RutaIni();
    // Departure [short-write-fails-save]: a write error inside the temporary file is caught and the
    // rename is not made, so a cut preferences file never replaces the whole one.
    const vyr_fs::ReplaceResult r = vyr_fs::ReplaceFile(ruta, WriteAll, vyr_fs::Durability::Synchronised);
    if (r.fallo == vyr_fs::ReplaceStep::Rename)
        Aviso("no se pudo escribir " + ruta);
    else if (!r.Ok())
        Aviso("no se pudo escribir " + r.temporal);
}

void Cargar()
{
    if (g_loaded)
        return;
    // Set before the read, so a missing or unreadable file counts as an empty store and is not
    // tried again until Download resets the flag.
    g_loaded = true;
    g_store.clear();
    LeerIni(std::fopen(vyr_config::RutaIni().c_str(), "rb"), g_store, true);
}

// The first time a section is named, marks it and saves. Because Get and GetInt come through here,
// a plain read can write the preferences file.
void Migrar(const std::string& sectionName)
{
    KeyMap& marks = g_store[kMigrated];
    if (marks.count(sectionName))
        return;
    marks[sectionName] = "1";
    Guardar();
}

// The pointer refers into g_store and is good only while that entry stays there. Looking up with
// find avoids creating an empty section for a name that is merely asked about.
const std::string* Find(const std::string& sectionName, const std::string& clave)
{
    auto s = g_store.find(sectionName);
    if (s == g_store.end())
        return nullptr;
    auto c = s->second.find(clave);
    return c == s->second.end() ? nullptr : &c->second;
}
} // namespace vyrconfig_detail

namespace vyr_config {
bool Get(const std::string& section, const std::string& key, std::string& value)
{
    vyrconfig_detail::Cargar();
    vyrconfig_detail::Migrar(section);
    const std::string* v = vyrconfig_detail::Find(section, key);
    if (!v)
        return false;
    value = *v;
    return true;
}

int GetInt(const std::string& section, const std::string& key, int def)
{
    vyrconfig_detail::Cargar();
    vyrconfig_detail::Migrar(section);
    const std::string* v = vyrconfig_detail::Find(section, key);
    if (!v || v->empty())
        return def;
    // Reads the leading number only: "12px" gives 12, and "abc" gives 0 rather than def. Values
    // outside the range of int are clamped to its ends.
    const long n = std::strtol(v->c_str(), nullptr, 10);
    if (n > INT_MAX)
        return INT_MAX;
    if (n < INT_MIN)
        return INT_MIN;
    return static_cast<int>(n);
}

// Saves even when the value is unchanged, and the first Set for a new section saves twice, once in
// Migrar and once here.
void Set(const std::string& section, const std::string& key, const std::string& value)
{
    vyrconfig_detail::Cargar();
    vyrconfig_detail::Migrar(section);
    vyrconfig_detail::g_store[section][key] = value;
    vyrconfig_detail::Guardar();
}

int ImportarIni(const std::string& legacyPath, const std::string& section)
{
    vyrconfig_detail::Cargar();
    // The prefix keeps import marks apart from those Migrar puts in the same map: section Video
    // can have both "Video" and "ini:Video".
    const std::string marca = "ini:" + section;
    vyrconfig_detail::KeyMap& marks = vyrconfig_detail::g_store[vyrconfig_detail::kMigrated];
    if (marks.count(marca))
        return 0;
    marks[marca] = "1"; // before anything else: the import is tried once, even if it fails

    int copied = 0;
    vyrconfig_detail::Storage legacy;
    // Legacy text is read without escapes, so a value such as C:\new keeps its backslash instead
    // of gaining a newline.
    if (vyrconfig_detail::LeerIni(qel_fopen(legacyPath.c_str(), "rb"), legacy, false)) {
        auto origen = legacy.find(section);
        if (origen != legacy.end()) {
            for (const auto& [clave, valor] : origen->second) {
                vyrconfig_detail::KeyMap& destino = vyrconfig_detail::g_store[section];
                // emplace leaves an existing key alone, so only keys that were really added are
                // counted.
                if (destino.emplace(clave, valor).second)
                    ++copied;
            }
        }
    }
    // Saves even when nothing was copied, because the mark must reach the disk to stop a second
    // attempt in a later run.
    vyrconfig_detail::Guardar();
    return copied;
}

std::string CarpetaPrefs()
{
    const char* env = std::getenv("VYR_PREF_DIR");
    if (env && *env) {
        std::error_code ec;
        // The error code overload does not throw for a file system error; the folder is returned
        // even if it could not be created.
        std::filesystem::create_directories(env, ec);
        return env;
    }
    if (char* sdl = SDL_GetPrefPath("VYR", "AURELON")) {
        std::string ruta = sdl;
        SDL_free(sdl);
        return ruta;
    }
    return std::string();
}

std::string RutaIni()
{
    std::string carpeta = CarpetaPrefs();
    // Adds a separator only where one is needed: /tmp/p becomes /tmp/p/vyr.ini. An empty folder
    // gives plain vyr.ini, relative to the working folder.
    if (!carpeta.empty() && carpeta.back() != '/' && carpeta.back() != '\\')
        carpeta += "/";
    return carpeta + "vyr.ini";
}
} // namespace vyr_config

namespace vyr_config_detail {
// Nothing is saved here; the next call to Get, GetInt, Set or ImportarIni reads the file again.
void Download()
{
    vyrconfig_detail::g_store.clear();
    vyrconfig_detail::g_loaded = false;
}
} // namespace vyr_config_detail

void vyr_crash_init(const char* /*reportFolder*/, const char* /*version*/, const char* /*serverAddress*/,
                    int /*serverPort*/)
{}

void vyr_crash_report(const char* /*filePath*/) {}
