// Pipeline heap, default render-state vector, radix-exchange sort.
#include "engine/RxHeap.h"

#include <cstring>
#include <utility>

#include "engine/RwEngine.h"
#include "engine/RwError.h"

// Manages a heap of large blocks cut into header-prefixed pieces, and also holds the default
// render states and an in-place sort on 32-bit keys. Neighbouring pieces are joined by a doubly
// linked list, while free ones are also listed in a growable array; the piece and its entry point
// at each other, and every change must keep both sides in step. Creation ends in a reset, which
// cuts each super block into one free piece between two guards, and freeing merges a piece with
// free neighbours. The sort partitions by key bits and finishes with an insertion pass.
static_assert(sizeof(rxHeapBlockHeader) == 48);

namespace rxheap_detail {
constexpr uint32_t kHeader = sizeof(rxHeapBlockHeader);
RxRenderStateVector moduleVector;

rxHeapFreeBlock* appendFreeEntry(RxHeap* heap, rxHeapBlockHeader* block)
{
    if (heap->entriesUsed == heap->entriesAlloced) {
        // Grows by 32 entries at a time. heap->freeBlocks is replaced only on success, so a failed
        // growth leaves the heap's fields as they were.
        const uint32_t capacity = heap->entriesAlloced + 32;
        auto* grown =
            static_cast<rxHeapFreeBlock*>(RwRealloc(heap->freeBlocks, capacity * sizeof(rxHeapFreeBlock), 0x1030009));
        if (grown == nullptr) {
            _rwErrorReport(E_RW_NOMEM);
            return nullptr;
        }
        // Blocks point at their entries: re-aim them after the move.
        for (uint32_t i = 0; i < heap->entriesUsed; ++i)
            grown[i].ptr->freeEntry = &grown[i];
        heap->freeBlocks = grown;
        heap->entriesAlloced = capacity;
    }
    rxHeapFreeBlock* entry = &heap->freeBlocks[heap->entriesUsed++];
    entry->size = block->size;
    entry->ptr = block;
    block->freeEntry = entry;
    return entry;
}

void removeFreeEntry(RxHeap* heap, rxHeapFreeBlock* entry)
{
    rxHeapFreeBlock* last = &heap->freeBlocks[heap->entriesUsed - 1];
    // The last entry fills the gap, keeping the array dense without shifting it. Its block must
    // then be told the new address, so no caller may hold an entry pointer across this call.
    if (entry != last) {
        *entry = *last;
        entry->ptr->freeEntry = entry;
    }
    --heap->entriesUsed;
}

void resetSuperBlock(RxHeap* heap, rxHeapSuperBlockDescriptor* sb)
{
    // Lays out guard, free block, guard. Of 1024 bytes, three 48-byte headers leave 880 free, and
    // the tail guard starts at offset 976 and ends exactly at 1024.
    auto* head = static_cast<rxHeapBlockHeader*>(sb->start);
    auto* free = reinterpret_cast<rxHeapBlockHeader*>(reinterpret_cast<char*>(head) + kHeader);
    auto* tail =
        reinterpret_cast<rxHeapBlockHeader*>(reinterpret_cast<char*>(free) + kHeader + (sb->size - 3 * kHeader));
    // The zeroed guards have a null freeEntry and so look allocated, which stops RxHeapFree from
    // merging past either end.
    std::memset(head, 0, kHeader);
    std::memset(free, 0, kHeader);
    std::memset(tail, 0, kHeader);
    head->next = free;
    free->prev = head;
    free->next = tail;
    free->size = sb->size - 3 * kHeader;
    tail->prev = free;
    appendFreeEntry(heap, free);
}

uint32_t highestBit(uint32_t v)
{
    // Yields the top set bit alone: 10 gives 8. Zero gives 1.
    uint32_t bit = 1;
    while (v >>= 1)
        bit <<= 1;
    return bit;
}

uint32_t keyOf(const uint8_t* base, uint32_t index, uint32_t size, uint32_t offset)
{
    uint32_t key;
    // Copied bytewise, so the key need not be aligned.
    std::memcpy(&key, base + index * size + offset, sizeof(key));
    return key;
}

void swapElements(uint8_t* base, uint32_t a, uint32_t b, uint32_t size)
{
    if (a == b)
        return;
    uint8_t* pa = base + a * size;
    uint8_t* pb = base + b * size;
    for (uint32_t i = 0; i < size; ++i)
        std::swap(pa[i], pb[i]);
}
} // namespace rxheap_detail

