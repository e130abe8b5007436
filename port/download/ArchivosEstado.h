// The small file functions of the data folder: state files, the quick check
// of a finished file and the default configuration file.
#pragma once
#include "port/download/Manifiesto.h"
#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace vyr {

using MapaEstado = std::map<std::string, std::string>;

// One state line: the digest the file was checked against and, from lines
// written since the time was kept, the file's modification time then (in
// nanoseconds of the file clock). Lines of older folders carry no time.
struct LineaEstado {
    std::string sha;
    std::optional<int64_t> tiempo;
};
using LineasEstado = std::map<std::string, LineaEstado>;

// What the check of one file found: whether it stands, and whether its
// bytes had to be read to know it (then `tiempo` is what a fresh line keeps).
struct ArchivoRevisado {
    bool bien = false;
    bool leido = false;
    std::optional<int64_t> tiempo;
};

inline constexpr const char* kVersionFile = "datos_version.txt";
inline constexpr const char* kArchivoEtag = "datos_etag.txt";
inline constexpr const char* kArchivoEstado = "datos_estado.txt";
inline constexpr const char* kManifestFile = "datos_manifiesto.json";
inline constexpr const char* kArchivoCeros = "datos_ceros_ok.txt";
inline constexpr const char* kArchivoConfig = "ConfigOptions.local.xml";

std::string UnirRuta(const std::string& carpeta, const std::string& relativa);
std::string RutaParcial(const std::string& rutaFinal);

bool LeerTexto(const std::string& ruta, std::string& texto);
bool LeerLinea(const std::string& ruta, std::string& linea);
void EscribirTexto(const std::string& ruta, const std::string& texto);
// Writes "<ruta>.tmp", flushes it to the disk and renames it over the path,
// so a crash leaves either the old or the new content.
bool EscribirTextoSeguro(const std::string& ruta, const std::string& texto);
MapaEstado LeerEstado(const std::string& ruta);
LineasEstado LeerLineasEstado(const std::string& ruta);
std::optional<int64_t> TiempoDeArchivo(const std::string& ruta);
void AnotarEstado(const std::string& ruta, const ArchivoManifiesto& file,
                  std::optional<int64_t> tiempo = std::nullopt);
// Rewrites a state-line file with one line per manifest entry whose recorded
// digest is the entry's, atomically; a line in `cambios` takes the place of
// the file's own, and one with an empty digest drops it.
void CompactarEstado(const std::string& ruta, const Manifiesto& manifiesto, const LineasEstado& cambios = {});
bool ColaEsCeros(const std::string& ruta, int64_t n);
bool ArchivoBien(const std::string& carpeta, const ArchivoManifiesto& file, const MapaEstado& ceros);
// The check of a file the state vouches for: its size, the zero-tail rule and
// a line with the entry's digest; the bytes are read again only when the
// file's modification time is not its line's (or the line has none).
ArchivoRevisado RevisarArchivo(const std::string& carpeta, const ArchivoManifiesto& file, const LineasEstado& estado,
                               const MapaEstado& ceros);
void AsegurarConfig(const std::string& carpeta);
std::string ContenidoConfigPorDefecto();
// Whether the download has worked in a folder: its saved manifest, its
// version or one of its state files is there.
bool HasDownloadState(const std::string& carpeta);
// Marks a folder as the download's before its first file lands, so that a
// first download cut short is still known for one.
void MarcarCarpetaDeDescarga(const std::string& carpeta);

} // namespace vyr
