// The slot pool: blocks of 50 slots.
#include "core/QelEventQueueSlot.h"

#include "core/QelEventQueueSlotPool.h"
#include "core/RwsCoreReport.h"
#include "engine/memory/RwFreeList.h"
#include "engine/memory/RwMemory.h"

// Supplies the memory of queue slots through the class's own new and delete, either from an engine
// free list or, while FreeListsEnabled is off, from the slot pool. Both stores are static and
// shared by all slots, so AllocFreeList must come before the first new and FreeFreeList after the
// last delete.
RwFreeList* CQelEventQueueSlot::m_pFreeList = nullptr;
CQelEventQueueSlotPool* CQelEventQueueSlot::m_pOwnPool = nullptr;

// Because this is noexcept, a null result makes the new expression yield null without running the
// constructor; callers have to test for it.
void* CQelEventQueueSlot::operator new(std::size_t size) noexcept
{
    // A derived class would inherit this operator and ask for more bytes than the fixed-size
    // entries hold.
    if (size != sizeof(CQelEventQueueSlot)) {
        RWS::CoreAssertReport("CQelEventQueueSlot::operator new", __LINE__,
                              "Cannot derive from class, no support due to RwFreeList");
        return nullptr;
    }
    if (!m_pFreeList) {
        RWS::CoreAssertReport("CQelEventQueueSlot::operator new", __LINE__,
                              "System not initialized, need to call 'AllocFreeList'");
        return nullptr;
    }
    if (!FreeListsEnabled && m_pOwnPool)
        return m_pOwnPool->Alloc();
    return RwFreeListAlloc(m_pFreeList, 0x30000);
}

void CQelEventQueueSlot::operator delete(void* entry) noexcept
{
    if (!entry)
        return;
    if (!m_pFreeList) {
        RWS::CoreAssertReport("CQelEventQueueSlot::operator delete", __LINE__,
                              "System not initialized, need to call 'AllocFreeList'");
        return;
    }
    // Ask the pool, not the switch: only its own slots go back to it.
    if (m_pOwnPool && m_pOwnPool->Owns(entry))
        m_pOwnPool->Free(entry);
    else
        RwFreeListFree(m_pFreeList, entry);
}

void CQelEventQueueSlot::AllocFreeList()
{
    if (m_pFreeList) {
        RWS::CoreAssertReport("CQelEventQueueSlot::AllocFreeList", __LINE__, "Failed PRE-condition: m_pFreeList == 0");
        return;
    }
    // Entries are aligned to 16 to match the alignas(16) payload inside the slot.
    m_pFreeList = RwFreeListCreate(sizeof(CQelEventQueueSlot), 50, 16, 0x40000);
    if (!m_pFreeList) {
        RWS::CoreAssertReport("CQelEventQueueSlot::AllocFreeList", __LINE__, "failed to allocate free list");
        return;
    }
    // Keep emptied blocks: a queue that drains every frame would otherwise
    // give back and take again a 200 KB block for each message.
    m_pFreeList->flags &= ~std::uint32_t(rwFREELISTFLAG_FREEBLOCKS);
    m_pOwnPool = new CQelEventQueueSlotPool(sizeof(CQelEventQueueSlot));
}

void CQelEventQueueSlot::FreeFreeList()
{
    if (m_pFreeList)
        RwFreeListDestroy(m_pFreeList);
    // Clearing both pointers makes a second call do nothing and lets AllocFreeList run again.
    m_pFreeList = nullptr;
    delete m_pOwnPool;
    m_pOwnPool = nullptr;
}
