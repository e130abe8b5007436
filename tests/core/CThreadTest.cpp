// The thread wrapper, its registry and the game loading thread.
#include "core/CGameLoadingThread.h"
#include "core/CThread.h"
#include "core/CWorkTreadMgr.h"
#include "core/QelLoadingController.h"
#include "core/QelLoadingLock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

class CGameStage; // the client's game stage; the tests only need its address

namespace {

// A thread whose callback is slow enough for the tests to catch it running. It writes to its own
// object after the sleep, so an object destroyed too early would be touched after its end. The
// counter belongs to the test and must outlive the thread.
class SlowThread : public CThread
{
public:
    explicit SlowThread(std::atomic<int>* finished) : m_finished(finished) {}
    // Delete has to run here and not only in the base destructor. By then m_value would be gone
    // and a virtual call would no longer reach this class's callback.
    ~SlowThread() override { Delete(); }
    std::uint32_t ThreadCallBackFunc(void*) override
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        m_value = 42; // a member of the object: it must still exist
        m_finished->fetch_add(1);
        return 0;
    }
    int m_value = 0;

private:
    std::atomic<int>* m_finished;
};

TEST(CThreadTest, CreateEntersTheRegistryOnce)
{
    // The registry is global and may already hold threads, so the tests compare with the count at
    // the start and not with fixed numbers.
    const std::uint32_t before = g_clWorkThreadMgr.GetThreadCnt();
    CThread thread;
    EXPECT_TRUE(thread.Create());
    // A second Create is refused and adds no second entry, so one Delete brings the count back.
    EXPECT_FALSE(thread.Create());
    EXPECT_EQ(g_clWorkThreadMgr.GetThreadCnt(), before + 1);
    thread.Delete();
    EXPECT_EQ(g_clWorkThreadMgr.GetThreadCnt(), before);
    EXPECT_FALSE(thread.IsCreated());
}

TEST(CThreadTest, ResumeStartsOneThreadOnlyAfterCreate)
{
    std::atomic<int> finished{0};
    {
        SlowThread thread(&finished);
        thread.ResumeThread();
        // Longer than the callback's 50 ms, so a thread started by mistake would have finished and
        // been counted by now.
        std::this_thread::sleep_for(std::chrono::milliseconds(80));
        EXPECT_EQ(finished.load(), 0) << "not created: nothing started";
        thread.Create();
        thread.ResumeThread();
        // The second resume must not start another run. Delete waits for the callback, so the
        // count can be checked right after it without a sleep.
        thread.ResumeThread();
        thread.Delete();
        EXPECT_EQ(finished.load(), 1);
        EXPECT_EQ(thread.m_value, 42);
    }
    // The destructor called Delete a second time on leaving the block, and that must not run the
    // callback again.
    EXPECT_EQ(finished.load(), 1);
}

TEST(CThreadTest, DestroyingARunningThreadObjectJoinsItFirst)
{
    std::atomic<int> finished{0};
    {
        SlowThread thread(&finished);
        thread.Create();
        // Nothing here calls Delete, so leaving the block while the callback sleeps makes the
        // destructor do the waiting.
        thread.ResumeThread();
    }
    EXPECT_EQ(finished.load(), 1);
}

TEST(CThreadTest, BaseCallbackReportsAStopRequest)
{
    CThread thread;
    // Called directly on the test's thread, the base callback returns 0 while no stop is asked for
    // and 2 once a created thread has been deleted. The static entry returns 1 when it gets no
    // object.
    EXPECT_EQ(thread.ThreadCallBackFunc(nullptr), 0u);
    EXPECT_EQ(CThread::ThreaFuncCB(nullptr), 1u);
    thread.Delete(); // never created: nothing happens
    EXPECT_FALSE(thread.IsStopRequested());
    thread.Create();
    thread.Delete();
    EXPECT_EQ(thread.ThreadCallBackFunc(nullptr), 2u);
}

// What the loading callback leaves for the test. release holds the callback in its loop; thread
// and sawMutex are plain members, which the tests read only once the load state is DONE.
struct LoadingProbe {
    std::atomic<int> runs{0};
    std::thread::id thread;
    std::atomic<bool> release{false};
    bool sawMutex = false;
};
// The callback gets only a CGameStage pointer, so it finds the current test's probe through this
// global.
LoadingProbe* g_probe = nullptr;

