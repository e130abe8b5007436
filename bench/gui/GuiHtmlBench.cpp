// Rich-text costs: laying out a mark-up document of 100,000, 200,000 and
// 400,000 characters in an html box (goal: 100,000 under 12 ms, and the cost
// linear in the characters). Re-setting a box that holds the same text, which
// first tears its layout down, costs no more than laying it out in a fresh box;
// the teardown alone is timed too. The summary after the table gives re-set
// against fresh at each size and the step from size to size.
#include <benchmark/benchmark.h>

#include "bench/AllocationCount.h"
#include "bench/gui/GuiBenchScreen.h"
#include "bench/BenchSizes.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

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
    box->SetHtmlFromMemory(text.c_str(), int(text.size()));
    const long long before = vyr_bench::g_allocations.load();
    for (auto _ : state)
        box->SetHtmlFromMemory(text.c_str(), int(text.size()));
    state.counters["allocs_per_set"] = double(vyr_bench::g_allocations.load() - before) / double(state.iterations());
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
    long long allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<gui::CHtmlBox> box(
            new gui::CHtmlBox(CRectangle(0, 0, 600, 400), screen.root.get(), nullptr, 16));
        const long long before = vyr_bench::g_allocations.load();
        state.ResumeTiming();
        box->SetHtmlFromMemory(text.c_str(), int(text.size()));
        state.PauseTiming();
        allocations += vyr_bench::g_allocations.load() - before;
        box.reset();
        state.ResumeTiming();
    }
    state.counters["allocs_per_set"] = double(allocations) / double(state.iterations());
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}
BENCHMARK(BM_HtmlBoxFreshLayout)
    ->Arg(100000)
    ->Arg(200000)
    ->Arg(400000)
    ->Apply(vyr_bench::MedianOfRepetitions)
    ->Unit(benchmark::kMillisecond);

// The part of a re-set that only lets the old text go: emptying a box that holds the text.
void BM_HtmlBoxTeardown(benchmark::State& state)
{
    HtmlBenchScreen screen;
    if (!screen.ok) {
        state.SkipWithError("fonts not installed");
        return;
    }
    auto* box = new gui::CHtmlBox(CRectangle(0, 0, 600, 400), screen.root.get(), nullptr, 16);
    const std::wstring text = MarkupOf(std::size_t(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        box->SetHtmlFromMemory(text.c_str(), int(text.size()));
        state.ResumeTiming();
        box->Clear();
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}
// A fixed count: the untimed set-up costs a thousand times the timed release, and left to
// reach its minimum time the bench ran for minutes.
BENCHMARK(BM_HtmlBoxTeardown)
    ->Arg(100000)
    ->Arg(200000)
    ->Arg(400000)
    ->Iterations(50)
    ->Apply(vyr_bench::MedianOfRepetitions)
    ->Unit(benchmark::kMillisecond);

// The console table, and the medians kept for the summary.
class HtmlSummaryReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (!run.error_occurred && run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                m_Medians[run.run_name.function_name][run.run_name.args] = run.GetAdjustedRealTime();
    }
    void PrintSummary() const
    {
        const auto reset = m_Medians.find("BM_HtmlBoxLayout");
        const auto fresh = m_Medians.find("BM_HtmlBoxFreshLayout");
        if (reset != m_Medians.end() && fresh != m_Medians.end())
            for (const auto& [size, time] : reset->second)
                if (auto it = fresh->second.find(size); it != fresh->second.end() && it->second > 0.0)
                    std::printf("html re-set / fresh at %s characters: %.2f / %.2f ms = %.2fx (goal at most 1.00x)\n",
                                size.c_str(), time, it->second, time / it->second);
        for (const auto& [name, sizes] : m_Medians) {
            // Each size doubles the one before: a linear cost doubles with it.
            std::printf("%s steps:", name.c_str());
            const double* previous = nullptr;
            for (const auto& [size, time] : sizes) {
                if (previous && *previous > 0.0)
                    std::printf(" x%.2f to %s", time / *previous, size.c_str());
                previous = &time;
            }
            std::printf(" (linear: x2.00 a step)\n");
        }
    }

private:
    // By benchmark, then by size; sizes of equal digit count sort as numbers.
    std::map<std::string, std::map<std::string, double>> m_Medians;
};
} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    HtmlSummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintSummary();
    benchmark::Shutdown();
    return 0;
}
