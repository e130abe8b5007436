// Registration records and their pool.
#include "core/RwsRegisteredMsgs.h"

#include "core/RwsCoreReport.h"
#include "core/RwsMsg.h"
#include "engine/memory/RwFreeList.h"
#include "engine/memory/RwMemory.h"

#include <cstring>

namespace RWS {

// Builds registration records, which own copies of their name and format and keep a hash of each
// for quick comparison. Records come from a free list that exists between InitMemHandler and
// CloseMemHandler; outside that span new returns null and delete gives nothing back. The static
// pRMsgs is not from the pool: it heads the list in which the event handler code keeps the others.
RwFreeList* CRegisteredMsgs::m_pFreeList = nullptr;

CRegisteredMsgs pRMsgs;

namespace rwsregisteredmsgs_detail {

std::unique_ptr<char[]> CopyText(const char* text)
{
    if (!text)
        return nullptr;
    const std::size_t length = std::strlen(text);
    auto copy = std::make_unique<char[]>(length + 1);
    // The extra character carries the terminating NUL along.
    std::memcpy(copy.get(), text, length + 1);
    return copy;
}

} // namespace rwsregisteredmsgs_detail

CRegisteredMsgs::CRegisteredMsgs()
{
    // The head stands before all links; the highest 16-bit priority fits the list's descending
    // order.
    m_head.m_priority = 0xFFFF;
    m_head.m_ref_count = 1;
}

void CRegisteredMsgs::SetName(const char* name)
{
    // Text and hash are replaced together, as the lookup compares hashes first and would miss a
    // record with a stale one.
    m_pName = rwsregisteredmsgs_detail::CopyText(name);
    m_nameHash = GenerateUIntIdFromString(name);
}

void CRegisteredMsgs::SetFormat(const char* format)
{
    m_pFormat = rwsregisteredmsgs_detail::CopyText(format);
    m_formatHash = format ? GenerateUIntIdFromString(format) : 0;
}

void* CRegisteredMsgs::operator new(std::size_t size) noexcept
{
    if (size != sizeof(CRegisteredMsgs)) {
        CoreAssertReport("CRegisteredMsgs::operator new", __LINE__,
                         "Cannot derive from class, no support due to RwFreeList");
        return nullptr;
    }
    if (!m_pFreeList) {
        CoreAssertReport("CRegisteredMsgs::operator new", __LINE__,
                         "System not initialized, need to call 'InitMemHandler'");
        return nullptr;
    }
    return RwFreeListAlloc(m_pFreeList, 0x30000);
}

void CRegisteredMsgs::operator delete(void* entry) noexcept
{
    if (entry && m_pFreeList)
        RwFreeListFree(m_pFreeList, entry);
}

void CRegisteredMsgs::InitMemHandler(unsigned entriesPerBlock)
{
    if (m_pFreeList)
        return;
    m_pFreeList = RwFreeListCreate(sizeof(CRegisteredMsgs), entriesPerBlock ? int(entriesPerBlock) : 10, 16, 0x40000);
    if (!m_pFreeList)
        CoreAssertReport("CRegisteredMsgs::InitMemHandler", __LINE__, "failed to allocate free list");
}

void CRegisteredMsgs::CloseMemHandler()
{
    // Records must be deleted before this, since only their destructors free the text copies.
    if (m_pFreeList)
        RwFreeListDestroy(m_pFreeList);
    m_pFreeList = nullptr;
}

} // namespace RWS
