// Class pools: every object, attribute and helper class of the layer takes
// its instances from a free list of its own (50 entries a block, aligned to
// 16), made with the first instance and released with the last.
#pragma once
#include "engine/memory/RwFreeList.h"

#include <cstddef>
#include <cstdint>

void* QelPoolAlloc(RwFreeList*& pool, std::int32_t& count, std::size_t size, std::int32_t entriesPerBlock = 50);
void QelPoolFree(RwFreeList*& pool, std::int32_t& count, void* entry);

// Declares the class's pool, its live count and the class-level new and
// delete (the members are named after the class).
#define QEL_DECLARE_FREELIST(Class) QEL_DECLARE_FREELIST_BLOCK(Class, 50)

#define QEL_DECLARE_FREELIST_BLOCK(Class, EntriesPerBlock)                                                             \
public:                                                                                                                \
    static void* operator new(std::size_t size)                                                                        \
    {                                                                                                                  \
        return QelPoolAlloc(m_p##Class##FreeList, m_i##Class##AddRef, size, EntriesPerBlock);                          \
    }                                                                                                                  \
    static void operator delete(void* entry)                                                                           \
    {                                                                                                                  \
        QelPoolFree(m_p##Class##FreeList, m_i##Class##AddRef, entry);                                                  \
    }                                                                                                                  \
    static RwFreeList* m_p##Class##FreeList;                                                                           \
    static std::int32_t m_i##Class##AddRef;

#define QEL_DEFINE_FREELIST(Class)                                                                                     \
    RwFreeList* Class::m_p##Class##FreeList = nullptr;                                                                 \
    std::int32_t Class::m_i##Class##AddRef = 0;
