// CQelWorldSchedulerFreeList: the pools the world schedule elements come
// from, one per element class, shared by every world scheduler alive.
#pragma once

#include <cstddef>

// One pool of fixed-size entries. Its blocks are its own, not the engine's: a
// field manager, and the scheduler in it, may outlive the engine's memory module.
struct sQelSchedulerPool;

class CQelWorldSchedulerFreeList
{
public:
    static constexpr int kPoolCount = 24;

    // The first user makes the pools; the last one's release destroys them.
    static int AllocFreeList();
    static void DeAllocFreeList();
    // An entry of the pool, or null when the pool is missing or its entries are smaller than `size`.
    static void* Alloc(int iPool, std::size_t size);
    static void Free(int iPool, void* pEntry);

    static sQelSchedulerPool* m_pFreeList[kPoolCount];
    static int m_iRefCount;
};

// The class-level allocation of a schedule element from pool `iPool`.
template <int iPool>
class CQelWSEPool
{
public:
    static void* operator new(std::size_t size) noexcept { return CQelWorldSchedulerFreeList::Alloc(iPool, size); }
    static void operator delete(void* pEntry) { CQelWorldSchedulerFreeList::Free(iPool, pEntry); }
};
