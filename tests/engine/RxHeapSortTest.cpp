// Pipeline heap, render-state vector, radix sort and the resource heap: the
// parts that work on memory alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "engine/RwEngine.h"
#include "engine/RwResources.h"
#include "engine/RxHeap.h"
#include "tests/engine/EngineTestSupport.h"

namespace {

// The key lies at offset 0, where the sort is told to look. The payload is worked out from the
// key, so an element whose key was moved without the rest shows up.
struct Element {
    uint32_t key;
    uint32_t payload[3];
};

std::vector<uint32_t> sorted(std::vector<uint32_t> keys)
{
    std::vector<Element> e;
    for (uint32_t k : keys)
        e.push_back({k, {k * 3, k ^ 5u, 7}});
    // The key offset is 0 and the last two arguments are the lowest and highest key, here the full
    // 32-bit range. An empty list is passed on as a count of 0, possibly with a null pointer.
    _rx_rxRadixExchangeSort(e.data(), static_cast<uint32_t>(e.size()), sizeof(Element), 0, 0, 0xFFFFFFFFu);
    std::vector<uint32_t> out;
    for (const Element& x : e) {
        EXPECT_EQ(x.payload[0], x.key * 3) << "element moved apart from its key";
        out.push_back(x.key);
    }
    return out;
}

TEST(EngineRadixSort, SortsAscendingKeepingElementsWhole)
{
    EXPECT_EQ(sorted({5, 3, 9, 1, 7, 2, 8}), (std::vector<uint32_t>{1, 2, 3, 5, 7, 8, 9}));
    EXPECT_EQ(sorted({4}), (std::vector<uint32_t>{4}));
    EXPECT_EQ(sorted({}), (std::vector<uint32_t>{}));
    // The fixed seed gives the same 300 keys on every run. They spread over all 32 bits, so keys
    // with the top bit set must sort as large and not as negative.
    std::mt19937 rng(7);
    std::vector<uint32_t> many(300);
    for (uint32_t& k : many)
        k = rng();
    std::vector<uint32_t> expected = many;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(sorted(many), expected);
}

TEST(EngineRadixSort, RefusesBadArguments)
{
    // The two keys are in the wrong order on purpose: a sort that ran in spite of its bad
    // arguments would bring 1 to the front. The calls try too small an element, an empty key range
    // and a null array.
    Element e[2] = {{2, {}}, {1, {}}};
    _rx_rxRadixExchangeSort(e, 2, 2, 0, 0, 10); // element smaller than the key
    _rx_rxRadixExchangeSort(e, 2, sizeof(Element), 0, 10, 10);
    _rx_rxRadixExchangeSort(nullptr, 2, sizeof(Element), 0, 0, 10);
    EXPECT_EQ(e[0].key, 2u);
}

TEST(EngineRxHeap, SuperBlockSizes)
{
    RxHeap* small = RxHeapCreate(100);
    ASSERT_NE(small, nullptr);
    // A request for 100 bytes is raised to 1024, of which 144 go to bookkeeping and 880 are free.
    // The larger request below is rounded up from 1500 to 1504.
    EXPECT_EQ(small->superBlockSize, 1024u);
    ASSERT_EQ(small->entriesUsed, 1u);
    EXPECT_EQ(small->freeBlocks[0].size, 880u);
    EXPECT_EQ(small->dirty, 0);
    RxHeapDestroy(small);
    RxHeap* big = RxHeapCreate(1500);
    ASSERT_NE(big, nullptr);
    EXPECT_EQ(big->superBlockSize, 1504u);
    RxHeapDestroy(big);
    RxHeapDestroy(nullptr);
}

TEST(EngineRxHeap, FreeingBetweenTwoFreeBlocksJoinsThem)
{
    RxHeap* heap = RxHeapCreate(1024);
    ASSERT_NE(heap, nullptr);
    // Lay out three allocated blocks by hand inside the single free block.
    rxHeapBlockHeader* free = heap->freeBlocks[0].ptr;
    const uint32_t total = free->size;
    // Steps from one block header to the next: 48 bytes of header and then the block's own bytes.
    // The same 48 separate a header from the pointer that is handed to RxHeapFree.
    auto at = [](rxHeapBlockHeader* h, uint32_t bytes) {
        return reinterpret_cast<rxHeapBlockHeader*>(reinterpret_cast<char*>(h) + 48 + bytes);
    };
    rxHeapBlockHeader* a = free;
    rxHeapBlockHeader* b = at(a, 64);
    rxHeapBlockHeader* c = at(b, 64);
    // Saved before the link is overwritten below, since the last block must still lead to the
    // heap's end marker. The two new headers cost 96 bytes, so with a total of 880 the third block
    // gets 656.
    rxHeapBlockHeader* tail = a->next;
    *b = rxHeapBlockHeader{a, c, 64, nullptr, {}};
    *c = rxHeapBlockHeader{b, tail, total - 64 - 64 - 96, nullptr, {}};
    a->next = b;
    a->size = 64;
    tail->prev = c;
    a->freeEntry = nullptr;
    // Empties the free list by hand, because its only entry described the space now laid out as
    // three blocks in use.
    heap->entriesUsed = 0;
    // The outer two do not touch, so they make two entries. Freeing the middle one joins all
    // three: one entry remains, it starts at the first block, and the two inner headers count as
    // free space again.
    RxHeapFree(heap, reinterpret_cast<char*>(a) + 48);
    RxHeapFree(heap, reinterpret_cast<char*>(c) + 48);
    EXPECT_EQ(heap->entriesUsed, 2u);
    RxHeapFree(heap, reinterpret_cast<char*>(b) + 48);
    EXPECT_EQ(heap->entriesUsed, 1u);
    EXPECT_EQ(heap->freeBlocks[0].ptr, a);
    EXPECT_EQ(a->size, total);
    EXPECT_EQ(heap->freeBlocks[0].size, total);
    RxHeapDestroy(heap);
}

TEST(EngineRenderStateVector, OnlyTheModuleVectorBeforeStart)
{
    clearEngineError();
    EXPECT_EQ(RxRenderStateVectorSetDefaultRenderStateVector(nullptr), nullptr);
    EXPECT_EQ(takeEngineError(), E_RW_NULLP);
    RxRenderStateVector other{};
    EXPECT_EQ(RxRenderStateVectorSetDefaultRenderStateVector(&other), nullptr);
    EXPECT_EQ(takeEngineError(), static_cast<int32_t>(0x80000018u));
    RxRenderStateVector* own = _rxRenderStateVectorModuleVector();
    ASSERT_EQ(RxRenderStateVectorSetDefaultRenderStateVector(own), own);
    EXPECT_EQ(own->Flags, 7u);
    EXPECT_EQ(own->ShadeMode, 2u);
    EXPECT_EQ(own->SrcBlend, 5u);
    EXPECT_EQ(own->DestBlend, 6u);
    EXPECT_EQ(own->TextureRaster, nullptr);
    EXPECT_EQ(own->BorderCol, 0xFFFFFFFFu);
    EXPECT_EQ(own->FogCol, 0xFFFFFFFFu);
}

TEST(EngineResHeap, FirstFitSplitAndMerge)
{
    // Static storage keeps the 4096 bytes off the stack, and the alignment gives the heap a start
    // address that is a multiple of 64.
    alignas(64) static uint8_t block[4096];
    ASSERT_TRUE(_rwResHeapInit(block, sizeof(block)));
    void* a = _rwResHeapAlloc(block, 49);
    void* b = _rwResHeapAlloc(block, 64);
    void* c = _rwResHeapAlloc(block, 64);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(c, nullptr);
    // 49 bytes take a 64-byte block: the next block starts 64 + 48 further on.
    EXPECT_EQ(static_cast<uint8_t*>(b) - static_cast<uint8_t*>(a), 64 + 48);
    // The middle block is freed last, when both its neighbours are free, so this order checks
    // merging in both directions.
    _rwResHeapFree(c);
    _rwResHeapFree(a);
    _rwResHeapFree(b);
    // Everything merged back: one allocation of nearly the whole block fits again.
    void* whole = _rwResHeapAlloc(block, 4096 - 48 - 64);
    // The request is for 3984 bytes and can only fit if all pieces were joined. It starts where
    // the first block did and leaves too little for another 32 bytes.
    EXPECT_EQ(whole, a);
    EXPECT_EQ(_rwResHeapAlloc(block, 32), nullptr);
    EXPECT_FALSE(_rwResHeapInit(block, 64));
}

} // namespace
