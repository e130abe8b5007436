// The four SDL callbacks end to end on the offscreen driver: boot without
// download into a given folder that holds the game data tables, frames
// counted only while not suspended, and the runs a guard or a scripted user ends.
#include "VyrClient/Client/Main/shell/CVyrApplication.h"
#include "VyrClient/Client/Main/shell/VyrBoot.h"
#include "VyrClient/Client/Main/shell/VyrCicloVida.h"
#include "core/QelTimer.h"
#include "presentation/world/QelPLOptionManager.h"
#include "port/download/StateFiles.h"
#include "tests/core/RwsTestSupport.h"
#include "tests/support/VyrTestPaths.h"
#include "tools/demo/BootDemo.h"
#include "tools/demo/TablesDemo.h"

#include <SDL3/SDL.h>
#include <gtest/gtest.h>
#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A boot without download into a folder of its own holding the demo's tables
// and start files; the folder and the settings go with it.
struct BootWithoutDownload {
    explicit BootWithoutDownload(const char* name)
        : home(fs::current_path()), dir(fs::temp_directory_path() / (name + std::to_string(::getpid())))
    {
        fs::create_directories(dir / "docs");
        ready = vyr_demo::WriteTablesDemo((dir / "elegida" / "data").string()) &&
                 vyr_demo::WriteBootDemo((dir / "elegida").string());
        // A folder the download worked in, as the start plays no other.
        vyr::MarkDownloadFolder((dir / "elegida").string());
        ::setenv("SDL_AUDIO_DRIVER", "dummy", 0);
        ::setenv("VYR_DOCUMENTS", (dir / "docs").c_str(), 1);
        ::setenv("VYR_BUNDLE", (VYR_BUILD_DIR + "/bundle").c_str(), 1);
        ::setenv("VYR_PREF_DIR", (dir / "prefs").c_str(), 1);
        data = "datos=" + (dir / "elegida").string();
        argv[2] = data.data();
    }
    ~BootWithoutDownload()
    {
        fs::current_path(home);
        fs::remove_all(dir);
        ::unsetenv("VYR_DOCUMENTS");
        ::unsetenv("VYR_BUNDLE");
        ::unsetenv("VYR_PREF_DIR");
    }
    const fs::path home;
    const fs::path dir;
    bool ready = false;
    std::string a0 = "vyrclient", a1 = "sin_descarga=1", data;
    char* argv[4] = {a0.data(), a1.data(), nullptr, nullptr};
};

TEST(SdlAppCallbacks, BootIterateSuspendQuit)
{
    BootWithoutDownload startup("vyr_callbacks_");
    ASSERT_TRUE(startup.ready);
    const fs::path& home = startup.home;
    const fs::path& dir = startup.dir;
    char** argv = startup.argv;

    void* appstate = nullptr;
    ASSERT_EQ(SDL_AppInit(&appstate, 3, argv), SDL_APP_CONTINUE);
    EXPECT_EQ(fs::current_path(), dir / "elegida"); // taken as given, and made the working folder
    auto* state = static_cast<SVyrAppState*>(appstate);
    ASSERT_NE(state->app, nullptr);
    CQelApplication::m_uiFrameRate = 0;
    for (int i = 0; i < 60; ++i)
        EXPECT_EQ(SDL_AppIterate(appstate), SDL_APP_CONTINUE);
    EXPECT_EQ(state->frames, 60u);

    // The texture floor follows the machine's memory from the start and rises on a low-memory warning.
    const int ram = SDL_GetSystemRAM();
    const unsigned floor = ram >= 1 && ram <= 4095 ? 2u : (ram >= 4096 && ram <= 6143 ? 1u : 0u);
    EXPECT_EQ(CQelPLOptionManager::GetTextureQualityMin(), floor) << ram << " MB";
    SDL_Event low{};
    low.type = SDL_EVENT_LOW_MEMORY;
    SDL_PushEvent(&low);
    EXPECT_EQ(CQelPLOptionManager::GetTextureQualityMin(), std::min(floor + 1, 2u));

    SDL_Event e{};
    e.type = SDL_EVENT_WILL_ENTER_BACKGROUND;
    SDL_PushEvent(&e);
    EXPECT_TRUE(VyrCicloVida_Suspendido());
    const std::uint64_t updates = state->app->GetUpdateCount();
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(SDL_AppIterate(appstate), SDL_APP_CONTINUE);
    EXPECT_EQ(state->frames, 60u);                    // stands still while suspended
    EXPECT_EQ(state->app->GetUpdateCount(), updates); // the update returns right after the lifecycle
    e.type = SDL_EVENT_DID_ENTER_FOREGROUND;
    SDL_PushEvent(&e);
    EXPECT_EQ(SDL_AppIterate(appstate), SDL_APP_CONTINUE);
    EXPECT_EQ(state->frames, 61u);

    // On a desktop a window close is the user's quit: it ends the loop.
    SDL_Event quit{};
    quit.type = SDL_EVENT_WINDOW_CLOSE_REQUESTED;
    EXPECT_EQ(SDL_AppEvent(appstate, &quit), SDL_APP_SUCCESS);
    EXPECT_EQ(SDL_AppIterate(appstate), SDL_APP_SUCCESS);
    SDL_AppQuit(appstate, SDL_APP_SUCCESS);
    CQelApplication::m_uiFrameRate = 1000;
    EXPECT_EQ(CQelApplication::m_pInstance, nullptr);
    CQelPLOptionManager::SetTextureQualityMin(0);
    SDL_Quit();
    fs::current_path(home);
}

