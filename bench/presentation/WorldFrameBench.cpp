// A frame of the living world on the no-op device, on one core: 200 figures
// animating, half of them walking round their own circles, 100 playing
// effects of four line bursts, rain of 10,000 drops in its particle tank, and
// 100 placed objects of 50 atomics through their render callback, with the
// camera moving along a path through them. Each frame updates everything,
// tests the figures against the camera and builds what would be drawn. It
// prints the frame's median, 99th percentile and worst time, the allocations
// of a steady frame and the resident memory. Goals: median ≤ 8 ms, worst
// ≤ 16.7 ms, 0 allocations per steady frame. The terrain under them has its
// own camera-path bench (terrain_bench).
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/ResidentMemory.h"

#include "bench/AllocationCount.h"
#include "bench/presentation/BenchScene.h"
#include "engine/RwCamera.h"
#include "engine/RwFrame.h"
#include "engine/types/RwMatrixRules.h"
#include "presentation/core/QelPLAttach.h"
#include "presentation/core/QelPLEntityFreeList.h"
#include "presentation/core/QelPLGlobal.h"
#include "presentation/effects/QelEffectSystemFreeList.h"
#include "presentation/effects/instances/QelInstanceLineSystem.h"
#include "presentation/world/weather/QelPLWeatherControllerPTank.h"
#include "presentation/world/weather/QelPLWeatherParticle.h"
#include "presentation/world/weather/QelPLWeatherProperty.h"
#include "tests/engine/RasterCamera.h"

namespace {

constexpr int kFigures = 200;
constexpr int kEffects = 100;
constexpr int kObjects = 100;
constexpr float kFrame = 1.0f / 60.0f;

struct SLivingWorld {
    SLivingWorld()
    {
        if (!world.Started())
            return;
        CQelPLEntityFreeList::AllocFreeList();
        CQelPLAttach::AllocFreeList();
        CQelEffectSystemFreeList::Create();
        CQelPLWeatherParticleFreeList::Create();
        camera = createRasterCamera(640, 480, 300.0f);
        CQelPLGlobal::m_RwCamera = camera;
        crowd = bench_scene::MakeCrowd(world, kFigures);
        // Materials are classified when a figure's looks are set, not each frame.
        for (CQelPLCharacter* figure : crowd) {
            homes.push_back(figure->GetPosition());
            figure->UpdateMaterialSkinInfo();
        }
        effects = std::make_unique<bench_scene::SEffects>(kEffects, 4);
        yard = std::make_unique<bench_scene::SYard>(world, kObjects, 50, 5);
        emitter.vOffset = RwV3d{0, 10, 0};
        emitter.vArea = RwV3d{20, 0, 20};
        emitter.vDirection = RwV3d{0, -1, 0};
        emitter.fVelocity = 8.0f;
        emitter.eMotionType = 2;
        emitter.fLifeTime = 1.5f;
        emitter.fCreateTime = 0.0f;
        emitter.iCreateNum = 400;
        emitter.iMaxParticle = 10000;
        emitter.iRenderMax = 4000;
        emitter.fRenderLengthSq = 1.0e4f;
        emitter.strTexture = "rain.png";
        if (rain.Create(&property, &emitter) != 1)
            return;
        ready = crowd.size() == static_cast<std::size_t>(kFigures) &&
                yard->objects.size() == static_cast<std::size_t>(kObjects);
    }
    ~SLivingWorld()
    {
        rain.Destroy();
        yard.reset();
        effects.reset();
        bench_scene::DeleteCrowd(crowd);
        if (camera != nullptr) {
            CQelPLGlobal::m_RwCamera = nullptr;
            destroyRasterCamera(camera);
        }
        if (world.Started()) {
            CQelPLWeatherParticleFreeList::Destroy();
            CQelEffectSystemFreeList::Destroy();
            CQelPLAttach::DeAllocFreeList();
            CQelPLEntityFreeList::DeAllocFreeList();
        }
    }

