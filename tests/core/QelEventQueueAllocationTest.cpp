// Posting in the client's engine set-up (free lists off) must not allocate:
// every heap call, through operator new or the engine's memory functions, is counted.
#include "RwsTestSupport.h"

#include "core/QelCoreApi.h"
#include "core/QelEventQueue.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// The flag is per thread, so calls made by other threads while a count is armed are not charged to
// the test. The counter itself is shared, hence atomic.
thread_local bool t_counting = false;
std::atomic<long> g_allocations{0};

void CountIfArmed()
{
    if (t_counting)
        g_allocations.fetch_add(1, std::memory_order_relaxed);
}

// The engine hooks call malloc, realloc and calloc directly rather than operator new, so one
// request raises the count once.
void* CountingAllocate(std::size_t size, RwUInt32)
{
    CountIfArmed();
    return std::malloc(size);
}
void CountingRelease(void* mem)
{
    std::free(mem);
}
void* CountingReallocate(void* mem, std::size_t size, RwUInt32)
{
    CountIfArmed();
    return std::realloc(mem, size);
}
void* CountingAllocateZeroed(std::size_t count, std::size_t size, RwUInt32)
{
    CountIfArmed();
    return std::calloc(count, size);
}

// Counts for the length of a scope. The constructor zeroes the counter before arming, and the
// destructor disarms, so set-up and tear-down work stays out of the figure.
class AllocationCount
{
public:
    AllocationCount()
    {
        g_allocations = 0;
        t_counting = true;
    }
    ~AllocationCount() { t_counting = false; }
    long Taken() const { return g_allocations.load(); }
};

} // namespace

// Replaces the global operator for the whole test program. malloc may return null for a size of
// zero, which would look like a failure here, so one byte is requested instead. Blocks come from
// malloc, so both delete forms must use free.
void* operator new(std::size_t size)
{
    CountIfArmed();
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept
{
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}

namespace {

// The engine entries as the client's start-up leaves them: pooling switched off.
class QueueWithoutFreeLists : public ::testing::Test
{
protected:
    void SetUp() override
    {
        static constexpr RwMemoryFunctions counting = {CountingAllocate, CountingRelease, CountingReallocate,
                                                       CountingAllocateZeroed};
        // The counting functions and direct free-list entries are installed before the event
        // handler and the core start. TearDown goes in reverse: unlink, unregister, stop the core,
        // close events, then close memory and restore the pooled entries for later tests.
        _rwMemoryOpen(&counting);
        _rwFreeListEnable(0);
        RwMemoryInstance.freeListAlloc = _rwFreeListAllocDirect;
        RwMemoryInstance.freeListFree = _rwFreeListFreeDirect;
        RWS::CEventHandler::Open(0, 0);
        m_log.reserve(8000); // the recording handler's own log must not count
        ASSERT_TRUE(API_CoreInit());
        RWS::CEventHandler::RegisterMsg(m_id, "AllocationTestMsg", nullptr);
        m_handler.LinkMsg(m_id, nullptr, 0x8000);
        m_handler.m_action = [this](RWS::CMsg& msg) { m_sum += *static_cast<int*>(msg.pData); };
    }
    void TearDown() override
    {
        m_handler.UnLinkMsg(m_id);
        RWS::CEventHandler::UnRegisterMsg(m_id);
        API_CoreTerminate();
        RWS::CEventHandler::Close();
        _rwMemoryClose();
        _rwFreeListEnable(1);
        RwMemoryInstance.freeListAlloc = _rwFreeListAllocReal;
        RwMemoryInstance.freeListFree = _rwFreeListFreeReal;
    }
    void Post(int value, float delay)
    {
        // The payload is a parameter that dies on return. This works because PostMsg copies the
        // bytes into the queue.
        RWS::CMsg msg(m_id, nullptr);
        PostMsg(msg, &value, sizeof value, delay);
    }
    RWS::CEventId m_id;
    std::vector<std::string> m_log;
    rwstest::RecordingHandler m_handler{"Allocation", &m_log};
    long m_sum = 0;
};

TEST_F(QueueWithoutFreeLists, SteadyPostingAndDeliveryAllocateNothing)
{
    // The first post may take the pool's block; after that nothing.
    for (int i = 0; i < 50; ++i)
        Post(1, 0.0f);
    API_CoreUpdate(0.016f);
    AllocationCount count;
    for (int frame = 0; frame < 1000; ++frame) {
        // Each frame posts one message due at once and one due in half a second. Twenty frames
        // cover 0.32 s, so the delayed ones pile up until the extra one-second update flushes
        // them. At most 21 wait at once, fewer than the 50 queued during warm-up.
        Post(1, 0.0f);
        Post(2, 0.5f);
        API_CoreUpdate(0.016f);
        if (frame % 20 == 19)
            API_CoreUpdate(1.0f);
    }
    EXPECT_EQ(count.Taken(), 0);
    API_CoreUpdate(1.0f);
    // 50 warm-up messages of 1, then 1000 frames of 1 + 2, give 3050. The update before this
    // flushes anything still delayed.
    EXPECT_EQ(m_sum, 50 + 1000 * 3);
    EXPECT_EQ(CQelEventQueue::GetInstance()->GetQueuedCount(), 0);
}

TEST_F(QueueWithoutFreeLists, MoreQueuedThanOneBlockStillDeliversEveryMessageInOrder)
{
    std::vector<int> seen;
    m_handler.m_action = [&](RWS::CMsg& msg) { seen.push_back(*static_cast<int*>(msg.pData)); };
    // Nothing is delivered while posting, so all 130 are pending together. The value doubles as
    // the expected position, which exposes a lost, repeated or reordered message.
    for (int i = 0; i < 130; ++i)
        Post(i, 0.0f);
    EXPECT_EQ(CQelEventQueue::GetInstance()->GetQueuedCount(), 130);
    API_CoreUpdate(0.016f);
    ASSERT_EQ(seen.size(), 130u);
    for (int i = 0; i < 130; ++i)
        EXPECT_EQ(seen[std::size_t(i)], i);
}

} // namespace
