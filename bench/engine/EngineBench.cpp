// Engine benchmarks, each reporting its comparison as a ratio in one run:
// frame-hierarchy synchronisation, free lists against new/delete, and the
// table square root against sqrtf (speed and largest relative error).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <vector>

#include "engine/RwEngine.h"
#include "engine/RwFrame.h"
#include "engine/RwMatrixOps.h"
#include "engine/RwVectorOps.h"
#include "tests/engine/EngineDevice.h"

namespace {

using Clock = std::chrono::steady_clock;

double seconds(Clock::time_point a, Clock::time_point b)
{
    return std::chrono::duration<double>(b - a).count();
}

// 1,000 hierarchies of 60 bones, every root moved each frame, then one sync.
void BM_FrameSyncDirty(benchmark::State& state)
{
    // The device entry goes in before the engine is initialised, and the last line of the
    // benchmark takes it out again.
    if (!installEngineDevice()) {
        state.SkipWithError("the engine's device driver is not built");
        return;
    }
    RwEngineInit(nullptr, 0, 0x400000);
    RwEngineOpenParams params{nullptr};
    if (!RwEngineOpen(&params) || !RwEngineStart()) {
        state.SkipWithError("the engine did not start");
        return;
    }
    constexpr int kHierarchies = 1000;
    constexpr int kBones = 60;
    std::vector<RwFrame*> roots;
    const RwV3d axis{0, 1, 0};
    const RwV3d step{0, 0.1f, 0};
    for (int h = 0; h < kHierarchies; ++h) {
        RwFrame* root = RwFrameCreate();
        RwFrame* parent = root;
        for (int b = 1; b < kBones; ++b) {
            RwFrame* bone = RwFrameCreate();
            RwFrameTranslate(bone, &step, CombineReplace);
            RwFrameRotate(bone, &axis, 3.0f, CombinePostConcat);
            // Two chains per hierarchy, like a body's limbs.
            RwFrameAddChild((b % 2) ? parent : root, bone);
            // Only an odd bone becomes the next parent, so bone 3 hangs from 1, 5 from 3 and so on
            // down to 59, while the even bones 2 to 58 hang directly from the root.
            if (b % 2)
                parent = bone;
        }
        roots.push_back(root);
    }
    // Settles the frames touched by the build, so the first timed pass has only the moved roots to
    // account for.
    _rwFrameSyncDirty();
    const RwV3d move{0.01f, 0, 0};
    for (auto _ : state) {
        for (RwFrame* root : roots)
            RwFrameTranslate(root, &move, CombinePostConcat);
        _rwFrameSyncDirty();
    }
    // 60,000 bones is the figure for one iteration; the flag multiplies it by the iteration count
    // and divides by the elapsed time.
    state.counters["bones_per_s"] =
        benchmark::Counter(static_cast<double>(kHierarchies * kBones), benchmark::Counter::kIsIterationInvariantRate);
    // Frames are released while the engine is still running; the calls after that undo start, open
    // and init in reverse order.
    for (RwFrame* root : roots)
        RwFrameDestroyHierarchy(root);
    RwEngineStop();
    RwEngineClose();
    RwEngineTerm();
    _rwDeviceSetEntry(nullptr);
}
BENCHMARK(BM_FrameSyncDirty)->Unit(benchmark::kMillisecond);

// Allocation of frame-sized entries in the pattern of a clump load and unload,
// for a clump's worth (50), a scene's worth (256) and a crowd (4096) live at once.
void BM_FreeListAgainstHeap(benchmark::State& state)
{
    RwEngineInit(nullptr, 0, 0); // pooling on
    const int kCount = static_cast<int>(state.range(0));
    constexpr int kEntry = 224;
    RwFreeList* list = RwFreeListCreate(kEntry, 50, 4, 0x4000E);
    std::vector<void*> slots(kCount);
    double poolTime = 0;
    double heapTime = 0;
    for (auto _ : state) {
        // Fill, free every second slot, refill the gaps, then free everything. With 50 live
        // entries that makes 75 allocations and 75 releases for each allocator in one iteration.
        auto t0 = Clock::now();
        for (int i = 0; i < kCount; ++i)
            slots[i] = _rwFreeListAllocReal(list, 0x3000E);
        for (int i = 0; i < kCount; i += 2)
            _rwFreeListFreeReal(list, slots[i]);
        for (int i = 0; i < kCount; i += 2)
            slots[i] = _rwFreeListAllocReal(list, 0x3000E);
        for (int i = 0; i < kCount; ++i)
            _rwFreeListFreeReal(list, slots[i]);
        // Ends the pool's share and starts the heap's. The slots can be reused because every pool
        // entry has been given back by now.
        auto t1 = Clock::now();
        for (int i = 0; i < kCount; ++i)
            slots[i] = new char[kEntry];
        for (int i = 0; i < kCount; i += 2)
            delete[] static_cast<char*>(slots[i]);
        for (int i = 0; i < kCount; i += 2)
            slots[i] = new char[kEntry];
        for (int i = 0; i < kCount; ++i)
            delete[] static_cast<char*>(slots[i]);
        auto t2 = Clock::now();
        benchmark::DoNotOptimize(slots.data());
        poolTime += seconds(t0, t1);
        heapTime += seconds(t1, t2);
    }
    // Above 1 the free list is faster: 6 ms of heap time against 2 ms of pool time reports 3.0,
    // which just meets the goal. A zero pool time reports 0 instead of dividing by it.
    state.counters["heap_over_freelist"] = poolTime > 0 ? heapTime / poolTime : 0;
    // Shown beside the ratio for the reader; nothing here compares the two.
    state.counters["goal"] = 3.0;
    RwFreeListDestroy(list);
    RwEngineTerm();
}
BENCHMARK(BM_FreeListAgainstHeap)->Arg(50)->Arg(256)->Arg(4096);

void BM_TableSqrtAgainstSqrtf(benchmark::State& state)
{
    std::vector<float> inputs;
    // Multiplying instead of adding samples every decade equally, with roughly 7,700 values in
    // each of the eight from 1e-4 to 1e4.
    for (float x = 1e-4f; x < 1e4f; x *= 1.0003f)
        inputs.push_back(x);
    double largestError = 0;
    // Measured before the timed loop. A root that is off by a thousandth either way counts as
    // 0.001.
    for (float x : inputs)
        largestError = std::max(largestError, std::fabs(_rwSqrt(x) / std::sqrt(x) - 1.0));
    double tableTime = 0;
    double libTime = 0;
    for (auto _ : state) {
        // Both loops add into one sum that is consumed after the clock stops, so neither can be
        // dropped as unused work.
        float sum = 0;
        auto t0 = Clock::now();
        for (float x : inputs)
            sum += _rwSqrt(x);
        auto t1 = Clock::now();
        for (float x : inputs)
            sum += sqrtf(x);
        auto t2 = Clock::now();
        benchmark::DoNotOptimize(sum);
        tableTime += seconds(t0, t1);
        libTime += seconds(t1, t2);
    }
    state.counters["sqrtf_over_table"] = tableTime > 0 ? libTime / tableTime : 0;
    state.counters["largest_relative_error"] = largestError;
}
BENCHMARK(BM_TableSqrtAgainstSqrtf);

} // namespace

BENCHMARK_MAIN();
