// Message delivery to 1, 10 and 100 linked handlers and posted messages
// through the delayed queue, with heap allocations per operation counted by a
// replaced global operator new and by counting engine memory functions.
#include "bench/AllocationCount.h"
#include "core/QelCoreApi.h"
#include "core/QelEventQueue.h"
#include "core/RwsEventHandler.h"
#include "engine/memory/RwFreeList.h"
#include "engine/memory/RwMemory.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

namespace corebench_detail {

// Counts what the engine's memory functions hand out. They call malloc directly and so pass by
// operator new, which has its own counter; no allocation is counted twice.
std::atomic<long long> g_engineAllocs{0};

void* CountingAllocate(std::size_t size, std::uint32_t)
{
    ++g_engineAllocs;
    return std::malloc(size);
}
void* CountingReallocate(void* mem, std::size_t size, std::uint32_t)
{
    // A reallocation counts as one allocation, even where realloc could grow the block in place.
    ++g_engineAllocs;
    return std::realloc(mem, size);
}
void* CountingAllocateZeroed(std::size_t count, std::size_t size, std::uint32_t)
{
    ++g_engineAllocs;
    return std::calloc(count, size);
}
// The three functions that hand out memory count, while freeing goes straight to std::free, which
// matches the malloc family used above.
const RwMemoryFunctions kCounting = {CountingAllocate, std::free, CountingReallocate, CountingAllocateZeroed};

// Both totals run on from one bench to the next and include the setup of the worlds, so callers
// take the value before and after their loop and use the difference.
long long Allocations()
{
    return vyr_bench::g_allocations.load() + g_engineAllocs.load();
}

// The cheapest handler that still reads its message, so that delivery dominates the time. It takes
// pData as a pointer to int: each message sent under the bench's id must carry at least one int.
class CountingHandler : public RWS::CEventHandler
{
public:
    void HandleEvents(RWS::CMsg& msg) override { m_sum += *static_cast<int*>(msg.pData); }
    long long m_sum = 0;
};

// Engine memory and the framework opened the way the client opens them;
// pooling on or off as RwEngineInit's flag would set it.
class World
{
public:
    // Opens from the bottom up: engine memory with the counting functions, then the free lists,
    // then the event handlers, the core and the bench's message. The destructor goes the other
    // way.
    explicit World(bool pooling)
    {
        _rwMemoryOpen(&kCounting);
        _rwFreeListEnable(pooling ? 1 : 0);
        // The enable flag and the two function pointers are set together, so that allocating and
        // freeing always follow the same scheme. A block from the pooled path must not go back
        // through the direct one.
        RwMemoryInstance.freeListAlloc = pooling ? _rwFreeListAllocReal : _rwFreeListAllocDirect;
        RwMemoryInstance.freeListFree = pooling ? _rwFreeListFreeReal : _rwFreeListFreeDirect;
        RWS::CEventHandler::Open(0, 0);
        API_CoreInit();
        RWS::CEventHandler::RegisterMsg(m_id, "BenchMsg", "int");
    }
    ~World()
    {
        // Handlers are unlinked while they and the message id still exist; after that they can be
        // destroyed and the id unregistered.
        for (auto& h : m_handlers)
            h->UnLinkMsg(m_id);
        m_handlers.clear();
        RWS::CEventHandler::UnRegisterMsg(m_id);
        API_CoreTerminate();
        RWS::CEventHandler::Close();
        _rwMemoryClose();
        // The free list settings are global and outlive this world, so they are put back to
        // pooling whichever way the world ran.
        _rwFreeListEnable(1);
        RwMemoryInstance.freeListAlloc = _rwFreeListAllocReal;
        RwMemoryInstance.freeListFree = _rwFreeListFreeReal;
    }
    void LinkHandlers(int count)
    {
        for (int i = 0; i < count; ++i) {
            // Handlers are held by pointer so that their addresses stay the same when the vector
            // grows after they have been linked.
            m_handlers.push_back(std::make_unique<CountingHandler>());
            m_handlers.back()->LinkMsg(m_id, "int", 0x8000);
        }
    }
    RWS::CEventId m_id;
    std::vector<std::unique_ptr<CountingHandler>> m_handlers;
};

} // namespace corebench_detail

