// Start-up and frame-loop costs of the client application.
// StartToFirstFrame: SDL_AppInit (with a data folder already downloaded from
// nginx on loopback, so the download only checks it) to the first presented
// frame, the one whose queue pass makes the "LogIn" stage; goal under 0.3 s.
// Beside it, downloading:1 times the first boot, into an empty documents
// folder, which downloads the whole folder first.
// The resident memory is printed after the start and at the login stage's
// first frame. FrameLoop: the loop's own cost per frame with
// nothing to render; goal under 0.5 ms. The resident memory at
// the first frame is printed beside the demo data's size.
// FrameLoopThroughTheStages: frame times and resident memory per stage
// along the demo player's road into the world.
#include "VyrClient/Client/Main/VyrScreensLink.h"
#include "bench/ResidentMemory.h"
#include "bench/VyrClient/Client/Main/shell/DemoWorldFolder.h"
#include "VyrClient/Client/Main/shell/CVyrApplication.h"
#include "VyrClient/Client/Main/shell/VyrBoot.h"
#include "VyrClient/Client/Main/shell/stage/CStageManager.h"
#include "port/download/StateFiles.h"
#include "tools/demo/DemoRoads.h"
#include "tools/demo/DataDemo.h"
#include "tools/demo/TablesDemo.h"
#include "tools/download/NginxLocal.h"
#include "tools/netpeer/DemoRoadPeer.h"

#include <SDL3/SDL.h>
#include <benchmark/benchmark.h>
#include <vector>
#include <chrono>
#include <algorithm>

#include "tools/demo/BootDemo.h"
#include "port/gpu/rwgpu.h"
#include "port/device/BgfxDevice.h"
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

// The project's one reading of the resident memory, in KiB for these prints.
long ResidentKiB()
{
    return static_cast<long>(vyr_bench::ResidentMb() * 1024.0);
}

