// Simple lists: a growable contiguous array of fixed-size entries.
#pragma once

#include <cstdint>

struct RwSList
{
    std::uint8_t* entries;
    std::int32_t numElementsFilled;
    std::int32_t numElementsAlloced;
    std::int32_t entrySize;
};

RwSList* _rwSListCreate(std::int32_t entrySize, std::uint32_t hint);
void* _rwSListGetNewEntry(RwSList* list, std::uint32_t hint);
void _rwSListDestroyEndEntries(RwSList* list, std::int32_t count);
std::int32_t _rwSListDestroy(RwSList* list);
std::int32_t _rwSListGetNumEntries(const RwSList* list);
void* _rwSListGetEntry(RwSList* list, std::int32_t index);
void* _rwSListGetBegin(RwSList* list);
void* _rwSListGetEnd(RwSList* list);
