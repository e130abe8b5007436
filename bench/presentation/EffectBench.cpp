// Effects on the no-op device: a steady frame of 1,000, 2,000 and 4,000
// playing effects of four eternal line bursts each (update and the corners
// each burst would draw, without the draw itself) with the allocations it
// makes (goal: 2,000 within 4 ms, 4,000 within 8 ms, none allocated), and the
// load of 5,000 definitions against reading their bytes.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/AllocationCount.h"
#include "bench/presentation/BenchScene.h"
#include "presentation/world/QelPLPropertyContainer.h"
#include "presentation/core/QelPLAttach.h"
#include "presentation/core/QelPLEntityFreeList.h"
#include "presentation/effects/QelEffectSystemFreeList.h"
#include "presentation/effects/QelInstanceEffect.h"
#include "presentation/effects/QelInstanceLineSystem.h"
#include "presentation/effects/QelResourceEffect.h"
#include "presentation/effects/QelResourceLineSystem.h"
#include "tests/presentation/FigureWorld.h"
#include "tools/property/EffectFileWriter.h"

namespace {

constexpr int kMostEffects = 4000;
constexpr int kParts = 4;

struct SPlaying {
    SPlaying()
    {
        if (!world.Started())
            return;
        CQelPLEntityFreeList::AllocFreeList();
        CQelPLAttach::AllocFreeList();
        CQelEffectSystemFreeList::Create();
        playing = std::make_unique<bench_scene::SEffects>(kMostEffects, kParts);
        effects = playing->effects;
    }
    ~SPlaying()
    {
        playing.reset();
        if (world.Started()) {
            CQelEffectSystemFreeList::Destroy();
            CQelPLAttach::DeAllocFreeList();
            CQelPLEntityFreeList::DeAllocFreeList();
        }
    }
    FigureWorld world;
    std::unique_ptr<bench_scene::SEffects> playing;
    std::vector<CQelInstanceEffect*> effects;
};

SPlaying& playing()
{
    static SPlaying p;
    return p;
}

// A frame of n effects runs the first n of the 4,000 playing.
void BM_FrameOfEffects(benchmark::State& state)
{
    SPlaying& p = playing();
    const auto count = static_cast<std::size_t>(state.range(0));
    if (p.effects.size() < count) {
        state.SkipWithError("no engine");
        return;
    }
    const std::span<CQelInstanceEffect* const> frameEffects(p.effects.data(), count);
    std::vector<RwIm3DVertex> corners(kQelEffectMaxVertices);
    const RwV3d camera{20.0f, 10.0f, -30.0f};
    long long allocations = 0;
    for (auto _ : state) {
        const long long before = vyr_bench::g_allocations.load(std::memory_order_relaxed);
        // As in the client: every effect steps, then the drawing pass turns each one's streaks into corners.
        for (CQelInstanceEffect* effect : frameEffects)
            benchmark::DoNotOptimize(effect->Update(1.0f / 60.0f));
        for (CQelInstanceEffect* effect : frameEffects)
            for (CQelInstanceComponentSystem* system : effect->GetSystems())
                benchmark::DoNotOptimize(
                    static_cast<CQelInstanceLineSystem*>(system)->BuildVertices(camera, corners.data()));
        allocations += vyr_bench::g_allocations.load(std::memory_order_relaxed) - before;
    }
    state.counters["allocations_per_frame"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
    // Twice the effects, twice the time: 4 ms for 2,000.
    state.counters["goal_ms"] = 4.0 * static_cast<double>(count) / 2000.0;
}
BENCHMARK(BM_FrameOfEffects)->Arg(1000)->Arg(2000)->Arg(4000)->Unit(benchmark::kMillisecond);

// 5,000 definitions of two line bursts each, about 5 MB.
const std::string& definitionsFile()
{
    static const std::string path = [] {
        using namespace vyr_property;
        std::vector<EffectSpec> specs;
        for (int i = 0; i < 5000; ++i) {
            EffectSpec spec{"effect_" + std::to_string(i)};
            for (const char* part : {"sparks", "streaks"}) {
                EffectLines lines;
                lines.colour = true;
                spec.parts.push_back(EffectPart{9, part, CEffectFileWriter::Lines(24, EffectPartHeader{}, lines)});
            }
            specs.push_back(spec);
        }
        const Bytes bytes = CEffectFileWriter::File(24, {}, specs);
        const std::string file = "/tmp/vyr_bench_effects_" + std::to_string(::getpid()) + ".eff";
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return file;
    }();
    return path;
}

void BM_EffectDefinitionsFread(benchmark::State& state)
{
    std::vector<char> buffer(std::filesystem::file_size(definitionsFile()));
    for (auto _ : state) {
        FILE* f = std::fopen(definitionsFile().c_str(), "rb");
        benchmark::DoNotOptimize(std::fread(buffer.data(), 1, buffer.size(), f));
        std::fclose(f);
    }
}
BENCHMARK(BM_EffectDefinitionsFread)->Unit(benchmark::kMillisecond);

void BM_EffectDefinitionsLoad(benchmark::State& state)
{
    for (auto _ : state) {
        CQelPLPropertyContainer container;
        benchmark::DoNotOptimize(container.LoadEffect(definitionsFile().c_str()));
        container.Destroy();
    }
}
BENCHMARK(BM_EffectDefinitionsLoad)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
