// State files of the data folder: readers and writers, the zero-tail rule and
// the default ConfigOptions.local.xml.
#include "port/download/StateFiles.h"
#include "port/download/DownloadSettings.h"
#include "port/basics/QelSharedFile.h"
#include "port/basics/VyrReplaceFile.h"
#include "shared/crypto/Sha256.h"
#include <cctype>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <sys/stat.h>
#include <vector>

namespace vyr {

namespace statefiles_detail {

// Keeps the download's record of which files were verified, as text lines of digest, optional
// stamp and path. AnotarEstado appends a line after a transfer, ReadStateLines lets the last line
// of a path win, and CompactState rewrites the file down to what the manifest still lists.
// CheckFile and DamagedFiles compare those lines with the files on disk and read the bytes again
// when the stamp no longer matches. Nothing here takes a lock, so callers must keep writers of one
// state file apart, as Trabajador does with mutexEstado.
constexpr size_t kTextLimit = 67108864;

using OwnedFile = qelshared::OwnedFile;

bool IsHexLowerCase(std::string_view s)
{
    for (char c : s)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    return true;
}

template <typename T>
bool ReadNumber(std::string_view numero, T& valor)
{
    const auto [fin, error] = std::from_chars(numero.data(), numero.data() + numero.size(), valor);
    // The whole text has to be the number: from_chars stops at the x of "12x" without an error, so
    // the end pointer is checked as well.
    return !numero.empty() && error == std::errc() && fin == numero.data() + numero.size();
}

// "<digest> <path>" from older folders, "<digest>@<time> <path>" since the
// time is kept, "<digest>@<time>,<change time>,<inode> <path>" since the
// change time and inode are; a path may hold spaces, so they sit before it.
bool ReadStateLine(std::string_view linea, std::string& ruta, StateLine& valor)
{
    // 66 is the shortest possible line: 64 digits, one separator and one character of path.
    if (linea.size() < 66 || !IsHexLowerCase(linea.substr(0, 64)) || linea.find('\0') != std::string_view::npos)
        return false;
    valor = StateLine(std::string(linea.substr(0, 64)));
    if (linea[64] == ' ') {
        ruta = std::string(linea.substr(65));
        return true;
    }
    if (linea[64] != '@')
        return false;
    const size_t space = linea.find(' ', 65);
    if (space == std::string_view::npos || space + 1 >= linea.size())
        return false;
    // For a line whose digest is followed by "@5,7,9 a b.txt", numbers is "5,7,9" and the path is
    // "a b.txt": only the first space separates, later ones belong to the path.
    const std::string_view numbers = linea.substr(65, space - 65);
    const size_t coma = numbers.find(',');
    int64_t t = 0;
    if (!ReadNumber(numbers.substr(0, coma), t))
        return false;
    valor.modifiedTime = t;
    if (coma != std::string_view::npos) {
        const std::string_view rest = numbers.substr(coma + 1);
        const size_t otra = rest.find(',');
        int64_t change = 0;
        uint64_t inodeNumber = 0;
        // One comma alone is refused: change time and inode come together or not at all. On a
        // false return valor may be half filled, so callers use it only on true.
        if (otra == std::string_view::npos || !ReadNumber(rest.substr(0, otra), change) ||
            !ReadNumber(rest.substr(otra + 1), inodeNumber))
            return false;
        valor.changeTime = change;
        valor.inode = inodeNumber;
    }
    ruta = std::string(linea.substr(space + 1));
    return true;
}

std::string WriteStateLine(const std::string& ruta, const StateLine& valor)
{
    if (!valor.modifiedTime)
        return valor.sha + " " + ruta + "\n";
    std::string marca = std::to_string(*valor.modifiedTime);
    // The two are written only as a pair, since ReadStateLine rejects a line that has one without
    // the other.
    if (valor.changeTime && valor.inode)
        marca += "," + std::to_string(*valor.changeTime) + "," + std::to_string(*valor.inode);
    return valor.sha + "@" + marca + " " + ruta + "\n";
}

} // namespace statefiles_detail

std::string JoinPath(const std::string& carpeta, const std::string& relative)
{
    if (carpeta.empty())
        return relative;
    return carpeta.back() == '/' ? carpeta + relative : carpeta + "/" + relative;
}

std::string PartialPath(const std::string& finalPath)
{
    return finalPath + ".part";
}

bool LeerTexto(const std::string& ruta, std::string& texto)
{
    using namespace statefiles_detail;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(ruta, ec))
        return false;
    OwnedFile f(std::fopen(ruta.c_str(), "rb"));
    if (!f)
        return false;
    // Gathered in a local string, so texto keeps its old content when the file cannot be opened.
    std::string read;
    char chunk[4096];
    size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, f.get())) > 0) {
        read.append(chunk, n);
        // Bounds the memory used: what is held never exceeds the limit by more than one chunk.
        if (read.size() > kTextLimit)
            break;
    }
    texto = std::move(read);
    return true;
}

