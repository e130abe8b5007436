// The brand rewrite on texts with long separator runs: time grows with the length.
#include "shared/text/VyrMarcaAurelon.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

void BM_MarkSeparatorRun(benchmark::State& state)
{
    const std::wstring run(static_cast<std::size_t>(state.range(0)), L'-');
    // Three runs and 19 letters: a range of 1000 gives 3019 characters.
    const std::wstring text = L"orbe" + run + L"vyr" + run + L"online" + run + L"global";
    for (auto _ : state) {
        // The rewrite works in place, so each pass needs a fresh copy; its cost is timed too and
        // is also linear.
        std::wstring copy = text;
        VyrMarcaAurelon(copy);
        benchmark::DoNotOptimize(copy);
    }
    // The linear fit uses the run length as N, not the whole text's.
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_MarkSeparatorRun)->RangeMultiplier(10)->Range(1000, 100000)->Complexity(benchmark::oN);

void BM_MarkNoCandidate(benchmark::State& state)
{
    const std::wstring text(100000, L' ');
    for (auto _ : state) {
        // Only a trailing "gl" follows the 100,000 spaces.
        std::wstring copy = text + L"gl";
        VyrMarcaAurelon(copy);
        benchmark::DoNotOptimize(copy);
    }
}
BENCHMARK(BM_MarkNoCandidate);

} // namespace

BENCHMARK_MAIN();
