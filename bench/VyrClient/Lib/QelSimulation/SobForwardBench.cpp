// Messages the object manager forwards by serial: 10,000 movement messages
// spread over 2,000 monsters, and one tick over the same objects.
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Battle.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Creation.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventHandler.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSob.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "core/QelCoreApi.h"
#include "core/RwsEventHandler.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int kObjects = 2000;
constexpr int kMessages = 10000;

struct Layer {
    // Opens the event handler first, then creates the registry, registers the tick message and
    // creates the manager, and only then raises the monsters. The destructor undoes these steps in
    // reverse.
    Layer()
    {
        RWS::CEventHandler::Open(0, 0);
        registry.Create();
        RWS::CEventHandler::RegisterMsg(g_EventUpdateTick, "g_EventUpdateTick", nullptr);
        manager.Create();
        // Serials go up by 7 from 0x100 (256, 263, 270 and so on), so they are unique but not
        // consecutive. The list keeps what each created object reports as its serial.
        for (int i = 0; i < kObjects; ++i)
            serials.push_back(
                CQelSLEventGenerator::SobMonsterCreate(4, 0x100 + i * 7, {}, {0, 0, 1}, nullptr, nullptr, 0)
                    ->GetSerialID());
    }
    ~Layer()
    {
        // Destroyed by hand because Close is called in this body, before the members' own
        // destructors run.
        manager.Destroy();
        RWS::CEventHandler::UnRegisterMsg(g_EventUpdateTick);
        registry.Destroy();
        RWS::CEventHandler::Close();
    }
    CQelSLEventHandler registry;
    CQelSobManager manager;
    std::vector<std::uint32_t> serials;
};

void BM_ForwardMoves(benchmark::State& state)
{
    Layer layer;
    const RwV3d pos{1, 0, 2}, dir{0, 0, 1};
    for (auto _ : state) {
        // 7919 shares no factor with 2,000, so each 2,000 messages reach every object once in a
        // scattered order (indexes 0, 1919, 1838 and so on), and the 10,000 give each object five.
        // The largest product, 9999 * 7919, is about 79 million and fits an int.
        for (int i = 0; i < kMessages; ++i)
            CQelSLEventGenerator::SobMove(layer.serials[(i * 7919) % kObjects], 1, 0, pos, dir,
                                          static_cast<std::uint32_t>(i));
    }
    state.SetItemsProcessed(state.iterations() * kMessages);
}
BENCHMARK(BM_ForwardMoves)->Unit(benchmark::kMillisecond);

void BM_TickAllObjects(benchmark::State& state)
{
    Layer layer;
    for (auto _ : state) {
        // The message carries the address of this local, so it has to outlive the send.
        float elapsed = 1.0f / 60.0f;
        RWS::CMsg msg(g_EventUpdateTick, &elapsed);
        RWS::_SendMsg(msg);
    }
    state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_TickAllObjects)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
