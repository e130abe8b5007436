// The registration record of one message name: the head of its link list,
// the name and format, and its place in the global record list.
#pragma once

#include "core/RwsLinkedMsg.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace RWS {

class CRegisteredMsgs
{
public:
    CRegisteredMsgs();

    // Head node of the link list, shaped like a link: no handler, priority 0xFFFF.
    CLinkedMsg m_head;
    std::unique_ptr<char[]> m_pName;
    std::unique_ptr<char[]> m_pFormat;
    std::uint32_t m_nameHash = 0;
    std::uint32_t m_formatHash = 0;
    CRegisteredMsgs* m_pNext = nullptr;
    CRegisteredMsgs* m_pPrev = nullptr;
    std::int32_t m_ref_count = 0;
    std::int32_t m_purgePending = 0;
    // Deliveries of this message in progress (nested or from another thread);
    // unlinked links are released only when it returns to 0.
    // Departure [delivery-depth-count]: a count, not a single in-delivery flag, so an inner
    // delivery of the same message cannot free links the outer walk still stands on.
    std::int32_t m_deliveryDepth = 0;

    const char* GetName() const { return m_pName.get(); }
    const char* GetFormat() const { return m_pFormat.get(); }
    CLinkedMsg* GetFirstLink() const { return m_head.m_pNext; }

    void SetName(const char* name);
    void SetFormat(const char* format);

    static void* operator new(std::size_t size) noexcept;
    static void operator delete(void* entry) noexcept;

    static void InitMemHandler(unsigned entriesPerBlock);
    static void CloseMemHandler();

    static RwFreeList* m_pFreeList;
};

// Head of the global record list; its next pointer is the newest record.
extern CRegisteredMsgs pRMsgs;

} // namespace RWS