// A second boot in the same process reads the display texts afresh: none of
// its keys is a duplicate of the first boot's, and the texts are the files'.
TEST(SdlAppCallbacks, ASecondBootInTheProcessStartsFromNoTexts)
{
    BootWithoutDownload startup("vyr_callbacks_twice_");
    ASSERT_TRUE(startup.ready);
    char** argv = startup.argv;
    for (int boot = 0; boot < 2; ++boot) {
        SCOPED_TRACE(boot);
        rwstest::ReportCapture reports;
        void* appstate = nullptr;
        ASSERT_EQ(SDL_AppInit(&appstate, 3, argv), SDL_APP_CONTINUE);
        EXPECT_EQ(reports.Text().find("Duplicate ID"), std::string::npos);
        SDL_AppQuit(appstate, SDL_APP_SUCCESS);
        SDL_Quit();
        fs::current_path(startup.home);
    }
}

// The application's clock, standing still unless a case moves it.
std::atomic<std::int64_t> g_clockStopped{0};
std::int64_t ClockStopped()
{
    return g_clockStopped.load();
}

// Frames as SDL's main callbacks run them, each after its events, until one
// ends the run or `limit` have run: how many ran and how the run ended.
struct SEndOfRun {
    int frameCount = 0;
    SDL_AppResult result = SDL_APP_CONTINUE;
};
SEndOfRun RunApp(void* appstate, int limit)
{
    SEndOfRun fin;
    while (fin.frameCount < limit) {
        for (SDL_Event e; SDL_PollEvent(&e);)
            if (const SDL_AppResult r = SDL_AppEvent(appstate, &e); r != SDL_APP_CONTINUE) {
                fin.result = r;
                return fin;
            }
        ++fin.frameCount;
        if (const SDL_AppResult r = SDL_AppIterate(appstate); r != SDL_APP_CONTINUE) {
            fin.result = r;
            return fin;
        }
    }
    return fin;
}

