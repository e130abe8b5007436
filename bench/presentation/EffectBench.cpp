// Effects on the no-op device: a steady frame of 1,000, 2,000 and 4,000
// playing effects of four eternal line bursts each (update, then the
// translucency pass's depth sort and, in its order, the corners each burst
// would draw, without the draw itself) with the allocations it
// makes (goal: 2,000 within 4 ms, 4,000 within 8 ms, none allocated), and the
// load of 1,000, 5,000 and 20,000 definitions against reading their bytes
// (goal: 5,000 within 8 ms).
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/AllocationCount.h"
#include "bench/BenchSizes.h"
#include "bench/presentation/BenchScene.h"
#include "presentation/world/QelPLAtomicSorterContainter.h"
#include "presentation/world/QelPLPropertyContainer.h"
#include "presentation/core/QelPLAttach.h"
#include "presentation/core/QelPLEntityFreeList.h"
#include "presentation/effects/QelEffectSystemFreeList.h"
#include "presentation/effects/instances/QelInstanceEffect.h"
#include "presentation/effects/instances/QelInstanceLineSystem.h"
#include "presentation/effects/records/QelResourceEffect.h"
#include "presentation/effects/records/QelResourceLineSystem.h"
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
        sorter.Crete();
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
    CQelPLAtomicSorterContainter sorter;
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
    std::size_t drawn = 0;
    for (auto _ : state) {
        const long long before = vyr_bench::g_allocations.load(std::memory_order_relaxed);
        // As in the client: the update walk (CQelPLVisualManager::UpdateEntities) and then the sorted pass
        // (CQelPLAtomicSorterContainter::RenderList) ask the effects a few places ahead for their memory, one
        // link of the chain a place (CQelPLEntity::PrefetchAhead). The walk steps each effect in the order the
        // scene holds them; the pass sorts them by distance from the camera and draws each in that order, which,
        // as its Render does, asks for its parts once more and turns their streaks into corners.
        const auto present = [](std::size_t) { return true; };
        for (std::ptrdiff_t at = -CQelPLEntity::kPrefetchStages; at < 0; ++at)
            CQelPLEntity::PrefetchAhead(frameEffects, at, present);
        for (std::size_t i = 0; i < count; ++i) {
            CQelPLEntity::PrefetchAhead(frameEffects, static_cast<std::ptrdiff_t>(i), present);
            benchmark::DoNotOptimize(frameEffects[i]->Update(1.0f / 60.0f));
        }
        // The pass's own order: the sorter's lists, far to near, as CQelPLAtomicSorterContainter::Render walks
        // them.
        p.sorter.Reset();
        for (CQelInstanceEffect* effect : frameEffects)
            p.sorter.Push(PLSORT_ENTITY, effect, &camera);
        p.sorter.DepthSort();
        for (const _SPLSortList* list : {p.sorter.GetUnderWater(), p.sorter.GetShoreLine(), p.sorter.GetOverWater()}) {
            const auto entityAt = [list](std::size_t k) -> const CQelPLEntity* {
                const _SPLSortData& entry = *list->ppSortData[k];
                return entry.eType == PLSORT_ENTITY ? static_cast<const CQelPLEntity*>(entry.pData) : nullptr;
            };
            for (std::ptrdiff_t at = -CQelPLEntity::kPrefetchStages; at < 0; ++at)
                CQelPLEntity::PrefetchAhead(list->uiCount, at, entityAt, &CQelPLEntity::PrefetchRenderStage);
            for (unsigned int i = 0; i < list->uiCount; ++i) {
                CQelPLEntity::PrefetchAhead(list->uiCount, i, entityAt, &CQelPLEntity::PrefetchRenderStage);
                auto* effect = static_cast<CQelInstanceEffect*>(list->ppSortData[i]->pData);
                effect->PrefetchSystems();
                for (CQelInstanceComponentSystem* system : effect->GetSystems())
                    benchmark::DoNotOptimize(
                        static_cast<CQelInstanceLineSystem*>(system)->BuildVertices(camera, corners.data()));
                ++drawn;
            }
        }
        allocations += vyr_bench::g_allocations.load(std::memory_order_relaxed) - before;
    }
    state.counters["allocations_per_frame"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
    state.counters["drawn_per_frame"] = static_cast<double>(drawn) / static_cast<double>(state.iterations());
    // Twice the effects, twice the time: 4 ms for 2,000.
    state.counters["goal_ms"] = 4.0 * static_cast<double>(count) / 2000.0;
}
BENCHMARK(BM_FrameOfEffects)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(4000)
    ->Apply(vyr_bench::MedianOfRepetitions)
    ->Unit(benchmark::kMillisecond);

