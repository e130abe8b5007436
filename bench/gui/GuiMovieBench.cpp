// Movie costs: one frame of a 1024 x 768 frame-sequence movie whose image changes
// every frame (decode, upload, quad), as the flash component paints it.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>

#include "engine/RwEngine.h"
#include "gui/core/CComponent.h"
#include "gui/widgets/CFlash.h"
#include "gui/core/CGuiRenderer.h"
#include "port/device/BgfxDevice.h"
#include "tools/guiscript/FlashMovieWriter.h"

namespace {
// Writes a two-image movie into a scratch folder and times updating and painting it through the
// widget's paint signal. The screen object makes that folder the working directory and starts the
// engine before it creates the root component; its destructor unwinds these steps in reverse.
// Movie and widget must be created while the screen is alive, since the movie is written to a
// relative path.
class MovieBenchScreen
{
public:
    MovieBenchScreen()
    {
        char tmpl[] = "/tmp/vyr_gui_movie_bench_XXXXXX";
        m_folder = ::mkdtemp(tmpl);
        m_previous = std::filesystem::current_path();
        std::filesystem::current_path(m_folder);
        RwBgfxSetBackend(1);
        RwEngineInit(nullptr, 1, 0x400000);
        RwEngineOpenParams params{nullptr};
        RwEngineOpen(&params);
        RwEngineStart();
        root = std::make_unique<gui::CComponent>(nullptr, nullptr);
    }
    ~MovieBenchScreen()
    {
        // The component tree goes first, while the engine it was built on is still running.
        root.reset();
        RwEngineStop();
        RwEngineClose();
        RwEngineTerm();
        _rwDeviceSetEntry(nullptr);
        // Leaves the scratch folder before deleting it, so the process never keeps a removed
        // directory as its working directory.
        std::filesystem::current_path(m_previous);
        std::filesystem::remove_all(m_folder);
    }
    std::unique_ptr<gui::CComponent> root;

private:
    std::filesystem::path m_folder;
    std::filesystem::path m_previous;
};

void BM_MovieFrame1024x768(benchmark::State& state)
{
    MovieBenchScreen screen;
    vyr_guiscript::FlashMovieWriter movie(1024, 768, 30.0f);
    movie.AddImage(200, 40, 40);
    movie.AddImage(40, 200, 40);
    movie.Map({0, 1});
    if (!movie.Write("flash_cuadros/titulo")) {
        state.SkipWithError("movie not written");
        return;
    }
    auto* flash = new gui::CFlash(CRectangle(0, 0, 1024, 768), screen.root.get(), nullptr, "titulo.swf", 0, 0, 0);
    for (auto _ : state) {
        // The step equals one frame of the movie, which is written at 30 frames a second.
        flash->Update(1.0f / 30.0f);
        gui::g_GuiRenderer.ResetRender();
        flash->SigPaint().Call();
    }
}
BENCHMARK(BM_MovieFrame1024x768)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
