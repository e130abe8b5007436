// One frame of 10,000, 20,000 and 40,000 received packets handed to the
// pump's receiver, as the transport hands them, through the registry with the
// whole table registered. Goals: linear in packets (the same "per_packet" at
// every size, 2 ms for 10,000 scaled by the count) and no allocation per
// packet (the "allocs/packet" counter). The second bench's packets are ones
// whose handlers work: a monster's spawn and an equipment durability notice,
// posted to the simulation, and a chat line raised to the interface, each
// event counted where it lands; goal: linear in packets.
#include "VyrClient/Client/Main/base/events/VyrChatEventId.h"
#include "VyrClient/Client/Main/logic/CVyrEventHandler.h"
#include "bench/AllocationCount.h"
#include "bench/BenchSizes.h"
#include "VyrClient/Client/Main/protocol/core/CClientRecvPacketProc.h"
#include "VyrClient/Client/Main/protocol/core/VyrPacketHandler.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventHandler.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrShared/VyrWire/VyrGameOpcodes.h"
#include "core/QelEventQueue.h"
#include "core/RwsEventHandler.h"
#include "tools/netpeer/ChatPackets.h"
#include "tools/netpeer/ItemPackets.h"
#include "tools/netpeer/WorldEntryPackets.h"

#include <benchmark/benchmark.h>

#include <array>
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

// Where the working packets' events land: the simulation's spawn and durability, the interface's chat line.
class LandedEvents : public RWS::CEventHandler
{
public:
    LandedEvents()
    {
        LinkMsg(g_EventSobCreate, nullptr, 0x8000);
        LinkMsg(g_EventSobEquipItemDurDown, nullptr, 0x8000);
        LinkMsg(g_EventSayMessage, nullptr, 0x8000);
    }
    ~LandedEvents() override
    {
        UnLinkMsg(g_EventSobCreate);
        UnLinkMsg(g_EventSobEquipItemDurDown);
        UnLinkMsg(g_EventSayMessage);
    }
    void HandleEvents(RWS::CMsg& msg) override
    {
        if (msg.Id == g_EventSobCreate)
            ++spawns;
        else if (msg.Id == g_EventSobEquipItemDurDown)
            ++items;
        else if (msg.Id == g_EventSayMessage)
            ++lines;
    }
    long long spawns = 0, items = 0, lines = 0;
};

void BM_FrameOfPacketsThatWork(benchmark::State& state)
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
    // A spawn, a durability notice and a chat line of 40 characters, in turn; each spawn its own monster.
    std::vector<vyr::netpeer::Bytes> bodies;
    for (std::uint32_t i = 0; i < 3 * 64; i += 3) {
        vyr::netpeer::ObjectPlacement at;
        at.handle = 5000 + i;
        at.position[0] = static_cast<float>(i);
        bodies.push_back(vyr::netpeer::MonsterCreate(at, 1001, 4.0f));
        std::array<std::uint8_t, 17> durabilities{};
        durabilities.fill(static_cast<std::uint8_t>(100 - i % 50));
        bodies.push_back(vyr::netpeer::ItemDurDown(durabilities));
        bodies.push_back(vyr::netpeer::ChatMsgSay(7000 + i, u"Marta", u"Nos vemos junto al puente antes del alba"));
    }
    LandedEvents landed;
    CClientRecvPacketProc receiver(1);
    for (auto& body : bodies)
        receiver.RecvPacketProcess(body.data(), static_cast<int>(body.size()));
    landed.spawns = landed.items = landed.lines = 0;
    long long allocations = 0;
    for (auto _ : state) {
        const long long before = vyr_bench::g_allocations.load();
        for (int i = 0; i < kPacketsPerFrame; ++i) {
            auto& body = bodies[static_cast<std::size_t>(i) % bodies.size()];
            receiver.RecvPacketProcess(body.data(), static_cast<int>(body.size()));
        }
        allocations += vyr_bench::g_allocations.load() - before;
    }
    const double packets = static_cast<double>(state.iterations()) * kPacketsPerFrame;
    state.counters["allocs/packet"] = static_cast<double>(allocations) / packets;
    state.counters["spawns/packet"] = static_cast<double>(landed.spawns) / packets;
    state.counters["items/packet"] = static_cast<double>(landed.items) / packets;
    state.counters["lines/packet"] = static_cast<double>(landed.lines) / packets;
    state.counters["packets"] = kPacketsPerFrame;
    state.counters["per_packet"] = benchmark::Counter(kPacketsPerFrame, benchmark::Counter::kIsIterationInvariantRate |
                                                                            benchmark::Counter::kInvert);
    UnRegisterPacketHandler();
    CQelEventQueue::Destroy();
    handler.Destroy();
    sl.Destroy();
    RWS::CEventHandler::Close();
}
BENCHMARK(BM_FrameOfPacketsThatWork)
    ->Arg(10000)
    ->Arg(20000)
    ->Arg(40000)
    ->Apply(vyr_bench::MedianOfRepetitions)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
