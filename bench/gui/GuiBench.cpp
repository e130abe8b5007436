// A screen of 500 surfaces and a dialog of 100 components: how long the
// dialog takes to create, how many surfaces GetSurface resolves per second,
// and how many draw calls a frame of the screen makes. Goal: creating the
// 100-component dialog in under 2 ms.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/RwEngine.h"
#include "gui/core/CComponent.h"
#include "gui/core/CComponentManager.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CGuiRenderer.h"
#include "gui/core/CResourceManager.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/GuiComponentTypes.h"
#include "tools/guiscript/GuiScriptWriter.h"

namespace {

using vyr_guiscript::GuiScriptWriter;

// Reports 1 without drawing or counting anything; the draw figure comes from the renderer's own
// m_nDrawCalls.
int32_t CountPrimitive(int32_t, void*, int32_t)
{
    return 1;
}
int32_t IgnoreState(int32_t, void*)
{
    return 1;
}

// The scripts in a scratch folder, the managers and a counting 2-D device.
class Screen
{
public:
    Screen()
    {
        // A writable array, because mkdtemp replaces the X characters in place.
        char tmpl[] = "/tmp/vyr_gui_bench_XXXXXX";
        m_folder = ::mkdtemp(tmpl);
        m_previous = std::filesystem::current_path();
        // The script paths below are relative, so the process has to be inside the scratch folder
        // before they are written or loaded.
        std::filesystem::current_path(m_folder);
        gui::RegisterGuiComponentTypes();
        GuiScriptWriter surfaces;
        // Every surface gets its own pair of numbers: s123 has 23 and 2.
        for (int i = 0; i < 500; ++i)
            surfaces.Surface("s" + std::to_string(i), "Bench.rsr", "Page", i % 50, i / 50, 16, 16, {0, 0, 16, 16});
        surfaces.Write("gui/Bench.srf");
        GuiScriptWriter form;
        auto& dialog = form.Block("dialog", "Main").Rect(0, 0, 800, 600).Text("surface_file", "Bench.srf");
        // 99 children and the dialog itself make the 100 components. They sit in rows of ten, so
        // c37 is placed at 420, 120, and each names every fifth surface, up to s490 for c98.
        for (int i = 0; i < 99; ++i)
            dialog.Child(i % 2 ? "button" : "panel", "c" + std::to_string(i))
                .Rect(i % 10 * 60, i / 10 * 40, 50, 30)
                .Text("surface_file", "Bench.srf")
                .Text("surface", "s" + std::to_string(i * 5));
        form.Write("gui/Bench.frm");
        m_surfaces.AddPage("gui\\Bench.srf");
        // No real engine is started: RwEngineInstance points at this object's own globals, whose
        // two device hooks do nothing.
        m_globals.device.im2DRenderPrimitive = &CountPrimitive;
        m_globals.device.renderStateSet = &IgnoreState;
        RwEngineInstance = &m_globals;
    }
    ~Screen()
    {
        // This body runs before the members are destroyed, so the managers are torn down with no
        // engine instance set.
        RwEngineInstance = nullptr;
        gui::UnregisterGuiComponentTypes();
        std::error_code ec;
        // The working directory moves back before its folder is deleted, and the error code keeps
        // a failed clean-up from throwing out of the destructor.
        std::filesystem::current_path(m_previous, ec);
        std::filesystem::remove_all(m_folder, ec);
    }

