// Simple lists: the array grows by a quarter of its capacity when full.
#include "engine/memory/RwSList.h"

#include "engine/memory/RwMemory.h"

namespace rwslist_detail {

constexpr std::int32_t kInitialCapacity = 20;
constexpr std::uint32_t kRecordHint = 0x30000;
constexpr std::uint32_t kReallocatedHint = 0x1000000;

} // namespace rwslist_detail

RwSList* _rwSListCreate(std::int32_t entrySize, std::uint32_t hint)
{
    using namespace rwslist_detail;
    auto* list = static_cast<RwSList*>(RwMalloc(sizeof(RwSList), kRecordHint));
    if (!list)
    {
        _rwMemoryReportError(RWMEMORY_ERROR_OUT_OF_MEMORY, sizeof(RwSList));
        return nullptr;
    }
    const std::size_t bytes = std::size_t(entrySize) * kInitialCapacity;
    list->entries = static_cast<std::uint8_t*>(RwMalloc(bytes, hint | kReallocatedHint));
    if (!list->entries)
    {
        _rwMemoryReportError(RWMEMORY_ERROR_OUT_OF_MEMORY, std::uint32_t(bytes));
        RwFree(list);
        return nullptr;
    }
    list->numElementsFilled = 0;
    list->numElementsAlloced = kInitialCapacity;
    list->entrySize = entrySize;
    return list;
}

void* _rwSListGetNewEntry(RwSList* list, std::uint32_t hint)
{
    if (list->numElementsFilled >= list->numElementsAlloced)
    {
        const std::int32_t capacity = list->numElementsAlloced + list->numElementsAlloced / 4;
        const std::size_t bytes = std::size_t(list->entrySize) * capacity;
        auto* grown = static_cast<std::uint8_t*>(RwRealloc(list->entries, bytes, hint));
        if (!grown)
        {
            _rwMemoryReportError(RWMEMORY_ERROR_OUT_OF_MEMORY, std::uint32_t(bytes));
            return nullptr;
        }
        list->entries = grown;
        list->numElementsAlloced = capacity;
    }
    return list->entries + std::size_t(list->entrySize) * list->numElementsFilled++;
}

void _rwSListDestroyEndEntries(RwSList* list, std::int32_t count)
{
    // A count beyond the entries empties the list rather than making it negative.
    if (count > list->numElementsFilled)
        count = list->numElementsFilled;
    if (count > 0)
        list->numElementsFilled -= count;
}

std::int32_t _rwSListDestroy(RwSList* list)
{
    if (list->entries && list->numElementsAlloced != 0)
        RwFree(list->entries);
    RwFree(list);
    return 1;
}

std::int32_t _rwSListGetNumEntries(const RwSList* list) { return list->numElementsFilled; }

void* _rwSListGetEntry(RwSList* list, std::int32_t index)
{
    return list->entries + std::size_t(list->entrySize) * index;
}

void* _rwSListGetBegin(RwSList* list) { return list->entries; }

void* _rwSListGetEnd(RwSList* list)
{
    return list->entries + std::size_t(list->entrySize) * list->numElementsFilled;
}
