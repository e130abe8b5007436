// The placed objects' render callback on the no-op device: 100 objects of 50
// atomics, each atomic with 50 materials, tinted and half faded, so that
// every call colours all 50 materials around the atomic's own draw (a call
// that draws nothing, to leave the device out) and gives them back.
// The goal: the 5,000 atomics of a frame within 1 ms.
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/presentation/BenchScene.h"
#include "presentation/core/QelPLAttach.h"
#include "presentation/core/QelPLEntityFreeList.h"

namespace {

constexpr int kObjects = 100;
constexpr int kAtomicsPerObject = 50;
constexpr int kMaterials = 50;

struct SYardWorld {
    SYardWorld()
    {
        if (!world.Started())
            return;
        CQelPLEntityFreeList::AllocFreeList();
        CQelPLAttach::AllocFreeList();
        yard = std::make_unique<bench_scene::SYard>(world, kObjects, kAtomicsPerObject, kMaterials);
    }
    ~SYardWorld()
    {
        yard.reset();
        if (world.Started()) {
            CQelPLAttach::DeAllocFreeList();
            CQelPLEntityFreeList::DeAllocFreeList();
        }
    }
    FigureWorld world;
    std::unique_ptr<bench_scene::SYard> yard;
};

// One world for both benches: it starts the engine once.
SYardWorld& yardWorld()
{
    static SYardWorld world;
    return world;
}

void BM_ObjectRenderCallbackOf5000Atomics(benchmark::State& state)
{
    SYardWorld& world = yardWorld();
    if (!world.yard || world.yard->atomics.size() != static_cast<std::size_t>(kObjects * kAtomicsPerObject)) {
        state.SkipWithError("the objects were not made");
        return;
    }
    const std::vector<RpAtomic*>& atomics = world.yard->atomics;
    bench_scene::SYard::draws = 0;
    for (auto _ : state)
        for (RpAtomic* atomic : atomics)
            CQelPLObject::RenderCallBack(atomic);
    state.counters["atomics"] = static_cast<double>(atomics.size());
    state.counters["draws_per_frame"] =
        static_cast<double>(bench_scene::SYard::draws) / static_cast<double>(state.iterations());
    state.counters["goal_ms"] = 1.0;
}
BENCHMARK(BM_ObjectRenderCallbackOf5000Atomics)->Unit(benchmark::kMillisecond);

// The same objects in their own colours at full weight, as most of a world's
// objects draw: nothing to tint and nothing to give back.
void BM_ObjectRenderCallbackOf5000UntintedAtomics(benchmark::State& state)
{
    SYardWorld& world = yardWorld();
    if (!world.yard || world.yard->atomics.size() != static_cast<std::size_t>(kObjects * kAtomicsPerObject)) {
        state.SkipWithError("the objects were not made");
        return;
    }
    for (auto& object : world.yard->objects) {
        object->SetColor(255, 255, 255);
        object->SetAlpha(255);
    }
    const std::vector<RpAtomic*>& atomics = world.yard->atomics;
    for (auto _ : state)
        for (RpAtomic* atomic : atomics)
            CQelPLObject::RenderCallBack(atomic);
    for (auto& object : world.yard->objects) {
        object->SetColor(128, 200, 255);
        object->SetAlpha(128);
    }
    state.counters["atomics"] = static_cast<double>(atomics.size());
    state.counters["goal_ms"] = 1.0;
}
BENCHMARK(BM_ObjectRenderCallbackOf5000UntintedAtomics)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
