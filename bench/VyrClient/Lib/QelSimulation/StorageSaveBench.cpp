// Saving the power-reading device's file with 1,000,000 monster records, as
// the client does whenever a game stage ends.
#include "VyrClient/Lib/QelSimulation/QelStorage/QelStorageGroupGaugel.h"
#include "VyrClient/Lib/QelSimulation/QelStorage/QelStorageManager.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace {

void BM_SaveGaugelOfAMillionRecords(benchmark::State& state)
{
    // The store is reached through a global getter, so its group is cleared before filling, to
    // hold just these records, and again at the end to leave none behind.
    CQelStorageManager* store = GetQelStorageManager();
    auto* gaugel = static_cast<CQelStorageGroupGaugel*>(store->GetStorageGroup(eQEL_STORAGE_GROUP_GAUGEL));
    gaugel->Clear();
    // IDs start at 1, and the second value cycles through 0 to 996: ID 997 gets 0 and ID 1000 gets
    // 3.
    for (unsigned int id = 1; id <= 1000000; ++id)
        gaugel->UseMonsterGaugel(id, id % 997);
    const std::string path = (std::filesystem::temp_directory_path() / "vyr_bench_gaugel.opt").string();
    for (auto _ : state)
        benchmark::DoNotOptimize(store->Save(eQEL_STORAGE_GROUP_GAUGEL, path.c_str()));
    // Read after the last save and before the file is removed.
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
    std::filesystem::remove(path);
    gaugel->Clear();
}
BENCHMARK(BM_SaveGaugelOfAMillionRecords)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
