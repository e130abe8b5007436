// Simple lists: the array grows by a quarter of its capacity when full.
#include "engine/memory/RwSList.h"

#include "engine/memory/RwMemory.h"

namespace rwslist_detail {

// Growth adds capacity / 4 in integer division, giving 20, 25, 31, 38; a start below 4 would add
// nothing.
constexpr RwInt32 kInitialCapacity = 20;
constexpr RwUInt32 kRecordHint = 0x30000;
constexpr RwUInt32 kReallocatedHint = 0x1000000;

} // namespace rwslist_detail

RwSList* _rwSListCreate(RwInt32 entrySize, RwUInt32 hint)
{
    using namespace rwslist_detail;
    auto* list = static_cast<RwSList*>(RwMalloc(sizeof(RwSList), kRecordHint));
    if (!list) {
        _rwMemoryReportError(RWMEMORY_ERROR_OUT_OF_MEMORY, sizeof(RwSList));
        return nullptr;
    }
    const std::size_t bytes = std::size_t(entrySize) * kInitialCapacity;
    list->entries = static_cast<RwUInt8*>(RwMalloc(bytes, hint | kReallocatedHint));
    if (!list->entries) {
        _rwMemoryReportError(RWMEMORY_ERROR_OUT_OF_MEMORY, RwUInt32(bytes));
        // The record is given back too, so a failed create leaves nothing allocated.
        RwFree(list);
        return nullptr;
    }
    list->numElementsFilled = 0;
    list->numElementsAlloced = kInitialCapacity;
    list->entrySize = entrySize;
    return list;
}

void* _rwSListGetNewEntry(RwSList* list, RwUInt32 hint)
{
    if (list->numElementsFilled >= list->numElementsAlloced) {
        const RwInt32 capacity = list->numElementsAlloced + list->numElementsAlloced / 4;
        const std::size_t bytes = std::size_t(list->entrySize) * capacity;
        // The result is held apart from list->entries, so on failure the list still owns its old
        // array and entries. On success the array may have moved, which invalidates entry pointers
        // handed out earlier.
        auto* grown = static_cast<RwUInt8*>(RwRealloc(list->entries, bytes, hint));
        if (!grown) {
            _rwMemoryReportError(RWMEMORY_ERROR_OUT_OF_MEMORY, RwUInt32(bytes));
            return nullptr;
        }
        list->entries = grown;
        list->numElementsAlloced = capacity;
    }
    // Returns the slot at the old count, then counts it; its bytes are not cleared.
    return list->entries + std::size_t(list->entrySize) * list->numElementsFilled++;
}

void _rwSListDestroyEndEntries(RwSList* list, RwInt32 count)
{
    // Departure [slist-count-not-negative]: a count beyond the entries empties the list rather
    // than making its number of entries negative, which every later new entry would write below.
    if (count > list->numElementsFilled)
        count = list->numElementsFilled;
    // A zero or negative count changes nothing. Capacity stays, so the dropped slots are reused by
    // later new entries.
    if (count > 0)
        list->numElementsFilled -= count;
}

RwInt32 _rwSListDestroy(RwSList* list)
{
    if (list->entries && list->numElementsAlloced != 0)
        RwFree(list->entries);
    RwFree(list);
    return 1;
}

RwInt32 _rwSListGetNumEntries(const RwSList* list)
{
    return list->numElementsFilled;
}

void* _rwSListGetEntry(RwSList* list, RwInt32 index)
{
    // The index is not checked here; callers keep it from 0 to numElementsFilled - 1.
    return list->entries + std::size_t(list->entrySize) * index;
}

void* _rwSListGetBegin(RwSList* list)
{
    return list->entries;
}

void* _rwSListGetEnd(RwSList* list)
{
    // One past the last used entry: three entries of 16 bytes give entries + 48, and an empty list
    // gives the same pointer as _rwSListGetBegin.
    return list->entries + std::size_t(list->entrySize) * list->numElementsFilled;
}
