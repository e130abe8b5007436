// The item requests built and handed to a sender that only counts them, with
// no lock manager, as the game stage sends them. Goal: no allocation per
// request (the "allocs/request" counter).
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Lib/QelSimulation/core/QelNetSender.h"
#include "bench/AllocationCount.h"

#include <benchmark/benchmark.h>

namespace {

class CountingSender : public CQelNetSender
{
public:
    bool SendPacket(int size, void*) override
    {
        bytes += size;
        return true;
    }
    long long bytes = 0;
};

constexpr int kRequestsPerRound = 12;

void BM_ItemRequests(benchmark::State& state)
{
    CountingSender sender;
    CGamePacketGenerator game(&sender);
    long long allocations = 0;
    for (auto _ : state) {
        const long long before = vyr_bench::g_allocations.load();
        int held = 0;
        game.SendItemMoveReq(1, 0, 2, 0);
        game.SendItemStackMoveReq(1, 0, 2, 0, 3);
        game.SendItemDeleteReq(1, 0, &held);
        game.SendItemUpgradeReq(7, 1, 0, 1, 1, 255, 255);
        game.SendItemChangeOptionReq(1, 0, 1, 1, 0xFFFF);
        game.SendItemRepair(7, 6, 0);
        game.SendItemIdentification(1, 0);
        game.SendPickUpWorldItemReq(0x700);
        game.SendSetIconToQuickSlot(3, 0, 0, 1, 0);
        game.SendQuickTeleportUseReq(0x700, 1);
        game.SendSkillLearnReq(1);
        game.SendCharRenameReq(L"Nuevo nombre", 1, 0);
        allocations += vyr_bench::g_allocations.load() - before;
    }
    benchmark::DoNotOptimize(sender.bytes);
    state.counters["allocs/request"] =
        static_cast<double>(allocations) / (static_cast<double>(state.iterations()) * kRequestsPerRound);
}
BENCHMARK(BM_ItemRequests);

} // namespace

BENCHMARK_MAIN();
