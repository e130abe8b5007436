// One frame of 10,000, 20,000 and 40,000 received packets handed to the
// pump's receiver, as the transport hands them, through the registry with the
// whole table registered. Goals: linear in packets (the same "per_packet" at
// every size, 2 ms for 10,000 scaled by the count) and no allocation per
// packet (the "allocs/packet" counter).
#include "VyrClient/Client/Main/logic/CVyrEventHandler.h"
#include "bench/AllocationCount.h"
#include "bench/BenchSizes.h"
#include "VyrClient/Client/Main/protocol/core/CClientRecvPacketProc.h"
#include "VyrClient/Client/Main/protocol/core/VyrPacketHandler.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventHandler.h"
#include "core/QelEventQueue.h"
#include "core/RwsEventHandler.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

namespace {

constexpr double kGoalMsPer10000 = 2.0;

void BM_FrameOfPackets(benchmark::State& state)
{
    const int kPacketsPerFrame = static_cast<int>(state.range(0));
    RWS::CEventHandler::Open(0, 0);
    CQelSLEventHandler sl;
    sl.Create();
    CVyrEventHandler handler;
    handler.Create();
    CQelEventQueue::Create();
    CVyrGlobal global;
    RegisterPacketHandler();
    // Bodies of the notices whose handlers read nothing, in turn, 16 bytes each: the pump's own cost.
    std::vector<std::vector<std::uint8_t>> bodies;
    for (const std::uint16_t opcode :
         {std::uint16_t{GU_TELECAST_MESSAGE_BEG_NFY}, std::uint16_t{GU_TELECAST_MESSAGE_END_NFY}}) {
        std::vector<std::uint8_t> body(16, 0);
        std::memcpy(body.data(), &opcode, 2);
        bodies.push_back(std::move(body));
    }
    CClientRecvPacketProc receiver(1);
    // A first pass, so no first-time cost lands in the measured frames.
    for (auto& body : bodies)
        receiver.RecvPacketProcess(body.data(), static_cast<int>(body.size()));
    long long allocations = 0;
    for (auto _ : state) {
        const long long before = vyr_bench::g_allocations.load();
        for (int i = 0; i < kPacketsPerFrame; ++i) {
            auto& body = bodies[i % bodies.size()];
            receiver.RecvPacketProcess(body.data(), static_cast<int>(body.size()));
        }
        allocations += vyr_bench::g_allocations.load() - before;
    }
    state.counters["allocs/packet"] =
        static_cast<double>(allocations) / (static_cast<double>(state.iterations()) * kPacketsPerFrame);
    state.counters["packets"] = kPacketsPerFrame;
    state.counters["per_packet"] = benchmark::Counter(kPacketsPerFrame, benchmark::Counter::kIsIterationInvariantRate |
                                                                            benchmark::Counter::kInvert);
    state.counters["goal_ms"] = kGoalMsPer10000 * kPacketsPerFrame / 10000.0;
    UnRegisterPacketHandler();
    CQelEventQueue::Destroy();
    handler.Destroy();
    sl.Destroy();
    RWS::CEventHandler::Close();
}
BENCHMARK(BM_FrameOfPackets)
    ->Arg(10000)
    ->Arg(20000)
    ->Arg(40000)
    ->Apply(vyr_bench::MedianOfRepetitions)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