bool LeerLinea(const std::string& ruta, std::string& linea)
{
    std::string t;
    if (!LeerTexto(ruta, t) || t.find('\0') != std::string::npos)
        return false;
    // Only the end is trimmed, so "v1 \r\n" gives "v1"; a blank file still succeeds, with an empty
    // line.
    while (!t.empty() && (t.back() == ' ' || t.back() == '\r' || t.back() == '\n'))
        t.pop_back();
    linea = std::move(t);
    return true;
}

void EscribirTexto(const std::string& ruta, const std::string& texto)
{
    // Opening with "wb" empties the file before the new text is written, and no failure is
    // reported; WriteTextSafely is the one for content that must survive a crash.
    statefiles_detail::OwnedFile f(std::fopen(ruta.c_str(), "wb"));
    if (f)
        std::fwrite(texto.data(), 1, texto.size(), f.get());
}

bool WriteTextSafely(const std::string& ruta, const std::string& texto)
{
    return vyr_fs::ReplaceFile(ruta, texto, vyr_fs::Durability::Synchronised).Ok();
}

StateLines ReadStateLines(const std::string& ruta)
{
    StateLines lineas;
    std::string t;
    if (!LeerTexto(ruta, t))
        return lineas;
    size_t inicio = 0;
    for (;;) {
        const size_t fin = t.find('\n', inicio);
        std::string_view linea =
            std::string_view(t).substr(inicio, fin == std::string::npos ? std::string::npos : fin - inicio);
        if (!linea.empty() && linea.back() == '\r')
            linea.remove_suffix(1);
        std::string path;
        StateLine valor;
        // A later line for the same path replaces the earlier one, which is what lets AnotarEstado
        // append without looking for an old entry. Lines that do not parse are skipped.
        if (statefiles_detail::ReadStateLine(linea, path, valor))
            lineas[path] = std::move(valor);
        // Tested after the line is handled, so a last line without a newline is read too.
        if (fin == std::string::npos)
            break;
        inicio = fin + 1;
    }
    return lineas;
}

StateMap LeerEstado(const std::string& ruta)
{
    StateMap states;
    for (auto& [path, valor] : ReadStateLines(ruta))
        states[path] = std::move(valor.sha);
    return states;
}

std::optional<int64_t> FileTime(const std::string& ruta)
{
    std::error_code ec;
    const auto t = std::filesystem::last_write_time(ruta, ec);
    if (ec)
        return std::nullopt;
    // The epoch of the file clock is the library's choice and the count may be negative, so this
    // is good for comparison with other values from here, not as a calendar time.
    return int64_t(std::chrono::duration_cast<std::chrono::nanoseconds>(t.time_since_epoch()).count());
}

std::optional<FileStamp> FileStampOf(const std::string& ruta)
{
    const std::optional<int64_t> modified = FileTime(ruta);
    struct stat st {};
    if (!modified || ::stat(ruta.c_str(), &st) != 0)
        return std::nullopt;
#if defined(__APPLE__)
    const struct timespec change = st.st_ctimespec;
#else
    const struct timespec change = st.st_ctim;
#endif
    // Seconds are widened before the multiplication, so a narrow time type cannot overflow; 2 s
    // and 5 ns become 2000000005.
    return FileStamp{*modified, int64_t(change.tv_sec) * 1000000000 + int64_t(change.tv_nsec), uint64_t(st.st_ino)};
}

void AnotarEstado(const std::string& ruta, const ArchivoManifiesto& file, const std::optional<FileStamp>& stamp)
{
    // Append mode creates the file if needed and leaves earlier lines alone. Without a stamp the
    // line takes the short form, digest and path.
    statefiles_detail::OwnedFile f(std::fopen(ruta.c_str(), "ab"));
    if (!f)
        return;
    const std::string linea = statefiles_detail::WriteStateLine(file.ruta, StateLine(file.sha, stamp));
    std::fwrite(linea.data(), 1, linea.size(), f.get());
}

void CompactState(const std::string& ruta, const Manifiesto& manifest, const StateLines& changes)
{
    StateLines lineas = ReadStateLines(ruta);
    // Changes go in before the filter below, so a change whose digest differs from the manifest's
    // removes the line instead of updating it.
    for (const auto& [path, valor] : changes)
        lineas[path] = valor;
    std::string texto;
    // Walking the manifest drops lines of files it no longer lists and puts the rest in its order.
    for (const ArchivoManifiesto& a : manifest.archivos) {
        const auto it = lineas.find(a.ruta);
        if (it != lineas.end() && it->second.sha == a.sha)
            texto += statefiles_detail::WriteStateLine(a.ruta, it->second);
    }
    WriteTextSafely(ruta, texto);
}

