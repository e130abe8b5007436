// 2-D particle costs: 1,000 live particles updated and queued per frame (goal: at
// most 1 ms), with the heap allocations per birth counted once the system is warm
// (goal: none).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>

#include "bench/AllocationCount.h"
#include "gui/core/CGuiRenderer.h"
#include "gui/widgets/CParticleEmitter.h"
#include "gui/widgets/CParticleSystem.h"
#include "gui/core/CResourceManager.h"
#include "gui/core/CSurfaceManager.h"
#include "tools/guiscript/GuiScriptWriter.h"

namespace {
// Runs a point emitter until its population is steady, then times one update and one render per
// iteration. The allocation counter is read on both sides of the update, so rendering does not
// enter the count. Births are computed from the emitter's accumulator and rate, and the two totals
// are divided at the end. Page loading and the warm-up happen before the timed loop.
void BM_ThousandLiveParticles(benchmark::State& state)
{
    char tmpl[] = "/tmp/vyr_gui_particle_bench_XXXXXX";
    const std::filesystem::path folder = ::mkdtemp(tmpl);
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    vyr_guiscript::GuiScriptWriter page;
    page.Block("surface", "Spark").Rect(0, 0, 8, 8);
    page.Write("gui/particle/VYR_2DParticle.srf");
    {
        // This scope destroys the managers and the particle system before the scratch folder is
        // removed.
        gui::CResourceManager resources;
        gui::CSurfaceManager surfaces(&resources);
        surfaces.AddPage("gui\\particle\\VYR_2DParticle.srf");
        CRectangle rect(0, 0, 200, 200);
        gui::CParticleSystem system(&rect, &surfaces);
        RwV2d up{0.0f, -1.0f};
        // 1,000 a second living one second: about 1,000 alive at 60 updates a second.
        system.AddPointEmitter(100, 150, 1.0f, 1.0f, 20.0f, 40.0f, 1000.0f, up, 60.0f, 0.0f, 1.0f, 0.5f, 1.0f, 200, 255,
                               100, 200, 0, 50, 255, 255, "VYR_2DParticle.srf", "Spark");
        system.SetLimit(100000);
        system.SetLife(1e9f);
        system.Play(1);
        // 180 steps of 1/60 s are three seconds, three times a particle's life, so births and
        // deaths balance before measuring.
        for (int i = 0; i < 180; ++i)
            system.Update(1.0f / 60.0f);
        long births = 0;
        long allocations = 0;
        for (auto _ : state) {
            const size_t before = system.GetParticles().size();
            const long counted = vyr_bench::g_allocations.load();
            // Must be read before Update, because the birth formula below needs the fraction
            // carried in from the previous frame.
            const float accumulator = system.GetEmitter()->m_fAccumulator;
            system.Update(1.0f / 60.0f);
            allocations += vyr_bench::g_allocations.load() - counted;
            // Whole births of this step: a carried 0.5 plus 1000/60 gives 17.17, counted as 17.
            // The 1000 and the 60 must match the emitter rate and the step above.
            births += long(accumulator + 1000.0f / 60.0f);
            gui::g_GuiRenderer.ResetRender();
            system.Render();
            benchmark::DoNotOptimize(before);
        }
        state.counters["live"] = double(system.GetParticles().size());
        state.counters["allocs_per_birth"] = births ? double(allocations) / double(births) : 0.0;
    }
    std::filesystem::current_path(previous);
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ThousandLiveParticles)->Unit(benchmark::kMicrosecond);
} // namespace

BENCHMARK_MAIN();
