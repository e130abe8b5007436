// The memory of one world entry, in a process of its own so that its peak is
// the entry's: the demo player's road into the world against the demo
// servers, drawn headless at the tests' fixed 16 ms frame, then frames in the
// world. Prints the heap in use (malloc's own count) and the resident memory
// at the world stage's first frame, half-way and at the end, and the peak
// resident memory against the goal of 400 MiB; the world is settled when the
// second half adds nothing.
#include "VyrClient/Client/Main/VyrScreensLink.h"
#include "VyrClient/Client/Main/shell/CVyrApplication.h"
#include "VyrClient/Client/Main/shell/VyrBoot.h"
#include "VyrClient/Client/Main/shell/stage/CStageManager.h"
#include "bench/ResidentMemory.h"
#include "bench/VyrClient/Client/Main/shell/DemoWorldFolder.h"
#include "tools/netpeer/DemoRoadPeer.h"

#include <SDL3/SDL.h>
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr double kGoalPeakMiB = 400.0;

double HeapInUseMiB()
{
    const struct mallinfo2 info = ::mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
}

// The kernel's high-water mark of the process's resident memory.
double PeakResidentMiB()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtod(line.c_str() + 6, nullptr) / 1024.0;
    return 0.0;
}

struct SMemoryPoint {
    double heap = 0.0;
    double resident = 0.0;
};

SMemoryPoint Now()
{
    return {HeapInUseMiB(), vyr_bench::ResidentMb()};
}

void WorldEntryMemory(benchmark::State& state)
{
    const auto home = std::filesystem::current_path();
    const std::string dir = vyr_bench::PrepareDemoWorld("vyr_bench_world_memory", VYR_GENERATED_BUNDLE);
    if (dir.empty()) {
        state.SkipWithError("the demo data could not be written");
        return;
    }
    vyr::netpeer::DemoRoadPeer peer;
    if (!peer.Start()) {
        state.SkipWithError("the demo servers did not start");
        return;
    }
    std::stringstream road;
    road << std::ifstream(std::string(VYR_DEMO_ROADS) + "/entry.txt").rdbuf();
    const std::string script = dir + "/script.txt";
    std::ofstream(script) << road.str();
    const std::vector<std::string> argsText{"vyrclient", "sin_descarga=1",
                                            "server=127.0.0.1:" + std::to_string(peer.Port(peer.Login)),
                                            "script=" + script};
    std::vector<std::string> args = argsText;
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);

    const int worldFrames = static_cast<int>(state.range(0));
    SMemoryPoint boot, entry, half, end;
    int frames = 0;
    for (auto _ : state) {
        void* appstate = nullptr;
        if (SDL_AppInit(&appstate, static_cast<int>(args.size()), argv.data()) != SDL_APP_CONTINUE) {
            state.SkipWithError("SDL_AppInit failed");
            break;
        }
        boot = Now();
        CQelApplication::m_uiFrameRate = 0;
        // A guard against a road that never reaches the world, not a measure.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(5);
        frames = 0;
        while (std::chrono::steady_clock::now() < giveUp) {
            SDL_AppResult result = SDL_APP_CONTINUE;
            for (SDL_Event event; result == SDL_APP_CONTINUE && SDL_PollEvent(&event);)
                result = SDL_AppEvent(appstate, &event);
            if (result == SDL_APP_CONTINUE)
                result = SDL_AppIterate(appstate);
            if (result != SDL_APP_CONTINUE)
                break;
            const char* name = CStageManager::ActiveStageName();
            if (!name || std::string(name) != "Game")
                continue;
            ++frames;
            if (frames == 1)
                entry = Now();
            if (frames == worldFrames / 2)
                half = Now();
            if (frames >= worldFrames)
                break;
        }
        end = Now();
        SDL_AppQuit(appstate, SDL_APP_SUCCESS);
        SDL_Quit();
    }
    peer.Stop();
    std::filesystem::current_path(home);
    std::filesystem::remove_all(dir);
    if (frames < worldFrames) {
        state.SkipWithError("the road did not reach the world");
        return;
    }
    // The kernel folds the threads' counts into the mark now and then: the last reading may be above it.
    const double peak = std::max({PeakResidentMiB(), half.resident, end.resident});
    std::printf("%-28s %12s %14s\n", "world entry", "heap MiB", "resident MiB");
    std::printf("%-28s %12.1f %14.1f\n", "after the start", boot.heap, boot.resident);
    std::printf("%-28s %12.1f %14.1f\n", "the world's first frame", entry.heap, entry.resident);
    std::printf("%-28s %12.1f %14.1f\n", ("frame " + std::to_string(worldFrames / 2)).c_str(), half.heap,
                half.resident);
    std::printf("%-28s %12.1f %14.1f\n", ("frame " + std::to_string(worldFrames)).c_str(), end.heap, end.resident);
    std::printf("peak resident %.1f MiB against the goal of %.0f MiB: %s; the second half added %.1f MiB of heap\n",
                peak, kGoalPeakMiB, peak <= kGoalPeakMiB ? "met" : "not met", end.heap - half.heap);
    state.counters["heap_MiB"] = end.heap;
    state.counters["heap_world_MiB"] = end.heap - boot.heap;
    state.counters["rss_peak_MiB"] = peak;
    state.counters["goal_rss_peak_MiB"] = kGoalPeakMiB;
    state.counters["heap_settling_MiB"] = end.heap - half.heap;
}
BENCHMARK(WorldEntryMemory)->Arg(900)->ArgName("world_frames")->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    Vyr_LinkScreens();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Vyr_UnLinkScreens();
    return 0;
}
