// The direction spline file at its size in a full game: 500 splines of
// 1,000 curve points each (about 16 MB), read from disk into the container.
// The goal is 50 ms a load.
#include "VyrClient/Lib/QelSimulation/direction/QelDTContainer.h"
#include "tools/property/DirectionSplineWriter.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

// Writes the same file on each call: 500 splines named Spline_0 to Spline_499, each with 100
// controls at 10 points a segment, which matches the 1,000 curve points pushed below. Returns the
// path, and the caller removes the file.
std::string WriteBigFile()
{
    std::vector<vyr_property::DirectionSpline> splines(500);
    for (std::size_t s = 0; s < splines.size(); ++s) {
        vyr_property::DirectionSpline& spline = splines[s];
        spline.name = "Spline_" + std::to_string(s);
        spline.perSegment = 10;
        for (int c = 0; c < 100; ++c)
            spline.controls.push_back({static_cast<float>(c), 0, 0, 0, 0, 0, 0.1f});
        for (int p = 0; p < 1000; ++p)
            spline.curve.push_back({static_cast<float>(p) * 0.1f, 1, 2, 0, 0, 0, 1, 0.01f});
        // 0 and 999 match the first and last index of the 1,000 curve points.
        spline.sounds = {{0, "inicio.wav"}, {999, "fin.wav"}};
    }
    const std::string path = (std::filesystem::temp_directory_path() / "vyr_bench_direct.dsf").string();
    vyr_property::CDirectionSplineWriter::WriteFile(path, 0, splines);
    return path;
}

void BM_LoadFiveHundredSplinesOfAThousandPoints(benchmark::State& state)
{
    // Written once before the loop, so the load is timed and the writing is not.
    const std::string path = WriteBigFile();
    for (auto _ : state) {
        // A new container each time, so no load starts with splines from the one before. Destroy
        // runs inside the loop, so the time covers freeing the splines too.
        CQelDTContainer container;
        benchmark::DoNotOptimize(container.Load(path.c_str()));
        // Read before Destroy; a full load shows 500 here.
        state.counters["splines"] = static_cast<double>(container.GetCount());
        container.Destroy();
    }
    state.counters["MB"] = static_cast<double>(std::filesystem::file_size(path)) / 1e6;
    std::remove(path.c_str());
}
BENCHMARK(BM_LoadFiveHundredSplinesOfAThousandPoints)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
