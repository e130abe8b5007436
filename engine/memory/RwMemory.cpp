// The engine's memory functions: defaults over the C library, the switch that
// turns pooling on and off, and the direct entries used while it is off.
#include "engine/memory/RwMemory.h"

#include "engine/memory/RwFreeList.h"

#include <cstdlib>

namespace rwmemory_detail {

void* DefaultAllocate(std::size_t size, RwUInt32)
{
    return std::malloc(size);
}
void DefaultRelease(void* mem)
{
    std::free(mem);
}
void* DefaultReallocate(void* mem, std::size_t size, RwUInt32)
{
    return std::realloc(mem, size);
}
void* DefaultAllocateZeroed(std::size_t count, std::size_t size, RwUInt32)
{
    return std::calloc(count, size);
}

constexpr RwMemoryFunctions kDefaultFunctions = {DefaultAllocate, DefaultRelease, DefaultReallocate,
                                                 DefaultAllocateZeroed};

void IgnoreError(RwInt32, RwUInt32) {}

RwMemoryErrorFunction g_report = IgnoreError;

} // namespace rwmemory_detail

// Built from constants, so allocation and pooled free lists already work for code that runs before
// _rwMemoryOpen.
RwMemoryEntries RwMemoryInstance = {rwmemory_detail::kDefaultFunctions, _rwFreeListAllocReal, _rwFreeListFreeReal};

RwInt32 FreeListsEnabled = 1;

RwInt32 _rwMemoryOpen(const RwMemoryFunctions* memoryFunctions)
{
    // The table is copied, so the caller's struct need not outlive the call. Memory obtained
    // before this point is later released through the new functions, so they must be able to take
    // it.
    RwMemoryInstance.memoryFunctions = memoryFunctions ? *memoryFunctions : rwmemory_detail::kDefaultFunctions;
    _rwFreeListModuleOpen();
    return 1;
}

void _rwMemoryClose()
{
    _rwFreeListModuleClose();
}

void _rwFreeListEnable(RwInt32 enable)
{
    // This does not swap freeListAlloc and freeListFree, which the caller sets separately; a zero
    // here only stops new lists from preallocating blocks.
    FreeListsEnabled = enable;
}

void _rwMemorySetErrorFunction(RwMemoryErrorFunction report)
{
    // Null puts the no-op back, so g_report can be called without a check.
    rwmemory_detail::g_report = report ? report : rwmemory_detail::IgnoreError;
}

void _rwMemoryReportError(RwInt32 code, RwUInt32 size)
{
    rwmemory_detail::g_report(code, size);
}

void* _rwFreeListAllocDirect(RwFreeList* list, RwUInt32 hint)
{
    return RwMalloc(list->entrySize, hint);
}

RwFreeList* _rwFreeListFreeDirect(RwFreeList* list, void* entry)
{
    // Only entries from _rwFreeListAllocDirect belong here: a pooled entry lies inside a block and
    // is no allocation of its own.
    RwFree(entry);
    return list;
}