// Under fixed frames the guard counts frames, with the clock standing still
// (on it the guard would never come) as on a machine however slow; a pause
// counts them too. A script the guard cuts short fails the run, naming its
// step; one that ends, or none, ends it cleanly; "salir" closes the window as
// a user does, and the last frame goes to VYR_SHOT. Without fixed frames
// the guard waits for the clock.
TEST(SdlAppCallbacks, TheGuardCountsFixedFramesAndFailsAScriptItCutsShort)
{
    const fs::path home = fs::current_path();
    const fs::path dir = fs::temp_directory_path() / ("vyr_plazo_" + std::to_string(::getpid()));
    fs::create_directories(dir / "docs");
    const fs::path data = dir / "datos";
    ASSERT_TRUE(vyr_demo::WriteTablesDemo((data / "data").string()));
    ASSERT_TRUE(vyr_demo::WriteBootDemo(data.string()));
    vyr::MarkDownloadFolder(data.string());
    ::setenv("SDL_AUDIO_DRIVER", "dummy", 0);
    ::setenv("VYR_DOCUMENTS", (dir / "docs").c_str(), 1);
    ::setenv("VYR_BUNDLE", (VYR_BUILD_DIR + "/bundle").c_str(), 1);
    ::setenv("VYR_PREF_DIR", (dir / "prefs").c_str(), 1);
    ::setenv("VYR_SESSION_DIR", (dir / "sesion").c_str(), 1);
    ::setenv("VYR_QUIT_AFTER_MS", "20000", 1);
    const std::string script = (dir / "script.txt").string();
    const std::string png = (dir / "last.png").string();
    const struct {
        const char* testCase;
        const char* frameMs; // null: on the clock
        const char* steps;    // null: no script
        int frameCount;
        SDL_AppResult result;
        std::string line;
    } caseRows[] = {
        {"no script", "1000", nullptr, 20, SDL_APP_SUCCESS, "VYR time up: 20 frames, 20.000 s"},
        {"a script done", "1000", "frames 5\n", 20, SDL_APP_SUCCESS, "VYR script finished (1 steps)"},
        {"a script waiting", "1000", "frames 5\nwait VYR never\n", 20, SDL_APP_FAILURE,
         "VYR script unfinished: " + script + ":2: wait VYR never (waiting for a line with \"VYR never\")"},
        {"a script counting frames", "250", "frames 100\n", 80, SDL_APP_FAILURE,
         "VYR script unfinished: " + script + ":1: frames 100 (21 of 100 frames left)"},
        // A step that cannot be done ends an unwatched run there, not at its guard.
        {"a stopped step", "1000", "frames 2\nkey Nada\nframes 5\n", 3, SDL_APP_FAILURE,
         "VYR script unfinished: " + script + ":2: key Nada (stopped: unknown key)"},
        {"quit", "1000", "frames 3\nquit\n", 4, SDL_APP_SUCCESS, "VYR script " + script + ":2 quit"},
        {"a pause, then quit", "1000", "pause 3000\nquit\n", 4, SDL_APP_SUCCESS, "VYR script finished (2 steps)"},
    };
    for (const auto& c : caseRows) {
        SCOPED_TRACE(c.testCase);
        fs::remove(data / "vyrlog.txt");
        fs::remove(png);
        ::setenv("VYR_FRAME_MS", c.frameMs, 1);
        ::setenv("VYR_SHOT", png.c_str(), 1);
        std::vector<std::string> args{"vyrclient", "sin_descarga=1", "datos=" + data.string()};
        if (c.steps) {
            std::ofstream(script) << c.steps;
            args.push_back("script=" + script);
        }
        std::vector<char*> argv;
        for (std::string& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        g_clockStopped = 0;
        CQelTimer::SetClock(&ClockStopped);
        void* appstate = nullptr;
        ASSERT_EQ(SDL_AppInit(&appstate, static_cast<int>(args.size()), argv.data()), SDL_APP_CONTINUE);
        CQelApplication::m_uiFrameRate = 0;
        const SEndOfRun fin = RunApp(appstate, 200);
        SDL_AppQuit(appstate, fin.result);
        SDL_Quit();
        CQelTimer::SetClock(nullptr);
        EXPECT_EQ(fin.frameCount, c.frameCount);
        EXPECT_EQ(fin.result, c.result);
        std::ifstream in(data / "vyrlog.txt");
        const std::string log{std::istreambuf_iterator<char>(in), {}};
        EXPECT_NE(log.find(c.line), std::string::npos) << log;
        const bool byTerm = std::string(c.testCase) != "quit" && std::string(c.testCase) != "a pause, then quit" &&
                              std::string(c.testCase) != "a stopped step";
        EXPECT_EQ(log.find("VYR time up: ") != std::string::npos, byTerm) << log;
#if VYR_HAS_ENGINE
        EXPECT_TRUE(fs::exists(png)) << "the last frame, however the run ended";
#endif
    }

    // On the clock, frames alone do not reach the guard; the clock past it does, at the next frame.
    ::unsetenv("VYR_FRAME_MS");
    g_clockStopped = 0;
    CQelTimer::Reset(); // the application time counted from the still clock's 0
    CQelTimer::SetClock(&ClockStopped);
    std::string a0 = "vyrclient", a1 = "sin_descarga=1", a2 = "datos=" + data.string();
    char* argv[] = {a0.data(), a1.data(), a2.data(), nullptr};
    void* appstate = nullptr;
    ASSERT_EQ(SDL_AppInit(&appstate, 3, argv), SDL_APP_CONTINUE);
    CQelApplication::m_uiFrameRate = 0;
    EXPECT_EQ(RunApp(appstate, 100).result, SDL_APP_CONTINUE);
    g_clockStopped = 20'000'000'000;
    const SEndOfRun fin = RunApp(appstate, 100);
    EXPECT_EQ(fin.frameCount, 1);
    EXPECT_EQ(fin.result, SDL_APP_SUCCESS);
    SDL_AppQuit(appstate, fin.result);
    SDL_Quit();
    CQelTimer::SetClock(nullptr);
    CQelTimer::Reset();

    CQelApplication::m_uiFrameRate = 1000;
    fs::current_path(home);
    fs::remove_all(dir);
    for (const char* v :
         {"VYR_DOCUMENTS", "VYR_BUNDLE", "VYR_PREF_DIR", "VYR_SESSION_DIR", "VYR_QUIT_AFTER_MS", "VYR_SHOT"})
        ::unsetenv(v);
}

TEST(SdlAppCallbacks, QuitWithoutStateAndIterateWithoutApplication)
{
    SDL_AppQuit(nullptr, SDL_APP_FAILURE); // nothing to do
    SVyrAppState* empty = new SVyrAppState;
    EXPECT_EQ(SDL_AppIterate(empty), SDL_APP_FAILURE);
    EXPECT_EQ(SDL_AppEvent(empty, nullptr), SDL_APP_CONTINUE);
    SDL_AppQuit(empty, SDL_APP_FAILURE); // deletes the record
}

} // namespace
