// 500 characters running on the keys, one ground-move frame each, with the
// heap allocations a frame makes. World queries are left out: no scene.
#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorCharGroundMove.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBeCharData.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "bench/AllocationCount.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int kWalkers = 500;

// An actor that hands out its own data block, so the bench can set the move orders directly. The
// block lives exactly as long as the walker.
class Walker : public CQelSobActor
{
public:
    CQelBeCharData* GetBehaviorData() override { return &data; }
    CQelBeCharData data;
};

void BM_FiveHundredWalkersOneFrame(benchmark::State& state)
{
    // Declared before the moves, so the moves are destroyed first, while the actors they were
    // given still exist.
    std::vector<std::unique_ptr<Walker>> walkers;
    std::vector<std::unique_ptr<CQelBehaviorCharGroundMove>> moves;
    for (int i = 0; i < kWalkers; ++i) {
        auto walker = std::make_unique<Walker>();
        // A grid 25 wide and 20 deep, three units apart: walker 57 is in column 7 of row 2, at
        // (21, 0, 6).
        const RwV3d at{static_cast<float>(i % 25) * 3.0f, 0.0f, static_cast<float>(i / 25) * 3.0f};
        const RwV3d heading{0.0f, 0.0f, 1.0f};
        walker->SetPosition(&at);
        walker->SetDirection(&heading);
        walker->data.sMoveStuff.byType = QEL_MOVE_TYPE_DIRECTION;
        walker->data.sMoveStuff.byPace = QEL_MOVE_PACE_RUN;
        // The flags run 1, 2, 3, 4 and start again, so each value goes to 125 of the 500 walkers.
        walker->data.sMoveStuff.byMoveFlags = static_cast<std::uint8_t>(1 + i % 4);
        auto move = std::make_unique<CQelBehaviorCharGroundMove>();
        move->SetActor(walker.get());
        // Entered once the actor has its position, heading and move orders, and before the count
        // below, so what Enter allocates stays out of the frame's figure.
        move->Enter();
        walkers.push_back(std::move(walker));
        moves.push_back(std::move(move));
    }
    const long long before = vyr_bench::g_allocations.load();
    for (auto _ : state)
        for (auto& move : moves)
            move->Update(1.0f / 60.0f);
    state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(vyr_bench::g_allocations.load() - before) /
                                                        static_cast<double>(state.iterations()));
    state.SetItemsProcessed(state.iterations() * kWalkers);
}
BENCHMARK(BM_FiveHundredWalkersOneFrame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
