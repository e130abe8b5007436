// Occlusion queries of one frame: 2,000 askers against 50 announced quads,
// the worst frame (every asker visible and its interval run out: each one
// tests all 50 quads) and the steady state of hidden askers (each re-tests
// its own quad). The goal: a frame of queries within 0.3 ms.
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/types/RwSphere.h"
#include "presentation/world/OccluderProxy.h"
#include "presentation/world/environment/QelOccluderManager.h"
#include "presentation/world/environment/QelPLOccluder_Quad.h"

namespace {

constexpr int kOccluders = 50;
constexpr int kAskers = 2000;

// A quad that counts as announced without a camera.
class BenchOccluder : public CQelPLOccluder_Quad
{
public:
    void Announce(CQelOccluderManager* pManager)
    {
        m_bRunable = 1;
        pManager->AddOccluderVisiblity(this);
    }
};

struct SOccluderWorld {
    // Hidden askers stand behind every fifth quad; visible ones before the row.
    explicit SOccluderWorld(bool bHidden)
    {
        CQelOccluderManager::CreateInstance();
        manager = CQelOccluderManager::GetInstance();
        manager->Create();
        const RwV3d eye{0, 0, 0}, at{0, 0, 1};
        const RwV3d corners[4] = {{-2, -2, 0}, {-2, 2, 0}, {2, 2, 0}, {2, -2, 0}};
        quads.resize(kOccluders);
        for (int i = 0; i < kOccluders; ++i) {
            quads[i] = std::make_unique<BenchOccluder>();
            for (int c = 0; c < 4; ++c)
                quads[i]->SetVertexOriginal(c, corners[c]);
            // A row of quads across the view; the askers stand behind every fifth one.
            const RwV3d pos{static_cast<float>(i - kOccluders / 2) * 6.0f, 0, 20};
            quads[i]->SetPosition(&pos);
            quads[i]->UpdatePlanes(eye, at);
            manager->RegisterOccluder(quads[i].get());
        }
        proxies.resize(kAskers);
        spheres.resize(kAskers);
        for (int i = 0; i < kAskers; ++i) {
            proxies[i] = std::make_unique<COccluderProxy>();
            proxies[i]->CreateOccluderProxy(0.5f, 1);
            const int behind = (i % 10) * 5;
            const float x = static_cast<float>(behind - kOccluders / 2) * 6.0f;
            spheres[i] = bHidden ? RwSphere{{x * 2.0f, 0, 40}, 0.5f} : RwSphere{{x * 0.5f, 0, 10}, 0.5f};
        }
    }
    ~SOccluderWorld()
    {
        proxies.clear();
        manager->Destroy();
        CQelOccluderManager::DestroyInstance();
    }
    void Frame(float fElapsed)
    {
        manager->Update(fElapsed);
        for (auto& quad : quads)
            quad->Announce(manager);
        hidden = 0;
        for (int i = 0; i < kAskers; ++i)
            hidden += proxies[i]->OccluderQuery(0, 0x4, &spheres[i], 0);
        benchmark::DoNotOptimize(hidden);
    }

    CQelOccluderManager* manager = nullptr;
    std::vector<std::unique_ptr<BenchOccluder>> quads;
    std::vector<std::unique_ptr<COccluderProxy>> proxies;
    std::vector<RwSphere> spheres;
    int hidden = 0;
};

void BM_OccluderQueriesEverySlotSearching(benchmark::State& state)
{
    SOccluderWorld world(false);
    for (auto _ : state)
        world.Frame(1.0f); // every interval runs out: each visible asker searches every quad
    state.counters["hidden"] = static_cast<double>(world.hidden);
}
BENCHMARK(BM_OccluderQueriesEverySlotSearching)->Unit(benchmark::kMicrosecond);

void BM_OccluderQueriesHiddenRetest(benchmark::State& state)
{
    SOccluderWorld world(true);
    world.Frame(1.0f);
    for (auto _ : state)
        world.Frame(0.016f);
    state.counters["hidden"] = static_cast<double>(world.hidden);
}
BENCHMARK(BM_OccluderQueriesHiddenRetest)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
