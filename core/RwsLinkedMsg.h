// One link of a handler to a message, kept in its record's list in
// descending priority; links come from a pool of their own.
#pragma once

#include <cstddef>
#include <cstdint>

struct RwFreeList;

namespace RWS {

class CEventHandler;

class CLinkedMsg
{
public:
    CLinkedMsg* m_pNext = nullptr;
    CLinkedMsg* m_pPrev = nullptr;
    CEventHandler* m_pEventHandler = nullptr; // null once unlinked during a delivery
    std::int32_t m_ref_count = 1;
    std::uint16_t m_priority = 0;

    static void* operator new(std::size_t size) noexcept;
    static void operator delete(void* entry) noexcept;

    static void InitMemHandler(unsigned entriesPerBlock);
    static void CloseMemHandler();

    static RwFreeList* m_pFreeList;
};

} // namespace RWS
