// The link pool.
#include "core/RwsLinkedMsg.h"

#include "core/RwsCoreReport.h"
#include "engine/memory/RwFreeList.h"
#include "engine/memory/RwMemory.h"

namespace RWS {

// Allocates links from one shared free list. InitMemHandler must run before the first new and
// CloseMemHandler after the last delete: without a list, new reports and returns null, and delete
// does nothing. Callers have to test the result of new.
RwFreeList* CLinkedMsg::m_pFreeList = nullptr;

void* CLinkedMsg::operator new(std::size_t size) noexcept
{
    // List entries have one fixed size, so a larger derived object would overrun its entry.
    if (size != sizeof(CLinkedMsg)) {
        CoreAssertReport("CLinkedMsg::operator new", __LINE__,
                         "Cannot derive from class, no support due to RwFreeList");
        return nullptr;
    }
    if (!m_pFreeList) {
        CoreAssertReport("CLinkedMsg::operator new", __LINE__, "System not initialized, need to call 'InitMemHandler'");
        return nullptr;
    }
    return RwFreeListAlloc(m_pFreeList, 0x30000);
}

void CLinkedMsg::operator delete(void* entry) noexcept
{
    if (entry && m_pFreeList)
        RwFreeListFree(m_pFreeList, entry);
}

void CLinkedMsg::InitMemHandler(unsigned entriesPerBlock)
{
    // A second call keeps the first list and ignores its own block size.
    if (m_pFreeList)
        return;
    m_pFreeList = RwFreeListCreate(sizeof(CLinkedMsg), entriesPerBlock ? int(entriesPerBlock) : 20, 16, 0x40000);
    if (!m_pFreeList)
        CoreAssertReport("CLinkedMsg::InitMemHandler", __LINE__, "failed to allocate free list");
}

void CLinkedMsg::CloseMemHandler()
{
    if (m_pFreeList)
        RwFreeListDestroy(m_pFreeList);
    m_pFreeList = nullptr;
}

} // namespace RWS
