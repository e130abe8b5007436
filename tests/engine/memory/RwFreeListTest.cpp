// Free lists and simple lists over counting memory functions.
#include "engine/memory/RwFreeList.h"
#include "engine/memory/RwMemory.h"
#include "engine/memory/RwSList.h"

#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <set>
#include <vector>

namespace {

// Runs the free list and simple list code over memory functions that count live blocks and can be
// told to fail once. The fixture opens the memory system with these functions, and its tear-down
// closes it and expects no live block, so every test is a leak check as well. Tests look straight
// into the lists' blocks and bitmaps to check the order of allocation, which releases are refused
// and what a failed allocation leaves behind. One long test compares a list with a simple model of
// it after every step.
struct Counts {
    int live = 0;
    int allocations = 0;
    bool failNext = false;
};
Counts g_counts;

void* CountingAllocate(std::size_t size, std::uint32_t)
{
    // Failing clears the flag, so an armed failure hits exactly one call.
    if (g_counts.failNext) {
        g_counts.failNext = false;
        return nullptr;
    }
    ++g_counts.live;
    ++g_counts.allocations;
    return std::malloc(size);
}
void CountingRelease(void* mem)
{
    // Freeing null is allowed and must not lower the count.
    if (mem)
        --g_counts.live;
    std::free(mem);
}
// Resizing a block leaves the live count alone; only a call with null makes a new one. An armed
// failure returns before `realloc`, so the old block stays valid, as it does when `realloc` itself
// fails.
void* CountingReallocate(void* mem, std::size_t size, std::uint32_t)
{
    if (g_counts.failNext) {
        g_counts.failNext = false;
        return nullptr;
    }
    if (!mem)
        ++g_counts.live;
    return std::realloc(mem, size);
}
// Takes no notice of `failNext`, so an armed failure waits for the next plain allocation or
// resize.
void* CountingAllocateZeroed(std::size_t count, std::size_t size, std::uint32_t)
{
    ++g_counts.live;
    return std::calloc(count, size);
}

const RwMemoryFunctions kCounting = {CountingAllocate, CountingRelease, CountingReallocate, CountingAllocateZeroed};

// The blocks form a ring through the head inside the list record, so the walk ends on coming back
// to the head; an empty list counts 0.
int BlockCount(const RwFreeList* list)
{
    int n = 0;
    for (const RwFreeListLink* b = list->blocks.next; b != &list->blocks; b = b->next)
        ++n;
    return n;
}

// The bitmap lies directly behind the link of the first block. Call this only while the list has a
// block; otherwise `next` is the head itself and the bytes behind it are no bitmap.
const std::uint8_t* FirstBitmap(const RwFreeList* list)
{
    return reinterpret_cast<const std::uint8_t*>(list->blocks.next + 1);
}

class FreeListTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Reset before the open, which already allocates through the counting functions.
        g_counts = {};
        _rwMemoryOpen(&kCounting);
        _rwFreeListEnable(1);
        // Set afresh for each test, because one test swaps in the direct functions.
        RwMemoryInstance.freeListAlloc = _rwFreeListAllocReal;
        RwMemoryInstance.freeListFree = _rwFreeListFreeReal;
    }
    void TearDown() override
    {
        // The close has to come before the count is checked, since it destroys the lists a test
        // left open.
        _rwMemoryClose();
        EXPECT_EQ(g_counts.live, 0) << "memory close leaves nothing behind";
        // Leaves the memory system open with pooling on, but no longer on the counting functions.
        _rwMemoryOpen(nullptr);
        _rwFreeListEnable(1);
        RwMemoryInstance.freeListAlloc = _rwFreeListAllocReal;
        RwMemoryInstance.freeListFree = _rwFreeListFreeReal;
    }
};

