// Deterministic test data sets and their manifests.
#include "tools/download/DataSet.h"
#include "shared/crypto/Sha256.h"
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <random>

namespace vyr_tests {

std::vector<FileData> PlanSet(const OptionsSet& op)
{
    std::mt19937 chance(op.seed);
    std::vector<FileData> files;
    for (int i = 0; i < op.small; ++i) {
        FileData a;
        char name[64];
        std::snprintf(name, sizeof name, "carpeta%02d/archivo%04d.dat", i % 17, i);
        a.path = name;
        // Files 7, 47, 87 and so on are empty and draw no size. The others get 0 to mostSmall - 1
        // bytes, so mostSmall must not be zero.
        a.size = (i % 40 == 7) ? 0 : int64_t(chance() % uint32_t(op.mostSmall));
        a.seed = uint32_t(chance());
        files.push_back(a);
    }
    files.push_back({"gui/fuente con espacio ñ.dat", 3000, uint32_t(chance()), false});
    files.push_back({"terreno/zero_tail.bin", 3 * 4096 + 100, uint32_t(chance()), true});
    for (int i = 0; i < op.large; ++i) {
        FileData a;
        a.path = "paquetes/grande" + std::to_string(i) + ".pak";
        // Each large file is 4099 bytes longer than the one before, so their sizes differ.
        a.size = op.sizeLarge + i * 4099;
        a.seed = uint32_t(chance());
        files.push_back(a);
    }
    return files;
}

std::string EscribirArchivo(const std::string& path, const FileData& file)
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(path.c_str(), "wb"), std::fclose);
    vyr::Sha256 sha;
    // xorshift64: eight bytes a step, fast enough for sets of a gigabyte.
    uint64_t x = 0x9E3779B97F4A7C15ULL ^ (uint64_t(file.seed) << 1 | 1);
    std::vector<uint8_t> chunk(1 << 20);
    int64_t rest = file.size;
    // With a zero tail the last 4146 bytes are cleared: 12388 bytes give a start at 8242.
    // Otherwise the start is the file's end, which no chunk passes.
    const int64_t startZeros = file.tailZeros ? file.size - 4096 - 50 : file.size;
    int64_t pos = 0;
    while (rest > 0) {
        const size_t n = size_t(std::min<int64_t>(rest, int64_t(chunk.size())));
        for (size_t i = 0; i < n; i += 8) {
            x ^= x << 13;
            x ^= x >> 7;
            x ^= x << 17;
            // The last step of a chunk may have fewer than eight bytes left, so the copy is cut to
            // fit.
            std::memcpy(chunk.data() + i, &x, std::min<size_t>(8, n - i));
        }
        // Clearing comes before both the write and the hash, so the two see the same bytes. A
        // chunk lying wholly in the tail is cleared from 0.
        if (pos + int64_t(n) > startZeros) {
            const int64_t from = std::max<int64_t>(startZeros - pos, 0);
            std::memset(chunk.data() + from, 0, n - size_t(from));
        }
        std::fwrite(chunk.data(), 1, n, f.get());
        sha.Sumar(chunk.data(), n);
        rest -= int64_t(n);
        pos += int64_t(n);
    }
    return sha.Hex();
}

std::string TextManifest(const vyr::Manifiesto& m)
{
    std::string t =
        "{\"version\": \"" + m.version + "\", \"total\": " + std::to_string(m.total) + ",\n \"archivos\": [\n";
    for (size_t i = 0; i < m.archivos.size(); ++i) {
        const auto& a = m.archivos[i];
        t += "  {\"r\": \"" + a.ruta + "\", \"t\": " + std::to_string(a.tamano) + ", \"h\": \"" + a.sha + "\"}";
        t += i + 1 < m.archivos.size() ? ",\n" : "\n";
    }
    t += "]}\n";
    return t;
}

vyr::Manifiesto WriteSet(const std::string& folder, const std::vector<FileData>& files,
                                 const std::string& version)
{
    vyr::Manifiesto m;
    m.version = version;
    for (const FileData& a : files) {
        const std::string sha = EscribirArchivo(folder + "/" + a.path, a);
        m.archivos.push_back({a.path, a.size, sha});
        m.total += a.size;
    }
    std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen((folder + "/manifiesto.json").c_str(), "wb"), std::fclose);
    const std::string text = TextManifest(m);
    std::fwrite(text.data(), 1, text.size(), f.get());
    return m;
}

} // namespace vyr_tests
