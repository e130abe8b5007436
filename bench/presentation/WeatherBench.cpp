// Weather on the frame: one controller's update with 10,000 live particles
// falling (ages, positions, view and colour of each, without a camera, so
// every particle is in view, and without collisions; goal ≤ 1.5 ms); the
// same with terrain collisions on, where fresh particles wait their turn so
// that an update runs at most 100 first collision tests; and the particle
// tank's fill, at most render_max writes and no allocation; and the tank's
// render callback at three sizes.
#include <cstdlib>

#include <benchmark/benchmark.h>

#include "bench/AllocationCount.h"
#include "bench/BenchSizes.h"
#include "engine/RpPTank.h"
#include "engine/RpPTankDraw.h"
#include "engine/RpWorld.h"
#include "engine/RwEngine.h"
#include "presentation/world/weather/QelPLWeatherController.h"
#include "presentation/world/weather/QelPLWeatherControllerPTank.h"
#include "presentation/world/weather/QelPLWeatherParticle.h"
#include "presentation/world/weather/QelPLWeatherProperty.h"
#include "tests/engine/EngineDevice.h"

namespace {

constexpr int kParticles = 10000;

SPLWeatherEmitter FallingEmitter()
{
    SPLWeatherEmitter emitter;
    emitter.vOffset = RwV3d{0, 10, 0};
    emitter.vDirection = RwV3d{0, -1, 0};
    emitter.fVelocity = 2.0f;
    emitter.eMotionType = 2;
    emitter.fLifeTime = 1.0e6f;
    emitter.fCreateTime = 0.0f;
    emitter.iCreateNum = kParticles;
    emitter.iMaxParticle = kParticles;
    emitter.fRenderLengthSq = 1.0e8f;
    return emitter;
}

void BM_WeatherUpdateTenThousandParticles(benchmark::State& state)
{
    CQelPLWeatherParticleFreeList::Create();
    std::srand(1);
    SPLWeatherEmitter emitter = FallingEmitter();
    CQelPLWeatherProperty property;
    CQelPLWeatherController controller;
    controller.Create(&property, &emitter);
    controller.Update(0.016f, 1.0f);
    for (auto _ : state)
        controller.Update(0.016f, 1.0f);
    state.counters["particles"] = controller.GetCountParticle();
    state.counters["goal_ms"] = 1.5;
    controller.Destroy();
    CQelPLWeatherParticleFreeList::Destroy();
}
BENCHMARK(BM_WeatherUpdateTenThousandParticles)->Unit(benchmark::kMicrosecond);

// Every particle fresh at each update: the worst case for first collision tests.
void BM_WeatherUpdateWithFreshCollisions(benchmark::State& state)
{
    CQelPLWeatherParticleFreeList::Create();
    std::srand(1);
    SPLWeatherEmitter emitter = FallingEmitter();
    emitter.uiCollisionFlags = SPLWeatherEmitter::COLLISION_TERRAIN;
    CQelPLWeatherProperty property;
    CQelPLWeatherController controller;
    controller.Create(&property, &emitter);
    controller.Update(0.016f, 1.0f);
    long long tests = 0, updates = 0, worst = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (SPLWeatherParticle* particle : controller.GetParticles())
            particle->uiHitFlags &= ~SPLWeatherParticle::HIT_COMPUTED;
        state.ResumeTiming();
        controller.Update(0.016f, 1.0f);
        state.PauseTiming();
        long long computed = 0;
        for (const SPLWeatherParticle* particle : controller.GetParticles())
            computed += particle->IsCollisionComputed() ? 1 : 0;
        tests += computed;
        worst = computed > worst ? computed : worst;
        ++updates;
        state.ResumeTiming();
    }
    state.counters["first_collisions_per_update"] = updates ? static_cast<double>(tests) / updates : 0.0;
    state.counters["worst"] = static_cast<double>(worst);
    state.counters["goal_max"] = CQelPLWeatherController::MAX_FIRST_COLLISIONS;
    controller.Destroy();
    CQelPLWeatherParticleFreeList::Destroy();
}
BENCHMARK(BM_WeatherUpdateWithFreshCollisions)->Unit(benchmark::kMicrosecond);

