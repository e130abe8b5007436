// Simple lists: a growable contiguous array of fixed-size entries.
#pragma once

#include "engine/types/RwBaseTypes.h"

#include <cstdint>

// The record and its array are separate allocations, both released by _rwSListDestroy. Slots below
// numElementsFilled are in use, those from there up to numElementsAlloced are spare, and sizes
// count entries, not bytes.
struct RwSList {
    RwUInt8* entries;
    RwInt32 numElementsFilled;
    RwInt32 numElementsAlloced;
    RwInt32 entrySize;
};

RwSList* _rwSListCreate(RwInt32 entrySize, RwUInt32 hint);
void* _rwSListGetNewEntry(RwSList* list, RwUInt32 hint);
void _rwSListDestroyEndEntries(RwSList* list, RwInt32 count);
RwInt32 _rwSListDestroy(RwSList* list);
RwInt32 _rwSListGetNumEntries(const RwSList* list);
void* _rwSListGetEntry(RwSList* list, RwInt32 index);
void* _rwSListGetBegin(RwSList* list);
void* _rwSListGetEnd(RwSList* list);
