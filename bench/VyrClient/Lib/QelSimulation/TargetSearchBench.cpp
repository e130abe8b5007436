// The target searches over a crowd of 300 monsters around the avatar: the
// automatic target, and a circle skill's area that takes its eight nearest,
// with the heap allocations each makes. No scene: occlusion is not tested.
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Creation.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventHandler.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/rules/QelSLLogicSkillArea.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "bench/AllocationCount.h"
#include "core/RwsEventHandler.h"
#include "shared/rules/VyrCharState.h"
#include "shared/tables/SkillTable.h"

#include <benchmark/benchmark.h>

#include <list>

namespace {

constexpr int kMonsters = 300;
// The avatar's serial lies below the first monster's, which lets the enemy rule below tell them
// apart by serial alone.
constexpr std::uint32_t kAvatar = 10, kFirstMonster = 1000;

// The avatar at the centre of a 20 × 15 field of monsters two units apart.
struct Crowd {
    Crowd()
    {
        RWS::CEventHandler::Open(0, 0);
        registry.Create();
        manager.Create();
        // The rule counts every serial from 1000 up as an enemy, so all 300 monsters are and the
        // avatar, 10, is not. It is linked outside this object, so the destructor unlinks it.
        Logic_LinkEnemyTargetRule([](CQelSobActor*, unsigned int serial) { return serial >= kFirstMonster; });
        // Set before the avatar is created, with the same serial the creation call gets.
        global.GetAvatarInfo()->uiSerialID = kAvatar;
        sCHARSTATE state{};
        state.sCharStateBase.byStateID = 2;
        avatar = static_cast<CQelSobAvatar*>(CQelSLEventGenerator::SobAvatarCreate(1, kAvatar, &state, 0));
        for (int i = 0; i < kMonsters; ++i) {
            // x runs from -20 to 18 and z from -13 to 15. The added 1 keeps z odd, so no monster
            // stands on the origin: monster 150 is in column 10 of row 7, at (0, 0, 1).
            const RwV3d at{static_cast<float>(i % 20 - 10) * 2.0f, 0.0f, static_cast<float>(i / 20 - 7) * 2.0f + 1.0f};
            CQelSLEventGenerator::SobMonsterCreate(4, kFirstMonster + static_cast<std::uint32_t>(i), at, {0, 0, 1},
                                                   nullptr, &state, 0);
        }
    }
    ~Crowd()
    {
        Logic_LinkEnemyTargetRule(nullptr);
        manager.Destroy();
        registry.Destroy();
        RWS::CEventHandler::Close();
    }
    CQelSLEventHandler registry;
    CQelSobManager manager;
    CQelSLGlobal global;
    CQelSobAvatar* avatar = nullptr;
};

// Called straight after the timed loop, so that setting further counters does not add to the
// count. The caller takes "before" once the crowd stands, which leaves out the cost of building
// it.
void Allocations(benchmark::State& state, long long before)
{
    state.counters["allocs/search"] = benchmark::Counter(static_cast<double>(vyr_bench::g_allocations.load() - before) /
                                                         static_cast<double>(state.iterations()));
}

void BM_AutoTargetAmong300Monsters(benchmark::State& state)
{
    Crowd crowd;
    const long long before = vyr_bench::g_allocations.load();
    for (auto _ : state)
        benchmark::DoNotOptimize(Logic_GetAutoTarget(crowd.avatar));
    Allocations(state, before);
}
BENCHMARK(BM_AutoTargetAmong300Monsters)->Unit(benchmark::kMicrosecond);

void BM_CircleSkillAreaAmong300Monsters(benchmark::State& state)
{
    Crowd crowd;
    // Zeroed first, so only the four fields set here differ from zero. The cap of 8 is far below
    // the 300 monsters.
    sSKILL_TBLDAT circle{};
    circle.byApply_Range = 1;
    circle.byApply_Target = 1;
    circle.byApply_Target_Max = 8;
    circle.byApply_Area_Size_1 = 10;
    std::list<unsigned int> targets;
    const long long before = vyr_bench::g_allocations.load();
    for (auto _ : state) {
        // Emptied for each search, so targets do not pile up. A std::list allocates a node for
        // each element, so the nodes for the targets found are part of "allocs/search".
        targets.clear();
        // Serial 1150 is the monster at (0, 0, 1), in the middle of the field, so there are
        // monsters on every side of it.
        Logic_GetAvatarSkillAcpplyAreaActor(kFirstMonster + 150, &circle, targets);
        benchmark::DoNotOptimize(targets.size());
    }
    Allocations(state, before);
    // The size left by the last search, which shows whether the cap of eight was reached.
    state.counters["targets"] = static_cast<double>(targets.size());
}
BENCHMARK(BM_CircleSkillAreaAmong300Monsters)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