namespace {

using namespace corebench_detail;

void BM_Deliver(benchmark::State& state)
{
    // The world and its links are made before the count starts, so allocations per delivery cover
    // the sends alone.
    World world(true);
    world.LinkHandlers(int(state.range(0)));
    int payload = 1;
    RWS::CMsg msg(world.m_id, &payload);
    const long long before = Allocations();
    for (auto _ : state)
        benchmark::DoNotOptimize(RWS::_SendMsg(msg));
    const long long allocations = Allocations() - before;
    // An item is one send, however many handlers receive it. To get the cost per handler, divide
    // the time by the "handlers" counter.
    state.SetItemsProcessed(state.iterations());
    state.counters["handlers"] = double(state.range(0));
    state.counters["allocs_per_delivery"] = double(allocations) / double(state.iterations());
}
BENCHMARK(BM_Deliver)->Arg(1)->Arg(10)->Arg(100);

// One post of a 16-byte payload and the queue pass that delivers it.
void BM_PostAndDeliver(benchmark::State& state)
{
    const bool pooling = state.range(0) != 0;
    World world(pooling);
    world.LinkHandlers(1);
    int payload[4] = {1, 2, 3, 4};
    RWS::CMsg msg(world.m_id, nullptr);
    // No warm-up runs before this count, unlike in PostInWorld. Whatever the queue allocates on
    // first use is spread over the iterations, so the result can be a small fraction and not
    // exactly zero.
    const long long before = Allocations();
    for (auto _ : state) {
        PostMsg(msg, payload, sizeof payload, 0.0f);
        API_CoreUpdate(0.016f);
    }
    const long long allocations = Allocations() - before;
    state.SetItemsProcessed(state.iterations());
    state.SetLabel(pooling ? "free lists pooling" : "free lists off (the client's setting)");
    state.counters["allocs_per_message"] = double(allocations) / double(state.iterations());
}
// Argument 1 runs with pooling, 0 with the free lists off.
BENCHMARK(BM_PostAndDeliver)->Arg(1)->Arg(0);

// Posting alone: a burst of 1,000 queued messages, then one pass.
void BM_PostBurst(benchmark::State& state)
{
    World world(true);
    world.LinkHandlers(1);
    int payload = 1;
    RWS::CMsg msg(world.m_id, nullptr);
    const long long before = Allocations();
    for (auto _ : state) {
        // All 1,000 messages are waiting at once before the single pass, so the queue must hold
        // the whole burst, where BM_PostAndDeliver has one message waiting at a time.
        for (int i = 0; i < 1000; ++i)
            PostMsg(msg, &payload, sizeof payload, 0.0f);
        API_CoreUpdate(0.016f);
    }
    const long long allocations = Allocations() - before;
    // One iteration is 1,000 messages, so items and allocations are both divided by that: 50
    // iterations count as 50,000 messages.
    state.SetItemsProcessed(state.iterations() * 1000);
    state.counters["allocs_per_message"] = double(allocations) / double(state.iterations() * 1000);
}
BENCHMARK(BM_PostBurst);

// The client's setting (free lists off) against pooling on, in one run:
// batches of posts and passes in alternating order, each in a world of its
// own; prints the allocations per message of both and the median time ratio.
struct PostBatch {
    // Time and allocations of the measured messages of one batch, without the world's setup,
    // warm-up and teardown.
    double seconds = 0.0;
    long long allocations = 0;
};

// Runs one batch in a fresh world with one handler. The clock and the count start after the
// warm-up and are read before the world is destroyed, so neither sees the cost of opening or
// closing it.
PostBatch PostInWorld(bool pooling, int messages)
{
    World world(pooling);
    world.LinkHandlers(1);
    int payload[4] = {1, 2, 3, 4};
    RWS::CMsg msg(world.m_id, nullptr);
    for (int i = 0; i < 64; ++i) { // the pool's first growth is not the steady state
        PostMsg(msg, payload, sizeof payload, 0.0f);
        API_CoreUpdate(0.016f);
    }
    const long long before = Allocations();
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < messages; ++i) {
        PostMsg(msg, payload, sizeof payload, 0.0f);
        API_CoreUpdate(0.016f);
    }
    PostBatch b;
    b.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    b.allocations = Allocations() - before;
    return b;
}

void BM_PostPairedAgainstPooling(benchmark::State& state)
{
    constexpr int kMessages = 200000;
    std::vector<double> ratios;
    long long offAllocs = 0, onAllocs = 0, pairs = 0;
    for (auto _ : state) {
        // Even pairs run with the free lists off first, odd pairs with pooling first, so that a
        // machine growing slower or faster during the run does not favour one setting. In pair 0
        // the first batch gets pooling = false and is the "off" one; in pair 1 the first gets true
        // and is the "on" one.
        const bool offFirst = pairs % 2 == 0;
        const PostBatch first = PostInWorld(!offFirst, kMessages);
        const PostBatch second = PostInWorld(offFirst, kMessages);
        const PostBatch& off = offFirst ? first : second;
        const PostBatch& on = offFirst ? second : first;
        // Above 1 means that the free lists off took longer. The ratio is taken within a pair,
        // whose two batches ran one right after the other.
        ratios.push_back(off.seconds / on.seconds);
        offAllocs += off.allocations;
        onAllocs += on.allocations;
        ++pairs;
    }
    // Once sorted, the front, middle and back are the minimum, median and maximum. With 11 pairs
    // the median is ratios[5], with five values on either side.
    std::sort(ratios.begin(), ratios.end());
    const double messages = double(pairs) * kMessages;
    std::printf("posted messages, free lists off / pooling on: %.2fx time median of %lld pairs (min %.2fx, max %.2fx); "
                "allocations per message %.6f off, %.6f on (goal 0)\n",
                ratios[ratios.size() / 2], pairs, ratios.front(), ratios.back(), double(offAllocs) / messages,
                double(onAllocs) / messages);
    state.counters["allocs_per_message_off"] = double(offAllocs) / messages;
}
// The fixed, odd number of iterations gives the median a true middle element and keeps the list
// from being empty. The time shown by the library is that of a whole pair, its worlds' setup
// included.
BENCHMARK(BM_PostPairedAgainstPooling)->Iterations(11)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
