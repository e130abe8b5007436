// One queued message with its own copy of the payload, from a pool of slots.
#pragma once

#include "core/RwsMsg.h"

#include <cstddef>
#include <cstdint>

struct RwFreeList;
class CQelEventQueueSlotPool;

class CQelEventQueueSlot
{
public:
    static constexpr int MAX_EVENT_DATA_LEN = 4096; // at most MAX_EVENT_DATA_LEN - 1 bytes are accepted

    float m_fDelay = 0.0f;
    float m_fAccumTime = 0.0f;
    RWS::CMsg m_Msg;
    std::int32_t m_iDataLen = 0;
    CQelEventQueueSlot* m_pNext = nullptr; // queue link: posting allocates nothing else
    alignas(16) unsigned char m_chData[MAX_EVENT_DATA_LEN];

    static void* operator new(std::size_t size) noexcept;
    static void operator delete(void* entry) noexcept;

    static void AllocFreeList();
    static void FreeFreeList();

    static RwFreeList* m_pFreeList;
    static CQelEventQueueSlotPool* m_pOwnPool; // serves while the engine's free lists are off
};
