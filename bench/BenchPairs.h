// Side-by-side timing for a busy machine: the subject and its peer run in
// alternating batches, each pair gives one ratio, and the median of the
// ratios is what a bench prints. Load that lands on one side of a pair
// moves one ratio, not the answer.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace vyr_bench {
struct PairedRatio {
    double min = 0.0;
    double median = 0.0;
    double max = 0.0;
};

template <class Fn>
double SecondsOf(Fn& fn, int iterations)
{
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < iterations; ++i)
        fn();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Ratio subject / peer over `pairs` pairs of `iterations` calls each; the
// side that goes first alternates so neither always meets a cold cache.
template <class Peer, class Subject>
PairedRatio MedianOfPairs(int pairs, int iterations, Peer peer, Subject subject)
{
    SecondsOf(peer, iterations);
    SecondsOf(subject, iterations);
    std::vector<double> ratios;
    ratios.reserve(std::size_t(pairs));
    for (int p = 0; p < pairs; ++p) {
        double tPeer = 0.0;
        double tSubject = 0.0;
        if (p % 2 == 0) {
            tPeer = SecondsOf(peer, iterations);
            tSubject = SecondsOf(subject, iterations);
        } else {
            tSubject = SecondsOf(subject, iterations);
            tPeer = SecondsOf(peer, iterations);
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
