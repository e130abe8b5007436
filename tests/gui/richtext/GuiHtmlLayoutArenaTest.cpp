// The html box's layout storage: what it hands out is aligned and apart, a release hands the same
// storage out again, and blocks the recent layouts did not reach go back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory_resource>
#include <utility>
#include <vector>

#include "gui/richtext/HtmlLayoutArena.h"

namespace {
struct ArenaRequest {
    std::size_t bytes;
    std::size_t alignment;
};

// Odd sizes, every alignment up to a page, and requests above the largest block.
const std::vector<ArenaRequest> kRequests = {
    {1, 1},      {24, 8},       {3, 2}, {100, 16}, {7, 4}, {64, 64},     {5000, 8},    {13, 1}, {4096, 4096},
    {40000, 16}, {2000000, 16}, {9, 8}, {300, 32}, {1, 1}, {3000000, 8}, {70000, 256}, {17, 1}, {48, 16},
};

std::vector<std::pair<std::uintptr_t, std::size_t>> HandOut(gui::HtmlLayoutArena& arena, int rounds)
{
    std::vector<std::pair<std::uintptr_t, std::size_t>> spans;
    for (int r = 0; r < rounds; ++r)
        for (const ArenaRequest& request : kRequests) {
            void* p = arena.allocate(request.bytes, request.alignment);
            // Written whole: under the address sanitizer a short hand-out would show here.
            std::memset(p, 0xA5, request.bytes);
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(p) % request.alignment, 0u) << request.bytes;
            spans.emplace_back(reinterpret_cast<std::uintptr_t>(p), request.bytes);
        }
    return spans;
}

TEST(GuiHtmlLayoutArena, HandsOutAlignedSeparateStorageAndTheSameAgainAfterARelease)
{
    gui::HtmlLayoutArena arena;
    const auto first = HandOut(arena, 3);
    auto sorted = first;
    std::sort(sorted.begin(), sorted.end());
    for (std::size_t i = 1; i < sorted.size(); ++i)
        EXPECT_LE(sorted[i - 1].first + sorted[i - 1].second, sorted[i].first) << i;
    const std::size_t blocks = arena.GetBlockCount();
    const std::size_t reserved = arena.GetReservedBytes();
    EXPECT_GE(reserved, arena.GetUsedBytes());

    arena.Release();
    EXPECT_EQ(arena.GetUsedBytes(), 0u);
    EXPECT_EQ(HandOut(arena, 3), first);
    EXPECT_EQ(arena.GetBlockCount(), blocks);
    EXPECT_EQ(arena.GetReservedBytes(), reserved);
}

TEST(GuiHtmlLayoutArena, KeepsWhatTheLastFewLayoutsReachedAndFreesTheRest)
{
    gui::HtmlLayoutArena arena;
    HandOut(arena, 2);
    const std::size_t large = arena.GetReservedBytes();
    arena.Release();
    // Short layouts after a long one: its blocks stay for a few releases, then go.
    std::vector<std::size_t> reserved;
    for (int i = 0; i < 6; ++i) {
        EXPECT_NE(arena.allocate(100, 8), nullptr);
        arena.Release();
        reserved.push_back(arena.GetReservedBytes());
    }
    EXPECT_EQ(reserved.front(), large);
    EXPECT_EQ(arena.GetBlockCount(), 1u);
    EXPECT_LT(reserved.back(), 64u * 1024u);

    // Deallocation is a no-op until the release; containers on the arena work as usual.
    std::pmr::vector<int> numbers(&arena);
    for (int i = 0; i < 10000; ++i)
        numbers.push_back(i);
    EXPECT_EQ(numbers[9999], 9999);
    numbers = std::pmr::vector<int>(&arena);
    arena.Release();
    arena.Free();
    EXPECT_EQ(arena.GetBlockCount(), 0u);
    EXPECT_EQ(arena.GetReservedBytes(), 0u);
    void* again = arena.allocate(10, 8);
    EXPECT_NE(again, nullptr);
    EXPECT_EQ(arena.GetBlockCount(), 1u);
}

// A null arena stands for the heap: the storage is the global allocator's and freed at once.
TEST(GuiHtmlLayoutArena, NoArenaMeansTheHeap)
{
    void* p = gui::HtmlLayoutArena::Allocate(64, nullptr);
    ASSERT_NE(p, nullptr);
    std::memset(p, 0, 64);
    gui::HtmlLayoutArena::Deallocate(p, nullptr);
    EXPECT_EQ(gui::HtmlLayoutArena::Memory(nullptr), std::pmr::get_default_resource());
    gui::HtmlLayoutArena arena;
    EXPECT_EQ(gui::HtmlLayoutArena::Memory(&arena), &arena);
    EXPECT_TRUE(arena.is_equal(arena));
    gui::HtmlLayoutArena other;
    EXPECT_FALSE(arena.is_equal(other));
}
} // namespace
