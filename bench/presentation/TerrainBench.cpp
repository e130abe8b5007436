// The field window on a 16 x 16-field world: the first synchronous build
// against a 33 ms frame, and the frames of a walk across the world (window
// moves and the scheduler's steps), with their median and worst times and
// the resident memory before and after the walk.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include <benchmark/benchmark.h>

#include "presentation/QelWorldFieldManager.h"
#include "presentation/QelWorldParam.h"
#include "tools/terrain/FieldPropertyWriter.h"
#include "tools/terrain/WorldHeaderWriter.h"

namespace {

double terrainResidentMb()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * 4096.0 / (1024.0 * 1024.0);
}

struct TerrainWorld {
    TerrainWorld()
    {
        root = std::filesystem::temp_directory_path() / "vyr_terrain_bench";
        g_sQelWorldParam = vyr::tools::WorldHeaderWriter::Outdoor(16, 16, 4);
        std::snprintf(g_sQelWorldParam.WorldProjectFolderName, 512, "%s", root.string().c_str());
        const int tiles = 32 * 32;
        const sQEL_FIELD_PROP prop = sQEL_FIELD_PROP::Defaults(tiles, true);
        for (int f = 0; f < 256; ++f)
            vyr::tools::FieldPropertyWriter::Write(vyr::tools::FieldPropertyWriter::PathOf(root, f), prop, tiles);
    }
    ~TerrainWorld() { std::filesystem::remove_all(root); }
    RwV3d At(float column, float row) const
    {
        const float half = static_cast<float>(g_sQelWorldParam.WorldSizeHalf);
        const float size = static_cast<float>(g_sQelWorldParam.WorldFieldSize);
        return {-half + column * size, 0.0f, -half + row * size};
    }
    std::filesystem::path root;
};

void BM_FirstSynchronousBuild(benchmark::State& state)
{
    TerrainWorld world;
    for (auto _ : state) {
        CQelWorldFieldManager fields;
        fields.Init(nullptr, RwV3d{0.0f, 0.0f, 0.0f});
        const auto start = std::chrono::steady_clock::now();
        fields.UpdateFieldMap(world.At(8.5f, 8.5f));
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        state.counters["build_ms"] = ms;
        state.counters["frames_of_33ms"] = ms / 33.0;
        fields.Free();
    }
}
BENCHMARK(BM_FirstSynchronousBuild)->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_WalkAcrossTheWorld(benchmark::State& state)
{
    TerrainWorld world;
    for (auto _ : state) {
        CQelWorldFieldManager fields;
        fields.Init(nullptr, RwV3d{0.0f, 0.0f, 0.0f});
        fields.UpdateFieldMap(world.At(2.5f, 2.5f));
        const double before = terrainResidentMb();
        std::vector<double> frames;
        // A diagonal walk at 30 frames a second, a field every 60 frames.
        for (int frame = 0; frame < 60 * 11; ++frame) {
            const float t = 2.5f + static_cast<float>(frame) / 60.0f;
            const RwV3d pos = world.At(t, t);
            const auto start = std::chrono::steady_clock::now();
            fields.m_WorldScheduler.Scheduling(1.0f / 30.0f, pos);
            fields.UpdateFieldMap(pos);
            frames.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
        std::sort(frames.begin(), frames.end());
        state.counters["median_ms"] = frames[frames.size() / 2];
        state.counters["worst_ms"] = frames.back();
        state.counters["resident_mb_after_first_window"] = before;
        state.counters["resident_mb_after_walk"] = terrainResidentMb();
        fields.Free();
    }
}
BENCHMARK(BM_WalkAcrossTheWorld)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
