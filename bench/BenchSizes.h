// A bench run at several sizes to show how its cost grows: each size runs
// five times and reports its median (with mean and spread), so a burst of
// load on a shared host moves one repetition, not the step between sizes.
#pragma once

#include <benchmark/benchmark.h>

namespace vyr_bench {
inline void MedianOfRepetitions(benchmark::internal::Benchmark* bench)
{
    bench->Repetitions(5)->ReportAggregatesOnly(true);
}
} // namespace vyr_bench
