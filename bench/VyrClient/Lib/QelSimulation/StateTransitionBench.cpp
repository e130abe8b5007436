// A monster's state machine switching between Idle and Move, a million times, with the heap allocations
// that takes once the state and behaviour pools are warm. No scene: the world is not asked.
#include "VyrClient/Lib/QelSimulation/actions/QelFSMLookAtManager.h"
#include "VyrClient/Lib/QelSimulation/actions/QelSLActionLink.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Creation.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventHandler.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActionLayer.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "bench/AllocationCount.h"
#include "core/RwsEventHandler.h"
#include "core/RwsMsg.h"
#include "shared/rules/VyrCharState.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>

namespace {

// Makes one monster, then sends orders for states 3 and 4 in turn straight to its state machine
// layer. One iteration is a million orders, so the time shown is for the million and not for one
// switch.
void BM_MillionIdleMoveTransitions(benchmark::State& state)
{
    RWS::CEventHandler::Open(0, 0);
    {
        CQelSLEventHandler registry;
        registry.Create();
        API_LinkSLActions();
        CQelSobManager manager;
        manager.Create();
        CQelFSMLookAtManager machines;
        machines.Create();
        // Zeroed as a whole before the state ID is set, so no field of the record is left
        // undefined when the monster is created from it.
        auto record = std::make_unique<sCHARSTATE>();
        std::memset(record.get(), 0, sizeof(sCHARSTATE));
        record->sCharStateBase.byStateID = 2;
        auto* actor = static_cast<CQelSobActor*>(
            CQelSLEventGenerator::SobMonsterCreate(4, 700, {0, 0, 0}, {0, 0, 1}, nullptr, record.get(), 0));
        // Hands the order to the actor's own layer instead of sending it through the event
        // handler, so finding the object by its serial is not part of the time. The order and the
        // message live on the stack for the length of the call.
        auto transition = [&](std::uint32_t to) {
            SQelEventSobStateTransition order{actor->GetSerialID(), to};
            RWS::CMsg msg(g_EventSobStateTransition, &order);
            actor->GetFSMLayer()->HandleEvents(msg);
        };
        // Even steps order 4 and odd ones 3, so these 100 end on 3 and the timed loop starts with
        // 4. A million is even too, so each run also ends on 3 and no order repeats the one before
        // it, even from one run to the next.
        for (int i = 0; i < 100; ++i) // the pools fill once
            transition(i % 2 ? 3 : 4);
        // Taken after the warm-up, so creating the monster and filling the pools are not counted.
        const long long before = vyr_bench::g_allocations.load();
        for (auto _ : state)
            for (int i = 0; i < 1000000; ++i)
                transition(i % 2 ? 3 : 4);
        state.counters["allocs/run"] = benchmark::Counter(
            static_cast<double>(vyr_bench::g_allocations.load() - before) / static_cast<double>(state.iterations()));
        manager.Destroy();
        machines.Destroy();
        registry.Destroy();
    }
    // Outside the block, so the manager, the machines and the registry are destructed before the
    // event handler closes.
    RWS::CEventHandler::Close();
}
BENCHMARK(BM_MillionIdleMoveTransitions)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
