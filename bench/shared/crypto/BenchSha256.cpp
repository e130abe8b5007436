// SHA-256 throughput against `openssl dgst -sha256` on the same 512 MiB file
// (read from the page cache by both), and the portable block function.
#include "shared/crypto/Sha256.h"
#include "tools/download/DataSet.h"
#include "tools/download/Process.h"
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <vector>

namespace {

// 536,870,912 bytes: the length of the file written and the count both file benchmarks report for
// each iteration.
constexpr int64_t kSize = int64_t(512) << 20;

// The static initialiser runs on the first call only, so both file benchmarks and the cleanup in
// main get the same path. The benchmarks call it ahead of their loops, which keeps writing the
// file out of the timed spans.
const std::string& BenchFile()
{
    static const std::string ruta = [] {
        const std::string carpeta = vyr_tests::FolderTemporary("vyr_bench_sha_");
        const std::string r = carpeta + "/datos.bin";
        vyr_tests::EscribirArchivo(r, {"datos.bin", kSize, 42, false});
        return r;
    }();
    return ruta;
}

double Seconds(std::chrono::steady_clock::time_point desde)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - desde).count();
}

std::string HashFile(const std::string& ruta)
{
    std::FILE* f = std::fopen(ruta.c_str(), "rb");
    std::vector<uint8_t> chunk(1 << 20);
    vyr::Sha256 h;
    size_t n;
    // fread gives a short count on a last partial piece and 0 at the end, so only the n bytes just
    // read are hashed, and the buffer stays at 1 MiB whatever the file's size.
    while ((n = std::fread(chunk.data(), 1, chunk.size(), f)) > 0)
        h.Sumar(chunk.data(), n);
    std::fclose(f);
    return h.Hex();
}

void Sha256File(benchmark::State& estado)
{
    const std::string& ruta = BenchFile();
    for (auto _ : estado) {
        const auto t = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(HashFile(ruta));
        // UseManualTime takes the iteration's length from this call, so each pass must set it.
        estado.SetIterationTime(Seconds(t));
    }
    estado.SetBytesProcessed(estado.iterations() * kSize);
    estado.SetLabel(vyr::Sha256::UsesCpuInstructions() ? "SHA-NI" : "portable");
}

void OpensslDgst(benchmark::State& estado)
{
    const std::string& ruta = BenchFile();
    for (auto _ : estado) {
        const auto t = std::chrono::steady_clock::now();
        // Starting the shell and the openssl process counts in this time, as does its reading of
        // the file.
        vyr_tests::Ejecutar("openssl dgst -sha256 '" + ruta + "' > /dev/null");
        estado.SetIterationTime(Seconds(t));
    }
    estado.SetBytesProcessed(estado.iterations() * kSize);
}

void Sha256Portable(benchmark::State& estado)
{
    std::vector<uint8_t> datos(64 << 20, 0x5A);
    for (auto _ : estado) {
        vyr::Sha256 h;
        // Straight to the block function on a fresh state, with no padding or digest: 67,108,864 /
        // 64 = 1,048,576 whole blocks, nothing left over.
        vyr::sha256_detail::BlocksPortable(h.h, datos.data(), datos.size() / 64);
        benchmark::DoNotOptimize(h.h[0]);
    }
    estado.SetBytesProcessed(estado.iterations() * int64_t(datos.size()));
}

void Sha256Memory(benchmark::State& estado)
{
    std::vector<uint8_t> datos(64 << 20, 0x5A);
    for (auto _ : estado) {
        vyr::Sha256 h;
        // The same bytes through the full path, digest included, with no file reading in the
        // figure.
        h.Sumar(datos.data(), datos.size());
        benchmark::DoNotOptimize(h.Hex());
    }
    estado.SetBytesProcessed(estado.iterations() * int64_t(datos.size()));
}

} // namespace

BENCHMARK(Sha256File)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(OpensslDgst)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(Sha256Memory)->Unit(benchmark::kMillisecond);
BENCHMARK(Sha256Portable)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ec;
    // parent_path() turns the path of datos.bin into its folder. The error_code overload reports a
    // failed removal through ec instead of throwing.
    std::filesystem::remove_all(std::filesystem::path(BenchFile()).parent_path(), ec);
    return 0;
}
