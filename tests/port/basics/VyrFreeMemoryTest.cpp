// Freed blocks in the middle of the heap stay resident until they are given back.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstddef>
#include <cstring>
#include <fstream>
#include <memory>
#include <vector>

#include "port/basics/VyrFreeMemory.h"

namespace {
[[maybe_unused]] long ResidentKiB()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

// The sanitizers' allocator keeps its own pages: under it the case is left out, and CI runs it on the
// optimised tree's program.
#if !defined(__SANITIZE_ADDRESS__)
TEST(VyrFreeMemory, FreedBlocksBelowALiveOneGoBackToTheSystem)
{
#if !defined(__GLIBC__)
    GTEST_SKIP() << "another C library keeps its own pages";
#else
    // 48 MiB in blocks of 16 KiB, below the size the allocator maps apart, touched; a live block above them
    // keeps the heap's top from shrinking by itself when they are freed.
    constexpr std::size_t kBlock = 16 * 1024;
    constexpr std::size_t kBlocks = 48 * 64;
    std::vector<std::unique_ptr<char[]>> blocks;
    blocks.reserve(kBlocks);
    for (std::size_t i = 0; i < kBlocks; ++i) {
        blocks.emplace_back(new char[kBlock]);
        std::memset(blocks.back().get(), 1, kBlock);
    }
    auto live = std::make_unique<char[]>(kBlock);
    std::memset(live.get(), 1, kBlock);
    blocks.clear();
    const long before = ResidentKiB();
    EXPECT_TRUE(VyrFreeMemory_Release());
    const long after = ResidentKiB();
    EXPECT_GT(before - after, 32 * 1024) << "resident " << before << " KiB before, " << after << " KiB after";
#endif
}
#endif
} // namespace