    // Declared before m_surfaces, which is handed its address, so it is built first and destroyed
    // last.
    gui::CResourceManager m_resources;
    gui::CSurfaceManager m_surfaces{&m_resources};
    gui::CComponentManager m_components;
    gui::CGUIManager m_root{CRectangle(0, 0, 1024, 768)};

private:
    std::filesystem::path m_folder, m_previous;
    RwGlobals m_globals{};
};

// Draws every component's surfaces on paint, as the widgets will.
class SurfacePainter
{
public:
    // Resolves all surfaces once, so painting measures drawing and not name lookup.
    SurfacePainter(gui::CComponent* component, gui::CSurfaceManager& surfaces, const gui::CComponentOptions& options)
        : m_component(component)
    {
        const std::string page = options.GetValue("surface_file", 0);
        for (int i = 0; i < options.GetCount("surface"); ++i)
            m_surfaces.push_back(surfaces.GetSurface(page, options.GetValue("surface", i)));
        // The connection keeps this object's address, so a painter must not move afterwards; the
        // frame benchmark holds each one through a unique_ptr.
        m_slot = component->SigPaint().Connect(this, &SurfacePainter::Paint);
    }
    void Paint()
    {
        const CRectangle screen = m_component->GetScreenRect();
        for (gui::CSurface& s : m_surfaces) {
            // Starts again from the base shot on every paint, because Offset changes the rectangle
            // in place. Without this a component at left 60 would draw at 60, then 120, then 180.
            s.m_DrawShot = s.m_BaseShot;
            s.m_DrawShot.rtRect.Offset(screen.left, screen.top);
            gui::g_GuiRenderer.RenderQueue(&s.m_DrawShot, s.m_pTexture, false, 0.0f, nullptr);
        }
    }

private:
    gui::CComponent* m_component;
    std::vector<gui::CSurface> m_surfaces;
    gui::CSlot m_slot;
};

// The form is loaded once outside the loop, so only the creation of the components is timed.
void BM_CreateHundredComponentDialog(benchmark::State& state)
{
    Screen screen;
    unsigned long page = screen.m_components.AddPage("gui\\Bench.frm");
    for (auto _ : state) {
        screen.m_components.CreateComponents(page, &screen.m_root, &screen.m_surfaces);
        // Destroying the components untimed lets each pass create them afresh on the same page.
        state.PauseTiming();
        screen.m_components.DestroyComponents(page);
        state.ResumeTiming();
    }
    screen.m_components.RemovePage(page);
}
BENCHMARK(BM_CreateHundredComponentDialog)->Unit(benchmark::kMicrosecond);

// Loads the form again in every pass, so unlike the previous benchmark the time includes AddPage.
void BM_AddPageAndCreateDialog(benchmark::State& state)
{
    Screen screen;
    for (auto _ : state) {
        unsigned long page = screen.m_components.AddPage("gui\\Bench.frm");
        screen.m_components.CreateComponents(page, &screen.m_root, &screen.m_surfaces);
        state.PauseTiming();
        screen.m_components.DestroyComponents(page);
        screen.m_components.RemovePage(page);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AddPageAndCreateDialog)->Unit(benchmark::kMicrosecond);

void BM_GetSurface(benchmark::State& state)
{
    Screen screen;
    int i = 0;
    // Built ahead of the loop so that string concatenation is not charged to the lookup.
    const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (int k = 0; k < 500; ++k)
            n.push_back("s" + std::to_string(k));
        return n;
    }();
    for (auto _ : state) {
        benchmark::DoNotOptimize(screen.m_surfaces.GetSurface("Bench.srf", names[size_t(i)]));
        // 7 and 500 share no factor, so the walk visits all 500 names before repeating, and never
        // takes neighbours in turn.
        i = (i + 7) % 500;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GetSurface);

void BM_FrameOfTheScreen(benchmark::State& state)
{
    Screen screen;
    unsigned long page = screen.m_components.AddPage("gui\\Bench.frm");
    screen.m_components.CreateComponents(page, &screen.m_root, &screen.m_surfaces);
    std::vector<std::unique_ptr<SurfacePainter>> painters;
    for (int i = 0; i < 99; ++i) {
        gui::CComponent* c = screen.m_components.GetComponent(page, "c" + std::to_string(i));
        gui::CComponentOptions options;
        options.AddOption("surface_file", "Bench.srf");
        // Five consecutive surfaces per component: c3 paints s15 to s19 and c98 ends at s494, so
        // 495 surfaces are drawn in a frame.
        for (int k = 0; k < 5; ++k)
            options.AddOption("surface", "s" + std::to_string((i * 5 + k) % 500));
        painters.push_back(std::make_unique<SurfacePainter>(c, screen.m_surfaces, options));
    }
    int draws = 0;
    for (auto _ : state) {
        // Zeroed for each frame, so the value left after the loop belongs to the last frame alone
        // and not to the whole run.
        gui::g_GuiRenderer.m_nDrawCalls = 0;
        gui::g_GuiRenderer.ResetRender();
        // The painters queue their shots during Show, and Render then turns the queue into draw
        // calls.
        screen.m_root.Show();
        gui::g_GuiRenderer.Render();
        draws = gui::g_GuiRenderer.m_nDrawCalls;
    }
    state.counters["draws_per_frame"] = draws;
    // The painters hold raw component pointers and connections to their paint signals, so they go
    // before the components do.
    painters.clear();
    screen.m_components.DestroyComponents(page);
    screen.m_components.RemovePage(page);
}
BENCHMARK(BM_FrameOfTheScreen)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
