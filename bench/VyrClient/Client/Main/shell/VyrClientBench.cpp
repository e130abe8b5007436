// Start-up and frame-loop costs of the client application.
// StartToFirstFrame: SDL_AppInit (with a data folder already downloaded from
// nginx on loopback, so the download only checks it) to the first presented
// frame, the one whose queue pass makes the "LogIn" stage; goal under 1 s.
// The resident memory is printed after the start and at the login stage's
// first frame. FrameLoop: the loop's own cost per frame with
// nothing to render; goal under 0.5 ms. The resident memory at
// the first frame is printed beside the demo data's size.
#include "VyrClient/Client/Main/shell/CVyrApplication.h"
#include "VyrClient/Client/Main/shell/VyrBoot.h"
#include "VyrClient/Client/Main/shell/stage/CStageManager.h"
#include "port/download/ArchivosEstado.h"
#include "tools/demo/DatosDemo.h"
#include "tools/demo/TablasDemo.h"
#include "tools/download/NginxLocal.h"

#include <SDL3/SDL.h>
#include <benchmark/benchmark.h>
#include <vector>
#include <chrono>
#include <algorithm>

#include "tools/demo/ArranqueDemo.h"
#include "port/gpu/rwgpu.h"
#include "port/device/BgfxDevice.h"
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

long ResidentKiB()
{
    std::ifstream f("/proc/self/status");
    for (std::string line; std::getline(f, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::atol(line.c_str() + 6);
    return -1;
}

void StartToFirstFrame(benchmark::State& state)
{
    if (!vyr_pruebas::NginxLocal::Disponible()) {
        state.SkipWithError("nginx missing");
        return;
    }
    const std::string home = std::filesystem::current_path().string();
    const std::string dir = std::filesystem::temp_directory_path() / ("vyr_bench_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir + "/documentos");
    std::filesystem::create_directories(dir + "/bundle");
    vyr_pruebas::NginxLocal nginx;
    if (!nginx.Iniciar()) {
        state.SkipWithError("nginx did not start");
        return;
    }
    const vyr::Manifiesto m = vyr_demo::EscribirDatosDemo(nginx.Raiz());
    vyr_demo::PrepararBundle(dir + "/bundle", VYR_BUNDLE_GENERADO);
    ::setenv("VYR_DATOS_URL", nginx.Url("/").c_str(), 1);
    ::setenv("VYR_DOCUMENTOS", (dir + "/documentos").c_str(), 1);
    ::setenv("VYR_BUNDLE", (dir + "/bundle").c_str(), 1);
    ::setenv("VYR_PREF_DIR", (dir + "/prefs").c_str(), 1);
    ::setenv("SDL_VIDEO_DRIVER", "offscreen", 0);
    ::setenv("SDL_AUDIO_DRIVER", "dummy", 0);
    ::setenv("FMODSHIM_OUTPUT", "null", 0);
    SDL_SetLogPriorities(SDL_LOG_PRIORITY_ERROR);
    char arg0[] = "vyrclient";
    char* argv[] = {arg0, nullptr};
    long rss = 0, rssInit = 0;
    bool first = true;
    for (auto _ : state) {
        void* appstate = nullptr;
        if (SDL_AppInit(&appstate, 1, argv) != SDL_APP_CONTINUE) {
            state.SkipWithError("SDL_AppInit failed");
            std::filesystem::current_path(home);
            break;
        }
        if (first)
            rssInit = ResidentKiB();
        SDL_AppIterate(appstate);
        const char* stage = CStageManager::ActiveStageName();
        if (!stage || std::string(stage) != "LogIn") {
            state.SkipWithError("no login stage at the first frame");
            SDL_AppQuit(appstate, SDL_APP_SUCCESS);
            std::filesystem::current_path(home);
            break;
        }
        if (first) {
            rss = ResidentKiB();
            first = false;
        }
        state.PauseTiming();
        SDL_AppQuit(appstate, SDL_APP_SUCCESS);
        SDL_Quit();
        std::filesystem::current_path(home);
        state.ResumeTiming();
    }
    state.counters["rss_first_frame_KiB"] = static_cast<double>(rss);
    state.counters["demo_data_bytes"] = static_cast<double>(m.total);
    std::printf("resident memory after SDL_AppInit: %ld KiB\n", rssInit);
    std::printf("resident memory at the login stage's first frame: %ld KiB; demo data: %lld bytes in %zu files\n", rss,
                static_cast<long long>(m.total), m.archivos.size());
    nginx.Parar();
    std::filesystem::remove_all(dir);
}
BENCHMARK(StartToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

void FrameLoop(benchmark::State& state)
{
    // A data folder made whole by the demo writers: the tables, and the UI
    // configuration, language, fonts and screens the creation reads.
    const auto home = std::filesystem::current_path();
    const auto dir = std::filesystem::temp_directory_path() / ("vyr_bench_loop_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::filesystem::current_path(dir);
    vyr_demo::EscribirTablasDemo("data");
    vyr_demo::EscribirArranqueDemo(".");
    vyr::AsegurarConfig(dir.string());
    ::setenv("SDL_VIDEO_DRIVER", "offscreen", 1);
    // The renderer's shader pack, from the build's bundle.
    ::setenv("RWGPU_FFP_PS_DIR", VYR_BUNDLE_GENERADO, 1);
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

} // namespace

BENCHMARK_MAIN();
