// Free lists: pools of fixed-size entries carved out of blocks, one in-use
// bitmap per block, for objects that are created and destroyed often.
#pragma once

#include <cstdint>

// Intrusive circular list links (blocks of a list, lists of the memory module).
struct RwLLLink
{
    RwLLLink* next;
    RwLLLink* prev;
};

struct RwLinkList
{
    RwLLLink link;
};

struct RwFreeList
{
    std::uint32_t entrySize;       // requested size rounded up to the alignment
    std::uint32_t entriesPerBlock;
    std::uint32_t bitmapSize;      // (entriesPerBlock + 7) / 8
    std::uint32_t alignment;       // at least 8
    RwLinkList blocks;             // newest first
    std::uint32_t flags;
    RwLLLink link;                 // in the memory module's list of free lists
};

enum RwFreeListFlag : std::uint32_t
{
    rwFREELISTFLAG_STATIC = 0x01,     // record in caller storage, never released
    rwFREELISTFLAG_FREEBLOCKS = 0x02, // release a block once all its entries are free
    rwFREELISTFLAG_HEAPRECORD = 0x04, // record came from the memory functions, not the record pool
};

using RwFreeListCallBack = void (*)(void* entry, void* data);

RwFreeList* RwFreeListCreate(std::int32_t entrySize, std::int32_t entriesPerBlock, std::int32_t alignment,
                             std::uint32_t hint);
RwFreeList* RwFreeListCreateAndPreallocateSpace(std::int32_t entrySize, std::int32_t entriesPerBlock,
                                                std::int32_t alignment, std::int32_t blocksToPreallocate,
                                                RwFreeList* staticRecord, std::uint32_t hint);
std::int32_t RwFreeListDestroy(RwFreeList* list);
void* _rwFreeListAllocReal(RwFreeList* list, std::uint32_t hint);
RwFreeList* _rwFreeListFreeReal(RwFreeList* list, void* entry);
RwFreeList* RwFreeListForAllUsed(RwFreeList* list, RwFreeListCallBack callback, void* data);

// Memory module internals shared with RwMemory.cpp.
void _rwFreeListModuleOpen();
void _rwFreeListModuleClose();
