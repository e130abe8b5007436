// A flood of 10,000 monster spawns in one frame, as the game server's create
// notices raise them, and the frames after it until every object has its
// character, on the no-op device with the figure model. Every object exists
// after the first frame; the characters come within each frame's budget.
// The first frame makes all 10,000 objects: the cost a frame pays per spawn.
// The client's frames never see such a flood, as the receive pump takes a
// bounded number of spawns a frame (vyrclient_spawn_pump_bench holds the
// goal of no frame over 50 ms). The second run
// lifts the budget, so every character is made in the spawns' own frame, for
// comparison.
#include "VyrClient/Lib/QelSimulation/actions/QelFSMLookAtManager.h"
#include "VyrClient/Lib/QelSimulation/actions/QelSLActionLink.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Creation.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventHandler.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobCharProxy.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobEntityQueue.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "core/RwsEventHandler.h"
#include "presentation/core/QelPLEventHandler.h"
#include "presentation/core/QelPLResourceManager.h"
#include "shared/rules/VyrCharState.h"
#include "tests/VyrClient/Lib/QelSimulation/CharProxyTestSupport.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <cstring>

namespace {

constexpr int kSpawns = 10000;
constexpr float kFrameSeconds = 1.0f / 30.0f;

double Milliseconds(std::chrono::steady_clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

void BM_TenThousandSpawnsInOneFrame(benchmark::State& state)
{
    double worst = 0.0, first = 0.0, spawning = 0.0, frames = 0.0, objectsAfterFirst = 0.0, worstLater = 0.0;
    {
        // The engine first: it outlives the message framework.
        proxytest::RecordingScene scene;
        // As the client's data has it, a character's shadow finds its texture
        // in the scene's folder, the current one while the scene lives.
        FigureWorld::WriteShadow(std::filesystem::current_path());
        RWS::CEventHandler::Open(0, 0);
        CQelSLEventHandler registry;
        registry.Create();
        API_LinkSLActions();
        scene.ground = [](const RwV3d&) { return 0.0f; };
        CQelPLEventHandler pl;
        pl.Create();
        CQelSobCharProxy::RegisterEventHandler();
        CQelSobManager manager;
        manager.Create();
        const bool unbounded = state.range(0) != 0;
        auto budget = [&] {
            if (unbounded)
                manager.GetEntityQueue()->SetBudget(std::chrono::hours(1), kSpawns);
        };
        budget();
        CQelFSMLookAtManager machines;
        machines.Create();
        sCHARSTATE standing;
        std::memset(&standing, 0, sizeof standing);
        standing.sCharStateBase.byStateID = 2;
        CQelPLResourceManager* resources = CQelPLResourceManager::GetInstance();
        std::uint32_t serial = 1000;
        // A client that has played a while has made and freed objects before:
        // one flood made and gone first, untimed.
        for (int i = 0; i < kSpawns; ++i) {
            sCHARSTATE copy = standing;
            CQelSLEventGenerator::SobMonsterCreate(4, ++serial, {0, 0, 0}, {0, 0, 1}, nullptr, &copy, 0);
        }
        manager.Destroy();
        manager.Create();
        budget();
        for (auto _ : state) {
            int frame = 0;
            do {
                const auto start = std::chrono::steady_clock::now();
                if (frame == 0)
                    for (int i = 0; i < kSpawns; ++i) {
                        const RwV3d at{static_cast<float>(i % 100) * 2.0f, 0.0f, static_cast<float>(i / 100) * 2.0f};
                        sCHARSTATE copy = standing;
                        CQelSLEventGenerator::SobMonsterCreate(4, ++serial, at, {0, 0, 1}, nullptr, &copy, 0);
                    }
                if (frame == 0)
                    spawning = Milliseconds(std::chrono::steady_clock::now() - start);
                manager.Update(kFrameSeconds);
                resources->Update(kFrameSeconds);
                const double took = Milliseconds(std::chrono::steady_clock::now() - start);
                if (frame == 0) {
                    first = took;
                    objectsAfterFirst = manager.GetObjectCount();
                }
                worst = std::max(worst, took);
                if (frame > 0)
                    worstLater = std::max(worstLater, took);
                ++frame;
            } while (manager.GetEntityQueue()->GetPendingCount() > 0 && frame < 100000);
            frames = frame;
            state.PauseTiming();
            manager.Destroy();
            manager.Create();
            budget();
            state.ResumeTiming();
        }
        manager.Destroy();
        machines.Destroy();
        pl.Destroy();
        registry.Destroy();
        RWS::CEventHandler::Close();
    }
    state.counters["worst frame ms"] = worst;
    state.counters["first frame ms"] = first;
    state.counters["spawns ms"] = spawning;
    state.counters["worst later frame ms"] = worstLater;
    state.counters["frames"] = frames;
    state.counters["objects after the first frame"] = objectsAfterFirst;
}
BENCHMARK(BM_TenThousandSpawnsInOneFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
