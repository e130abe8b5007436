// Reading a manifest of many entries: time, and the heap its in-memory form
// keeps per entry beyond the path text (the goal is at most 200 bytes).
#include "port/download/Manifiesto.h"
#include <benchmark/benchmark.h>
#include <cstdio>
#include <malloc.h>
#include <string>

namespace {

std::string TextoManifiesto(int entryCount, size_t& textoRutas)
{
    std::string t = "{\"version\":\"bench\",\"total\":0,\"archivos\":[";
    textoRutas = 0;
    char ruta[96];
    const std::string sha(64, 'a');
    for (int i = 0; i < entryCount; ++i) {
        const int n = std::snprintf(ruta, sizeof ruta, "mapas/zona_%04d/sector_%07d.dat", i / 1000, i);
        textoRutas += size_t(n);
        if (i)
            t += ',';
        t += "{\"r\":\"";
        t.append(ruta, size_t(n));
        t += "\",\"t\":0,\"h\":\"" + sha + "\"}";
    }
    t += "]}";
    return t;
}

size_t HeapEnUso()
{
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
}

void BM_LeerManifiesto(benchmark::State& state)
{
    const int entryCount = int(state.range(0));
    size_t textoRutas = 0;
    const std::string texto = TextoManifiesto(entryCount, textoRutas);
    double porEntrada = 0;
    for (auto _ : state) {
        vyr::Manifiesto m;
        const size_t before = HeapEnUso();
        if (!vyr::LeerManifiesto(texto, m))
            state.SkipWithError("manifest refused");
        const size_t despues = HeapEnUso();
        porEntrada = (double(despues) - double(before) - double(textoRutas)) / double(entryCount);
        benchmark::DoNotOptimize(m);
    }
    state.counters["bytes_por_entrada_sin_rutas"] = porEntrada;
    state.counters["MB_texto"] = double(texto.size()) / 1e6;
    std::printf("manifest of %d entries: %.0f bytes per entry beyond the path text\n", entryCount, porEntrada);
}

} // namespace

BENCHMARK(BM_LeerManifiesto)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_MAIN();