RxHeap* RxHeapCreate(uint32_t size)
{
    using namespace rxheap_detail;
    // At least 1024 bytes, otherwise rounded up to a multiple of 32: 1025 becomes 1056 and 4096
    // stays.
    const uint32_t superSize = size <= 1024 ? 1024 : (size + 31) & ~31u;
    auto* heap = static_cast<RxHeap*>(RwMalloc(sizeof(RxHeap), 0x40409));
    if (heap == nullptr)
        return nullptr;
    std::memset(heap, 0, sizeof(RxHeap));
    heap->superBlockSize = superSize;
    heap->dirty = 1;
    // The extra 151 bytes are the 24-byte descriptor plus the 127 that aligning may skip.
    void* raw = RwMalloc(superSize + 151, 0x1040009);
    if (raw == nullptr) {
        RwFree(heap);
        return nullptr;
    }
    // Descriptor at the allocation's start; blocks from the first 128-byte boundary past it.
    auto* sb = static_cast<rxHeapSuperBlockDescriptor*>(raw);
    // With raw at 0x1010, adding 151 gives 0x10A7, and masking gives 0x1080.
    const uintptr_t start = (reinterpret_cast<uintptr_t>(raw) + 24 + 127) & ~uintptr_t{127};
    sb->start = reinterpret_cast<void*>(start);
    sb->size = superSize;
    sb->next = nullptr;
    heap->head = sb;
    // Fails when no free entry could be recorded; RxHeapDestroy copes with the null entry array.
    if (!_rxHeapReset(heap)) {
        RxHeapDestroy(heap);
        return nullptr;
    }
    return heap;
}

void RxHeapDestroy(RxHeap* heap)
{
    if (heap == nullptr)
        return;
    if (heap->freeBlocks)
        RwFree(heap->freeBlocks);
    rxHeapSuperBlockDescriptor* sb = heap->head;
    while (sb != nullptr) {
        // The link is read before the free because the descriptor lies at the start of the memory
        // being released.
        rxHeapSuperBlockDescriptor* next = sb->next;
        RwFree(sb);
        sb = next;
    }
    RwFree(heap);
}

int32_t _rxHeapReset(RxHeap* heap)
{
    using namespace rxheap_detail;
    // Forgets all entries but keeps the array's capacity. Every block handed out before the reset
    // becomes invalid.
    heap->entriesUsed = 0;
    rxHeapBlockHeader* previousTail = nullptr;
    for (rxHeapSuperBlockDescriptor* sb = heap->head; sb != nullptr; sb = sb->next) {
        resetSuperBlock(heap, sb);
        auto* head = static_cast<rxHeapBlockHeader*>(sb->start);
        if (previousTail) {
            previousTail->next = head;
            head->prev = previousTail;
        }
        // The chain is head, free, tail at this point, so two steps reach the tail guard, which is
        // then linked to the next super block.
        previousTail = head->next->next;
    }
    heap->headBlock = heap->head ? static_cast<rxHeapBlockHeader*>(heap->head->start)->next : nullptr;
    heap->dirty = 0;
    return heap->entriesUsed > 0;
}

void RxHeapFree(RxHeap* heap, void* block)
{
    using namespace rxheap_detail;
    // The pointer must be one that directly follows a block header; null is not accepted.
    auto* h = reinterpret_cast<rxHeapBlockHeader*>(static_cast<char*>(block) - kHeader);
    rxHeapBlockHeader* prev = h->prev;
    rxHeapBlockHeader* next = h->next;
    const bool prevFree = prev && prev->freeEntry;
    const bool nextFree = next && next->freeEntry;
    if (prevFree && nextFree) {
        // Sizes exclude headers, so each header swallowed is added: 96 + 64 + 160 with two 48-byte
        // headers makes 416.
        prev->size += h->size + next->size + 2 * kHeader;
        prev->next = next->next;
        if (next->next)
            next->next->prev = prev;
        removeFreeEntry(heap, next->freeEntry);
        // Removing next's entry may have moved prev's, so it is reached again through prev.
        prev->freeEntry->size = prev->size;
    } else if (prevFree) {
        prev->size += h->size + kHeader;
        prev->next = next;
        if (next)
            next->prev = prev;
        prev->freeEntry->size = prev->size;
    } else if (nextFree) {
        h->size += next->size + kHeader;
        h->next = next->next;
        if (next->next)
            next->next->prev = h;
        // The merged block takes over next's entry, so the free count stays the same and no array
        // growth is needed.
        h->freeEntry = next->freeEntry;
        h->freeEntry->ptr = h;
        h->freeEntry->size = h->size;
    } else {
        appendFreeEntry(heap, h);
    }
}

