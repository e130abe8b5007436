// The frame loop and its cap, the base window arithmetic.
#include "VyrClient/Client/Main/shell/CQelApplication.h"
#include "core/QelTimer.h"

#if VYR_HAS_ENGINE
#include "port/device/BgfxDevice.h"
#include "port/gpu/rwgpu.h"
#endif

#include <SDL3/SDL.h>
#include <gtest/gtest.h>
#include <chrono>
#include <cstdlib>

namespace {

class CountingApp : public CQelApplication
{
public:
    int updates = 0;
    int stopAfter = -1;
    bool Update(float, float) override
    {
        if (++updates == stopAfter)
            SetQuit(1);
        return true;
    }
};

TEST(CQelApplication, FrameBudget)
{
    EXPECT_EQ(CQelApplication::FrameBudgetMs(0), 0u);
    EXPECT_EQ(CQelApplication::FrameBudgetMs(1000), 1u);
    EXPECT_EQ(CQelApplication::FrameBudgetMs(60), 16u);
    EXPECT_EQ(CQelApplication::FrameBudgetMs(30), 33u);
    EXPECT_EQ(CQelApplication::FrameBudgetMs(5000), 0u);
}

TEST(CQelApplication, FrameCapHoldsTheLoopToTheRate)
{
    CountingApp app;
    const std::uint32_t saved = CQelApplication::m_uiFrameRate;
    // 50 ms budget: SDL_Delay's oversleep on a loaded machine stays well inside 5%.
    CQelApplication::m_uiFrameRate = 20;
    const auto start = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() - start < std::chrono::seconds(2))
        ASSERT_TRUE(app.Iterate());
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double rate = app.updates / seconds;
    // Never faster than the cap. How much slower depends on the scheduler's
    // oversleep, which no test can bound on a shared machine.
    EXPECT_LE(rate, 20.0 * 1.05) << app.updates << " frames in " << seconds << " s";
    CQelApplication::m_uiFrameRate = saved;
}

TEST(CQelApplication, QuitFlagAndNoWindow)
{
    CountingApp app;
    EXPECT_EQ(CQelApplication::m_pInstance, &app);
    app.stopAfter = 3;
    CQelApplication::m_uiFrameRate = 0;
    int frames = 0;
    while (app.Iterate())
        ++frames;
    EXPECT_EQ(frames, 2);
    EXPECT_FALSE(app.Iterate());
    EXPECT_EQ(app.updates, 3);
    CQelApplication::m_uiFrameRate = 1000;
    // Before a window exists: Resize changes nothing.
    EXPECT_TRUE(app.Resize(10, 10, 1, 0));
    EXPECT_EQ(app.GetClientWidth(), 1024);
    EXPECT_FALSE(app.IsMinimizedApp());
    RECT r{0, 0, 512, 100};
    app.FixedWindowSizing(1, &r);
    EXPECT_EQ(r.bottom, 384);
    RECT q{0, 0, 100, 300};
    app.FixedWindowSizing(6, &q);
    EXPECT_EQ(q.right, 400);
    RECT u{0, 0, 1, 1};
    app.FixedWindowSizing(9, &u);
    EXPECT_EQ(u.right, 1);
}

TEST(CQelApplication, WindowOnTheOffscreenDriver)
{
    ASSERT_TRUE(SDL_Init(SDL_INIT_VIDEO)) << SDL_GetError();
    {
#if VYR_HAS_ENGINE
        // The driver puts itself in the engine's reach when its renderer is chosen.
        RwBgfxSetBackend(RWGPU_BACKEND_GL);
#endif
        CountingApp app;
        ASSERT_TRUE(app.Create(nullptr, 0, 0, 800, 600, false));
        EXPECT_NE(app.GetSdlWindow(), nullptr);
        EXPECT_GT(app.GetClientWidth(), 0);
        app.Destroy();
        EXPECT_EQ(app.GetSdlWindow(), nullptr);
    }
    SDL_Quit();
}

// A client that asks for the desktop's smallest window, as the game does.
class LimitedApp : public CountingApp
{
public:
    void SetApplicationMinMax(tagMINMAXINFO* limits) override
    {
        limits->ptMinTrackSize.x = 1024;
        limits->ptMinTrackSize.y = 768;
    }
};

TEST(CQelApplication, AWindowOpenedBelowTheMinimumKeepsItsSize)
{
    ASSERT_TRUE(SDL_Init(SDL_INIT_VIDEO)) << SDL_GetError();
    {
#if VYR_HAS_ENGINE
        RwBgfxSetBackend(RWGPU_BACKEND_GL);
#endif
        LimitedApp app;
        ASSERT_TRUE(app.Create(nullptr, 0, 0, 1280, 720, false));
        int w = 0, h = 0;
        ASSERT_TRUE(SDL_GetWindowMinimumSize(app.GetSdlWindow(), &w, &h));
        EXPECT_EQ(w, 1024);
        EXPECT_EQ(h, 720) << "the 1280 x 720 of a 1920 x 1080 display is not raised to 768";
        ASSERT_TRUE(SDL_GetWindowSize(app.GetSdlWindow(), &w, &h));
        EXPECT_EQ(w, 1280);
        EXPECT_EQ(h, 720);
        app.Destroy();
    }
    SDL_Quit();
}

} // namespace
