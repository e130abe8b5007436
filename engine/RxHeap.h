// The pipeline heap (per-execution cluster data), the default render-state
// vector and the radix-exchange sort of pipeline entry requirements.
#pragma once

#include <cstdint>

struct rxHeapBlockHeader;
struct rxHeapSuperBlockDescriptor;

struct rxHeapFreeBlock {
    uint32_t size;
    rxHeapBlockHeader* ptr;
};

struct rxHeapBlockHeader {
    rxHeapBlockHeader* prev;
    rxHeapBlockHeader* next;
    uint32_t size;
    rxHeapFreeBlock* freeEntry; // null while allocated
    uint32_t pad[4];
};

struct rxHeapSuperBlockDescriptor {
    void* start;
    uint32_t size;
    rxHeapSuperBlockDescriptor* next;
};

struct RxHeap {
    uint32_t superBlockSize;
    rxHeapSuperBlockDescriptor* head;
    rxHeapBlockHeader* headBlock;
    rxHeapFreeBlock* freeBlocks;
    uint32_t entriesAlloced;
    uint32_t entriesUsed;
    int32_t dirty;
};

// The render-state vector of the pipeline module (twelve 32-bit words).
struct RxRenderStateVector {
    uint32_t Flags;
    uint32_t ShadeMode;
    uint32_t SrcBlend;
    uint32_t DestBlend;
    void* TextureRaster;
    uint32_t AddressModeU;
    uint32_t AddressModeV;
    uint32_t FilterMode;
    uint32_t BorderCol;
    uint32_t FogType;
    uint32_t FogCol;
};
static_assert(sizeof(RxRenderStateVector) == 48);

constexpr uint32_t _rxHeapInitialSize = 4096;

RxHeap* RxHeapCreate(uint32_t size);
void RxHeapDestroy(RxHeap* heap);
void RxHeapFree(RxHeap* heap, void* block);
int32_t _rxHeapReset(RxHeap* heap);

RxRenderStateVector* RxRenderStateVectorSetDefaultRenderStateVector(RxRenderStateVector* vector);
// The pipeline module's own vector.
RxRenderStateVector* _rxRenderStateVectorModuleVector();

void _rx_rxRadixExchangeSort(void* base, uint32_t count, uint32_t elementSize, uint32_t keyOffset, uint32_t minKey,
                             uint32_t maxKey);