bool ForgetStateLine(const std::string& carpeta, const std::string& ruta)
{
    const auto same = [](std::string_view a, std::string_view b) {
        if (a.size() != b.size())
            return false;
        for (size_t i = 0; i < a.size(); ++i) {
            const auto fold = [](char c) {
                // tolower needs a value in the unsigned char range, as a negative char is
                // undefined there. With both folds "Data\A.txt" equals "data/a.txt".
                return c == '\\' ? '/' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            };
            if (fold(a[i]) != fold(b[i]))
                return false;
        }
        return true;
    };
    const std::string estado = JoinPath(carpeta, kStateFile);
    StateLines lineas = ReadStateLines(estado);
    const size_t before = lineas.size();
    // Map keys are case-sensitive, so several spellings of one path may be present; all of them
    // go. The function also returns false when the rewrite fails, not just when nothing matched.
    std::erase_if(lineas, [&](const auto& linea) { return same(linea.first, ruta); });
    if (lineas.size() == before)
        return false;
    std::string texto;
    for (const auto& [path, valor] : lineas)
        texto += statefiles_detail::WriteStateLine(path, valor);
    return WriteTextSafely(estado, texto);
}

bool ColaEsCeros(const std::string& ruta, int64_t n)
{
    // An empty file has no tail to judge, so it does not count as zeros.
    if (n <= 0)
        return false;
    statefiles_detail::OwnedFile f(std::fopen(ruta.c_str(), "rb"));
    // A file that cannot be opened, positioned or read in full counts as zeros, so ArchivoBien
    // does not pass it on its size alone.
    if (!f)
        return true;
    // At most the last 4096 bytes are looked at: for n = 10000 reading starts at offset 5904. n
    // has to be the real length for this to be the tail.
    const int64_t k = n < 4096 ? n : 4096;
    if (n > k && fseeko(f.get(), off_t(n - k), SEEK_SET) != 0)
        return true;
    unsigned char tail[4096];
    if (std::fread(tail, 1, size_t(k), f.get()) < size_t(k))
        return true;
    for (int64_t i = 0; i < k; ++i)
        if (tail[i] != 0)
            return false;
    return true;
}

bool ArchivoBien(const std::string& carpeta, const ArchivoManifiesto& file, const StateMap& zeros)
{
    const std::string final = JoinPath(carpeta, file.ruta);
    std::error_code ec;
    // Stays -1 for a missing or unreadable file, so that it is not mistaken for an empty one of
    // size 0.
    int64_t length = -1;
    if (std::filesystem::is_regular_file(final, ec)) {
        const auto s = std::filesystem::file_size(final, ec);
        if (!ec)
            length = int64_t(s);
    }
    if (length != file.tamano)
        return false;
    if (!ColaEsCeros(final, file.tamano))
        return true;
    // Some files really do end in zeros. Trabajador records those once their digest has been
    // verified, and such a tail is accepted only for that same digest.
    const auto it = zeros.find(file.ruta);
    return it != zeros.end() && it->second == file.sha;
}

CheckedFile CheckFile(const std::string& carpeta, const ArchivoManifiesto& file, const StateLines& estado,
                               const StateMap& zeros)
{
    CheckedFile r;
    const auto linea = estado.find(file.ruta);
    if (linea == estado.end() || linea->second.sha != file.sha || !ArchivoBien(carpeta, file, zeros))
        return r;
    const std::string final = JoinPath(carpeta, file.ruta);
    // Taken before the bytes are read: if the file changes during the reading, the stamp kept is
    // the older one and the next check reads it again.
    r.stamp = FileStampOf(final);
    if (linea->second.Matches(r.stamp)) {
        r.ok = true;
        return r;
    }
    // A line of the client before change times were kept is taken on its
    // modification time, as that client took it, and is given the whole stamp.
    if (r.stamp && !linea->second.changeTime && linea->second.modifiedTime == r.stamp->modifiedTime) {
        r.ok = true;
        r.renew = true;
        return r;
    }
    // Written to since its line (even with its modification time put back,
    // which moves the change time), replaced, or a line from before these were
    // kept: only the bytes tell whether it is still the file the line vouched for.
    // Departure [state-lines-carry-file-time]: a line vouches for a file only while its modification
    // time, change time and inode are the ones it was checked at, so a file changed since is read
    // again and not trusted blind.
    r.read = r.renew = true;
    // If the file cannot be opened, ok stays false while read and renew are already true, so renew
    // alone does not mean that the file is good.
    statefiles_detail::OwnedFile f(std::fopen(final.c_str(), "rb"));
    if (!f)
        return r;
    Sha256 sha;
    std::vector<uint8_t> chunk(1 << 20);
    size_t n;
    while ((n = std::fread(chunk.data(), 1, chunk.size(), f.get())) > 0)
        sha.Sumar(chunk.data(), n);
    // fread returns 0 at the end and on an error alike; ferror tells them apart.
    r.ok = !std::ferror(f.get()) && sha.Hex() == file.sha;
    return r;
}

