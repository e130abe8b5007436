// The trigger NPC finder on the largest grid, 512 x 512 cells, with 20,000
// NPCs spread over the field and 500 in a town; a query there whose square
// touches 23 x 23 cells (529, wider than the minimap's view). The goal is
// 10 µs a query.
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSWorldMng.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace {

void BM_FindEntityOverFiveHundredCells(benchmark::State& state)
{
    const float side = CVyrTSWorldMng::CELL_SIZE * CVyrTSWorldMng::MAX_CELLS;
    CVyrTSWorldMng grid(0, 0, side, side);
    std::uint32_t seed = 12345;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    };
    for (std::uint32_t n = 0; n < 20500; ++n) {
        const bool town = n < 500;
        const float x = town ? side / 2 + (next() - 0.5f) * 12000 : next() * side;
        const float z = town ? side / 2 + (next() - 0.5f) * 12000 : next() * side;
        grid.AddNPC(x, z, n);
    }
    std::vector<const sTSEntity*> found;
    found.reserve(20000);
    for (auto _ : state) {
        grid.FindEntity(side / 2, side / 2, 11 * CVyrTSWorldMng::CELL_SIZE, found);
        benchmark::DoNotOptimize(found.data());
    }
    state.counters["found"] = static_cast<double>(found.size());
}
BENCHMARK(BM_FindEntityOverFiveHundredCells)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