// 10,000 near particles into a tank of render_max 3,000: the fill's cost and
// its allocations per update.
void BM_WeatherTankFill(benchmark::State& state)
{
    if (!installEngineDevice() || !RwEngineInit(nullptr, 1, 0x400000)) {
        state.SkipWithError("no engine device");
        return;
    }
    RpWorldPluginAttach();
    RpPTankPluginAttach();
    RwEngineOpenParams params{nullptr};
    RwEngineOpen(&params);
    RwEngineStart();
    {
        CQelPLWeatherParticleFreeList::Create();
        std::srand(1);
        SPLWeatherEmitter emitter = FallingEmitter();
        emitter.strTexture = "rain.png";
        emitter.iRenderMax = 3000;
        CQelPLWeatherProperty property;
        CQelPLWeatherControllerPTank tank;
        if (tank.Create(&property, &emitter) != 1) {
            state.SkipWithError("no tank");
        } else {
            tank.Update(0.016f, 1.0f);
            const long long before = vyr_bench::g_allocations.load();
            long long updates = 0;
            for (auto _ : state) {
                tank.Update(0.016f, 1.0f);
                ++updates;
            }
            const long long made = vyr_bench::g_allocations.load() - before;
            state.counters["allocs_per_update"] = updates ? static_cast<double>(made) / updates : 0.0;
            state.counters["written"] = tank.GetCountRender();
            state.counters["render_max"] = emitter.iRenderMax;
        }
        tank.Destroy();
        CQelPLWeatherParticleFreeList::Destroy();
    }
    RwEngineStop();
    RwEngineClose();
    RwEngineTerm();
    _rwDeviceSetEntry(nullptr);
}
BENCHMARK(BM_WeatherTankFill)->Unit(benchmark::kMicrosecond);

// The weather's render callback: a filled tank of 1,000, 3,000 and 10,000
// particles drawn through its render states with the drawing table the
// client installs (each particle's quad built and handed to the no-op
// device), the fill left out. Goal: 3,000 (the tank above) within 2 ms, and
// linear in particles.
void BM_WeatherRenderCallback(benchmark::State& state)
{
    if (!installEngineDevice() || !RwEngineInit(nullptr, 1, 0x400000)) {
        state.SkipWithError("no engine device");
        return;
    }
    RpWorldPluginAttach();
    RpPTankPluginAttach();
    RwEngineOpenParams params{nullptr};
    RwEngineOpen(&params);
    RwEngineStart();
    {
        CQelPLWeatherParticleFreeList::Create();
        std::srand(1);
        SPLWeatherEmitter emitter = FallingEmitter();
        emitter.strTexture = "rain.png";
        emitter.iRenderMax = static_cast<int>(state.range(0));
        emitter.uiRenderState = SPLWeatherEmitter::RENDER_ZTEST | SPLWeatherEmitter::RENDER_FOG;
        RpPTankSetDefaultCallBacks(RpPTankDrawCallBacks());
        CQelPLWeatherProperty property;
        CQelPLWeatherControllerPTank tank;
        if (tank.Create(&property, &emitter) != 1) {
            state.SkipWithError("no tank");
        } else {
            tank.Update(0.016f, 1.0f);
            for (auto _ : state)
                benchmark::DoNotOptimize(tank.Render());
            state.counters["drawn"] = tank.GetCountRender();
            state.counters["per_particle"] = benchmark::Counter(
                tank.GetCountRender(), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
            state.counters["goal_ms_at_3000"] = 2.0;
        }
        tank.Destroy();
        RpPTankSetDefaultCallBacks(nullptr);
        CQelPLWeatherParticleFreeList::Destroy();
    }
    RwEngineStop();
    RwEngineClose();
    RwEngineTerm();
    _rwDeviceSetEntry(nullptr);
}
BENCHMARK(BM_WeatherRenderCallback)
    ->Arg(1000)
    ->Arg(3000)
    ->Arg(10000)
    ->Apply(vyr_bench::MedianOfRepetitions)
    ->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
