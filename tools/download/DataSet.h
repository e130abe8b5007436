// Writes a data set and its manifest for the download tests: many small
// files, a few large ones, some empty, one with an all-zero tail.
#pragma once
#include "port/download/Manifiesto.h"
#include <cstdint>
#include <string>
#include <vector>

namespace vyr_tests {

struct FileData {
    std::string path;
    int64_t size = 0;
    uint32_t seed = 0;
    bool tailZeros = false;
};

struct OptionsSet {
    int small = 300;
    int large = 3;
    int64_t sizeLarge = 4 << 20;
    int64_t mostSmall = 48 << 10;
    uint32_t seed = 1;
};

// The files of a set, without writing anything.
std::vector<FileData> PlanSet(const OptionsSet& options);

// Writes the files below carpetaBase/base and manifiesto.json there;
// returns the manifest.
vyr::Manifiesto WriteSet(const std::string& folder, const std::vector<FileData>& files,
                                 const std::string& version);

// The JSON text of a manifest.
std::string TextManifest(const vyr::Manifiesto& m);

// Writes one file's deterministic content; returns its SHA-256.
std::string EscribirArchivo(const std::string& path, const FileData& file);

} // namespace vyr_tests