RxRenderStateVector* _rxRenderStateVectorModuleVector()
{
    return &rxheap_detail::moduleVector;
}

RxRenderStateVector* RxRenderStateVectorSetDefaultRenderStateVector(RxRenderStateVector* vector)
{
    if (vector == nullptr) {
        _rwErrorReport(E_RW_NULLP);
        return nullptr;
    }
    RxRenderStateVector& own = rxheap_detail::moduleVector;
    // Once the engine has started, the direction turns round: the module's vector is copied out to
    // the caller's.
    if (RwEngineInstance != nullptr && RwEngineInstance->state == rwENGINESTATUSSTARTED) {
        if (vector != &own)
            *vector = own;
        return vector;
    }
    // Before that, only the module's own vector may be filled.
    if (vector != &own) {
        _rwErrorReport(E_RW_INVRASTERLOCKREQ);
        return nullptr;
    }
    own = RxRenderStateVector{7, 2, 5, 6, nullptr, 1, 1, 2, 0xFFFFFFFFu, 0, 0xFFFFFFFFu};
    return vector;
}

void _rx_rxRadixExchangeSort(void* base, uint32_t count, uint32_t elementSize, uint32_t keyOffset, uint32_t minKey,
                             uint32_t maxKey)
{
    using namespace rxheap_detail;
    // The whole key must lie inside the element. minKey serves only in this check.
    if (base == nullptr || elementSize < keyOffset + 4 || minKey >= maxKey)
        return;
    auto* b = static_cast<uint8_t*>(base);
    constexpr uint32_t kSmall = 6;
    if (count > 5) {
        struct Range {
            uint32_t lo, hi; // inclusive
            uint32_t bit;
        };
        // Each pushed range works on a lower bit than those beneath it, so at most 31 wait at
        // once.
        Range stack[66];
        uint32_t top = 0;
        Range r{0, count - 1, highestBit(maxKey)};
        for (;;) {
            uint32_t i = r.lo;
            uint32_t j = r.hi;
            for (;;) {
                // If every key has the bit clear, i ends one past r.hi and the upper part is
                // empty.
                while (i <= j && !(keyOf(b, i, elementSize, keyOffset) & r.bit))
                    ++i;
                while (j > i && (keyOf(b, j, elementSize, keyOffset) & r.bit))
                    --j;
                if (i >= j)
                    break;
                swapElements(b, i, j, elementSize);
            }
            // [r.lo, i) has the bit clear, [i, r.hi] set.
            const uint32_t nextBit = r.bit >> 1;
            const uint32_t lowerCount = i - r.lo;
            const uint32_t upperCount = r.hi + 1 - i;
            bool continued = false;
            // With no bits left, the keys within each part are equal. Parts under six elements are
            // left to the insertion pass.
            if (nextBit != 0) {
                if (upperCount >= kSmall && top < 66)
                    stack[top++] = Range{i, r.hi, nextBit};
                if (lowerCount >= kSmall) {
                    r = Range{r.lo, i - 1, nextBit};
                    continued = true;
                }
            }
            if (!continued) {
                if (top == 0)
                    break;
                r = stack[--top];
            }
        }
    }
    if (count >= 2) {
        const uint32_t window = count < 5 ? count : 5;
        // The radix pass leaves the smallest key among the first five, provided no key has a bit
        // above maxKey's highest. Moving it to the front makes it a sentinel, so the loop below
        // needs no lower bound check.
        uint32_t smallest = 0;
        for (uint32_t k = 1; k < window; ++k) {
            if (keyOf(b, k, elementSize, keyOffset) < keyOf(b, smallest, elementSize, keyOffset))
                smallest = k;
        }
        swapElements(b, 0, smallest, elementSize);
        // Keys 5, 2, 9, 3 become 2, 5, 9, 3 after the swap above, then 3 sinks past 9 and 5. Equal
        // keys may change order.
        for (uint32_t k = 2; k < count; ++k) {
            uint32_t m = k;
            while (keyOf(b, m - 1, elementSize, keyOffset) > keyOf(b, m, elementSize, keyOffset)) {
                swapElements(b, m - 1, m, elementSize);
                --m;
            }
        }
    }
}
