// CQelTimeSequence: the links of a key chain and the key kinds' pools.
#include "VyrClient/Lib/QelSimulation/core/QelTimeSequence.h"

#include "engine/memory/RwFreeList.h"

#include <new>

namespace timesequence_detail {
constexpr RwInt32 kKeysPerBlock = 50;
constexpr RwInt32 kAlignment = 16;
constexpr RwUInt32 kMemoryHint = 0x40000;
} // namespace timesequence_detail

void* CQelTimeSequence::PoolAlloc(RwFreeList*& pool, std::int32_t& count, std::size_t size)
{
    using namespace timesequence_detail;
    if (!pool)
        pool = RwFreeListCreate(static_cast<RwInt32>(size), kKeysPerBlock, kAlignment, kMemoryHint);
    // A kind derived without a pool of its own would overrun the entries.
    if (pool && size > pool->entrySize)
        throw std::bad_alloc();
    void* key = pool ? _rwFreeListAllocReal(pool, kMemoryHint) : nullptr;
    if (!key)
        throw std::bad_alloc();
    ++count;
    return key;
}

void CQelTimeSequence::PoolFree(RwFreeList*& pool, std::int32_t& count, void* key)
{
    if (!pool || !key)
        return;
    _rwFreeListFreeReal(pool, key);
    if (--count <= 0) {
        RwFreeListDestroy(pool);
        pool = nullptr;
        count = 0;
    }
}

CQelTimeSequence::~CQelTimeSequence()
{
    if (m_pPrev)
        m_pPrev->m_pNext = m_pNext;
    if (m_pNext)
        m_pNext->m_pPrev = m_pPrev;
}

void CQelTimeSequence::Add(CQelTimeSequence* key)
{
    key->m_pPrev = this;
    key->m_pNext = m_pNext;
    if (m_pNext)
        m_pNext->m_pPrev = key;
    m_pNext = key;
}