    // One frame at time t: the camera along its path, every figure, effect,
    // drop and object stepped, and what would be drawn built.
    void Frame(int frame)
    {
        const float t = static_cast<float>(frame) * kFrame;
        const RwV3d eye{std::sin(t * 0.3f) * 15.0f, 6.0f, -25.0f + std::fmod(t * 2.0f, 60.0f)};
        RwFrameTranslate(RwCameraGetFrame(camera), &eye, CombineReplace);
        const auto stamp = static_cast<unsigned short>(frame);
        for (std::size_t i = 0; i < crowd.size(); ++i) {
            CQelPLCharacter* figure = crowd[i];
            if (i % 2 == 1) {
                const float a = t + static_cast<float>(i);
                const RwV3d at{homes[i].x + std::cos(a), homes[i].y, homes[i].z + std::sin(a)};
                const RwV3d heading{-std::sin(a), 0, std::cos(a)};
                figure->SetPosition(&at);
                figure->SetDirection(&heading);
            }
            figure->Update(kFrame);
            benchmark::DoNotOptimize(figure->CullingTest(camera, stamp));
        }
        for (CQelInstanceEffect* effect : effects->effects)
            benchmark::DoNotOptimize(effect->Update(kFrame));
        for (CQelInstanceEffect* effect : effects->effects)
            for (CQelInstanceComponentSystem* system : effect->GetSystems())
                benchmark::DoNotOptimize(
                    static_cast<CQelInstanceLineSystem*>(system)->BuildVertices(eye, corners.data()));
        rain.Update(kFrame, 1.0f);
        for (auto& object : yard->objects)
            object->Update(kFrame);
        for (RpAtomic* atomic : yard->atomics)
            CQelPLObject::RenderCallBack(atomic);
    }

    FigureWorld world;
    RwCamera* camera = nullptr;
    std::vector<CQelPLCharacter*> crowd;
    std::vector<RwV3d> homes;
    std::unique_ptr<bench_scene::SEffects> effects;
    std::unique_ptr<bench_scene::SYard> yard;
    CQelPLWeatherProperty property;
    SPLWeatherEmitter emitter;
    CQelPLWeatherControllerPTank rain;
    std::vector<RwIm3DVertex> corners = std::vector<RwIm3DVertex>(kQelEffectMaxVertices);
    bool ready = false;
};

void BM_FrameOfTheLivingWorld(benchmark::State& state)
{
    static SLivingWorld living;
    if (!living.ready) {
        state.SkipWithError("the living world was not made");
        return;
    }
    int frame = 0;
    // Into the steady state: the rain at its density, every ring full.
    for (; frame < 600; ++frame)
        living.Frame(frame);
    std::vector<double> times;
    times.reserve(static_cast<std::size_t>(state.max_iterations));
    long long allocations = 0;
    for (auto _ : state) {
        const long long before = vyr_bench::g_allocations.load(std::memory_order_relaxed);
        const auto begin = std::chrono::steady_clock::now();
        living.Frame(frame++);
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count());
        allocations += vyr_bench::g_allocations.load(std::memory_order_relaxed) - before;
    }
    std::sort(times.begin(), times.end());
    const double median = times[times.size() / 2];
    const double p99 = times[std::min(times.size() - 1, times.size() * 99 / 100)];
    state.counters["median_ms"] = median;
    state.counters["p99_ms"] = p99;
    state.counters["worst_ms"] = times.back();
    state.counters["allocations_per_frame"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
    state.counters["resident_mb"] = vyr_bench::ResidentMb();
    state.counters["drops"] = living.rain.GetCountParticle();
    state.counters["goal_median_ms"] = 8.0;
    state.counters["goal_worst_ms"] = 16.7;
    std::printf("living world: median %.2f ms, p99 %.2f ms, worst %.2f ms, %.3f allocations a frame, %.1f MB "
                "resident, %d drops\n",
                median, p99, times.back(), static_cast<double>(allocations) / static_cast<double>(state.iterations()),
                vyr_bench::ResidentMb(), living.rain.GetCountParticle());
}
BENCHMARK(BM_FrameOfTheLivingWorld)->Iterations(1200)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
