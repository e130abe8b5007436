// The pipeline warmer on its own: builds run on its thread in a context of its own, each key once; a warmer that
// cannot start takes nothing; stopping lets the build under way end and drops the rest.
#include <gtest/gtest.h>

#include <SDL3/SDL.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include "port/bgfx/PipelineWarmer.h"

namespace {

using State = bgfx::PipelineWarmer::State;

// Waits for the worker to settle key, bounded so a worker that never does fails the test instead of hanging it.
State settled(const bgfx::PipelineWarmer& warmer, uint64_t key)
{
    for (int i = 0; i < 20000 && warmer.state(key) == State::Pending; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return warmer.state(key);
}

class PipelineWarmerGl : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(SDL_InitSubSystem(SDL_INIT_VIDEO)) << SDL_GetError();
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        m_window = SDL_CreateWindow("warmer", 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        ASSERT_NE(m_window, nullptr) << SDL_GetError();
        m_context = SDL_GL_CreateContext(m_window);
        ASSERT_NE(m_context, nullptr) << SDL_GetError();
    }
    void TearDown() override
    {
        if (m_context)
            SDL_GL_DestroyContext(m_context);
        if (m_window)
            SDL_DestroyWindow(m_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    SDL_Window* m_window = nullptr;
    SDL_GLContext m_context = nullptr;
};

TEST_F(PipelineWarmerGl, BuildsEachKeyOnceOnItsOwnThreadAndContext)
{
    bgfx::PipelineWarmer warmer;
    ASSERT_TRUE(warmer.start(m_window, m_context));
    EXPECT_EQ(SDL_GL_GetCurrentContext(), m_context) << "the caller's context is current again";
    const std::thread::id caller = std::this_thread::get_id();
    std::atomic<int> runs{0};
    // A context is current on the worker while the caller's stays current here: one of its own.
    using GetString = const unsigned char*(SDLCALL*)(unsigned);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    ASSERT_NE(getString, nullptr);
    std::atomic<bool> ownContext{false}, otherThread{false};
    auto build = [&](bool result) {
        return [&, result] {
            ++runs;
            constexpr unsigned kGlVersion = 0x1F02;
            ownContext = getString(kGlVersion) != nullptr && SDL_GL_GetCurrentContext() != m_context;
            otherThread = std::this_thread::get_id() != caller;
            return result;
        };
    };
    EXPECT_EQ(warmer.state(1), State::Unknown);
    ASSERT_TRUE(warmer.offer(1, build(true)));
    EXPECT_EQ(settled(warmer, 1), State::Ready);
    EXPECT_TRUE(ownContext);
    EXPECT_TRUE(otherThread);
    // Handed again, it is not built again.
    EXPECT_TRUE(warmer.offer(1, build(true)));
    ASSERT_TRUE(warmer.offer(2, build(false)));
    EXPECT_EQ(settled(warmer, 2), State::Failed);
    EXPECT_EQ(runs, 2);
    warmer.stop();
    EXPECT_FALSE(warmer.offer(3, build(true))) << "a stopped warmer takes nothing";
    EXPECT_EQ(warmer.state(3), State::Unknown);
}

// Without a window and context to start from there is no worker: nothing is taken, so the caller builds as before.
TEST_F(PipelineWarmerGl, AWarmerThatCannotStartTakesNothing)
{
    bgfx::PipelineWarmer warmer;
    EXPECT_FALSE(warmer.start(nullptr, m_context));
    EXPECT_FALSE(warmer.start(m_window, nullptr));
    bool ran = false;
    EXPECT_FALSE(warmer.offer(7, [&] { return ran = true; }));
    EXPECT_EQ(warmer.state(7), State::Unknown);
    EXPECT_FALSE(ran);
}

// Stopped with a build under way and others waiting, the warmer lets the one under way end, never starts the
// others and ends its thread.
TEST_F(PipelineWarmerGl, StoppingWithBuildsWaitingEndsAfterTheOneUnderWay)
{
    auto warmer = std::make_unique<bgfx::PipelineWarmer>();
    ASSERT_TRUE(warmer->start(m_window, m_context));
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::promise<void> begun;
    std::atomic<int> laterRuns{0};
    ASSERT_TRUE(warmer->offer(1, [&] {
        begun.set_value();
        released.wait();
        return true;
    }));
    for (uint64_t key = 2; key <= 4; ++key)
        ASSERT_TRUE(warmer->offer(key, [&] { return ++laterRuns, true; }));
    begun.get_future().wait();
    std::thread stopper([&] { warmer->stop(); });
    // The waiting builds are dropped at once; the one under way still holds the worker.
    EXPECT_EQ(settled(*warmer, 4), State::Failed);
    EXPECT_EQ(warmer->state(1), State::Pending);
    release.set_value();
    stopper.join();
    EXPECT_EQ(warmer->state(1), State::Ready);
    EXPECT_EQ(warmer->state(2), State::Failed);
    EXPECT_EQ(laterRuns, 0);
    warmer.reset();
}

} // namespace
