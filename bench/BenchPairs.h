// Side-by-side timing for a busy machine: the subject and its peer run in
// alternating batches, each pair gives one ratio, and the median of the
// ratios is what a bench prints. Load that lands on one side of a pair
// moves one ratio, not the answer.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <vector>

namespace vyr_bench {
struct PairedRatio {
    double min = 0.0;
    double median = 0.0;
    double max = 0.0;
};

struct WallClock {
    static double Now()
    {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }
};

// CPU time of every thread of the process: work a library hands to its own
// threads (a driver's workers) is counted where a wall clock would hide it.
struct ProcessCpuClock {
    static double Now()
    {
        timespec t{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
        return double(t.tv_sec) + 1e-9 * double(t.tv_nsec);
    }
};

template <class Clock = WallClock, class Fn>
double SecondsOf(Fn& fn, int iterations)
{
    const double start = Clock::Now();
    for (int i = 0; i < iterations; ++i)
        fn();
    return Clock::Now() - start;
}

// Ratio subject / peer over `pairs` pairs of `iterations` calls each; the
// side that goes first alternates so neither always meets a cold cache.
template <class Clock = WallClock, class Peer, class Subject>
PairedRatio MedianOfPairs(int pairs, int iterations, Peer peer, Subject subject)
{
    SecondsOf<Clock>(peer, iterations);
    SecondsOf<Clock>(subject, iterations);
    std::vector<double> ratios;
    ratios.reserve(std::size_t(pairs));
    for (int p = 0; p < pairs; ++p) {
        double tPeer = 0.0;
        double tSubject = 0.0;
        if (p % 2 == 0) {
            tPeer = SecondsOf<Clock>(peer, iterations);
            tSubject = SecondsOf<Clock>(subject, iterations);
        } else {
            tSubject = SecondsOf<Clock>(subject, iterations);
            tPeer = SecondsOf<Clock>(peer, iterations);
        }
        if (tPeer > 0.0)
            ratios.push_back(tSubject / tPeer);
    }
    PairedRatio r;
    if (ratios.empty())
        return r;
    std::sort(ratios.begin(), ratios.end());
    r.min = ratios.front();
    r.max = ratios.back();
    r.median = ratios[ratios.size() / 2];
    return r;
}

inline void PrintRatio(const char* what, const PairedRatio& r, double goal)
{
    std::printf("%s: %.2fx median of pairs (min %.2fx, max %.2fx; goal %.2gx)\n", what, r.median, r.min, r.max, goal);
}
} // namespace vyr_bench
