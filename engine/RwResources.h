// The resources arena: device-ready instance data in one fixed block (a
// first-fit heap); when it is full the entries unused longest are evicted and
// their owners told, so they instance themselves again when next drawn.
#pragma once

#include <cstdint>

#include "engine/RwLinkList.h"

struct RwResEntry;
using RwResEntryDestroyNotify = void (*)(RwResEntry* entry);

struct RwResEntry {
    RwLLLink link;
    int32_t size;
    void* owner;
    RwResEntry** ownerRef;
    RwResEntryDestroyNotify destroyNotify;
};

struct rwResHeap;

struct rwResources {
    uint32_t arenaSize;
    uint32_t usedBytes;
    rwResHeap* heap;
    RwLinkList listA;
    RwLinkList listB;
    RwLinkList* olderEntries; // entries last used in earlier frames, unused longest at the tail
    RwLinkList* frameEntries; // entries allocated or used this frame, most recent at the head
};

// The size of an entry's own fields, reserved before its data area.
constexpr uint32_t rwRESENTRYHEADERSIZE = 48;

RwResEntry* RwResourcesAllocateResEntry(void* owner, RwResEntry** ownerRef, int32_t size,
                                        RwResEntryDestroyNotify destroyNotify);
int32_t RwResourcesFreeResEntry(RwResEntry* entry);
int32_t RwResourcesEmptyArena();
void RwResourcesMarkResEntryUsed(RwResEntry* entry);
void _rwResourcesPurge();
// The arena (for inspection): null while the module is closed.
rwResources* _rwResourcesGetArena();

// The heap over one block: 32-byte granularity, 48-byte block headers.
int32_t _rwResHeapInit(void* block, uint32_t size);
void* _rwResHeapAlloc(void* heap, uint32_t size);
void _rwResHeapFree(void* data);
int32_t _rwResHeapClose();

constexpr int32_t rwResourcesModuleDataSize = sizeof(rwResources);
void* _rwResourcesOpen(void* instance, int32_t offset, int32_t size);
void* _rwResourcesClose(void* instance, int32_t offset, int32_t size);
