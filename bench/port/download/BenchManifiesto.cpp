// Reading a manifest of many entries: time, and the heap its in-memory form
// keeps per entry beyond the path text (the goal is at most 200 bytes).
#include "port/download/Manifiesto.h"
#include <benchmark/benchmark.h>
#include <cstdio>
#include <malloc.h>
#include <string>

namespace {

// Builds the JSON in memory and sets textPaths to the summed path lengths, without terminators.
// Entry 12345 gets mapas/zona_0012/sector_0012345.dat, 34 characters.
std::string TextManifest(int entryCount, size_t& textPaths)
{
    std::string t = "{\"version\":\"bench\",\"total\":0,\"archivos\":[";
    textPaths = 0;
    char ruta[96];
    const std::string sha(64, 'a');
    for (int i = 0; i < entryCount; ++i) {
        const int n = std::snprintf(ruta, sizeof ruta, "mapas/zona_%04d/sector_%07d.dat", i / 1000, i);
        textPaths += size_t(n);
        if (i)
            t += ',';
        t += "{\"r\":\"";
        t.append(ruta, size_t(n));
        t += "\",\"t\":0,\"h\":\"" + sha + "\"}";
    }
    t += "]}";
    return t;
}

// Adds the blocks malloc maps directly to those in its arenas; large buffers would otherwise be
// missed.
size_t HeapInUse()
{
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
}

void BM_LeerManifiesto(benchmark::State& state)
{
    const int entryCount = int(state.range(0));
    size_t textPaths = 0;
    const std::string texto = TextManifest(entryCount, textPaths);
    double byEntry = 0;
    for (auto _ : state) {
        // Still alive at the second heap reading, so the difference counts what the manifest
        // keeps, not temporaries already freed.
        vyr::Manifiesto m;
        const size_t before = HeapInUse();
        if (!vyr::LeerManifiesto(texto, m))
            state.SkipWithError("manifest refused");
        const size_t after = HeapInUse();
        // Computed in double, since the unsigned difference could wrap below zero. If 100,000
        // entries grew the heap by 20,000,000 bytes, removing 3,400,000 of path text would leave
        // 166 per entry.
        byEntry = (double(after) - double(before) - double(textPaths)) / double(entryCount);
        benchmark::DoNotOptimize(m);
    }
    state.counters["bytes_por_entrada_sin_rutas"] = byEntry;
    state.counters["MB_texto"] = double(texto.size()) / 1e6;
    std::printf("manifest of %d entries: %.0f bytes per entry beyond the path text\n", entryCount, byEntry);
}

} // namespace

BENCHMARK(BM_LeerManifiesto)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_MAIN();
