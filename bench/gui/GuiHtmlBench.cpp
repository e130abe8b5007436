// Rich-text costs: laying out a mark-up document of 100,000, 200,000 and
// 400,000 characters in an html box (goal: 100,000 under 12 ms, and the cost
// linear in the characters). Re-setting a box that holds the same text, which
// first tears its layout down, costs no more than laying it out in a fresh box.
#include <benchmark/benchmark.h>

#include "bench/gui/GuiBenchScreen.h"
#include "bench/BenchSizes.h"

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/RwEngine.h"
#include "gui/core/CComponent.h"
#include "gui/core/CFontManager.h"
#include "gui/richtext/CHtmlBox.h"
#include "port/device/BgfxDevice.h"
#include "tools/guiscript/GuiFontTableWriter.h"
#include "tools/guiscript/HtmlMarkupWriter.h"

namespace {

// The GUI screen of these benches, in a scratch folder of its own.
class HtmlBenchScreen : public GuiBenchScreen
{
public:
    HtmlBenchScreen() : GuiBenchScreen("/tmp/vyr_gui_html_bench_XXXXXX") {}
};

// Paragraphs of words with colour, bold and link runs, about that many characters.
std::wstring MarkupOf(std::size_t characters)
{
    vyr_guiscript::HtmlMarkupWriter page;
    int n = 0;
    while (page.Utf8().size() < characters) {
        page.Text("The caravan left the northern gate at dawn and the guards ");
        if (++n % 3 == 0)
            page.Font("Default", 10, "ffcc00").Text("watched the road ").EndFont();
        if (n % 5 == 0)
            page.Bold(true).Text("in silence ").Bold(false);
        if (n % 7 == 0)
            page.LinkIndex(n).Text("until noon").EndLink();
        if (n % 4 == 0)
            page.Br();
    }
    return page.Wide();
}

void BM_HtmlBoxLayout(benchmark::State& state)
{
    HtmlBenchScreen screen;
    if (!screen.ok) {
        state.SkipWithError("fonts not installed");
        return;
    }
    auto* box = new gui::CHtmlBox(CRectangle(0, 0, 600, 400), screen.root.get(), nullptr, 16);
    const std::wstring text = MarkupOf(std::size_t(state.range(0)));
    for (auto _ : state)
        box->SetHtmlFromMemory(text.c_str(), int(text.size()));
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}
BENCHMARK(BM_HtmlBoxLayout)
    ->Arg(100000)
    ->Arg(200000)
    ->Arg(400000)
    ->Apply(vyr_bench::MedianOfRepetitions)
    ->Unit(benchmark::kMillisecond);

// The yardstick of the re-set: the same text into a box that has never held one.
void BM_HtmlBoxFreshLayout(benchmark::State& state)
{
    HtmlBenchScreen screen;
    if (!screen.ok) {
        state.SkipWithError("fonts not installed");
        return;
    }
    const std::wstring text = MarkupOf(std::size_t(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<gui::CHtmlBox> box(new gui::CHtmlBox(CRectangle(0, 0, 600, 400), screen.root.get(), nullptr, 16));
        state.ResumeTiming();
        box->SetHtmlFromMemory(text.c_str(), int(text.size()));
        state.PauseTiming();
        box.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}
BENCHMARK(BM_HtmlBoxFreshLayout)
    ->Arg(100000)
    ->Arg(200000)
    ->Arg(400000)
    ->Apply(vyr_bench::MedianOfRepetitions)
    ->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
