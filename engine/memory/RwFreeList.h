// Free lists: pools of fixed-size entries carved out of blocks, one in-use
// bitmap per block, for objects that are created and destroyed often.
#pragma once

#include "engine/types/RwBaseTypes.h"

#include <cstdint>

// Intrusive circular list links (blocks of a list, lists of the memory module).
struct RwFreeListLink {
    RwFreeListLink* next;
    RwFreeListLink* prev;
};

// A block's bookkeeping, kept after its entries (defined in RwFreeList.cpp).
struct RwFreeListBlockInfo;

struct RwFreeList {
    RwUInt32 entrySize; // requested size rounded up to the alignment
    RwUInt32 entriesPerBlock;
    RwUInt32 bitmapSize;   // (entriesPerBlock + 7) / 8
    RwUInt32 alignment;    // at least 8
    RwFreeListLink blocks; // circular, newest first
    RwUInt32 flags;
    RwFreeListLink link; // in the memory module's list of free lists

    // Indexes over the blocks so that allocation and release need not walk
    // them: blocks by entry address, blocks with a free entry by age, the
    // newest block with a free entry and the two blocks last used.
    RwFreeListBlockInfo* blocksByAddress;
    RwFreeListBlockInfo* blocksWithRoom;
    RwFreeListBlockInfo* newestWithRoom;
    RwFreeListBlockInfo* recentBlocks[2];
    std::uint64_t blocksMade;
    std::uint64_t entryReciprocal; // turns the division by entrySize into a multiplication
};

enum RwFreeListFlag : RwUInt32 {
    rwFREELISTFLAG_STATIC = 0x01,     // record in caller storage, never released
    rwFREELISTFLAG_FREEBLOCKS = 0x02, // release a block once all its entries are free
    rwFREELISTFLAG_HEAPRECORD = 0x04, // record came from the memory functions, not the record pool
};

using RwFreeListCallBack = void (*)(void* entry, void* data);

RwFreeList* RwFreeListCreate(RwInt32 entrySize, RwInt32 entriesPerBlock, RwInt32 alignment, RwUInt32 hint);
RwFreeList* RwFreeListCreateAndPreallocateSpace(RwInt32 entrySize, RwInt32 entriesPerBlock, RwInt32 alignment,
                                                RwInt32 blocksToPreallocate, RwFreeList* staticRecord, RwUInt32 hint);
RwInt32 RwFreeListDestroy(RwFreeList* list);
void* _rwFreeListAllocReal(RwFreeList* list, RwUInt32 hint);
RwFreeList* _rwFreeListFreeReal(RwFreeList* list, void* entry);
RwFreeList* RwFreeListForAllUsed(RwFreeList* list, RwFreeListCallBack callback, void* data);

// Memory module internals shared with RwMemory.cpp.
void _rwFreeListModuleOpen();
void _rwFreeListModuleClose();