// Definition files of two line bursts a definition (about 1 KB each), made
// once per size in a scratch folder of the bench's own, removed at exit, so
// that a run leaves nothing behind and no run reads another's file.
class CDefinitionFiles
{
public:
    CDefinitionFiles()
        : m_dir(std::filesystem::temp_directory_path() / ("vyr_effect_load_bench_" + std::to_string(::getpid())))
    {
        std::filesystem::create_directories(m_dir);
    }
    ~CDefinitionFiles()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_dir, ignored);
    }
    CDefinitionFiles(const CDefinitionFiles&) = delete;
    CDefinitionFiles& operator=(const CDefinitionFiles&) = delete;

    const std::string& Of(int definitions)
    {
        auto found = m_files.find(definitions);
        if (found != m_files.end())
            return found->second;
        using namespace vyr_property;
        std::vector<EffectSpec> specs;
        for (int i = 0; i < definitions; ++i) {
            EffectSpec spec{"effect_" + std::to_string(i)};
            for (const char* part : {"sparks", "streaks"}) {
                EffectLines lines;
                lines.colour = true;
                spec.parts.push_back(EffectPart{9, part, CEffectFileWriter::Lines(24, EffectPartHeader{}, lines)});
            }
            specs.push_back(spec);
        }
        const Bytes bytes = CEffectFileWriter::File(24, {}, specs);
        const std::string file = (m_dir / ("effects_" + std::to_string(definitions) + ".eff")).string();
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return m_files.emplace(definitions, file).first->second;
    }

private:
    std::filesystem::path m_dir;
    std::map<int, std::string> m_files;
};

CDefinitionFiles& definitionFiles()
{
    static CDefinitionFiles files;
    return files;
}

constexpr double kLoadGoalMsAt5000 = 8.0;

void BM_EffectDefinitionsFread(benchmark::State& state)
{
    const std::string& file = definitionFiles().Of(static_cast<int>(state.range(0)));
    std::vector<char> buffer(std::filesystem::file_size(file));
    for (auto _ : state) {
        FILE* f = std::fopen(file.c_str(), "rb");
        benchmark::DoNotOptimize(std::fread(buffer.data(), 1, buffer.size(), f));
        std::fclose(f);
    }
    state.counters["definitions"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_EffectDefinitionsFread)
    ->Arg(1000)
    ->Arg(5000)
    ->Arg(20000)
    ->Apply(vyr_bench::MedianOfRepetitions)
    ->Unit(benchmark::kMillisecond);

// Linear in definitions: the goal scales from 8 ms at 5,000; per_definition
// stays flat across the three sizes. One container for the run, as the client
// keeps one, loads the file and destroys what it read: its index outlives
// each load as a map's buckets do, so no run hands the heap back to the system
// and faults it in again on the next. The figure is the load; destroy_ms is
// the destroy that lets the next iteration load again, shown apart.
void BM_EffectDefinitionsLoad(benchmark::State& state)
{
    const int definitions = static_cast<int>(state.range(0));
    const std::string& file = definitionFiles().Of(definitions);
    using Clock = std::chrono::steady_clock;
    Clock::duration destroying{};
    CQelPLPropertyContainer container;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        benchmark::DoNotOptimize(container.LoadEffect(file.c_str()));
        const Clock::time_point loaded = Clock::now();
        container.Destroy();
        state.SetIterationTime(std::chrono::duration<double>(loaded - start).count());
        destroying += Clock::now() - loaded;
    }
    state.counters["destroy_ms"] =
        std::chrono::duration<double, std::milli>(destroying).count() / static_cast<double>(state.iterations());
    state.counters["definitions"] = definitions;
    state.counters["per_definition"] = benchmark::Counter(
        static_cast<double>(definitions), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["goal_ms"] = kLoadGoalMsAt5000 * definitions / 5000.0;
}
BENCHMARK(BM_EffectDefinitionsLoad)
    ->Arg(1000)
    ->Arg(5000)
    ->Arg(20000)
    ->UseManualTime()
    ->Apply(vyr_bench::MedianOfRepetitions)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
