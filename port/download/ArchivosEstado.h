// The small file functions of the data folder: state files, the quick check
// of a finished file and the default configuration file.
#pragma once
#include "port/download/Manifiesto.h"
#include <cstdint>
#include <map>
#include <string>

namespace vyr {

using MapaEstado = std::map<std::string, std::string>;

inline constexpr const char* kArchivoVersion = "datos_version.txt";
inline constexpr const char* kArchivoEtag = "datos_etag.txt";
inline constexpr const char* kArchivoEstado = "datos_estado.txt";
inline constexpr const char* kArchivoManifiesto = "datos_manifiesto.json";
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
void AnotarEstado(const std::string& ruta, const ArchivoManifiesto& archivo);
// Rewrites a state-line file with one line per manifest entry whose recorded
// digest is the entry's, atomically.
void CompactarEstado(const std::string& ruta, const Manifiesto& manifiesto);
bool ColaEsCeros(const std::string& ruta, int64_t n);
bool ArchivoBien(const std::string& carpeta, const ArchivoManifiesto& archivo, const MapaEstado& ceros);
void AsegurarConfig(const std::string& carpeta);
std::string ContenidoConfigPorDefecto();

} // namespace vyr
