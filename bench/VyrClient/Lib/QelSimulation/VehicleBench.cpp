// A vehicle's path traced again through 255 points, and its states and move
// behaviours made and ended as a ride makes them, with the heap allocations
// each makes. Goal: none ("allocs/rebuild", "allocs/change").
#include "VyrClient/Lib/QelSimulation/actions/vehicle/QelBehaviorVehicleKeyboardMove.h"
#include "VyrClient/Lib/QelSimulation/actions/vehicle/QelBehaviorVehicleMouseMove.h"
#include "VyrClient/Lib/QelSimulation/actions/QelFSMStateBase.h"
#include "VyrClient/Lib/QelSimulation/actions/vehicle/QelFSMVehicleAct.h"
#include "VyrClient/Lib/QelSimulation/actions/vehicle/VyrHermiteMoveSpline.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBeCharData.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "bench/AllocationCount.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

void BM_SplineRebuild255(benchmark::State& state)
{
    CVyrHermiteMoveSpline spline;
    RwV3d points[CVyrHermiteMoveSpline::kReservedNodes];
    for (int i = 0; i < CVyrHermiteMoveSpline::kReservedNodes; ++i)
        points[i] = {static_cast<float>(i), std::sin(i * 0.1f), std::cos(i * 0.07f) * 3.0f};
    const long long before = vyr_bench::g_allocations.load();
    for (auto _ : state) {
        spline.Init();
        for (const RwV3d& p : points)
            spline.AddNodePos(&p);
        benchmark::DoNotOptimize(spline.BuildSpline());
    }
    state.counters["allocs/rebuild"] =
        static_cast<double>(vyr_bench::g_allocations.load() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SplineRebuild255);

class Vehicle : public CQelSobActor
{
public:
    CQelBeCharData* GetBehaviorData() override { return &data; }
    CQelBeCharData data;
};

// Idle to Move and back, with the keyboard and then the mouse move started
// and ended; the pools are warmed by the first round.
void BM_VehicleStateChange(benchmark::State& state)
{
    CQelFSMVehicleAct machine;
    machine.Create();
    Vehicle vehicle;
    vehicle.data.sMoveStuff.vDest = {10.0f, 0.0f, 10.0f};
    auto round = [&] {
        for (std::uint32_t id : {3u, 4u, 6u, 9u, 55u}) {
            CQelFSMStateBase* made = machine.Find(id)->CreateStateFactory();
            made->DestroyStateFactory(made);
        }
        auto* keys = new CQelBehaviorVehicleKeyboardMove;
        keys->SetActor(&vehicle);
        keys->Enter();
        keys->Exit();
        delete keys;
        auto* mouse = new CQelBehaviorVehicleMouseMove;
        mouse->SetActor(&vehicle);
        mouse->Enter();
        mouse->Exit();
        delete mouse;
    };
    round();
    const long long before = vyr_bench::g_allocations.load();
    for (auto _ : state)
        round();
    state.counters["allocs/change"] =
        static_cast<double>(vyr_bench::g_allocations.load() - before) / static_cast<double>(state.iterations());
    machine.Destroy();
}
BENCHMARK(BM_VehicleStateChange);

} // namespace

BENCHMARK_MAIN();