TEST_F(FreeListTest, SizesAreRoundedToTheAlignmentRaisedToEight)
{
    struct Case {
        int size, perBlock, alignment;
        unsigned entrySize, bitmapSize, align;
    };
    // First case: alignment 4 is raised to 8, size 10 is rounded up to 16, and 50 entries need 7
    // bitmap bytes at 8 to a byte. Fourth: 20 rounded to a multiple of 16 is 32, and 9 entries
    // need 2 bytes.
    const Case cases[] = {
        {10, 50, 4, 16, 7, 8},  {8, 8, 0, 8, 1, 8},        {1, 1, 8, 8, 1, 8},
        {20, 9, 16, 32, 2, 16}, {100, 64, 64, 128, 8, 64},
    };
    for (const Case& c : cases) {
        RwFreeList* list = RwFreeListCreate(c.size, c.perBlock, c.alignment, 0);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->entrySize, c.entrySize) << c.size;
        EXPECT_EQ(list->bitmapSize, c.bitmapSize) << c.perBlock;
        EXPECT_EQ(list->alignment, c.align);
        EXPECT_EQ(BlockCount(list), 1) << "one block preallocated";
        void* entry = RwFreeListAlloc(list, 0);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(entry) % c.align, 0u);
        RwFreeListFree(list, entry);
        RwFreeListDestroy(list);
    }
}

TEST_F(FreeListTest, FillsBitmapFromBitSevenAndAddsNewestBlockFirst)
{
    RwFreeList* list = RwFreeListCreate(24, 50, 4, 0);
    std::vector<char*> entries;
    for (int i = 0; i < 50; ++i)
        entries.push_back(static_cast<char*>(RwFreeListAlloc(list, 0)));
    for (int i = 1; i < 50; ++i)
        EXPECT_EQ(entries[i] - entries[i - 1], 24) << "entries are contiguous";
    EXPECT_EQ(FirstBitmap(list)[0], 0xFF);
    EXPECT_EQ(FirstBitmap(list)[6], 0xC0) << "entries 48 and 49 are bits 7 and 6 of byte 6";
    EXPECT_EQ(BlockCount(list), 1);

    // All 50 entries are taken, so this one needs a second block.
    char* fiftyFirst = static_cast<char*>(RwFreeListAlloc(list, 0));
    EXPECT_EQ(BlockCount(list), 2);
    EXPECT_EQ(FirstBitmap(list)[0], 0x80) << "the new block is at the head";
    // A hole in the old block is filled only once the new block is full.
    RwFreeListFree(list, entries[10]);
    char* next = static_cast<char*>(RwFreeListAlloc(list, 0));
    // One entry, 24 bytes, behind the last: the new block goes on filling although the old one has
    // a hole.
    EXPECT_EQ(next - fiftyFirst, 24);
    RwFreeListDestroy(list);
}

#if defined(__SANITIZE_ADDRESS__)
// A pooled object read after its delete is reported as plain heap memory would be: the released entry is
// poisoned whole, its neighbours stay usable, and it is readable again once handed out anew.
TEST_F(FreeListTest, UnderTheAddressSanitizerAReleasedEntryIsUnreadableUntilHandedOutAgain)
{
    // A multiple of the alignment, so entries lie side by side and three of them cover exactly 120
    // bytes.
    constexpr int kSize = 40;
    RwFreeList* list = RwFreeListCreate(kSize, 8, 8, 0);
    char* first = static_cast<char*>(RwFreeListAlloc(list, 0));
    char* second = static_cast<char*>(RwFreeListAlloc(list, 0));
    char* third = static_cast<char*>(RwFreeListAlloc(list, 0));
    // The call returns the first poisoned address in the range, or null when there is none.
    ASSERT_EQ(__asan_region_is_poisoned(first, 3 * kSize), nullptr) << "entries in use are readable";

    ASSERT_EQ(RwFreeListFree(list, second), list);
    EXPECT_EQ(__asan_region_is_poisoned(second, kSize), second) << "from its first byte";
    EXPECT_TRUE(__asan_address_is_poisoned(second + kSize - 1)) << "to its last byte";
    EXPECT_EQ(__asan_region_is_poisoned(first, kSize), nullptr);
    EXPECT_EQ(__asan_region_is_poisoned(third, kSize), nullptr);
    // An address that is no entry changes nothing, poisoning included.
    EXPECT_EQ(RwFreeListFree(list, third + 1), nullptr);
    EXPECT_EQ(__asan_region_is_poisoned(third, kSize), nullptr);

    char* again = static_cast<char*>(RwFreeListAlloc(list, 0));
    ASSERT_EQ(again, second) << "the lowest free entry is handed out first";
    EXPECT_EQ(__asan_region_is_poisoned(again, kSize), nullptr);
    // Writes every byte, so the sanitizer would stop the test if part of the entry were still
    // poisoned.
    std::memset(again, 0x5A, kSize);
    for (char* entry : {first, again, third})
        RwFreeListFree(list, entry);
    RwFreeListDestroy(list);
}
#endif

