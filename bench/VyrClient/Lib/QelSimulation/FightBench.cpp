// The fight's and the bus's hot paths: splitting one attack's damage over 32
// targets and 16 hit events, and the bus curve's point after 10,000
// destinations, with the heap allocations each makes.
#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorBusMove.h"
#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorCharNormalAttack.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLHitStuff.h"
#include "bench/AllocationCount.h"

#include <benchmark/benchmark.h>

namespace {

void BM_OneAttackOf32TargetsAnd16Hits(benchmark::State& state)
{
    SAttackDamageStuff total{};
    total.iDamage = 1000;
    total.iSecondAmount = 200;
    const long long before = vyr_bench::g_allocations.load();
    for (auto _ : state)
        for (int target = 0; target < 32; ++target)
            for (int hit = 0; hit < 16; ++hit)
                benchmark::DoNotOptimize(CQelBehaviorCharNormalAttack::CalcDamage(total, 16, 2, hit == 3));
    state.counters["allocs/attack"] = benchmark::Counter(static_cast<double>(vyr_bench::g_allocations.load() - before) /
                                                         static_cast<double>(state.iterations()));
}
BENCHMARK(BM_OneAttackOf32TargetsAnd16Hits)->Unit(benchmark::kMicrosecond);

// The route as a bus drives it: each new destination extends the curve and
// the segments behind the bus are forgotten, so the curve stays short.
void BM_BusCurveAfterTenThousandDestinations(benchmark::State& state)
{
    CQelBehaviorBusMove::RNS curve;
    for (int i = 0; i < 10000; ++i) {
        curve.AddNodePos(RwV3d{static_cast<float>(i % 7), 0.0f, static_cast<float>(i) * 5.0f});
        if (curve.GetNodeCount() > 4)
            curve.DropFront(curve.GetNodeCount() - 4);
    }
    curve.BuildSpline();
    float t = 0.0f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(curve.GetPosition(t));
        t = t >= 1.0f ? 0.0f : t + 0.001f;
    }
    state.counters["nodes"] = static_cast<double>(curve.GetNodeCount());
}
BENCHMARK(BM_BusCurveAfterTenThousandDestinations)->Unit(benchmark::kNanosecond);

} // namespace

BENCHMARK_MAIN();