void ProbeLoading(CGameStage*)
{
    g_probe->thread = std::this_thread::get_id();
    g_probe->sawMutex = CQelLoadingController::GetInstance().GetMutex() != nullptr;
    // Keeps the loading state in place until the test sets release. runs goes up after the loop,
    // so it counts finished loadings and not started ones.
    while (!g_probe->release)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ++g_probe->runs;
}

bool Developer()
{
    return false;
}

class GameLoadingThreadTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_probe = &m_probe;
        CGameLoadingThread::LinkMutiThreadLoading(ProbeLoading);
    }
    // The hooks are set on the class and outlast a test, while m_probe ends with the fixture.
    // Clearing them keeps a later test from reaching the old probe.
    void TearDown() override
    {
        CGameLoadingThread::LinkMutiThreadLoading(nullptr);
        CGameLoadingThread::LinkThreadLoadingEnabled(nullptr);
        g_probe = nullptr;
    }
    LoadingProbe m_probe;
    // Only a non-null address; ProbeLoading ignores the stage it is given.
    CGameStage* m_stage = reinterpret_cast<CGameStage*>(&m_probe);
};

TEST_F(GameLoadingThreadTest, LoadsOnItsOwnThreadAndOwnsTheLoadingMutex)
{
    const std::uint32_t before = g_clWorkThreadMgr.GetThreadCnt();
    EXPECT_EQ(CQelLoadingController::GetInstance().GetMutex(), nullptr);
    auto loading = std::make_unique<CGameLoadingThread>(m_stage);
    EXPECT_EQ(g_clWorkThreadMgr.GetThreadCnt(), before + 1);
    EXPECT_NE(CQelLoadingController::GetInstance().GetMutex(), nullptr);
    // The thread may start late on a busy machine; the probe then holds it in the loading state.
    while (loading->GetLoadState() == CGameLoadingThread::LOAD_STATE_IDLE)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // This cannot race with the end of loading, because the probe stays in its loop until release
    // is set below.
    EXPECT_EQ(loading->GetLoadState(), CGameLoadingThread::LOAD_STATE_LOADING);
    {
        CQelLoadingLock render;  // the frame loop's render section
        CQelLoadingLock texture; // recursive: texture creation inside it
    }
    m_probe.release = true;
    while (loading->GetLoadState() != CGameLoadingThread::LOAD_STATE_DONE)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_NE(m_probe.thread, std::this_thread::get_id());
    EXPECT_TRUE(m_probe.sawMutex);
    loading.reset();
    EXPECT_EQ(m_probe.runs.load(), 1);
    EXPECT_EQ(g_clWorkThreadMgr.GetThreadCnt(), before);
    EXPECT_EQ(CQelLoadingController::GetInstance().GetMutex(), nullptr);
    CQelLoadingLock none; // no loading thread: locks nothing
}

TEST_F(GameLoadingThreadTest, DeveloperWithoutThreadLoadingLoadsInsideTheConstructor)
{
    CGameLoadingThread::LinkThreadLoadingEnabled(Developer);
    // Must be set before the constructor: the callback runs inside it on this thread, and with
    // release false nobody would be left to end its loop.
    m_probe.release = true;
    const std::uint32_t before = g_clWorkThreadMgr.GetThreadCnt();
    CGameLoadingThread loading(m_stage);
    EXPECT_EQ(loading.GetLoadState(), CGameLoadingThread::LOAD_STATE_DONE);
    EXPECT_EQ(m_probe.thread, std::this_thread::get_id());
    EXPECT_EQ(g_clWorkThreadMgr.GetThreadCnt(), before);
}

TEST_F(GameLoadingThreadTest, DeletingWhileLoadingWaitsForTheLoadingToFinish)
{
    auto loading = std::make_unique<CGameLoadingThread>(m_stage);
    // A second thread has to set release, because reset blocks this one until the callback
    // returns.
    std::thread releaser([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        m_probe.release = true;
    });
    loading.reset();
    EXPECT_EQ(m_probe.runs.load(), 1);
    // A std::thread destroyed while still joinable ends the program, so it is joined before the
    // test returns.
    releaser.join();
}

} // namespace