TEST_F(FreeListTest, ReleasingTheLastEntryOfABlockReleasesTheBlock)
{
    RwFreeList* list = RwFreeListCreate(16, 4, 8, 0);
    // Taken with the preallocated block already counted, so releasing that block later gives one
    // less.
    const int before = g_counts.live;
    void* a = RwFreeListAlloc(list, 0);
    void* b = RwFreeListAlloc(list, 0);
    EXPECT_EQ(RwFreeListFree(list, a), list);
    EXPECT_EQ(BlockCount(list), 1);
    EXPECT_EQ(RwFreeListFree(list, b), list);
    EXPECT_EQ(BlockCount(list), 0);
    EXPECT_EQ(g_counts.live, before - 1);
    // A list without any block must still be usable and make a new one.
    void* c = RwFreeListAlloc(list, 0);
    EXPECT_NE(c, nullptr);
    EXPECT_EQ(BlockCount(list), 1);
    RwFreeListDestroy(list);
}

TEST_F(FreeListTest, AddressesThatAreNotEntriesInUseAreRefused)
{
    RwFreeList* list = RwFreeListCreate(16, 8, 8, 0);
    auto* first = static_cast<char*>(RwFreeListAlloc(list, 0));
    std::vector<char*> rest;
    // With all 8 entries in use the bitmap is the single byte 0xFF, so any bit wrongly cleared by
    // a refused release shows at once.
    for (int i = 1; i < 8; ++i)
        rest.push_back(static_cast<char*>(RwFreeListAlloc(list, 0)));
    const std::uint8_t full = FirstBitmap(list)[0];
    ASSERT_EQ(full, 0xFF);
    int outside = 0;
    char* const bad[] = {
        first + 16 * 8, // one past the last entry: would index a bit past the bitmap
        first + 5,      // inside an entry
        first - 16,     // before the first entry
        reinterpret_cast<char*>(&outside),
    };
    for (char* address : bad) {
        EXPECT_EQ(RwFreeListFree(list, address), nullptr);
        EXPECT_EQ(FirstBitmap(list)[0], full);
    }
    EXPECT_EQ(RwFreeListFree(list, first), list);
    EXPECT_EQ(RwFreeListFree(list, first), nullptr) << "a second release of one entry";
    // Entry 0 is bit 7, so only the top bit has gone, and the second release changed nothing.
    EXPECT_EQ(FirstBitmap(list)[0], 0x7F);
    RwFreeListDestroy(list);
}

// Releases the entry being visited while the walk is still going on; the list itself comes in as
// the data pointer.
void ReleaseEntry(void* entry, void* data)
{
    auto* list = static_cast<RwFreeList*>(data);
    EXPECT_EQ(RwFreeListFree(list, entry), list);
}

void CollectEntry(void* entry, void* data)
{
    static_cast<std::set<void*>*>(data)->insert(entry);
}

TEST_F(FreeListTest, VisitingEntriesInUseMayReleaseThem)
{
    RwFreeList* list = RwFreeListCreate(32, 10, 8, 0);
    std::set<void*> made;
    // 35 entries at 10 to a block make four blocks, the newest only half full, so the walk has to
    // skip unused entries and cross blocks.
    for (int i = 0; i < 35; ++i)
        made.insert(RwFreeListAlloc(list, 0));
    std::set<void*> seen;
    EXPECT_EQ(RwFreeListForAllUsed(list, CollectEntry, &seen), list);
    EXPECT_EQ(seen, made);
    // Each block disappears with its last entry, so the walk must not depend on a block it has
    // just emptied.
    EXPECT_EQ(RwFreeListForAllUsed(list, ReleaseEntry, list), list);
    EXPECT_EQ(BlockCount(list), 0);
    seen.clear();
    RwFreeListForAllUsed(list, CollectEntry, &seen);
    EXPECT_TRUE(seen.empty());
    RwFreeListDestroy(list);
}

