// The small file functions of the data folder: state files, the quick check
// of a finished file and the default configuration file.
#pragma once
#include "port/download/Manifiesto.h"
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vyr {

using StateMap = std::map<std::string, std::string>;

// What a file's metadata says of it: its modification time (nanoseconds of
// the file clock), its status-change time (nanoseconds) and its inode. The
// change time cannot be set back: putting the modification time back sets it.
struct FileStamp {
    int64_t modifiedTime = 0;
    int64_t changeTime = 0;
    uint64_t inode = 0;
    bool operator==(const FileStamp&) const = default;
};

// One state line: the digest the file was checked against and what the
// file's metadata said then. Lines of older folders carry no time, or the
// modification time alone.
struct StateLine {
    std::string sha;
    std::optional<int64_t> modifiedTime;
    std::optional<int64_t> changeTime;
    std::optional<uint64_t> inode;

    StateLine() = default;
    StateLine(std::string digest, std::optional<int64_t> modified = std::nullopt)
        : sha(std::move(digest)), modifiedTime(modified)
    {}
    StateLine(std::string digest, const std::optional<FileStamp>& stamp) : sha(std::move(digest))
    {
        if (stamp) {
            modifiedTime = stamp->modifiedTime;
            changeTime = stamp->changeTime;
            inode = stamp->inode;
        }
    }
    // Whether the line vouches for a file whose metadata is now `stamp`.
    bool Matches(const std::optional<FileStamp>& stamp) const
    {
        return stamp && modifiedTime == stamp->modifiedTime && changeTime == stamp->changeTime && inode == stamp->inode;
    }
};
using StateLines = std::map<std::string, StateLine>;

// What the check of one file found: whether it stands, whether its bytes
// had to be read to know it, and whether its line is to be written afresh
// (then `stamp` is what the fresh line keeps).
struct CheckedFile {
    bool ok = false;
    bool read = false;
    bool renew = false;
    std::optional<FileStamp> stamp;
};

inline constexpr const char* kVersionFile = "datos_version.txt";
inline constexpr const char* kEtagFile = "datos_etag.txt";
inline constexpr const char* kStateFile = "datos_estado.txt";
inline constexpr const char* kManifestFile = "datos_manifiesto.json";
inline constexpr const char* kZerosFile = "datos_ceros_ok.txt";
inline constexpr const char* kConfigFile = "ConfigOptions.local.xml";

std::string JoinPath(const std::string& carpeta, const std::string& relative);
std::string PartialPath(const std::string& finalPath);

bool LeerTexto(const std::string& ruta, std::string& texto);
bool LeerLinea(const std::string& ruta, std::string& linea);
void EscribirTexto(const std::string& ruta, const std::string& texto);
// Writes "<ruta>.tmp", flushes it to the disk and renames it over the path,
// so a crash leaves either the old or the new content.
bool WriteTextSafely(const std::string& ruta, const std::string& texto);
StateMap LeerEstado(const std::string& ruta);
StateLines ReadStateLines(const std::string& ruta);
std::optional<int64_t> FileTime(const std::string& ruta);
std::optional<FileStamp> FileStampOf(const std::string& ruta);
void AnotarEstado(const std::string& ruta, const ArchivoManifiesto& file,
                  const std::optional<FileStamp>& stamp = std::nullopt);
// Rewrites a state-line file with one line per manifest entry whose recorded
// digest is the entry's, atomically; a line in `changes` takes the place of
// the file's own, and one with an empty digest drops it.
void CompactState(const std::string& ruta, const Manifiesto& manifest, const StateLines& changes = {});
// Drops the state line of one file (its path as the game names it: any letter
// case, "\\" or "/"), so the next download fetches the file again whatever
// its time says; true when there was a line to drop.
bool ForgetStateLine(const std::string& carpeta, const std::string& ruta);
bool ColaEsCeros(const std::string& ruta, int64_t n);
bool ArchivoBien(const std::string& carpeta, const ArchivoManifiesto& file, const StateMap& zeros);
// The check of a file the state vouches for: its size, the zero-tail rule and
// a line with the entry's digest; the bytes are read again unless the file's
// modification time, change time and inode are all its line's.
CheckedFile CheckFile(const std::string& carpeta, const ArchivoManifiesto& file, const StateLines& estado,
                      const StateMap& zeros);
// The files of the folder's saved manifest that are there but are not the manifest's bytes: one its
// state line vouches for (the entry's digest, its size, its stamp) is taken as it is, any other is read.
// Missing files are not among them; nor is anything without a saved manifest.
std::vector<std::string> DamagedFiles(const std::string& carpeta);
void AsegurarConfig(const std::string& carpeta);
std::string DefaultConfigContent();
// Whether the download has worked in a folder: its saved manifest, its
// version or one of its state files is there.
bool HasDownloadState(const std::string& carpeta);
// Marks a folder as the download's before its first file lands, so that a
// first download cut short is still known for one.
void MarkDownloadFolder(const std::string& carpeta);

} // namespace vyr
