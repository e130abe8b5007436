// The shared allocation steps of the class pools.
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

#include <new>

namespace {
constexpr RwInt32 kAlignment = 16;
constexpr RwUInt32 kMemoryHint = 0x40000;
} // namespace

void* QelPoolAlloc(RwFreeList*& pool, std::int32_t& count, std::size_t size, std::int32_t entriesPerBlock)
{
    if (!pool)
        pool = RwFreeListCreate(static_cast<RwInt32>(size), entriesPerBlock, kAlignment, kMemoryHint);
    // A derived class that forgot its own pool would overrun the entries.
    if (pool && size > pool->entrySize)
        throw std::bad_alloc();
    void* entry = pool ? _rwFreeListAllocReal(pool, kMemoryHint) : nullptr;
    if (!entry)
        throw std::bad_alloc();
    ++count;
    return entry;
}

void QelPoolFree(RwFreeList*& pool, std::int32_t& count, void* entry)
{
    if (!pool || !entry)
        return;
    _rwFreeListFreeReal(pool, entry);
    if (--count <= 0) {
        RwFreeListDestroy(pool);
        pool = nullptr;
        count = 0;
    }
}