TEST_F(FreeListTest, WithPoolingOffEntriesArePlainAllocations)
{
    // The switch and the two function pointers change together, before the list is made, so that
    // its entries are allocated and released the same way.
    _rwFreeListEnable(0);
    RwMemoryInstance.freeListAlloc = _rwFreeListAllocDirect;
    RwMemoryInstance.freeListFree = _rwFreeListFreeDirect;
    RwFreeList* list = RwFreeListCreate(40, 16, 4, 0);
    EXPECT_EQ(BlockCount(list), 0) << "nothing preallocated";
    const int before = g_counts.live;
    void* a = RwFreeListAlloc(list, 0);
    void* b = RwFreeListAlloc(list, 0);
    EXPECT_EQ(g_counts.live, before + 2);
    std::set<void*> seen;
    RwFreeListForAllUsed(list, CollectEntry, &seen);
    // Single allocations are not recorded in the list, so there is nothing to visit.
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(RwFreeListFree(list, a), list);
    EXPECT_EQ(RwFreeListFree(list, b), list);
    EXPECT_EQ(g_counts.live, before);
    RwFreeListDestroy(list);
}

TEST_F(FreeListTest, FailedPreallocationReleasesWhatWasMade)
{
    const int before = g_counts.live;
    g_counts.failNext = false;
    // The record comes from the record pool (one block), then the first block fails.
    RwFreeList* probe = RwFreeListCreateAndPreallocateSpace(16, 4, 8, 0, nullptr, 0);
    const int withRecordPool = g_counts.live;
    // The record pool still has room for this record, so the armed failure meets the first of the
    // list's own blocks.
    g_counts.failNext = true;
    EXPECT_EQ(RwFreeListCreateAndPreallocateSpace(16, 4, 8, 1, nullptr, 0), nullptr);
    EXPECT_EQ(g_counts.live, withRecordPool);
    RwFreeListDestroy(probe);
    // The probe's record was the last in the pool, so the pool's block goes with it.
    EXPECT_EQ(g_counts.live, before);
}

TEST_F(FreeListTest, MemoryCloseDestroysListsStillOpen)
{
    // Has to be static: the list is still open when the test body returns and is destroyed in
    // `TearDown`, when a local record would be gone. The flag checked below marks the record as
    // the caller's.
    static RwFreeList staticRecord;
    RwFreeList* a = RwFreeListCreate(16, 8, 8, 0);
    RwFreeList* b = RwFreeListCreateAndPreallocateSpace(64, 4, 16, 2, &staticRecord, 0);
    ASSERT_EQ(b, &staticRecord);
    EXPECT_EQ(b->flags & rwFREELISTFLAG_STATIC, rwFREELISTFLAG_STATIC);
    EXPECT_EQ(BlockCount(b), 2);
    RwFreeListAlloc(a, 0);
    RwFreeListAlloc(b, 0);
    // TearDown closes the memory system and checks that every block and record went.
}

TEST_F(FreeListTest, ListsMadeBeforeTheRecordPoolAreReleasedToTheHeap)
{
    // Undoes the fixture's open, so the next list is made without a record pool and its record
    // comes from the heap.
    _rwMemoryClose();
    RwFreeList* early = RwFreeListCreate(16, 8, 8, 0);
    EXPECT_EQ(early->flags & rwFREELISTFLAG_HEAPRECORD, rwFREELISTFLAG_HEAPRECORD);
    _rwMemoryOpen(&kCounting);
    // Read after the open, so what the open allocates does not disturb the difference.
    const int live = g_counts.live;
    RwFreeListDestroy(early);
    EXPECT_EQ(g_counts.live, live - 2) << "its block and its record";
}

