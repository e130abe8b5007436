// State files of the data folder: readers and writers, the zero-tail rule and
// the default ConfigOptions.local.xml.
#include "port/download/ArchivosEstado.h"
#include "port/download/AjustesDescarga.h"
#include "port/basics/QelSharedFile.h"
#include "port/basics/VyrReemplazoArchivo.h"
#include <cstdio>
#include <filesystem>
#include <memory>

namespace vyr {

namespace archivosestado_detail {

// Reads and writes the small text files that record which downloaded files were checked, and
// judges a finished file by its size and last bytes. State files hold one line per file, a digest
// and a path: AnotarEstado appends lines, LeerEstado turns them into a map and CompactarEstado
// rewrites them against the manifest. ArchivoBien combines the manifest entry, the file on disk
// and a map of digests for files that may end in zeros. AsegurarConfig supplies a default
// configuration when no usable one exists.
constexpr size_t kLimiteTexto = 67108864;

using Archivo = qelshared::Archivo;

// Uppercase is refused because digests are compared as text. An empty string passes, so the caller
// must check the length.
bool EsHexMinuscula(std::string_view s)
{
    for (char c : s)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    return true;
}

} // namespace archivosestado_detail

std::string UnirRuta(const std::string& carpeta, const std::string& relativa)
{
    if (carpeta.empty())
        return relativa;
    return carpeta.back() == '/' ? carpeta + relativa : carpeta + "/" + relativa;
}

std::string RutaParcial(const std::string& rutaFinal)
{
    return rutaFinal + ".part";
}

bool LeerTexto(const std::string& ruta, std::string& texto)
{
    using namespace archivosestado_detail;
    std::error_code ec;
    // On POSIX systems fopen can open a directory for reading, which would then pass for an empty
    // file.
    if (!std::filesystem::is_regular_file(ruta, ec))
        return false;
    Archivo f(std::fopen(ruta.c_str(), "rb"));
    if (!f)
        return false;
    std::string leido;
    char trozo[4096];
    size_t n;
    while ((n = std::fread(trozo, 1, sizeof trozo, f.get())) > 0) {
        leido.append(trozo, n);
        // Tested after each block, so the text may pass the limit by up to 4096 bytes; reading
        // then stops and what was read is returned.
        if (leido.size() > kLimiteTexto)
            break;
    }
    texto = std::move(leido);
    return true;
}

// Trims spaces and line ends at the end only; inner line breaks stay. On failure linea keeps its
// old value.
bool LeerLinea(const std::string& ruta, std::string& linea)
{
    std::string t;
    if (!LeerTexto(ruta, t) || t.find('\0') != std::string::npos)
        return false;
    while (!t.empty() && (t.back() == ' ' || t.back() == '\r' || t.back() == '\n'))
        t.pop_back();
    linea = std::move(t);
    return true;
}

void EscribirTexto(const std::string& ruta, const std::string& texto)
{
    archivosestado_detail::Archivo f(std::fopen(ruta.c_str(), "wb"));
    if (f)
        std::fwrite(texto.data(), 1, texto.size(), f.get());
}

bool EscribirTextoSeguro(const std::string& ruta, const std::string& texto)
{
    return vyr_fs::ReemplazarArchivo(ruta, texto, vyr_fs::Durabilidad::Sincronizada).Bien();
}

// A line needs 64 hex digits, a space and at least one path character, hence 66. Other lines are
// skipped, and a missing file gives an empty map. For a repeated path the last line wins, which
// lets AnotarEstado append a new digest without removing the old one.
MapaEstado LeerEstado(const std::string& ruta)
{
    MapaEstado mapa;
    std::string t;
    if (!LeerTexto(ruta, t))
        return mapa;
    size_t inicio = 0;
    for (;;) {
        const size_t fin = t.find('\n', inicio);
        std::string_view linea =
            std::string_view(t).substr(inicio, fin == std::string::npos ? std::string::npos : fin - inicio);
        if (!linea.empty() && linea.back() == '\r')
            linea.remove_suffix(1);
        if (linea.size() >= 66 && linea[64] == ' ' && archivosestado_detail::EsHexMinuscula(linea.substr(0, 64)) &&
            linea.find('\0') == std::string_view::npos)
            mapa[std::string(linea.substr(65))] = std::string(linea.substr(0, 64));
        if (fin == std::string::npos)
            break;
        inicio = fin + 1;
    }
    return mapa;
}

void AnotarEstado(const std::string& ruta, const ArchivoManifiesto& archivo)
{
    archivosestado_detail::Archivo f(std::fopen(ruta.c_str(), "ab"));
    if (!f)
        return;
    const std::string linea = archivo.sha + " " + archivo.ruta + "\n";
    std::fwrite(linea.data(), 1, linea.size(), f.get());
}

// Also removes repeated lines and paths that left the manifest. The file is read in full and then
// replaced, so a line appended in between would be lost.
void CompactarEstado(const std::string& ruta, const Manifiesto& manifiesto)
{
    const MapaEstado mapa = LeerEstado(ruta);
    std::string texto;
    for (const ArchivoManifiesto& a : manifiesto.archivos) {
        const auto it = mapa.find(a.ruta);
        if (it != mapa.end() && it->second == a.sha)
            texto += a.sha + " " + a.ruta + "\n";
    }
    EscribirTextoSeguro(ruta, texto);
}

// Looks at no more than the last 4096 bytes: for n = 10000 it seeks to 5904, for n = 100 it reads
// all 100. A file that cannot be opened or read that far counts as zeros, so ArchivoBien does not
// accept it on size alone.
bool ColaEsCeros(const std::string& ruta, int64_t n)
{
    if (n <= 0)
        return false;
    archivosestado_detail::Archivo f(std::fopen(ruta.c_str(), "rb"));
    if (!f)
        return true;
    const int64_t k = n < 4096 ? n : 4096;
    if (n > k && fseeko(f.get(), off_t(n - k), SEEK_SET) != 0)
        return true;
    unsigned char cola[4096];
    if (std::fread(cola, 1, size_t(k), f.get()) < size_t(k))
        return true;
    for (int64_t i = 0; i < k; ++i)
        if (cola[i] != 0)
            return false;
    return true;
}

bool ArchivoBien(const std::string& carpeta, const ArchivoManifiesto& archivo, const MapaEstado& ceros)
{
    const std::string final = UnirRuta(carpeta, archivo.ruta);
    std::error_code ec;
    // Stays -1 for a missing or unreadable file, which matches no real size.
    int64_t largo = -1;
    if (std::filesystem::is_regular_file(final, ec)) {
        const auto s = std::filesystem::file_size(final, ec);
        if (!ec)
            largo = int64_t(s);
    }
    if (largo != archivo.tamano)
        return false;
    // The right size does not prove that the end was written, so a tail of zeros needs a matching
    // digest in ceros.
    if (!ColaEsCeros(final, archivo.tamano))
        return true;
    const auto it = ceros.find(archivo.ruta);
    return it != ceros.end() && it->second == archivo.sha;
}

namespace archivosestado_detail {

// A setting written into an attribute value stays one value.
std::string EnAtributo(const std::string& valor)
{
    // One pass over the input, so the ampersands it adds are not escaped again.
    std::string salida;
    for (const char c : valor) {
        switch (c) {
        case '&': salida += "&amp;"; break;
        case '<': salida += "&lt;"; break;
        case '>': salida += "&gt;"; break;
        case '"': salida += "&quot;"; break;
        default: salida += c;
        }
    }
    return salida;
}

} // namespace archivosestado_detail

std::string ContenidoConfigPorDefecto()
{
    using archivosestado_detail::EnAtributo;
    return "<?xml version=\"1.0\"?>\n"
           "<config_options>\n"
           "\t<op ver=\"0.1\" ip=\"" +
           EnAtributo(HostServidorPorDefecto()) + "\" port=\"" + EnAtributo(PuertoServidorPorDefecto()) +
           "\"/>\n"
           "\t<BUGTRAP ip=\"" +
           EnAtributo(HostInformesPorDefecto()) + "\" port=\"" + EnAtributo(PuertoInformesPorDefecto()) +
           "\" folder=\"\" />\n"
           "\t<localize folder=\"english\" />\n"
           "</config_options>\n";
}

// Keeps an existing file unless it is empty, unreadable or contains a zero byte, so edited
// settings survive. If the replacement fails, the default is written directly to the path.
void AsegurarConfig(const std::string& carpeta)
{
    const std::string ruta = UnirRuta(carpeta, kArchivoConfig);
    std::string t;
    if (LeerTexto(ruta, t) && !t.empty() && t.find('\0') == std::string::npos)
        return;
    // Through a temporary file: a half-written default would be kept forever.
    if (!EscribirTextoSeguro(ruta, ContenidoConfigPorDefecto()))
        EscribirTexto(ruta, ContenidoConfigPorDefecto());
}

} // namespace vyr
