// Blocks of slots taken from the engine's memory functions and kept until the
// queue closes; freed slots form a stack, so a steady queue allocates nothing.
#include "core/QelEventQueueSlotPool.h"

#include "engine/memory/RwMemory.h"

#include <functional>

namespace {
constexpr RwUInt32 kSlotPoolHint = 0x30000;
}

CQelEventQueueSlotPool::CQelEventQueueSlotPool(std::size_t slotSize) : m_slotSize(slotSize)
{
    m_blocks.reserve(8);
}

CQelEventQueueSlotPool::~CQelEventQueueSlotPool()
{
    // Slots still handed out lie inside these blocks, so they become invalid here.
    for (unsigned char* block : m_blocks)
        RwFree(block);
}

bool CQelEventQueueSlotPool::AddBlock()
{
    auto* block = static_cast<unsigned char*>(RwMalloc(m_slotSize * SLOTS_PER_BLOCK, kSlotPoolHint));
    if (!block)
        return false;
    m_blocks.push_back(block);
    // Pushing from the last slot down to the first leaves slot 0 on top, so a new block is handed
    // out in ascending order.
    for (int i = SLOTS_PER_BLOCK - 1; i >= 0; --i)
        Free(block + std::size_t(i) * m_slotSize);
    return true;
}

void* CQelEventQueueSlotPool::Alloc()
{
    // Another block is requested only when the stack is empty; null means that request failed.
    if (!m_pFree && !AddBlock())
        return nullptr;
    FreeEntry* entry = m_pFree;
    m_pFree = entry->next;
    return entry;
}

bool CQelEventQueueSlotPool::Owns(const void* entry) const
{
    // std::less orders pointers into different blocks consistently, which the built-in < does not
    // guarantee.
    const std::less<const void*> before;
    for (const unsigned char* block : m_blocks)
        if (!before(entry, block) && before(entry, block + m_slotSize * SLOTS_PER_BLOCK))
            return true;
    return false;
}

void CQelEventQueueSlotPool::Free(void* entry)
{
    // The link overwrites the slot's first bytes, so a slot must be at least pointer-sized and its
    // contents are lost once freed.
    auto* freed = static_cast<FreeEntry*>(entry);
    freed->next = m_pFree;
    m_pFree = freed;
}
