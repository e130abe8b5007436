// Independent items shared out among a few threads, the caller's among them:
// looking at a folder's files one at a time is most of a boot's wait.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <thread>
#include <vector>

namespace vyr_fs {

// Calls `job(i)` once for every i below `howMany`, on one thread for every
// `perThread` items and at most `maximo`; returns when every call has returned.
template <class Job>
void ShareInThreads(std::size_t howMany, std::size_t perThread, std::size_t maximo, const Job& job)
{
    const std::size_t hilos = std::min(maximo, (howMany + perThread - 1) / perThread);
    std::atomic<std::size_t> siguiente{0};
    const auto work = [&] {
        for (std::size_t i; (i = siguiente.fetch_add(1)) < howMany;)
            job(i);
    };
    std::vector<std::thread> helpers;
    for (std::size_t h = 1; h < hilos; ++h)
        helpers.emplace_back(work);
    work();
    for (std::thread& t : helpers)
        t.join();
}

} // namespace vyr_fs