void StartToFirstFrame(benchmark::State& state)
{
    if (!vyr_tests::NginxLocal::Available()) {
        state.SkipWithError("nginx missing");
        return;
    }
    const std::string home = std::filesystem::current_path().string();
    const std::string dir = std::filesystem::temp_directory_path() / ("vyr_bench_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir + "/documentos");
    std::filesystem::create_directories(dir + "/bundle");
    vyr_tests::NginxLocal nginx;
    if (!nginx.Launch()) {
        state.SkipWithError("nginx did not start");
        return;
    }
    const vyr::Manifiesto m = vyr_demo::WriteDataDemo(nginx.Root());
    vyr_demo::PrepareBundle(dir + "/bundle", VYR_GENERATED_BUNDLE);
    ::setenv("VYR_DATA_URL", nginx.Url("/").c_str(), 1);
    ::setenv("VYR_DOCUMENTS", (dir + "/documentos").c_str(), 1);
    ::setenv("VYR_BUNDLE", (dir + "/bundle").c_str(), 1);
    ::setenv("VYR_PREF_DIR", (dir + "/prefs").c_str(), 1);
    ::setenv("SDL_VIDEO_DRIVER", "offscreen", 0);
    ::setenv("SDL_AUDIO_DRIVER", "dummy", 0);
    ::setenv("FMODSHIM_OUTPUT", "null", 0);
    SDL_SetLogPriorities(SDL_LOG_PRIORITY_ERROR);
    char arg0[] = "vyrclient";
    char* argv[] = {arg0, nullptr};
    long rss = 0, rssInit = 0;
    // One boot to the login stage's first frame; its app state, or null with the error set.
    auto bootToFirstFrame = [&]() -> void* {
        void* appstate = nullptr;
        if (SDL_AppInit(&appstate, 1, argv) != SDL_APP_CONTINUE) {
            state.SkipWithError("SDL_AppInit failed");
            std::filesystem::current_path(home);
            return nullptr;
        }
        if (rssInit == 0)
            rssInit = ResidentKiB();
        SDL_AppIterate(appstate);
        const char* stage = CStageManager::ActiveStageName();
        if (!stage || std::string(stage) != "LogIn") {
            state.SkipWithError("no login stage at the first frame");
            SDL_AppQuit(appstate, SDL_APP_SUCCESS);
            std::filesystem::current_path(home);
            return nullptr;
        }
        if (rss == 0)
            rss = ResidentKiB();
        return appstate;
    };
    auto quit = [&](void* appstate) {
        SDL_AppQuit(appstate, SDL_APP_SUCCESS);
        SDL_Quit();
        std::filesystem::current_path(home);
    };
    // The first boot downloads the whole folder: another road than a start with current data. The downloading
    // bench empties the documents folder before each boot, so every one of its boots downloads; the other boots
    // once untimed first, so its boots only check the data.
    const bool downloading = state.range(0) != 0;
    auto emptyDocuments = [&] {
        std::filesystem::remove_all(dir + "/documentos");
        std::filesystem::remove_all(dir + "/prefs");
        std::filesystem::create_directories(dir + "/documentos");
    };
    if (!downloading) {
        void* first = bootToFirstFrame();
        if (first == nullptr) {
            nginx.StopServing();
            std::filesystem::remove_all(dir);
            return;
        }
        quit(first);
    }
    for (auto _ : state) {
        if (downloading) {
            state.PauseTiming();
            emptyDocuments();
            state.ResumeTiming();
        }
        void* appstate = bootToFirstFrame();
        if (appstate == nullptr)
            break;
        state.PauseTiming();
        quit(appstate);
        state.ResumeTiming();
    }
    if (!downloading)
        state.counters["goal_ms"] = 300.0;
    state.counters["rss_first_frame_KiB"] = static_cast<double>(rss);
    state.counters["demo_data_bytes"] = static_cast<double>(m.total);
    std::printf("resident memory after SDL_AppInit: %ld KiB\n", rssInit);
    std::printf("resident memory at the login stage's first frame: %ld KiB; demo data: %lld bytes in %zu files\n", rss,
                static_cast<long long>(m.total), m.archivos.size());
    nginx.StopServing();
    std::filesystem::remove_all(dir);
}
BENCHMARK(StartToFirstFrame)->Arg(0)->Arg(1)->ArgName("downloading")->Unit(benchmark::kMillisecond)->Iterations(5);

void FrameLoop(benchmark::State& state)
{
    // A data folder made whole by the demo writers: the tables, and the UI
    // configuration, language, fonts and screens the creation reads.
    const auto home = std::filesystem::current_path();
    const auto dir = std::filesystem::temp_directory_path() / ("vyr_bench_loop_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::filesystem::current_path(dir);
    vyr_demo::WriteTablesDemo("data");
    vyr_demo::WriteBootDemo(".");
    vyr::AsegurarConfig(dir.string());
    ::setenv("SDL_VIDEO_DRIVER", "offscreen", 1);
    // The renderer's shader pack, from the build's bundle.
    ::setenv("RWGPU_FFP_PS_DIR", VYR_GENERATED_BUNDLE, 1);
    SDL_SetLogPriorities(SDL_LOG_PRIORITY_ERROR);
    if (!SDL_Init(SDL_INIT_VIDEO)) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    {
        // As the boot does: the renderer, and the screen size it draws at.
        RwBgfxSetBackend(RWGPU_BACKEND_GL);
        RwBgfxSetDisplaySize(1024, 768);
        CVyrApplication app;
        if (!app.Create(nullptr, 0, 0, 1024, 768, false)) {
            state.SkipWithError("Create failed");
            SDL_Quit();
            std::filesystem::current_path(home);
            return;
        }
        app.SetRenderEnable(0); // nothing drawn: what is left is the loop itself
        const std::uint32_t saved = CQelApplication::m_uiFrameRate;
        CQelApplication::m_uiFrameRate = 0; // the loop's own cost, without the cap's sleep
        // Each iteration timed on its own, for the percentiles and the worst.
        std::vector<double> frames;
        frames.reserve(1 << 20);
        for (auto _ : state) {
            const auto t0 = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(app.Iterate());
            frames.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
        }
        CQelApplication::m_uiFrameRate = saved;
        if (!frames.empty()) {
            std::sort(frames.begin(), frames.end());
            const auto pct = [&frames](double p) {
                return frames[std::min(frames.size() - 1,
                                       static_cast<std::size_t>(p * static_cast<double>(frames.size())))];
            };
            state.counters["p50_us"] = pct(0.50);
            state.counters["p99_us"] = pct(0.99);
            state.counters["worst_us"] = frames.back();
        }
        state.counters["rss_KiB"] = static_cast<double>(ResidentKiB());
        std::printf("resident memory in the login stage's frame loop: %ld KiB\n", ResidentKiB());
        app.Destroy();
    }
    SDL_Quit();
    std::filesystem::current_path(home);
    std::filesystem::remove_all(dir);
}
BENCHMARK(FrameLoop)->Unit(benchmark::kMicrosecond);

// The frames of one stage: their times, in milliseconds, and the resident memory as the stage went on.
struct SStageFrames {
    std::string name;
    std::vector<double> ms;
    long residentFirst = 0;
    long residentLast = 0;
};

// The demo player's road against the demo servers, drawn headless at the
// tests' fixed 16 ms frame: the login, the character screens and the world,
// where the avatar walks, fights and it rains. Each stage's frame times and
// resident memory, so growth shows as the world fills.
void FrameLoopThroughTheStages(benchmark::State& state)
{
    const auto home = std::filesystem::current_path();
    const std::string dir = vyr_bench::PrepareDemoWorld("vyr_bench_stages", VYR_GENERATED_BUNDLE);
    if (dir.empty()) {
        state.SkipWithError("the demo data could not be written");
        return;
    }
    vyr::netpeer::DemoRoadPeer peer;
    if (!peer.Start()) {
        state.SkipWithError("the demo servers did not start");
        return;
    }
    const std::string server = "server=127.0.0.1:" + std::to_string(peer.Port(peer.Login));
    const std::string road = dir + "/script.txt";
    std::ofstream(road) << vyr_demo::WholeDemoScript(VYR_DEMO_ROADS);
    const std::string script = "script=" + road;
    std::vector<std::string> args{"vyrclient", "sin_descarga=1", server, script};
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);

    const int worldFrames = static_cast<int>(state.range(0));
    std::vector<SStageFrames> stages;
    for (auto _ : state) {
        stages.clear();
        void* appstate = nullptr;
        if (SDL_AppInit(&appstate, static_cast<int>(args.size()), argv.data()) != SDL_APP_CONTINUE) {
            state.SkipWithError("SDL_AppInit failed");
            break;
        }
        CQelApplication::m_uiFrameRate = 0; // the frames' own cost, without the cap's sleep
        // A guard against a road that never reaches the world, not a measure.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(5);
        while (std::chrono::steady_clock::now() < giveUp) {
            const auto t0 = std::chrono::steady_clock::now();
            // As SDL's main callbacks do: the frame's events, then the frame.
            SDL_AppResult result = SDL_APP_CONTINUE;
            for (SDL_Event event; result == SDL_APP_CONTINUE && SDL_PollEvent(&event);)
                result = SDL_AppEvent(appstate, &event);
            if (result == SDL_APP_CONTINUE)
                result = SDL_AppIterate(appstate);
            const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
            const char* name = CStageManager::ActiveStageName();
            const std::string stage = name ? name : "(none)";
            if (stages.empty() || stages.back().name != stage) {
                stages.push_back({stage, {}, ResidentKiB(), 0});
                stages.back().ms.reserve(1 << 14);
            }
            stages.back().ms.push_back(ms);
            if (stages.back().ms.size() % 64 == 1)
                stages.back().residentLast = ResidentKiB();
            if (result != SDL_APP_CONTINUE ||
                (stage == "Game" && static_cast<int>(stages.back().ms.size()) >= worldFrames))
                break;
        }
        if (!stages.empty())
            stages.back().residentLast = ResidentKiB();
        SDL_AppQuit(appstate, SDL_APP_SUCCESS);
        SDL_Quit();
    }
    peer.Stop();
    std::filesystem::current_path(home);
    std::filesystem::remove_all(dir);
    if (stages.empty() || stages.back().name != "Game") {
        state.SkipWithError("the road did not reach the world");
        return;
    }
    std::printf("%-10s %7s %8s %8s %9s %12s %12s\n", "stage", "frames", "p50 ms", "p99 ms", "worst ms", "first KiB",
                "last KiB");
    for (SStageFrames& stage : stages) {
        std::vector<double>& ms = stage.ms;
        std::sort(ms.begin(), ms.end());
        const auto pct = [&ms](double p) {
            return ms[std::min(ms.size() - 1, static_cast<std::size_t>(p * static_cast<double>(ms.size())))];
        };
        std::printf("%-10s %7zu %8.2f %8.2f %9.2f %12ld %12ld\n", stage.name.c_str(), ms.size(), pct(0.50), pct(0.99),
                    ms.back(), stage.residentFirst, stage.residentLast);
        state.counters[stage.name + "_p50_ms"] = pct(0.50);
        state.counters[stage.name + "_p99_ms"] = pct(0.99);
        state.counters[stage.name + "_worst_ms"] = ms.back();
        state.counters[stage.name + "_rss_KiB"] = static_cast<double>(stage.residentLast);
    }
}
BENCHMARK(FrameLoopThroughTheStages)->Arg(1500)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    // As the executable's start does: the stages get their screens.
    Vyr_LinkScreens();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Vyr_UnLinkScreens();
    return 0;
}