// A list made before the memory system opens, destroyed after, leaves the lists
// made since in the list of lists, so memory close still destroys them.
TEST_F(FreeListTest, ListsMadeBeforeOpenKeepLaterListsTracked)
{
    _rwMemoryClose();
    RwFreeList* early = RwFreeListCreate(16, 8, 8, 0);
    _rwMemoryOpen(&kCounting);
    RwFreeList* later = RwFreeListCreate(16, 8, 8, 0);
    ASSERT_NE(RwFreeListAlloc(later, 0), nullptr);
    RwFreeListDestroy(early);
    // TearDown closes the memory system and checks that `later` went with it.
}

// Long random runs against a model of the list: blocks newest first, the first
// free entry of the newest block with room, empty blocks released at once,
// stray and repeated releases refused.
TEST_F(FreeListTest, ManyBlocksFollowTheNewestFirstLowestEntryOrder)
{
    // `base` is the address of the block's first entry, from which the model works out where each
    // later entry must lie.
    struct ModelBlock {
        char* base;
        std::vector<bool> used;
        int inUse = 0;
    };
    struct Case {
        int size, perBlock, alignment;
    };
    const Case cases[] = {{224, 50, 4}, {16, 1, 8}, {40, 7, 16}, {8, 130, 8}, {24, 64, 8}};
    std::uint32_t seed = 12345;
    // The fixed seed repeats the same run every time, so a failing step can be found again. The
    // low 8 bits are dropped because they repeat after short periods in a generator of this kind.
    auto random = [&seed](std::uint32_t n) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % n;
    };
    for (const Case& c : cases) {
        RwFreeList* list = RwFreeListCreate(c.size, c.perBlock, c.alignment, 0);
        ASSERT_NE(list, nullptr);
        const int entrySize = int(list->entrySize);
        std::vector<ModelBlock> model; // newest first
        std::vector<char*> live;
        for (int step = 0; step < 6000; ++step) {
            // Grow to a few hundred entries, then drain, then grow again.
            const int phase = (step / 1500) % 2;
            // Steps 0 to 1499 allocate about 65 times in 100 and the next 1500 about 35, so the
            // list grows by several hundred entries and drains again. With nothing live there is
            // nothing to release, so the step must allocate.
            const bool allocate = live.empty() || random(100) < (phase == 0 ? 65u : 35u);
            if (allocate) {
                auto* got = static_cast<char*>(RwFreeListAlloc(list, 0));
                ASSERT_NE(got, nullptr);
                auto room =
                    std::find_if(model.begin(), model.end(), [&](const ModelBlock& b) { return b.inUse < c.perBlock; });
                // No block has room, so the list must have made one, and its first entry is the
                // address just returned.
                if (room == model.end()) {
                    model.insert(model.begin(), ModelBlock{got, std::vector<bool>(c.perBlock), 0});
                    room = model.begin();
                }
                // The first unused index, which the returned address must match.
                const int index = int(std::find(room->used.begin(), room->used.end(), false) - room->used.begin());
                ASSERT_EQ(got, room->base + index * entrySize) << "step " << step;
                room->used[index] = true;
                ++room->inUse;
                live.push_back(got);
            } else {
                const std::size_t pick = random(std::uint32_t(live.size()));
                char* entry = live[pick];
                // Moves the last address into the gap; the order does not matter, as picks are
                // random.
                live[pick] = live.back();
                live.pop_back();
                ASSERT_EQ(RwFreeListFree(list, entry), list) << "step " << step;
                ASSERT_EQ(RwFreeListFree(list, entry), nullptr) << "released twice";
                // At 8 bytes an entry, `entry + 8` would be the next entry, which may be in use
                // and would really be released.
                if (entrySize > 8) {
                    ASSERT_EQ(RwFreeListFree(list, entry + 8), nullptr) << "inside an entry";
                }
                for (auto b = model.begin(); b != model.end(); ++b) {
                    const std::ptrdiff_t offset = entry - b->base;
                    // The entry lies outside this block, so look in the next.
                    if (offset < 0 || offset >= std::ptrdiff_t(c.perBlock) * entrySize)
                        continue;
                    b->used[offset / entrySize] = false;
                    // Erasing invalidates the iterator, so the loop has to be left right after it.
                    if (--b->inUse == 0)
                        model.erase(b);
                    break;
                }
            }
            // The first step always allocates, so the preallocated block is in the model before
            // this first comparison.
            ASSERT_EQ(BlockCount(list), int(model.size())) << "step " << step;
        }
        std::set<void*> seen;
        RwFreeListForAllUsed(list, CollectEntry, &seen);
        EXPECT_EQ(seen, std::set<void*>(live.begin(), live.end()));
        RwFreeListDestroy(list);
    }
}

