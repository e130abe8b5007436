// The engine's memory functions and free-list entry points. They live below the
// engine so that the core framework and other lower layers can allocate through
// them. RwEngineInit installs its choices here: _rwMemoryOpen for the four
// functions, RwMemoryInstance.freeListAlloc/freeListFree (the Real pair, or the
// Direct pair when bit 0 of its flags switches pooling off) with
// _rwFreeListEnable, and _rwMemorySetErrorFunction to reach its error record.
#pragma once

#include <cstddef>
#include "engine/types/RwBaseTypes.h"

#include <cstdint>

struct RwFreeList;

// allocate(size, hint), release(pointer), reallocate(pointer, size, hint),
// allocateZeroed(count, size, hint). The hint is opaque to the defaults.
struct RwMemoryFunctions {
    void* (*allocate)(std::size_t size, RwUInt32 hint);
    void (*release)(void* mem);
    void* (*reallocate)(void* mem, std::size_t size, RwUInt32 hint);
    void* (*allocateZeroed)(std::size_t count, std::size_t size, RwUInt32 hint);
};

using RwFreeListAllocFunction = void* (*)(RwFreeList* list, RwUInt32 hint);
using RwFreeListFreeFunction = RwFreeList* (*)(RwFreeList* list, void* entry);

// The memory entries of the engine instance, in the instance's order.
struct RwMemoryEntries {
    RwMemoryFunctions memoryFunctions;
    RwFreeListAllocFunction freeListAlloc;
    RwFreeListFreeFunction freeListFree;
};

// Reports an engine error code with the size that could not be had; the engine
// installs one that records it in its error record.
using RwMemoryErrorFunction = void (*)(RwInt32 code, RwUInt32 size);

// The live entries. Defaults: the C library, and pooling free lists.
extern RwMemoryEntries RwMemoryInstance;

// Non-zero while free lists pool entries (bit 0 of RwEngineInit's flags clear).
extern RwInt32 FreeListsEnabled;

RwInt32 _rwMemoryOpen(const RwMemoryFunctions* memoryFunctions);
void _rwMemoryClose();
void _rwFreeListEnable(RwInt32 enable);

void _rwMemorySetErrorFunction(RwMemoryErrorFunction report);
void _rwMemoryReportError(RwInt32 code, RwUInt32 size);

// The entries RwEngineInit installs when pooling is off: plain allocations of the entry size.
void* _rwFreeListAllocDirect(RwFreeList* list, RwUInt32 hint);
RwFreeList* _rwFreeListFreeDirect(RwFreeList* list, void* entry);

inline void* RwMalloc(std::size_t size, RwUInt32 hint)
{
    return RwMemoryInstance.memoryFunctions.allocate(size, hint);
}
inline void RwFree(void* mem)
{
    RwMemoryInstance.memoryFunctions.release(mem);
}
inline void* RwRealloc(void* mem, std::size_t size, RwUInt32 hint)
{
    return RwMemoryInstance.memoryFunctions.reallocate(mem, size, hint);
}
inline void* RwCalloc(std::size_t count, std::size_t size, RwUInt32 hint)
{
    return RwMemoryInstance.memoryFunctions.allocateZeroed(count, size, hint);
}
inline void* RwFreeListAlloc(RwFreeList* list, RwUInt32 hint)
{
    return RwMemoryInstance.freeListAlloc(list, hint);
}
inline RwFreeList* RwFreeListFree(RwFreeList* list, void* entry)
{
    return RwMemoryInstance.freeListFree(list, entry);
}

// Error code of a failed allocation.
inline constexpr RwInt32 RWMEMORY_ERROR_OUT_OF_MEMORY = static_cast<RwInt32>(0x80000013u);
