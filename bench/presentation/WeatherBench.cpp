// One weather controller's update with 10,000 live particles falling: ages,
// positions, view and colour of each, without a camera (every particle in
// view) and without collisions. The goal: an update within 1.5 ms.
#include <cstdlib>

#include <benchmark/benchmark.h>

#include "presentation/weather/QelPLWeatherController.h"
#include "presentation/weather/QelPLWeatherParticle.h"
#include "presentation/weather/QelPLWeatherProperty.h"

namespace {

constexpr int kParticles = 10000;

void BM_WeatherUpdateTenThousandParticles(benchmark::State& state)
{
    CQelPLWeatherParticleFreeList::Create();
    std::srand(1);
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
    CQelPLWeatherProperty property;
    CQelPLWeatherController controller;
    controller.Create(&property, &emitter);
    controller.Update(0.016f, 1.0f);
    for (auto _ : state)
        controller.Update(0.016f, 1.0f);
    state.counters["particles"] = controller.GetCountParticle();
    controller.Destroy();
    CQelPLWeatherParticleFreeList::Destroy();
}
BENCHMARK(BM_WeatherUpdateTenThousandParticles)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
