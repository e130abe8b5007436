// BC1 and BC3 decoding in megapixels per second: our software decoders on
// 1024 x 1024 DDS files written by ImageMagick, against ImageMagick's own
// decode of the same files (`convert file.dds rgba:/dev/null`, one process
// per iteration; the process start is measured separately on a 4 x 4 file so
// that it can be subtracted). Compare the "Mpix/s" counters.
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "port/gpu/texload.h"

namespace {

constexpr int kSide = 1024;

std::string fileEntry(const char* compression, int side)
{
    // Each run writes its own file and removes it: a run never reads what an earlier one left.
    const std::string path =
        (std::filesystem::temp_directory_path() /
         ("vyr_bench_texload_" + std::to_string(::getpid()) + "_" + compression + "_" + std::to_string(side) + ".dds"))
            .string();
    const std::string orden =
        "convert -size " + std::to_string(side) + "x" + std::to_string(side) +
        " plasma:fractal -seed 5 -alpha set -channel A -fx 'i/w' +channel -define dds:compression=" + compression +
        " -define dds:mipmaps=0 " + path + " 2>/dev/null";
    if (std::system(orden.c_str()) != 0)
        return {};
    return path;
}

std::vector<uint8_t> read(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void decode(benchmark::State& state, const char* compression)
{
    const std::string path = fileEntry(compression, kSide);
    const std::vector<uint8_t> file = path.empty() ? std::vector<uint8_t>{} : read(path);
    if (!path.empty())
        std::filesystem::remove(path);
    texload_texture t;
    if (file.empty() || texload_abrir(file.data(), file.size(), &t) != TEXLOAD_OK) {
        state.SkipWithError("ImageMagick could not write the DDS file");
        return;
    }
    std::vector<uint8_t> out(texload_bytes_rgba8(&t.mip_levels[0][0]));
    for (auto _ : state) {
        texload_decodificar_rgba8(&t, 0, 0, out.data());
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["Mpix/s"] =
        benchmark::Counter(double(kSide) * kSide / 1e6, benchmark::Counter::kIsIterationInvariantRate);
}

void imageMagick(benchmark::State& state, const char* compression, int side)
{
    const std::string path = fileEntry(compression, side);
    if (path.empty()) {
        state.SkipWithError("ImageMagick is not installed");
        return;
    }
    const std::string orden = "convert " + path + " -depth 8 rgba:/dev/null";
    for (auto _ : state) {
        if (std::system(orden.c_str()) != 0)
            state.SkipWithError("convert failed");
    }
    std::filesystem::remove(path);
    state.counters["Mpix/s"] =
        benchmark::Counter(double(side) * side / 1e6, benchmark::Counter::kIsIterationInvariantRate);
}

void BM_TexLoadBc1(benchmark::State& s)
{
    decode(s, "dxt1");
}
void BM_TexLoadBc3(benchmark::State& s)
{
    decode(s, "dxt5");
}
void BM_ImageMagickBc1(benchmark::State& s)
{
    imageMagick(s, "dxt1", kSide);
}
void BM_ImageMagickBc3(benchmark::State& s)
{
    imageMagick(s, "dxt5", kSide);
}
void BM_ImageMagickStart(benchmark::State& s)
{
    imageMagick(s, "dxt1", 4);
}

} // namespace

BENCHMARK(BM_TexLoadBc1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TexLoadBc3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImageMagickBc1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
BENCHMARK(BM_ImageMagickBc3)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
BENCHMARK(BM_ImageMagickStart)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

BENCHMARK_MAIN();