std::vector<std::string> DamagedFiles(const std::string& carpeta)
{
    std::vector<std::string> damaged;
    std::string texto;
    Manifiesto manifest;
    if (!LeerTexto(JoinPath(carpeta, kManifestFile), texto) || !LeerManifiesto(texto, manifest))
        return damaged;
    const StateLines estado = ReadStateLines(JoinPath(carpeta, kStateFile));
    for (const ArchivoManifiesto& file : manifest.archivos) {
        const std::string final = JoinPath(carpeta, file.ruta);
        std::error_code ec;
        if (!std::filesystem::is_regular_file(final, ec))
            continue;
        const auto linea = estado.find(file.ruta);
        const auto size = std::filesystem::file_size(final, ec);
        // Size, digest and stamp must all agree to skip the reading. A line without times never
        // matches a stamp, so its file is read.
        if (!ec && int64_t(size) == file.tamano && linea != estado.end() && linea->second.sha == file.sha &&
            linea->second.Matches(FileStampOf(final)))
            continue;
        statefiles_detail::OwnedFile f(std::fopen(final.c_str(), "rb"));
        Sha256 sha;
        std::vector<uint8_t> chunk(1 << 20);
        size_t n;
        while (f && (n = std::fread(chunk.data(), 1, chunk.size(), f.get())) > 0)
            sha.Sumar(chunk.data(), n);
        // The null test comes first because ferror must not be given a null stream; a file that is
        // there but cannot be opened is listed as damaged.
        if (!f || std::ferror(f.get()) || sha.Hex() != file.sha)
            damaged.push_back(file.ruta);
    }
    return damaged;
}

namespace statefiles_detail {

// A setting written into an attribute value stays one value.
std::string AsAttribute(const std::string& valor)
{
    // Working character by character escapes each one once, with no second pass over inserted
    // ampersands. Apostrophes can stay, as DefaultConfigContent puts its values in double quotes.
    std::string output;
    for (const char c : valor) {
        switch (c) {
        case '&': output += "&amp;"; break;
        case '<': output += "&lt;"; break;
        case '>': output += "&gt;"; break;
        case '"': output += "&quot;"; break;
        default: output += c;
        }
    }
    return output;
}

} // namespace statefiles_detail

std::string DefaultConfigContent()
{
    using statefiles_detail::AsAttribute;
    return "<?xml version=\"1.0\"?>\n"
           "<config_options>\n"
           "\t<op ver=\"0.1\" ip=\"" +
           AsAttribute(DefaultServerHost()) + "\" port=\"" + AsAttribute(DefaultServerPort()) +
           "\"/>\n"
           "\t<BUGTRAP ip=\"" +
           AsAttribute(DefaultReportHost()) + "\" port=\"" + AsAttribute(DefaultReportPort()) +
           "\" folder=\"\" />\n"
           "\t<localize folder=\"english\" />\n"
           "</config_options>\n";
}

void AsegurarConfig(const std::string& carpeta)
{
    const std::string ruta = JoinPath(carpeta, kConfigFile);
    std::string t;
    // A readable, non-empty file is left as it is, so local edits survive; an empty one or one
    // holding zero bytes is replaced by the default.
    if (LeerTexto(ruta, t) && !t.empty() && t.find('\0') == std::string::npos)
        return;
    // Through a temporary file: a half-written default would be kept forever.
    if (!WriteTextSafely(ruta, DefaultConfigContent()))
        EscribirTexto(ruta, DefaultConfigContent());
}

bool HasDownloadState(const std::string& carpeta)
{
    // One of the five is enough. The configuration file is not among them, so a folder where only
    // AsegurarConfig has run does not count.
    for (const char* nombre : {kManifestFile, kVersionFile, kStateFile, kEtagFile, kZerosFile}) {
        std::error_code ec;
        if (std::filesystem::is_regular_file(JoinPath(carpeta, nombre), ec))
            return true;
    }
    return false;
}

void MarkDownloadFolder(const std::string& carpeta)
{
    const std::string ruta = JoinPath(carpeta, kStateFile);
    std::error_code ec;
    // Existing lines must not be lost, since EscribirTexto empties the file. The new empty file
    // reads back as no lines, yet HasDownloadState finds it.
    if (!std::filesystem::exists(ruta, ec))
        EscribirTexto(ruta, "");
}

} // namespace vyr
