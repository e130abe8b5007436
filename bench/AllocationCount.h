// The global operator new of a bench program, counting its calls: included
// by exactly one source file of the program.
#pragma once

#include <atomic>
#include <cstdlib>
#include <new>

namespace vyr_bench {
inline std::atomic<long long> g_allocations{0};
} // namespace vyr_bench

// GCC pairs the replaced operators with malloc/free only once it sees both.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size)
{
    vyr_bench::g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept
{
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}
#pragma GCC diagnostic pop