TEST_F(FreeListTest, SimpleListGrowsByAQuarterKeepingItsEntries)
{
    RwSList* list = _rwSListCreate(sizeof(int), 0);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->numElementsAlloced, 20);
    for (int i = 0; i < 20; ++i)
        *static_cast<int*>(_rwSListGetNewEntry(list, 0)) = i;
    // The twentieth entry still fits; only the next one makes the array grow.
    EXPECT_EQ(list->numElementsAlloced, 20);
    *static_cast<int*>(_rwSListGetNewEntry(list, 0)) = 20;
    EXPECT_EQ(list->numElementsAlloced, 25);
    for (int i = 0; i < 21; ++i)
        EXPECT_EQ(*static_cast<int*>(_rwSListGetEntry(list, i)), i);
    std::vector<int> capacities;
    while (list->numElementsAlloced < 58) {
        _rwSListGetNewEntry(list, 0);
        // Notes a capacity only when it changes. Each is the last plus a quarter, rounded down: 25
        // + 6 = 31, 31 + 7 = 38, 38 + 9 = 47, 47 + 11 = 58.
        if (capacities.empty() || capacities.back() != list->numElementsAlloced)
            capacities.push_back(list->numElementsAlloced);
    }
    EXPECT_EQ(capacities, (std::vector<int>{25, 31, 38, 47, 58}));
    const int n = _rwSListGetNumEntries(list);
    EXPECT_EQ(static_cast<char*>(_rwSListGetEnd(list)) - static_cast<char*>(_rwSListGetBegin(list)),
              n * int(sizeof(int)));
    _rwSListDestroyEndEntries(list, 3);
    EXPECT_EQ(_rwSListGetNumEntries(list), n - 3);
    // Asking for more than there are empties the list rather than taking the count below 0.
    _rwSListDestroyEndEntries(list, 1000);
    EXPECT_EQ(_rwSListGetNumEntries(list), 0);
    EXPECT_EQ(_rwSListDestroy(list), 1);
}

// The error function is a plain function with no data pointer, so what it is told is kept in
// globals.
std::int32_t g_lastError = 0;
std::uint32_t g_lastSize = 0;
void RecordError(std::int32_t code, std::uint32_t size)
{
    g_lastError = code;
    g_lastSize = size;
}

TEST_F(FreeListTest, SimpleListReportsOutOfMemoryAndStaysUnchanged)
{
    _rwMemorySetErrorFunction(RecordError);
    RwSList* list = _rwSListCreate(8, 0);
    // Fills the first 20 places, so the next entry needs a resize and meets the armed failure.
    for (int i = 0; i < 20; ++i)
        _rwSListGetNewEntry(list, 0);
    void* before = _rwSListGetBegin(list);
    g_counts.failNext = true;
    EXPECT_EQ(_rwSListGetNewEntry(list, 0), nullptr);
    EXPECT_EQ(g_lastError, RWMEMORY_ERROR_OUT_OF_MEMORY);
    // The size reported is that of the refused request: 25 entries of 8 bytes, 200 in all.
    EXPECT_EQ(g_lastSize, 25u * 8u);
    EXPECT_EQ(_rwSListGetNumEntries(list), 20);
    EXPECT_EQ(list->numElementsAlloced, 20);
    EXPECT_EQ(_rwSListGetBegin(list), before);
    _rwSListDestroy(list);

    g_counts.failNext = true;
    EXPECT_EQ(_rwSListCreate(8, 0), nullptr);
    // Takes the recorder out again so that later tests do not report to it.
    _rwMemorySetErrorFunction(nullptr);
}

} // namespace
