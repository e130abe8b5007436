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
    std::vector<FileData> archivos;
    for (int i = 0; i < op.small; ++i) {
        FileData a;
        char nombre[64];
        std::snprintf(nombre, sizeof nombre, "carpeta%02d/archivo%04d.dat", i % 17, i);
        a.path = nombre;
        a.tamano = (i % 40 == 7) ? 0 : int64_t(chance() % uint32_t(op.mostSmall));
        a.seed = uint32_t(chance());
        archivos.push_back(a);
    }
    archivos.push_back({"gui/fuente con espacio ñ.dat", 3000, uint32_t(chance()), false});
    archivos.push_back({"terreno/zero_tail.bin", 3 * 4096 + 100, uint32_t(chance()), true});
    for (int i = 0; i < op.large; ++i) {
        FileData a;
        a.path = "paquetes/grande" + std::to_string(i) + ".pak";
        a.tamano = op.sizeLarge + i * 4099;
        a.seed = uint32_t(chance());
        archivos.push_back(a);
    }
    return archivos;
}

std::string EscribirArchivo(const std::string& path, const FileData& file)
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(path.c_str(), "wb"), std::fclose);
    vyr::Sha256 sha;
    // xorshift64: eight bytes a step, fast enough for sets of a gigabyte.
    uint64_t x = 0x9E3779B97F4A7C15ULL ^ (uint64_t(file.seed) << 1 | 1);
    std::vector<uint8_t> chunk(1 << 20);
    int64_t rest = file.tamano;
    const int64_t startZeros = file.tailZeros ? file.tamano - 4096 - 50 : file.tamano;
    int64_t pos = 0;
    while (rest > 0) {
        const size_t n = size_t(std::min<int64_t>(rest, int64_t(chunk.size())));
        for (size_t i = 0; i < n; i += 8) {
            x ^= x << 13;
            x ^= x >> 7;
            x ^= x << 17;
            std::memcpy(chunk.data() + i, &x, std::min<size_t>(8, n - i));
        }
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

vyr::Manifiesto WriteSet(const std::string& folder, const std::vector<FileData>& archivos,
                                 const std::string& version)
{
    vyr::Manifiesto m;
    m.version = version;
    for (const FileData& a : archivos) {
        const std::string sha = EscribirArchivo(folder + "/" + a.path, a);
        m.archivos.push_back({a.path, a.tamano, sha});
        m.total += a.tamano;
    }
    std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen((folder + "/manifiesto.json").c_str(), "wb"), std::fclose);
    const std::string texto = TextManifest(m);
    std::fwrite(texto.data(), 1, texto.size(), f.get());
    return m;
}

} // namespace vyr_tests
